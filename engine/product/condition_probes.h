// The local state behind the limit conditions. Each probe reads its source anew, and takes a missing or damaged one for
// its default.
#pragma once

#include <windows.h>

namespace plorvex {

// 0 if the user has opted out. The default is 1.
DWORD GetReceiveSpreadNotification();

// [main] ut of "deconfig.ini". The default is 0.
int GetDeConfigUt();

// Whether the suite's browser was used, or the special-web date lies, fewer than that many days ago. With useConfig,
// "cloudctrl.config" has to enable the test and gives the days instead.
bool IsSpecialWebUser(BOOL useConfig, int days);

// Whether the date in "rcmdlocal.dat" lies fewer than that many days ago. The process's first call creates the file,
// empty, if it is missing.
bool IsLocalMarkDateWithinDays(DWORD days);

}  // namespace plorvex
