#pragma once

#include <windows.h>

namespace plorvex {

// Takes lock kind 0x1 out of a third-party request on installations made after the cutoff date, unless the switch in
// "safeurl.dat" keeps it.
void AdjustThirdPartyLockMask(DWORD* mask);

}  // namespace plorvex
