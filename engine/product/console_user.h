// Who sits at the screen, for a host that is a service and so has a HKEY_CURRENT_USER of its own.
#pragma once

#include <string>

namespace plorvex {

bool IsRunningAsSystem();

// The SID in its string form. A failure leaves *sid as it was.
bool GetConsoleUserSidString(std::wstring* sid);

}  // namespace plorvex
