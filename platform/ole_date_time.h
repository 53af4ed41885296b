#pragma once

#include <chrono>
#include <optional>

namespace plorvex {

// The part of ATL's date classes that the engine uses, exact to the second.
class COleDateTimeSpan {
 public:
  explicit COleDateTimeSpan(std::chrono::seconds length) : length_(length) {}

  // Whole days, counted toward zero.
  int GetDays() const { return std::chrono::duration_cast<std::chrono::days>(length_).count(); }

 private:
  std::chrono::seconds length_;
};

// A reading of the local clock. There is no invalid value: the functions that make one can fail instead.
class COleDateTime {
 public:
  // Midnight of a real calendar day of the years 100 to 9999.
  static std::optional<COleDateTime> FromDate(int year, int month, int day);

  // The local time of a moment given in seconds since 1970 UTC.
  static std::optional<COleDateTime> FromUnixTime(__int64 seconds);

  static COleDateTime Now();
  static COleDateTime Today();

  auto operator<=>(const COleDateTime&) const = default;
  COleDateTimeSpan operator-(COleDateTime earlier) const { return COleDateTimeSpan(time_ - earlier.time_); }

 private:
  explicit COleDateTime(std::chrono::local_seconds time) : time_(time) {}

  std::chrono::local_seconds time_;
};

}  // namespace plorvex
