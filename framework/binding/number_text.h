#pragma once

#include <string_view>

namespace plorvex {

// How the services' numbers are read: white space, an optional sign, at least one decimal digit, and then anything.
// A failure leaves *value as it was.
bool ParseNumber(std::string_view text, int* value);            // fails beyond the range
bool ParseNumber(std::string_view text, unsigned long* value);  // likewise, but a "-" wraps: -1 is 0xFFFFFFFF
bool ParseNumber(std::string_view text, unsigned* value);       // the same
bool ParseNumber(std::string_view text, __int64* value);        // stops at the nearest limit
bool ParseNumber(std::string_view text, bool* value);           // an unsigned 0 or 1

}  // namespace plorvex
