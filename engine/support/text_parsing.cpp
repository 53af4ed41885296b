#include "engine/support/text_parsing.h"

#include <cwchar>
#include <ranges>

namespace plorvex {

// Not swscanf: this runtime's version allocates, and crashes when it cannot.
std::optional<int> ScanNumber(const wchar_t** text) {
  wchar_t* end = nullptr;
  const int number = std::wcstol(*text, &end, 10);
  if (end == *text) return std::nullopt;
  *text = end;
  return number;
}

std::vector<CStringW> TokenizeString(const CStringW& text, const wchar_t* separators) {
  std::vector<CStringW> tokens;
  for (int position = 0; position != -1;) {
    CStringW token = text.Tokenize(separators, position);
    if (!token.empty()) tokens.push_back(std::move(token));
  }
  return tokens;
}

std::vector<CStringW> SplitString(const CStringW& text, wchar_t separator) {
  std::vector<CStringW> parts;
  for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
  return parts;
}

}  // namespace plorvex
