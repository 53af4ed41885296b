// The built DLL, through its exports alone.
#include <windows.h>

#include <psapi.h>

#include <clocale>

#include "tests/support/callbacks.h"
#include "tests/support/file_formats.h"
#include "tests/support/import_patch.h"
#include "tests/support/loaded_dll.h"
#include "tests/support/made_up_installation.h"
#include "tests/support/process_census.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

TEST_CASE("the factory gives four objects, each of which answers its own interfaces") {
  const LoadedDll dll;
  void* object = &object;
  CHECK(dll.GetClassObject(IID_IRcmdMgrHlp, IID_IRcmdMgrHlp, &object) == E_FAIL);
  CHECK(object == &object);
  CHECK(dll.GetClassObject(GUID_NULL, IID_IUnknown, nullptr) == E_INVALIDARG);
  CHECK(dll.GetClassObject(GUID_NULL, IID_IClassFactory, &object) == E_NOINTERFACE);
  CHECK(object == nullptr);

  const auto guid = [](const wchar_t* text) {
    IID iid = {};
    REQUIRE(IIDFromString(text, &iid) == S_OK);
    return iid;
  };
  const IID ids[] = {guid(L"{1CBF9FA9-D5E5-44FA-BDE7-027866A6383B}"),
                     guid(L"{98A91224-292E-491F-9B6F-D7D8B9AF16DB}"),
                     guid(L"{1F2C4733-8EBC-4EDD-802A-B9790F1BB220}"),
                     guid(L"{4F34E893-F323-422E-AFAF-169520B09A90}"),
                     guid(L"{53C01808-69F0-4311-BF8B-09A92368B76C}"),
                     guid(L"{D531F147-E615-470E-A117-CC2FA5020F30}"),
                     IID_IUnknown};
  // For each object and id: which of the object's interface pointers is given, if any.
  const std::string answers[] = {"0-----0", "-0--120", "--0---0", "---0--0"};

  for (size_t made = 0; made < std::size(answers); ++made) {
    REQUIRE(dll.GetClassObject(GUID_NULL, ids[made], &object) == S_OK);
    auto* unknown = static_cast<IUnknown*>(object);
    std::string seen;
    for (const IID& iid : ids) {
      void* face = &face;
      const HRESULT result = unknown->QueryInterface(iid, &face);
      CHECK(result == (face ? S_OK : E_NOINTERFACE));
      seen += face ? '0' + (static_cast<void**>(face) - static_cast<void**>(object)) : '-';
      if (face) CHECK(static_cast<IUnknown*>(face)->Release() == 1);
    }
    CHECK(seen == answers[made]);
    CHECK(unknown->QueryInterface(IID_IUnknown, nullptr) == E_INVALIDARG);
    CHECK(dll.CanUnloadNow() == E_FAIL);
    CHECK(unknown->Release() == 0);
    CHECK(dll.CanUnloadNow() == S_OK);
  }
}

TEST_CASE("a host's sink receives the records, and may fault or throw without harm") {
  const ScratchFolder scratch;
  const std::wstring path =
      WriteBytes(scratch / L"rules", RuleFile(RulesXml("<scene type='1'><limit id='2'/></scene>")));
  {
    const LoadedDll dll;
    const auto parser = dll.CreateParser();
    RecordingSink sink;
    DWORD cookie = 0;
    const RuleQuery query = {1, 1, 3};
    REQUIRE(parser->Advise(&sink, &cookie) == 0);
    REQUIRE(parser->LoadFile(path.c_str(), path.size()) == 0);
    CHECK(parser->Query(&query) == 0);
    CHECK(sink.log == "[3.1 type=1][3.2 id=2]");

    for (void (*raise)() : {Fault, ThrowForeignException}) {
      sink.then = [raise](RuleRecord*) { return raise(), 0; };
      CHECK(parser->Query(&query) == 4);
    }
    RunOnThreads(1, [&](int) { parser->Unadvise(cookie); });  // the lock has been left
  }
  CHECK(GetModuleHandleW(L"plorvex.dll") == nullptr);
}

