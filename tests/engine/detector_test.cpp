#include <shlwapi.h>
#include <tlhelp32.h>
#include <wtsapi32.h>

#include <algorithm>
#include <map>

#include "engine/product/console_user.h"
#include "engine/product/product_container.h"
#include "engine/product/product_detector.h"
#include "tests/support/file_formats.h"
#include "tests/support/import_patch.h"
#include "tests/support/private_registry.h"
#include "tests/support/process_census.h"
#include "tests/support/scratch_files.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

using namespace std::string_literals;

DWORD Detect(const std::string& products) {
  const HostFile file(L"data\\productinfo.dat", ProductInfoFile("<list>" + products + "</list>"));
  ProductDetector detector;
  detector.Load();
  return detector.Detect();
}

std::string ByFile(const std::string& id, const std::string& attributes) {
  return "<product " + id + "><method1><file exe='app.exe' " + attributes + "/></method1></product>";
}

std::string ByKeyword(const std::string& id, const std::string& attributes, const std::string& item) {
  return "<product " + id + "><method2><path " + attributes + '>' + item + "</path></method2></product>";
}

TEST_CASE("a container is checked before it is believed") {
  const std::string intact =
      "ZAEF\x00\x01\x12\xAE\x01\0\0\0\x02\0\0\0\x03\0\0\0\x06\0\0\0\x3C\x74\x9D\x39\x7E\xD1\x5E\x3E\xD4\xBB\x4A\x1E\x9B\x41"s;
  const auto changed = [&](size_t offset, const std::string& bytes) {
    return std::string(intact).replace(offset, bytes.size(), bytes);
  };
  const std::pair<std::string, std::string> cases[] = {
      {intact, "<a/>hi"},
      {intact + "more", "<a/>hi"},
      {intact.substr(0, 20) + "\0\0\0\0ZAEFZAEF"s, ""},
      {intact.substr(0, 31), "refused"},
      {intact.substr(0, 37), "refused"},
      {changed(0, "z"), "refused"},
      {changed(6, "\x11"), "refused"},
      {changed(20, "\xFF\xFF\xFF\xFF"), "refused"},
      {changed(20, "\0\0\0\x20"s).substr(0, 36), "refused"},
      {changed(24, "?"), "refused"},
      {changed(28, "?"), "refused"},
      {changed(35, "?"), "refused"},
  };
  const ScratchFolder scratch;
  static size_t largestBlock = 0;
  PATCH_IMPORT(malloc,
               [](size_t size) { return largestBlock = std::max(largestBlock, size), UNPATCHED(malloc)(size); });
  for (const auto& [bytes, expected] : cases) {
    std::string payload;
    const bool loaded = ScrambledFileReader().Load(WriteBytes(scratch / L"file", bytes).c_str(), &payload);
    CHECK((loaded ? payload : "refused" + payload) == expected);
  }
  CHECK(largestBlock < 0x10000);
}

