// The two questions about locks that scene rules and limit rules both ask. Each is one service call.
#pragma once

#include "engine/product/restriction_base.h"
#include "plorvex/lock_kinds.h"
#include "plorvex/results.h"

namespace plorvex {

inline bool IsOwnStartPageLocked(CRestrictionBase& restriction) {
  DWORD bits = 0;
  return restriction.GetLockState(LOCK_KIND_OWN, &bits) == RCMD_OK && (bits & LOCK_KIND_OWN) != 0;
}

inline bool IsThirdPartyLockSet(CRestrictionBase& restriction) {
  DWORD bits = 0;
  return restriction.GetLockState(LOCK_KINDS_THIRD_PARTY, &bits) == RCMD_OK && bits != 0;
}

}  // namespace plorvex
