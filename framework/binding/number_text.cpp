#include "framework/binding/number_text.h"

#include <charconv>
#include <cstdint>
#include <optional>

#include "platform/ascii.h"

namespace plorvex {
namespace {

// The number at the start of the text, held to the range of 64 bits.
std::optional<__int64> ReadLeadingNumber(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || !IsAsciiDigit(text.front())) return std::nullopt;

  __int64 magnitude = 0;
  if (std::from_chars(text.data(), text.data() + text.size(), magnitude).ec != std::errc()) {
    return negative ? INT64_MIN : INT64_MAX;
  }
  return negative ? -magnitude : magnitude;
}

template <class T>
bool ParseWithin(std::string_view text, __int64 lowest, __int64 highest, T* value) {
  const std::optional<__int64> number = ReadLeadingNumber(text);
  if (!number || *number < lowest || *number > highest) return false;
  *value = static_cast<T>(*number);
  return true;
}

constexpr __int64 kMaxUnsigned = UINT32_MAX;

}  // namespace

bool ParseNumber(std::string_view text, int* value) { return ParseWithin(text, INT32_MIN, INT32_MAX, value); }

bool ParseNumber(std::string_view text, unsigned long* value) {
  return ParseWithin(text, -kMaxUnsigned, kMaxUnsigned, value);
}

bool ParseNumber(std::string_view text, unsigned* value) {
  return ParseWithin(text, -kMaxUnsigned, kMaxUnsigned, value);
}

bool ParseNumber(std::string_view text, __int64* value) { return ParseWithin(text, INT64_MIN, INT64_MAX, value); }

bool ParseNumber(std::string_view text, bool* value) {
  unsigned number = 0;
  if (!ParseNumber(text, &number) || number > 1) return false;
  *value = number == 1;
  return true;
}

}  // namespace plorvex