TEST_CASE_FIXTURE(MadeUpInstallation, "a host sees each kind of answer, and a lock request changes it") {
  WriteRules(
      RulesXml("<scene type='1' on='1' x=''/><scene type='2' on='0' x=''/><scene type='3' on='1' x=''/>"
               "<scene type='4' on='1' x='' own='' third='' regions='Oslo'/>"
               "<scene type='5' on='1' x=''><limit id='6' on='1'/></scene>",
               "<channel is='10-*-*-*' level='3' x='' y='' not='3'/>"));
  InstallProducts({7});
  const LoadedDll dll;
  const auto front = dll.CreateFront();
  const int threads = CountThreads();
  REQUIRE(front->Init(1) == 0);
  CHECK(CountThreads() == threads);  // this is not the tray process
  CHECK(Texts{Ask(front, 1), Ask(front, 2), Ask(front, 3), Ask(front, 4), Ask(front, 5), Ask(front, 6)} ==
        Texts{"{3, 0}", "{0, 128}", "{0, 129}", "{0, 0}", "{0, 6}", "error 18"});

  CHECK(front->LockStartPage(1, TRUE) == 0);
  CHECK(Ask(front, 1) == "{2, 0}");
  CHECK(front->LockThirdPartyStartPages(1, 0x2, TRUE) == 0);
  CHECK(Ask(front, 1) == "{0, 130}");

  LockStateEntry entry = {};
  int mixed = 0, count = 1;
  CHECK(front->GetLockStates(&mixed, &entry, &count) == 0);
  CHECK((count == 1 && entry.kind == 0x2 && entry.locked));
}

TEST_CASE_FIXTURE(MadeUpInstallation, "a service is renamed by what the settings say at load") {
  std::optional<HostFile> renaming(std::in_place, L"dll_test_sp.xcf", "[SPCfg]\nOrmCommunicateSP=Renamed");
  const LoadedDll dll;
  renaming.reset();
  StandInService renamed;
  renamed.Publish(L"Renamed");

  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);
  CHECK(front->LockStartPage(1, TRUE) == 0);
  CHECK(renamed.TakeRequests().at(0).starts_with("/Renamed/SrvSetLockSPEnable?"));
}

TEST_CASE_FIXTURE(MadeUpInstallation, "a real number in a reply is read without touching the host's locale") {
  const LoadedDll dll;
  static int localeCalls = 0;
  PATCH_IMPORT_OF(dll.Module(), setlocale,
                  [](int category, const char* name) { return ++localeCalls, setlocale(category, name); });
  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);

  const std::string zeros(400, '0');
  const struct {
    std::string number;
    int status;
  } cases[] = {
      {"[-1.5e+3,100000000000000000000]", 0},
      {"[1e-400,-1E-99999999999,0." + zeros + "1e+9]", 0},  // too small for a double
      {"1e400", 3},
      {'1' + zeros + "e-9", 3},
      {"1e", 3},
  };
  for (const auto& row : cases) {
    INFO(row.number);
    service.AnswerWith(Result(R"("1","ignored":)" + row.number));
    CHECK(front->LockStartPage(1, TRUE) == row.status);
  }
  CHECK(localeCalls == 0);
}

TEST_CASE_FIXTURE(MadeUpInstallation, "fronts come and go on many threads") {
  WriteRules(RulesXml("<scene type='1' on='1' x='' own='0' third='1'/>"));
  const LoadedDll dll;
  std::atomic<int> answered = 0, wrong = 0;
  const auto churn = [&](int) {
    for (int round = 0; round < 100; ++round) {
      const auto front = dll.CreateFront();
      const int init = front->Init(1);
      const std::string answer = Ask(front, 1);
      answered += answer == "{3, 0}";
      wrong += answer != "{3, 0}" && !(init == 2 && answer == "error 6");
      front->Uninit();
    }
  };

  RunOnThreads(8, churn);
  CHECK(dll.CanUnloadNow() == S_OK);
  {
    const auto anchor = dll.CreateFront();
    REQUIRE(anchor->Init(1) == 0);
    answered = 0;
    RunOnThreads(8, churn);
    CHECK(answered == 800);
  }
  CHECK(wrong == 0);
  CHECK(dll.CanUnloadNow() == S_OK);
}

