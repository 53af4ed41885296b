#pragma once

#include <windows.h>

namespace plorvex {

// Each of the 22 bits from LOCK_KIND_FIRST to LOCK_KIND_LAST is a start page that can be locked. One is the suite's
// own; which product each of the others stands for is up to the product-information file.
enum LockKind : DWORD {
  LOCK_KIND_FIRST = 0x1,
  LOCK_KIND_LAST = 0x200000,
  LOCK_KIND_OWN = 0x1000,
  LOCK_KINDS_THIRD_PARTY = 0x3FEFFF,
};

}  // namespace plorvex
