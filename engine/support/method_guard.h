// What keeps exceptions from leaving a COM method.
#pragma once

#include "platform/critical_section.h"
#include "platform/guard.h"
#include "plorvex/results.h"

namespace plorvex {

int GuardMethod(const auto& body) { return Guard<int>(RCMD_E_EXCEPTION, body); }

// The lock is taken outside the guard, so that a fault leaves it too.
int GuardMethod(CCritSec& lock, const auto& body) {
  const CAutoLock hold(lock);
  return GuardMethod(body);
}

}  // namespace plorvex
