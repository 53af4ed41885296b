#pragma once

#include <string>
#include <utility>

namespace plorvex {

// A std::wstring with the few operations of ATL's string class that the engine uses.
class CStringW : public std::wstring {
 public:
  using std::wstring::basic_string;
  CStringW(std::wstring text) : std::wstring(std::move(text)) {}

  // Lowers A to Z only.
  CStringW& MakeLower();

  // Removes white space from both ends.
  CStringW& Trim();
  CStringW& TrimLeft(wchar_t character);
  CStringW& TrimRight(wchar_t character);

  // The next run of characters that are not separators, from position on, which moves past it. When there is none,
  // the result is empty and position becomes -1.
  CStringW Tokenize(const wchar_t* separators, int& position) const;
};

// The number as signed base-10 text.
std::wstring DecimalText(int number);

}  // namespace plorvex
