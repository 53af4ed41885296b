#include "platform/ole_date_time.h"

#include <windows.h>

#include <ctime>

namespace plorvex {
namespace {

namespace chrono = std::chrono;

chrono::year_month_day CalendarDay(int year, int month, int day) { return chrono::year(year) / month / day; }

chrono::local_seconds ClockReading(chrono::year_month_day day, int hour, int minute, int second) {
  return chrono::local_days(day) + chrono::hours(hour) + chrono::minutes(minute) + chrono::seconds(second);
}

}  // namespace

std::optional<COleDateTime> COleDateTime::FromDate(int year, int month, int day) {
  // The calendar types would wrap a larger number into range.
  if (year < 100 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
  const chrono::year_month_day date = CalendarDay(year, month, day);
  if (!date.ok()) return std::nullopt;
  return COleDateTime(chrono::local_days(date));
}

std::optional<COleDateTime> COleDateTime::FromUnixTime(__int64 seconds) {
  std::tm local = {};
  if (seconds < 0 || _localtime64_s(&local, &seconds) != 0) return std::nullopt;
  const chrono::year_month_day date = CalendarDay(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
  return COleDateTime(ClockReading(date, local.tm_hour, local.tm_min, local.tm_sec));
}

COleDateTime COleDateTime::Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return COleDateTime(ClockReading(CalendarDay(now.wYear, now.wMonth, now.wDay), now.wHour, now.wMinute, now.wSecond));
}

COleDateTime COleDateTime::Today() { return COleDateTime(chrono::floor<chrono::days>(Now().time_)); }

}  // namespace plorvex
