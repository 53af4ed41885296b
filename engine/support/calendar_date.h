// The dates that the suite stores as text or as numbers.
#pragma once

#include <windows.h>

#include <optional>
#include <span>

#include "platform/ole_date_time.h"
#include "platform/wide_string.h"

namespace plorvex {

// Three numbers as they were read, which need not name a real day.
struct CalendarDate {
  int year;
  int month;
  int day;

  // Empty unless this is a real day.
  std::optional<COleDateTime> Midnight() const { return COleDateTime::FromDate(year, month, day); }
};

// Reads the format "%d-%d-%d". What follows the third number is ignored.
std::optional<CalendarDate> ScanDate(const wchar_t* text);

// Needs exactly three parts: the year, the month and the day.
std::optional<CalendarDate> DateFromParts(std::span<const CStringW> parts);

// The calendar days from the date to today. Empty for no date, for no real day, and for a day that is yet to come.
std::optional<DWORD> AgeInDays(const std::optional<CalendarDate>& date);

}  // namespace plorvex
