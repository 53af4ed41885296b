// Character classes that ignore the locale, which belongs to the host and may change at any time.
#pragma once

namespace plorvex {

constexpr bool IsAsciiDigit(int c) { return c >= '0' && c <= '9'; }

constexpr bool IsAsciiSpace(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

template <class Char>
constexpr Char ToAsciiLower(Char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<Char>(c - 'A' + 'a') : c;
}

template <class String>
String AsciiLowered(String text) {
  for (auto& c : text) c = ToAsciiLower(c);
  return text;
}

}  // namespace plorvex
