#include "engine/support/calendar_date.h"

#include <cstdlib>

#include "engine/support/text_parsing.h"

namespace plorvex {

std::optional<CalendarDate> ScanDate(const wchar_t* text) {
  const std::optional<int> year = ScanNumber(&text);
  if (!year || *text++ != L'-') return std::nullopt;
  const std::optional<int> month = ScanNumber(&text);
  if (!month || *text++ != L'-') return std::nullopt;
  const std::optional<int> day = ScanNumber(&text);
  if (!day) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

std::optional<CalendarDate> DateFromParts(std::span<const CStringW> parts) {
  if (parts.size() != 3) return std::nullopt;
  return CalendarDate{_wtoi(parts[0].c_str()), _wtoi(parts[1].c_str()), _wtoi(parts[2].c_str())};
}

std::optional<DWORD> AgeInDays(const std::optional<CalendarDate>& date) {
  const std::optional<COleDateTime> midnight = date ? date->Midnight() : std::nullopt;
  const COleDateTime today = COleDateTime::Today();
  if (!midnight || *midnight > today) return std::nullopt;
  return (today - *midnight).GetDays();
}

}  // namespace plorvex
