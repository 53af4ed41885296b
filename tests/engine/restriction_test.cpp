#include <shlwapi.h>

#include <ctime>

#include "engine/product/lock_mask.h"
#include "engine/product/restriction_proxy.h"
#include "engine/product/service_calls.h"
#include "engine/support/paths.h"
#include "tests/support/file_formats.h"
#include "tests/support/import_patch.h"
#include "tests/support/made_up_installation.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

struct Restriction : MadeUpInstallation {
  Restriction() {
    vazo.SetProductId(1);
    REQUIRE(vazo.GetRestriction());
  }

  CProductRestrictionProxy vazo;
  const Key product{L"software\\corvane\\antivirus"};
  const Key recommend{L"software\\corvane\\antivirus\\recommend"};
  const Key common{L"Software\\Corvane\\QenCommon"};
};

std::string OrmRequest(const std::string& method, const std::string& parameters) {
  return "/OrmCommunicateSP/" + method + R"(?json={"root":{"request":{)" + parameters + "}}}";
}

TEST_CASE_FIXTURE(Restriction, "the install folder comes from the registry, or else from the pop-up service") {
  wchar_t buffer[MAX_PATH];
  const auto installDir = [&](int room = MAX_PATH) {
    buffer[0] = L'\0';
    const int status = vazo.GetInstallDir(buffer, room);
    return std::to_wstring(status) + L' ' + buffer;
  };
  product.Set(L"ProgramPath", L"C:\\suite");
  CHECK(installDir(9) == L"0 C:\\suite");
  CHECK(installDir(8) == L"1 C:\\suit");
  CHECK(installDir(-1) == L"1 ");

  product.Set(L"ProgramPath", L"");
  CHECK(installDir(-1) == L"9 ");
  CHECK(installDir(0) == L"1 ");

  StandInService popUp;
  popUp.Publish(L"WyvPopBoxService");
  popUp.AnswerWith(Result(R"({"nType":"0","szParam":"D:\\told\\"})"));
  CHECK(installDir() == L"0 D:\\told\\");
  CHECK(
      popUp.TakeRequests() ==
      Texts{
          R"(/WyvPopBoxService/NetPayNotifyCommonInfo?json={"root":{"request":{"param_1":{"nType":"68","szParam":""},"param_count":"1"}}})"});

  product.Set(L"ProgramPath", std::wstring(260, L'x'));
  popUp.AnswerWith(Result(R"({"nType":"0","szParam":""})"));
  CHECK(installDir() == L"9 ");
}

TEST_CASE_FIXTURE(Restriction, "the channel is four ids or nothing") {
  const Key setup(L"software\\corvane\\antivirus\\Setup");
  setup.Set(L"tid1", L"none").Set(L"tid2", L" -2x");
  ChannelRecord channel = {};
  CHECK(vazo.GetChannel(&channel) == 0);
  setup.Set(L"tid1", L"5").Remove(L"tod2");
  CHECK(vazo.GetChannel(&channel) == 10);
  CHECK(std::vector(channel.ids, channel.ids + channel.count) == std::vector{0, -2, 30, 40});
  CHECK(vazo.GetChannel(WildPointer<ChannelRecord>()) == 1);
}

TEST_CASE_FIXTURE(Restriction, "lock states cost one call a kind, and the third parties together one") {
  settings = {{"locksp", "2"}, {"3rdsp_lock", "4101"}};
  const struct {
    DWORD mask, bits;
    size_t calls;
  } cases[] = {{0x1003, 0x1001, 3}, {0x3FEFFF, 1, 1}, {0x3FEFFE, 0x4, 20}, {0x400000, 0, 0}};
  DWORD bits = 0;
  for (const auto& row : cases) {
    CHECK(vazo.GetLockState(row.mask, &bits) == 0);
    CHECK(bits == row.bits);
    CHECK(service.TakeRequests().size() == row.calls);
  }
  CHECK(vazo.GetLockState(0, &bits) == 1);

  for (const Answer& answer : {Failure(3), Result("{}"), Reply("rubbish"), Answer{{}, true}}) {
    service.AnswerWith(answer);
    CHECK(vazo.GetLockState(0x1000, &(bits = 9)) == 0);
    CHECK(bits == 0);
    CHECK(
        service.TakeRequests() ==
        Texts{OrmRequest("OrmSplIPC", R"("param_1":"20","param_2":{"default":"0","key":"locksp"},"param_count":"2")")});
  }
}

TEST_CASE_FIXTURE(Restriction, "setting lock states tries every kind, and loses no bit among threads") {
  CHECK(vazo.SetLockState(0x1000, 1) == 0);
  CHECK(service.TakeRequests() ==
        Texts{OrmRequest("OrmSplIPC", R"("param_1":"21","param_2":{"key":"locksp","value":"1"},"param_count":"2")")});
  RunOnThreads(8, [&](int index) { vazo.SetLockState(1 << index, TRUE); });
  CHECK(vazo.SetLockState(0x5, FALSE) == 0);
  CHECK(settings["3rdsp_lock"] == "250");
  CHECK(vazo.SetLockState(0, TRUE) == 1);

  service.TakeRequests();
  service.AnswerBy(
      [first = true](const std::string&) mutable { return std::exchange(first, false) ? Failure(3) : Result("{}"); });
  CHECK(vazo.SetLockState(0x1003, TRUE) == 3);
  CHECK(service.TakeRequests().size() == 1 + 2 + 1);
}

