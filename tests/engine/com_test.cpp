#include <windows.h>

#include <psapi.h>

#include "engine/com/com_object.h"
#include "engine/com/factory.h"
#include "engine/com/host_process.h"
#include "tests/support/file_formats.h"
#include "tests/support/import_patch.h"
#include "tests/support/made_up_installation.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

auto CreateFront() { return CreateRcmdObject<IRcmdMgrHlp>(IID_IRcmdMgrHlp); }

TEST_CASE("known hosts are found whatever their case") {
  const std::pair<const wchar_t*, DWORD> ids[] = {
      {L"WYVTRAY.EXE", 20}, {L"chrome.exe", 9}, {L"zxfwsserv.exe", 14}, {L"zdesk64.exe", 90}};
  for (const auto& [name, id] : ids) CHECK(FindHostProcess(name)->id == id);
  for (const wchar_t* name :
       {L"115br.exe", L"hao123juzi.exe", L"league of legends.exe", L"k-meleon.exe", L"suda_6.exe"}) {
    CHECK(_wcsicmp(FindHostProcess(name)->exeName, name) == 0);
  }
  for (const wchar_t* name : {L"", L"wyvtray", L"zzz.exe"}) CHECK(FindHostProcess(name)->exeName == std::wstring());
}

TEST_CASE("a host whose long path does not fit is known by the path as it is") {
  PATCH_IMPORT(GetModuleFileNameExW, [](HANDLE, HMODULE, wchar_t* path, DWORD) -> DWORD {
    return wcslen(wcscpy(path, L"C:\\PROGRA~1\\wyvtray.exe"));
  });
  PATCH_IMPORT(GetLongPathNameW, [](auto...) -> DWORD { return MAX_PATH; });
  CHECK(GetHostProcessInfo()->id == 20);
}

TEST_CASE("an object counts for the module until its destructor has run") {
  static bool countedInDestructor;
  struct Object : IUnknown {
    virtual ~Object() { countedInDestructor = ModuleReference::AnyExists(); }
    void* FindInterface(REFIID) { return nullptr; }
  };
  IUnknown* object = new ZDllComObject<ZComObject<Object>>;
  CHECK(object->AddRef() == 1);
  CHECK(object->Release() == 0);
  CHECK(countedInDestructor);
  CHECK_FALSE(ModuleReference::AnyExists());
}

TEST_CASE_FIXTURE(MadeUpInstallation, "only a sole front initialises the manager that the fronts share") {
  WriteRules(RulesXml("<scene type='1' on='0' x=''/>"));
  auto first = CreateFront();
  auto second = CreateFront();
  CHECK(first->Init(1) == 2);
  CHECK(Ask(second, 1) == "error 6");

  second.Reset();
  CHECK(first->Init(1) == 0);
  second = CreateFront();
  CHECK(second->Init(2) == 0);
  CHECK(first->Uninit() == 0);
  first.Reset();
  CHECK(Ask(second, 1) == "{0, 128}");

  SUBCASE("and the result is forgotten with an Uninit") { CHECK(second->Uninit() == 0); }
  SUBCASE("and the result is forgotten with the manager") {
    second.Reset();
    second = CreateFront();
  }
  CHECK(CreateFront()->Init(1) == 2);
  CHECK(Ask(second, 1) == "error 6");
}

}  // namespace
}  // namespace plorvex::fixtures
