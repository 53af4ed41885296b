// The built DLL leaks nothing, and survives the failure of any allocation.
#include <malloc.h>

#include "tests/support/allocation_watch.h"
#include "tests/support/full_installation.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/process_census.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

// Returns the first failure. It asserts nothing, so that it can run on any thread.
int LiveOneLife(const LoadedDll& dll) {
  void* object = nullptr;
  if (const HRESULT created = dll.GetClassObject(CLSID_Plorvex, IID_IRcmdMgrHlp, &object)) return created;
  const UniqueReference<IRcmdMgrHlp> front(static_cast<IRcmdMgrHlp*>(object));
  SceneResult result;
  if (const int status = front->Init(1)) return status;
  if (const int status = front->QueryScene(1, &result)) return status;
  return front->LockThirdPartyStartPages(1, 0x3, FALSE);
}

// Runs work with only that many bytes of the thread's stack left.
void WithStackLeft(size_t bytes, const std::function<void()>& work) {
  MEMORY_BASIC_INFORMATION stack = {};
  VirtualQuery(&stack, &stack, sizeof stack);
  const size_t left = reinterpret_cast<char*>(&stack) - static_cast<char*>(stack.AllocationBase);
  *static_cast<volatile char*>(alloca(left - bytes)) = 0;
  work();
}

TEST_CASE_FIXTURE(FullInstallation, "whichever allocation fails, a life ends in a result code and leaves nothing") {
  int failuresInARow = 0;
  SUBCASE("that one alone") { failuresInARow = 1; }
  SUBCASE("and all after it") { failuresInARow = INT_MAX; }

  const LoadedDll dll;
  PATCH_IMPORT_OF(dll.Module(), Sleep, [](DWORD) {});
  AllocationWatch heap(dll.Module());

  // A new thread for each life finds any lock that the last has left held, and has never thrown before.
  int status = 0;
  const auto live = [&] { RunOnThreads(1, [&](int) { status = LiveOneLife(dll); }); };
  // The runtime's tables for unwinding, and the path of the local settings file, stay once they are built.
  heap.Fail(0, 1);
  live();
  live();
  REQUIRE(status == 0);
  const int blocks = heap.LiveBlocks(), handles = CountHandles();

  int round = 0;
  for (int failures = -1; std::exchange(failures, heap.Failures()) != failures; ++round) {
    INFO("allocation ", round);
    heap.Fail(round, failuresInARow);
    live();
    REQUIRE((status == E_OUTOFMEMORY || status == 0 || status == 2 || status == 3 || status == 4 || status == 6));
    REQUIRE(dll.CanUnloadNow() == S_OK);
    REQUIRE(heap.LiveBlocks() == blocks);
  }
  CHECK(round > 100);
  CHECK(status == 0);
  CHECK(CountHandles() == handles);
}

TEST_CASE_FIXTURE(FullInstallation, "an Init that ran out of memory can be repeated") {
  const LoadedDll dll;
  AllocationWatch heap(dll.Module());
  int status = 1;
  for (int round = 0; status != 0; ++round) {
    const auto front = dll.CreateFront();
    heap.Fail(round);
    status = front->Init(1);
    heap.StopFailing();
    if (front->Init(1) == 2) front->Uninit();  // the proxy remembers a restriction that it could not make
    CHECK(front->Init(1) == 0);
    CHECK(Ask(front, 2) == "{3, 0}");
  }
}

TEST_CASE_FIXTURE(FullInstallation, "a front without a manager answers 2, and counts as no user") {
  const LoadedDll dll;
  AllocationWatch heap(dll.Module());
  heap.Fail(1, 1);
  const auto orphan = dll.CreateFront();
  CHECK(orphan->Init(1) == 2);
  CHECK(Ask(orphan, 2) == "error 2");
  CHECK(orphan->Uninit() == 0);
  const auto front = dll.CreateFront();
  CHECK(front->Init(1) == 0);
  CHECK(orphan->Init(1) == 2);
}

TEST_CASE_FIXTURE(FullInstallation, "deeply nested replies fail on a small stack, and leave nothing") {
  const LoadedDll dll;
  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);
  const AllocationWatch heap(dll.Module());
  const auto requestLock = [&](const char* level) {
    service.AnswerWith(Reply(Repeat(level, 2000)));
    int status = 0;
    WithStackLeft(128 * 1024, [&] { status = front->LockStartPage(1, TRUE); });
    return status;
  };

  REQUIRE(requestLock("[") == 3);  // builds the runtime's tables for unwinding, which stay
  const int blocks = heap.LiveBlocks(), handles = CountHandles();
  for (const char* level : {R"({"a":)", R"({"a":)", "["}) CHECK(requestLock(level) == 3);
  CHECK(heap.LiveBlocks() == blocks);
  CHECK(CountHandles() == handles);
}

TEST_CASE_FIXTURE(FullInstallation, "queries keep nothing, and one that reads no source allocates nothing") {
  const LoadedDll dll;
  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);
  REQUIRE(Ask(front, 1) == "{3, 0}");

  const AllocationWatch heap(dll.Module());
  const int handles = CountHandles();
  CHECK(Ask(front, 2) == "{3, 0}");
  CHECK(heap.Attempts() == 0);
  for (int i = 0; i < 100; ++i) REQUIRE(Ask(front, 1) == "{3, 0}");
  CHECK(heap.LiveBlocks() == 0);
  CHECK(CountHandles() == handles);
}

TEST_CASE_FIXTURE(FullInstallation, "unloading gives back every handle and heap block") {
  const auto loadUseAndUnload = [&] {
    {
      const LoadedDll dll;
      CHECK(LiveOneLife(dll) == 0);
      AllocationWatch heap(dll.Module());
      heap.Fail(0);
      CHECK(LiveOneLife(dll) == E_OUTOFMEMORY);  // the DLL's first exception, with no memory at all
    }
    service.TakeRequests();
    REQUIRE(GetModuleHandleW(L"plorvex.dll") == nullptr);
  };
  loadUseAndUnload();
  const int handles = CountHandles(), blocks = CountHeapBlocks();
  for (int i = 0; i < 5; ++i) loadUseAndUnload();
  CHECK(CountHandles() == handles);
  CHECK(Eventually([&] { return CountHeapBlocks() <= blocks; }));
}

}  // namespace
}  // namespace plorvex::fixtures