TEST_CASE_FIXTURE(Restriction, "a lock request counts only if the service carried it out") {
  CHECK(vazo.SetLockSPEnable(3, 0x80001000, 1) == 0);
  CHECK(service.TakeRequests() ==
        Texts{OrmRequest("SrvSetLockSPEnable",
                         R"("param_1":{"bLock":"1","dwMask":"2147487744","dwSence":"3"},"param_count":"1")")});
  for (const Answer& answer : {Result(R"("0")"), Result(""), Failure(5)}) {
    service.AnswerWith(answer);
    CHECK(vazo.SetLockSPEnable(3, 0x1000, 1) == 3);
  }
}

TEST_CASE_FIXTURE(Restriction, "the location is known only from a call that succeeded") {
  std::wstring text;
  CHECK(GetCurrentLocaltionInfo(&text));
  CHECK(text == L"Norway, Oslo");
  CHECK(service.TakeRequests() ==
        Texts{OrmRequest("GetCurrentLocaltionInfo", R"("param_1":{"NullValue":"0"},"param_count":"1")")});
  service.AnswerWith(Failure(3));
  CHECK_FALSE(GetCurrentLocaltionInfo(&text));

  static DWORD longestWait;
  PATCH_IMPORT(WaitForSingleObject, [](HANDLE object, DWORD timeoutMs) {
    longestWait = std::max(longestWait, timeoutMs);
    return UNPATCHED(WaitForSingleObject)(object, std::min<DWORD>(timeoutMs, 100));
  });
  service.AnswerWith({});
  CHECK_FALSE(GetCurrentLocaltionInfo(&text));
  CHECK((longestWait > 9'000 && longestWait <= 10'000));
}

TEST_CASE_FIXTURE(Restriction, "the lock report names the channel") {
  const ChannelRecord channel = {1, 4, {-1, 2, 3, 4}};
  const int tagAndError[] = {7, -8};
  vazo.ReportLockModule(5, 6, nullptr, &channel);
  vazo.ReportLockModule(5, 6, tagAndError, &channel);
  CHECK(service.TakeRequests() ==
        Texts{OrmRequest(
            "ReportTelqNoZfmt",
            R"("param_1":"vazo_lockmodule:5536 result:int locktag:int error:int scene:int channel:string ver:byte",)"
            R"("param_2":{"channel":"-1-2-3-4","error":"-8","locktag":"7","result":"5","scene":"6","ver":"1"},)"
            R"("param_count":"2")")});
}

TEST_CASE_FIXTURE(Restriction, "the unlock time of one kind is read by the kind's number") {
  recommend.Set(L"StartPageULTime", L"own");
  Key(recommend.Get(), L"3rdunlock_tm").Set(L"3", L"three").Set(L"2097152", L"last").Set(L"4", L"");
  const std::pair<DWORD, std::wstring> cases[] = {{0x1000, L"0 own"}, {3, L"0 three"}, {0x200000, L"0 last"},
                                                  {4, L"786436 "},    {8, L"786436 "}, {0, L"1 "},
                                                  {0x200001, L"1 "}};
  for (const auto& [kind, expected] : cases) {
    CStringW time;
    const int status = vazo.GetUnlockTimeOfKind(kind, &time);
    CHECK(std::to_wstring(status) + L' ' + time == expected);
  }
}

TEST_CASE_FIXTURE(Restriction, "the listing has the installed products in table order") {
  LockStateEntry entries[32];
  int mixed = 9;
  const auto list = [&](int room) {
    std::string text = std::to_string(vazo.GetLockStates(&mixed, entries, &room)) + ':';
    for (int i = 0; i < room; ++i) text += ' ' + std::to_string(entries[i].kind) + (entries[i].locked ? "L" : "");
    return text + (mixed ? " mixed" : "");
  };
  InstallProducts({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32});
  CHECK(list(32) == "0: 2 4 16 32 128 256 512 1024 2048 1 8 64 8192 16384 32768 65536 131072 262144 524288 2097152");

  InstallProducts({6, 7, 31, 3});
  settings["3rdsp_lock"] = "3";
  CHECK(list(5) == "0: 2L 1L 2097152 mixed");
  CHECK(list(2) == "0: 2L 1L");
  service.AnswerWith(Failure(3));
  CHECK(list(5) == "0:");

  int count = -1;
  CHECK(vazo.GetLockStates(nullptr, nullptr, &count) == 0);
  CHECK(count == 3);
  CHECK(vazo.GetLockStates(&mixed, entries, WildPointer<int>()) == 1);
  CHECK(vazo.GetLockStates(nullptr, entries, &count) == 1);
  CHECK(vazo.GetLockStates(&mixed, WildPointer<LockStateEntry>(), &count) == 1);
  for (int room : {-1, 0x20000000, 0x20000001}) CHECK(vazo.GetLockStates(&mixed, entries, &room) == 1);
}