TEST_CASE_FIXTURE(MadeUpInstallation, "a front that waited for a manager which is gone again makes one") {
  const LoadedDll dll;
  // The first front is held in the manager's constructor until the second waits, which sleeps until the first is gone.
  static std::atomic<bool> creating, waiting, gone;
  PATCH_IMPORT_OF(dll.Module(), InitializeCriticalSectionAndSpinCount, [](CRITICAL_SECTION* lock, DWORD spinCount) {
    creating = true;
    Eventually([] { return waiting.load(); });
    return InitializeCriticalSectionAndSpinCount(lock, spinCount);
  });
  PATCH_IMPORT_OF(dll.Module(), Sleep, [](DWORD) {
    waiting = true;
    Eventually([] { return gone.load(); });
  });

  const Thread first([&] {
    dll.CreateFront();
    gone = true;
  });
  REQUIRE(Eventually([] { return creating.load(); }));
  CHECK(dll.CreateFront()->Init(1) == 0);
  CHECK(waiting);
}

TEST_CASE("at the end of the process the DLL keeps its state for the modules that end after it") {
  const LoadedDll dll;
  static int locksDeleted = 0;
  PATCH_IMPORT_OF(dll.Module(), DeleteCriticalSection, [](CRITICAL_SECTION*) { ++locksDeleted; });
  MODULEINFO image;
  REQUIRE(GetModuleInformation(GetCurrentProcess(), dll.Module(), &image, sizeof image));
  reinterpret_cast<BOOL(WINAPI*)(HMODULE, DWORD, BOOL)>(image.EntryPoint)(dll.Module(), DLL_PROCESS_DETACH, TRUE);
  CHECK(locksDeleted == 0);
}

TEST_CASE_FIXTURE(MadeUpInstallation,
                  "a fault in a system call fails the query, and leaves no file open and no lock held") {
  WriteRules(RulesXml("<scene type='1' on='1' x='' own='1' third='1'><limit id='5' on='1'/></scene>"));
  const LoadedDll dll;
  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);
  for (const auto& [import, failure] : {std::pair("GetFileSize", "error 3"), {"GetFileAttributesW", "error 4"}}) {
    const ImportPatch faulting(dll.Module(), import, reinterpret_cast<void*>(Fault));
    CHECK(Ask(front, 1) == failure);
  }
  std::string answer;
  RunOnThreads(1, [&](int) { answer = Ask(front, 1); });
  CHECK(answer == "{3, 0}");
  CHECK_NOTHROW(WriteRules(""));

  InstallProducts({1});
  const int handles = CountHandles();
  const ImportPatch faulting(dll.Module(), "GetFileSizeEx", reinterpret_cast<void*>(Fault));
  int count = 0;
  CHECK(front->GetLockStates(nullptr, nullptr, &count) == 4);
  CHECK(CountHandles() == handles);
}

TEST_CASE_FIXTURE(MadeUpInstallation, "exceptions work in a host that has GCC's shared runtime loaded") {
  WriteRules(RulesXml("<scene type='1' on='1' x=''><limit id='8' on='1'/></scene>"));
  Key(L"software\\corvane\\antivirus\\recommend").Set(L"StartPageULTime", L"1899-1-1");
  const UniqueResource<HMODULE, FreeLibrary> sharedRuntime(LoadLibraryW(L"libgcc_s_dw2-1.dll"));
  REQUIRE(static_cast<bool>(sharedRuntime));

  const LoadedDll dll;
  const auto front = dll.CreateFront();
  REQUIRE(front->Init(1) == 0);
  CHECK(Ask(front, 1) == "error 4");
}

}  // namespace
}  // namespace plorvex::fixtures
