#include "platform/wide_string.h"

#include <algorithm>
#include <cwctype>

#include "platform/ascii.h"

namespace plorvex {

CStringW& CStringW::MakeLower() {
  std::ranges::transform(*this, begin(), ToAsciiLower<wchar_t>);
  return *this;
}

CStringW& CStringW::Trim() {
  erase(std::find_if_not(rbegin(), rend(), iswspace).base(), end());
  erase(begin(), std::find_if_not(begin(), end(), iswspace));
  return *this;
}

CStringW& CStringW::TrimLeft(wchar_t character) {
  erase(0, find_first_not_of(character));
  return *this;
}

CStringW& CStringW::TrimRight(wchar_t character) {
  while (ends_with(character)) pop_back();
  return *this;
}

CStringW CStringW::Tokenize(const wchar_t* separators, int& position) const {
  const size_t start = find_first_not_of(separators, position);
  if (start == npos) {
    position = -1;
    return {};
  }
  const size_t end = std::min(find_first_of(separators, start), size());
  position = end + 1;
  return substr(start, end - start);
}

std::wstring DecimalText(int number) {
  const std::string digits = std::to_string(number);
  return {digits.begin(), digits.end()};
}

}  // namespace plorvex
