#pragma once

#include <windows.h>

#include <new>

namespace plorvex {

// A lock that the thread which holds it may take again.
class CCritSec {
 public:
  CCritSec() { InitializeCriticalSection(&section_); }
  explicit CCritSec(DWORD spinCount) {
    if (!InitializeCriticalSectionAndSpinCount(&section_, spinCount)) throw std::bad_alloc();
  }
  CCritSec(const CCritSec&) = delete;
  CCritSec& operator=(const CCritSec&) = delete;
  ~CCritSec() { DeleteCriticalSection(&section_); }

 private:
  friend class CAutoLock;

  CRITICAL_SECTION section_;
};

// The spin count of the locks that client threads contend for.
inline constexpr DWORD kContendedSpinCount = 2000;

class [[nodiscard]] CAutoLock {
 public:
  explicit CAutoLock(CCritSec& lock) : section_(&lock.section_) { EnterCriticalSection(section_); }
  CAutoLock(const CAutoLock&) = delete;
  CAutoLock& operator=(const CAutoLock&) = delete;
  ~CAutoLock() { LeaveCriticalSection(section_); }

 private:
  CRITICAL_SECTION* section_;
};

}  // namespace plorvex