TEST_CASE_FIXTURE(Restriction, "the two readers of the install time take different forms") {
  const struct {
    const wchar_t* installTime;
    bool afterCutoff, hasAge;
  } cases[] = {
      {L"2019-05-11 08:00:00", true, true},   {L"2019-05-10 23:59:59", false, true},
      {L"2019/5/11 08:00:00", false, true},   {L" 2019--05-11  08:00:00", true, false},
      {L"2019-05-11 ", false, true},          {L"2019-05-11", false, false},
      {L"2021-02-29 00:00:00", false, false}, {L"2020-257-01 00:00:00", false, false},
      {L"9999-01-01 00:00:00", true, false},
  };
  for (const auto& row : cases) {
    INFO(std::wstring(row.installTime));
    common.Set(L"InstallTime", row.installTime);
    DWORD mask = 0x3FEFFF;
    AdjustThirdPartyLockMask(&mask);
    CHECK(mask == (row.afterCutoff ? 0x3FEFFE : 0x3FEFFF));
    CHECK(vazo.InstalledWithinDays(7) == !row.hasAge);
  }
}

TEST_CASE_FIXTURE(Restriction, "the switch in the install folder keeps the first lock kind") {
  common.Set(L"InstallTime", L"2020-01-01 00:00:00");
  const std::pair<std::string, DWORD> cases[] = {
      {"[ls_switch]\r\nen=2\r\n", 0x3}, {"[ls_switch]\nen=0", 0x2}, {"[ls_switch]\nen=1\n; refused", 0x2}};
  for (const auto& [ini, expected] : cases) {
    WriteBytes(folder / L"safeurl.dat", ScrambledSettingsFile(ini));
    DWORD mask = 0x3;
    AdjustThirdPartyLockMask(&mask);
    CHECK(mask == expected);
  }
}

TEST_CASE_FIXTURE(Restriction, "a host without write access reads the opt-out and the install time") {
  Key(product.Get(), L"cfg").Set(L"receive_spread_notification", 0ul);
  common.Set(L"InstallTime", L"2020-01-01 00:00:00");
  PATCH_IMPORT(RegOpenKeyExW, [](HKEY root, const wchar_t* path, DWORD options, REGSAM access, HKEY* key) -> LSTATUS {
    return access & KEY_SET_VALUE ? ERROR_ACCESS_DENIED : UNPATCHED(RegOpenKeyExW)(root, path, options, access, key);
  });
  DWORD mask = 0x1;
  AdjustThirdPartyLockMask(&mask);
  CHECK(mask == 0);
  CHECK(vazo.IsSpreadNotificationOff());
  CHECK_FALSE(vazo.InstalledWithinDays(7));
}

TEST_CASE_FIXTURE(Restriction, "the newest browser stamp decides, and after it the special-web date") {
  constexpr int kHour = 3600, kDay = 24 * kHour;
  const Key user(HKEY_CURRENT_USER, L"software\\corvane\\DIVAVOZI"), machine(recommend.Get(), L"ie_log");
  const DWORD now = std::time(nullptr);
  const struct {
    DWORD userStamp, machineStamp;
    std::wstring date;
    bool within5Days;
  } cases[] = {
      {now - 5 * kDay + 2 * kHour, now - 9 * kDay, L"", true},
      {0, now - kDay, L"", true},
      {now - 5 * kDay - 2 * kHour, 0, L"", false},
      {now - kDay, now + 3 * kHour, L"", false},
      {0x80000000, now - kDay, L"", false},
      {now - 9 * kDay, 0, DateDaysAgo(4) + L" and more", true},
      {0, 0, DateDaysAgo(5), false},
      {0, 0, DateDaysAgo(-1), false},
  };
  for (const auto& row : cases) {
    INFO("row ", (&row - cases));
    user.Set(L"mzzzwz", row.userStamp);
    machine.Set(L"ydcrrqlm", row.machineStamp);
    recommend.Set(L"SpecailWebEx", row.date);
    CHECK(vazo.IsSpecialWebUser(FALSE, 5) == row.within5Days);
  }
}

TEST_CASE_FIXTURE(Restriction, "the local settings file is created once, and holds a date") {
  const std::wstring path = GetModuleFolder(kHostModule) + L"data\\rcmdlocal.dat";
  DeleteFileW(path.c_str());
  RemoveDirectoryW(GetFolderOfPath(path.c_str()).c_str());
  CHECK_FALSE(vazo.IsLocalMarkWithinDays(MAXDWORD));
  CHECK(PathFileExistsW(path.c_str()));

  const std::pair<const wchar_t*, bool> cases[] = {
      {L"20200229", true}, {L"20210229", false}, {L"20201301", false}, {L"99990101", false}};
  for (const auto& [date, isPast] : cases) {
    WritePrivateProfileStringW(L"Irconfans", L"DizaraIniT", date, path.c_str());
    CHECK(vazo.IsLocalMarkWithinDays(MAXDWORD) == isPast);
  }
}

}  // namespace
}  // namespace plorvex::fixtures
