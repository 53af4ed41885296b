// The built DLL in a host that is named like the tray process.
#include "tests/support/file_formats.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/made_up_installation.h"
#include "tests/support/process_census.h"
#include "tests/support/testing.h"
#include "tests/support/watch_hooks.h"

namespace plorvex::fixtures {
namespace {

struct Tray : MadeUpInstallation {
  Tray() { WriteScene(true); }

  void WriteScene(bool enabled) const {
    WriteRules(RulesXml("<scene type='1' on='" + std::to_string(enabled) + "' x='' own='1' third='1'/>"));
  }
};

TEST_CASE_FIXTURE(Tray, "a changed rule file is picked up after two minutes" * doctest::test_suite("slow")) {
  const LoadedDll dll;
  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);
  CHECK(Ask(front, 1) == "{3, 0}");

  Sleep(110'000);
  WriteScene(false);
  Sleep(15'000);
  CHECK(Ask(front, 1) == "{3, 0}");
  WriteScene(false);
  CHECK(Eventually([&] { return Ask(front, 1) == "{0, 128}"; }));
}

TEST_CASE_FIXTURE(Tray, "Uninit does not wait for a reload that waits for it, and nothing is left behind") {
  LoadedDll();  // the system keeps a few handles from the first load on
  const int handles = CountHandles(), threads = CountThreads();
  {
    const LoadedDll dll;
    WatchHooks hooks(dll.Module());
    auto front = dll.CreateFront();
    REQUIRE(front->Init(1) == 0);
    CHECK(Ask(front, 1) == "{3, 0}");
    hooks.AwaitDigestion([&] { WriteScene(false); });
    CHECK(Ask(front, 1) == "{0, 128}");

    // The worker is held just before the manager's lock until Uninit asks it to stop.
    static std::atomic<bool> reloading, stopping;
    PATCH_IMPORT_OF(dll.Module(), SetEvent, [](HANDLE event) { return stopping = true, SetEvent(event); });
    PATCH_IMPORT_OF(dll.Module(), _time64, [](__time64_t*) -> __time64_t {
      reloading = true;
      Eventually([] { return stopping.load(); });
      return 5000;
    });
    WriteScene(true);
    REQUIRE(Eventually([] { return reloading.load(); }));
    CHECK(MillisecondsOf([&] { CHECK(front->Uninit() == 0); }) < 4000);
    CHECK(CountThreads() == threads);

    REQUIRE(front->Init(1) == 0);
    front.Reset();
    CHECK(dll.CanUnloadNow() == S_OK);
  }
  CHECK(GetModuleHandleW(L"plorvex.dll") == nullptr);
  CHECK(CountThreads() == threads);
  CHECK(CountHandles() == handles);
}

}  // namespace
}  // namespace plorvex::fixtures
