#pragma once

#include <windows.h>

namespace plorvex {

// A moment some milliseconds from now, or never for INFINITE.
class Deadline {
 public:
  explicit Deadline(DWORD timeoutMs) : timeoutMs_(timeoutMs) {}

  // What is left to wait: INFINITE for never, 0 once the moment has passed.
  DWORD RemainingMs() const {
    if (timeoutMs_ == INFINITE) return INFINITE;
    const DWORD elapsedMs = GetTickCount() - start_;  // right even when the count wraps
    return elapsedMs < timeoutMs_ ? timeoutMs_ - elapsedMs : 0;
  }

 private:
  DWORD start_ = GetTickCount();
  DWORD timeoutMs_;
};

}  // namespace plorvex
