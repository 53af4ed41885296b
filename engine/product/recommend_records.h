// What the suite has recorded in the registry about earlier recommendations. A failure leaves the output as it was.
#pragma once

#include <windows.h>

#include "platform/wide_string.h"

namespace plorvex {

// A text of the "recommend" key, cut to 255 characters.
bool ReadRecommendString(const wchar_t* name, CStringW* text);

bool ReadStartPageUnlockCount(int* count);
bool ReadThirdPartyUnlockTime(DWORD kind, CStringW* time);

}  // namespace plorvex