TEST_CASE("products are found by a file in a registered folder or by a keyword in a subkey's name") {
  const PrivateRegistry registry;
  const ScratchFolder folder;
  WriteBytes(folder / L"app.exe", "");
  Key(L"App")
      .Set(L"quoted", L'"' + folder.Path() + L'"')
      .Set(L"", folder.Path() + L'/', REG_EXPAND_SZ)
      .Set(L"quotes", L"\"\"")
      .Set(L"elsewhere", folder / L"sub");
  Key(HKEY_CURRENT_USER, L"Apps\\My BR\u00E9WSER 2");
  Key(HKEY_CURRENT_USER, L"Others\\Mail");

  const std::string apps = "hkey='HKCU' path='Apps'", others = "hkey='HKEY_CURRENT_USER' path='Others'";
  const std::string browser = "<item keyword='Br\xC3\xA9wser'/>", mail = "<item keyword='mail'/>";
  const std::pair<std::string, DWORD> cases[] = {
      {ByFile("id='1'", "hkey='HKLM' path='App' key='quoted'"), 0x1},
      {ByFile("id=' 32x'", "hkey='HKEY_LOCAL_MACHINE' path='App'"), 0x80000000},
      {ByFile("id='1'", "hkey='HKLM' path='App' key='elsewhere'"), 0},
      {ByFile("id='1'", "hkey='hklm' path='App'"), 0},
      {ByKeyword("id='2'", apps, mail + browser), 0x2},
      {ByKeyword("id='2'", apps, "<item/>"), 0x2},
      {ByKeyword("id='2'", apps, ""), 0},
      {ByKeyword("id='1'", apps, mail) + ByKeyword("id='2'", others, browser) + ByKeyword("id='3'", apps, browser),
       0x4},
      {ByKeyword("", apps, browser) + ByKeyword("id='33'", apps, browser) + ByKeyword("id='65'", apps, browser), 0},
      {"<product id='4'/>" + ByKeyword("id='none'", apps, browser), 0x8},
      {"<product id='4'><method2/><method2><path " + apps + '>' + browser + "</path></method2></product>", 0},
      {Repeat(ByKeyword("id='1'", others, browser), 300) + ByKeyword("id='5'", others, mail), 0x10},
      {ByKeyword("id='2'", apps, browser) + Repeat("<deep>", 50'000), 0},
  };
  for (const auto& [products, mask] : cases) {
    INFO(products.substr(0, 300));
    CHECK(Detect(products) == mask);
  }

  PATCH_IMPORT(PathFileExistsW, [](const wchar_t*) { return TRUE; });
  CHECK(Detect(ByFile("id='1'", "hkey='HKLM' path='App' key='quotes'")) == 0);
}

TEST_CASE("a file rule reads the 32-bit view of the registry, and a path rule the 64-bit view") {
  const ScratchFolder folder;
  WriteBytes(folder / L"app.exe", "");
  for (const REGSAM view : {KEY_WOW64_32KEY, KEY_WOW64_64KEY}) {
    const Key software(HKEY_LOCAL_MACHINE, L"Software", view);
    const Key key(HKEY_LOCAL_MACHINE, L"Software\\PlorvexViews", view);
    Key(key.Set(L"", folder.Path()).Get(), L"Browser", view);
    const std::string where = R"(hkey='HKLM' path='Software\PlorvexViews')";
    CHECK(Detect(ByFile("id='1'", where) + ByKeyword("id='2'", where, "<item/>")) == (view == KEY_WOW64_32KEY ? 1 : 2));
    RegDeleteKeyW(key.Get(), L"Browser");
    RegDeleteKeyW(key.Get(), L"");
  }
}

TEST_CASE("in a service, the current user is the one at the console") {
  std::wstring sid;
  REQUIRE(GetConsoleUserSidString(&sid));
  CHECK(sid.starts_with(L"S-1-5-"));
  const Key real(HKEY_USERS, sid + L"\\Software\\PlorvexConsole\\Browser");
  {
    const PrivateRegistry registry;
    const std::string product = ByKeyword("id='1'", R"(hkey='HKCU' path='Software\PlorvexConsole')", "<item/>");
    CHECK(Detect(product) == 0);

    PATCH_IMPORT(GetUserNameW, [](wchar_t* name, DWORD*) { return wcscpy(name, L"system"), TRUE; });
    CHECK(Detect(product) == 1);

    PATCH_IMPORT(GetTokenInformation, [](auto...) { return FALSE; });
    CHECK(Detect(product) == 0);
    Key(HKEY_CURRENT_USER, L"Software\\PlorvexConsole\\Browser");
    CHECK(Detect(product) == 1);
  }
  SHDeleteKeyW(HKEY_USERS, (sid + L"\\Software\\PlorvexConsole").c_str());
}

TEST_CASE("the way to the console user's token depends on the version of Windows") {
  enum Has { kConsole = 1, kSession = 2, kExplorer = 4, kLinked = 8 };
  static const struct Machine {
    DWORD major, minor;
    int has;
    std::string used;  // the token whose user is read
  } cases[] = {
      {6, 1, kConsole | kSession | kExplorer | kLinked, "console"},
      {6, 0, kSession | kExplorer | kLinked, "linked to session"},
      {10, 0, kSession | kExplorer, "session"},
      {6, 1, kExplorer | kLinked, "linked to explorer"},
      {6, 1, kLinked, ""},
      {5, 1, kSession | kExplorer | kLinked, "session"},
      {5, 2, kExplorer, "explorer"},
      {5, 0, kSession | kExplorer, "explorer"},
      {5, 0, kSession, ""},
      {0, 0, kSession | kExplorer | kLinked, "session"},  // the version is not told
  };
  static const Machine* machine;
  static std::map<HANDLE, std::string> tokens;
  static std::string used;
  static const auto give = [](int what, const std::string& name, void* token) -> BOOL {
    auto* handle = static_cast<HANDLE*>(token);
    if (!(machine->has & what) || !UNPATCHED(OpenProcessToken)(GetCurrentProcess(), TOKEN_QUERY, handle)) return FALSE;
    return tokens[*handle] = name, TRUE;
  };

  PATCH_IMPORT(GetVersionExW, [](OSVERSIONINFOW* version) -> BOOL {
    if (machine->major == 0) return FALSE;
    return version->dwMajorVersion = machine->major, version->dwMinorVersion = machine->minor, TRUE;
  });
  PATCH_IMPORT(WTSEnumerateSessionsW, [](HANDLE, DWORD, DWORD, WTS_SESSION_INFOW** list, DWORD* count) {
    static WTS_SESSION_INFOW sessions[] = {
        {6, nullptr, WTSDisconnected}, {7, nullptr, WTSActive}, {8, nullptr, WTSActive}};
    return *list = sessions, *count = std::size(sessions), TRUE;
  });
  PATCH_IMPORT(WTSFreeMemory, [](void*) {});
  PATCH_IMPORT(WTSQueryUserToken, [](ULONG session, HANDLE* token) {
    return session == 7 ? give(kSession, "session", token) : give(kConsole, "console", token);
  });
  PATCH_IMPORT(Process32NextW, [](HANDLE, PROCESSENTRY32W* entry) {
    return wcscpy(entry->szExeFile, L"Explorer.EXE"), entry->th32ProcessID = GetCurrentProcessId(), TRUE;
  });
  PATCH_IMPORT(OpenProcessToken, [](HANDLE, DWORD, HANDLE* token) { return give(kExplorer, "explorer", token); });
  PATCH_IMPORT(GetTokenInformation,
               [](HANDLE token, TOKEN_INFORMATION_CLASS what, void* data, DWORD size, DWORD* needed) {
                 if (what == TokenLinkedToken) return give(kLinked, "linked to " + tokens[token], data);
                 used = tokens[token];
                 return UNPATCHED(GetTokenInformation)(token, what, data, size, needed);
               });

  const int handles = CountHandles();
  for (const Machine& row : cases) {
    INFO(row.major, ".", row.minor, " ", row.has);
    machine = &row;
    used.clear();
    std::wstring sid;
    CHECK(GetConsoleUserSidString(&sid) == !row.used.empty());
    CHECK(sid.empty() == row.used.empty());
    CHECK(used == row.used);
    CHECK(CountHandles() == handles);
  }
}

}  // namespace
}  // namespace plorvex::fixtures
