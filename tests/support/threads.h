#pragma once

#include <windows.h>

#include <process.h>

#include <functional>
#include <list>

#include "platform/unique_resource.h"
#include "tests/support/require.h"

namespace plorvex::fixtures {

// A thread that is joined when its owner goes. It must neither throw nor assert: that is for the test's own thread.
class Thread {
 public:
  explicit Thread(std::function<void()> body) : body_(std::move(body)) {
    handle_ = UniqueHandle(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run, this, 0, nullptr)));
    Require(static_cast<bool>(handle_), "start a thread");
  }
  Thread(const Thread&) = delete;
  ~Thread() { WaitForSingleObject(handle_.Get(), INFINITE); }

 private:
  static unsigned __stdcall Run(void* self) {
    static_cast<Thread*>(self)->body_();
    return 0;
  }

  std::function<void()> body_;
  UniqueHandle handle_;
};

inline void RunOnThreads(int count, const std::function<void(int index)>& body) {
  std::list<Thread> threads;
  for (int index = 0; index < count; ++index) threads.emplace_back([&, index] { body(index); });
}

// False if the condition has not come true in time.
inline bool Eventually(const std::function<bool()>& condition, DWORD timeoutMs = 10'000) {
  for (const DWORD start = GetTickCount(); !condition(); Sleep(10)) {
    if (GetTickCount() - start > timeoutMs) return false;
  }
  return true;
}

inline DWORD MillisecondsOf(const std::function<void()>& work) {
  const DWORD start = GetTickCount();
  work();
  return GetTickCount() - start;
}

}  // namespace plorvex::fixtures
