#include <ctime>

#include "engine/com/factory.h"
#include "tests/support/callbacks.h"
#include "tests/support/process_census.h"
#include "tests/support/scratch_files.h"
#include "tests/support/testing.h"
#include "tests/support/threads.h"
#include "tests/support/watch_hooks.h"

namespace plorvex::fixtures {
namespace {

struct Monitor {
  Monitor() {
    WriteBytes(path, "");
    monitor->SetNotifier(&notifier);
  }

  int Start(const std::wstring& file) { return monitor->Start(file.c_str(), file.size()); }

  // How many notifications it brings to modify a file of the folder at that time.
  int Modify(const wchar_t* name, __time64_t time) {
    const int before = notifier.calls;
    hooks.SetClock(time);
    hooks.AwaitDigestion([&] { WriteBytes(scratch / name, "changed"); });
    return notifier.calls - before;
  }

  ScratchFolder scratch;
  std::wstring path = scratch / L"lorvex.dat";
  CountingNotifier notifier;
  WatchHooks hooks{ThisModule()};
  UniqueReference<IRcmdConfigMonitor> monitor = CreateRcmdObject<IRcmdConfigMonitor>(IID_IRcmdConfigMonitor);
};

TEST_CASE_FIXTURE(Monitor, "modifications of the file are reported, at most once in ten seconds") {
  REQUIRE(Start(path) == 0);
  CHECK(Start(L"Q:\\ignored\\file") == 0);
  CHECK(Modify(L"other.txt", 1000) == 0);
  CHECK(Modify(L"lorvex.dat", 1000) == 1);
  CHECK(notifier.lastPath == path);
  CHECK(Modify(L"lorvex.dat", 1009) == 0);
  CHECK(Modify(L"lorvex.dat", 1010) == 1);
  CHECK(Modify(L"lorvex.dat", 500) == 1);
  CHECK(Modify(L"vex.dat", 600) == 1);

  hooks.SetClock(700);
  hooks.AwaitDigestion([&] { MoveFileExW((scratch / L"other.txt").c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING); });
  CHECK(notifier.calls == 4);

  notifier.then = Fault;
  CHECK(Modify(L"lorvex.dat", 800) == 1);
  CHECK(Modify(L"lorvex.dat", 900) == 1);
  monitor->SetNotifier(nullptr);
  CHECK(Modify(L"lorvex.dat", 1000) == 0);
}

TEST_CASE_FIXTURE(Monitor, "a monitor can be started after a failure and after a stop, and leaves nothing behind") {
  const int handles = CountHandles();
  CHECK(monitor->Start(nullptr, 0) == 1);
  CHECK(monitor->Start(path.c_str(), -1) == 1);
  CHECK(monitor->Start(WildPointer<wchar_t>(), 5) == 1);
  for (int attempt = 0; attempt < 2; ++attempt) CHECK(Start(scratch / L"missing\\lorvex.dat") == 6);

  for (const int time : {1000, 2000}) {
    REQUIRE(Start(path) == 0);
    CHECK(Modify(L"lorvex.dat", time) == 1);
    CHECK(MillisecondsOf([&] { monitor->Stop(); }) < 4000);
    CHECK(CountHandles() == handles);
    CHECK(CountThreads() == 1);
  }
}

TEST_CASE_FIXTURE(Monitor, "a worker whose wait fails cancels its read and ends") {
  static std::atomic<bool> cancelled;
  PATCH_IMPORT(CancelIo, [](HANDLE folder) { return cancelled = true, UNPATCHED(CancelIo)(folder); });
  PATCH_IMPORT(WaitForMultipleObjects, [](auto...) { return WAIT_FAILED; });
  REQUIRE(Start(path) == 0);
  CHECK(Eventually([] { return cancelled && CountThreads() == 1; }));
}

TEST_CASE_FIXTURE(Monitor, "the worker waits for the result of a cancelled read, and of no other") {
  static std::atomic<int> waits;
  PATCH_IMPORT(GetOverlappedResult, [](HANDLE folder, OVERLAPPED* read, DWORD* bytes, BOOL wait) {
    return waits += wait, UNPATCHED(GetOverlappedResult)(folder, read, bytes, wait);
  });
  REQUIRE(Start(path) == 0);
  CHECK(Modify(L"lorvex.dat", 1000) == 1);
  CHECK(waits == 0);
  monitor->Stop();
  CHECK(waits == 1);
}

TEST_CASE_FIXTURE(Monitor, "a notifier that never returns is ended by force") {
  notifier.then = [] { Sleep(INFINITE); };
  REQUIRE(Start(path) == 0);
  REQUIRE(hooks.AwaitWatching());
  WriteBytes(path, "changed");
  REQUIRE(Eventually([&] { return notifier.calls == 1; }));
  CHECK(monitor->Stop() == 0);
  CHECK(CountThreads() == 1);
}

TEST_CASE("a stop cuts the delay short") {
  const ScratchFolder scratch;
  const std::wstring path = scratch / L"lorvex.dat";
  auto monitor = CreateRcmdObject<IRcmdConfigMonitor>(IID_IRcmdConfigMonitor);
  REQUIRE(monitor->Start(path.c_str(), path.size()) == 0);
  CHECK(MillisecondsOf([&] { monitor.Reset(); }) < 4000);
  CHECK(CountThreads() == 1);
}

}  // namespace
}  // namespace plorvex::fixtures
