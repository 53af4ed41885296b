#pragma once

#include <optional>
#include <vector>

#include "platform/wide_string.h"

namespace plorvex {

// Reads the number at *text as the format "%d" does, and moves *text past it.
std::optional<int> ScanNumber(const wchar_t** text);

// The runs of characters between any of the separators. None is empty: "|a||b|" gives a and b.
std::vector<CStringW> TokenizeString(const CStringW& text, const wchar_t* separators);

// The parts between the separators, the empty ones too: "a--b" gives three. An empty text has none.
std::vector<CStringW> SplitString(const CStringW& text, wchar_t separator);

}  // namespace plorvex
