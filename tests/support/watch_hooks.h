#pragma once

#include <atomic>
#include <ctime>

#include "tests/support/import_patch.h"
#include "tests/support/threads.h"

namespace plorvex::fixtures {

// Takes the two minutes out of a module's monitor, sets its clock, and tells when its worker is waiting for changes.
class WatchHooks {
 public:
  explicit WatchHooks(HMODULE module)
      : delay_(module, "WaitForSingleObject", reinterpret_cast<void*>(SkipDelay)),
        wait_(module, "WaitForMultipleObjects", reinterpret_cast<void*>(NoteWait)),
        clock_(module, "_time64", AsImport(&_time64, [](__time64_t*) { return time_.load(); })) {}

  void SetClock(__time64_t time) { time_ = time; }

  bool AwaitWatching() const {
    return Eventually([] { return waitingSince_ != 0; });
  }

  // Makes a change, and returns when the worker has woken for it and has then found nothing more for a while.
  void AwaitDigestion(const std::function<void()>& change) const {
    Require(AwaitWatching(), "see the worker watch");
    const int wakings = wakings_;
    change();
    Require(Eventually([&] {
              const DWORD since = waitingSince_;
              return wakings_ != wakings && since != 0 && GetTickCount() - since > 250;
            }),
            "see the worker notice a change");
  }

 private:
  static DWORD WINAPI SkipDelay(HANDLE object, DWORD timeoutMs) {
    return UNPATCHED(WaitForSingleObject)(object, timeoutMs == 120'000 ? 0 : timeoutMs);
  }

  static DWORD WINAPI NoteWait(DWORD count, const HANDLE* objects, BOOL all, DWORD timeoutMs) {
    waitingSince_ = GetTickCount();
    const DWORD result = UNPATCHED(WaitForMultipleObjects)(count, objects, all, timeoutMs);
    waitingSince_ = 0;
    ++wakings_;
    return result;
  }

  static inline std::atomic<__time64_t> time_ = 1000;
  static inline std::atomic<DWORD> waitingSince_ = 0;
  static inline std::atomic<int> wakings_ = 0;
  ImportPatch delay_, wait_, clock_;
};

}  // namespace plorvex::fixtures
