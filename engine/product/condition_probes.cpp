#include "engine/product/condition_probes.h"

#include <shlwapi.h>

#include <algorithm>

#include "engine/product/recommend_records.h"
#include "engine/product/registry_names.h"
#include "engine/support/calendar_date.h"
#include "engine/support/ini_reader.h"
#include "engine/support/paths.h"
#include "engine/support/register_key.h"
#include "platform/guard.h"
#include "platform/modules.h"
#include "platform/reg_key.h"

namespace plorvex {
namespace {

constexpr int kDefaultSpecialWebDays = 20;

bool IsYoungerThan(const std::optional<CalendarDate>& date, DWORD days) {
  const std::optional<DWORD> age = AgeInDays(date);
  return age && *age < days;
}

// Empty unless the file enables the test.
std::optional<int> ReadConfiguredSpecialWebDays() {
  constexpr wchar_t kSection[] = L"SpecailWebUser";
  const std::wstring path = GetModuleFolder(kHostModule) + L"cloudctrl.config";
  IniReader reader;
  if (!PathFileExistsW(path.c_str()) || !reader.LoadFile(path.c_str(), TextEncoding::Utf8)) return std::nullopt;
  if (reader.GetInt(kSection, L"Enable", 0) != 1) return std::nullopt;
  return reader.GetInt(kSection, L"LimitDays", kDefaultSpecialWebDays);
}

// 0 if there is none.
DWORD ReadNewestBrowserStamp(HKEY root, const wchar_t* path) {
  CZANRegisterKey holder;
  if (RegOpenKeyW(root, path, &holder.key) != ERROR_SUCCESS) return 0;
  DWORD newest = 0;
  for (const wchar_t* name : registry::kBrowserStamps) {
    if (DWORD stamp = 0; holder.QueryDWORDValue(name, &stamp)) newest = std::max(newest, stamp);
  }
  return newest;
}

// Only the largest stamp is judged, so one in the future masks the others.
bool IsBrowserUsedWithinDays(int days) {
  const DWORD userStamp = ReadNewestBrowserStamp(HKEY_CURRENT_USER, registry::kUserBrowserKey);
  const DWORD newest = std::max(userStamp, ReadNewestBrowserStamp(HKEY_LOCAL_MACHINE, registry::kMachineBrowserKey));
  if (newest == 0) return false;

  const std::optional<COleDateTime> then = COleDateTime::FromUnixTime(static_cast<int>(newest));
  const COleDateTime now = COleDateTime::Now();
  return then && *then <= now && (now - *then).GetDays() < days;
}

bool GetSpecialWebExDate(CStringW* date) { return ReadRecommendString(registry::kSpecialWebDate, date); }

// A text that is no usable date is too old as well.
bool IsDateStringTooOld(const wchar_t* date, DWORD days) { return !IsYoungerThan(ScanDate(date), days); }

std::wstring PrepareLocalDataFile() {
  const std::wstring folder = GetModuleFolder(ThisModule()) + L"data";
  CreateDirectoryRecursive(folder.c_str());
  std::wstring path = folder + L"\\rcmdlocal.dat";
  if (!PathFileExistsW(path.c_str())) {
    const UniqueHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, CREATE_NEW, 0, nullptr));
  }
  return path;
}

const std::wstring& GetLocalDataFilePath() {
  static const std::wstring path = ThrowOnFault(PrepareLocalDataFile);  // the runtime holds a lock meanwhile
  return path;
}

}  // namespace

DWORD GetReceiveSpreadNotification() {
  DWORD value = 1;
  CRegKey key;
  if (key.Open(HKEY_LOCAL_MACHINE, registry::kConfigKey, KEY_READ) == ERROR_SUCCESS) {
    DWORD size = sizeof value;
    RegQueryValueExW(key.Get(), registry::kReceiveSpreadNotification, nullptr, nullptr, reinterpret_cast<BYTE*>(&value),
                     &size);
  }
  return value;
}

int GetDeConfigUt() {
  const std::wstring path = GetModuleFolder(kHostModule) + L"security\\pbde\\deconfig.ini";
  IniReader reader;
  return reader.LoadFile(path.c_str(), TextEncoding::Ansi) ? reader.GetInt(L"main", L"ut", 0) : 0;
}

bool IsSpecialWebUser(BOOL useConfig, int days) {
  const std::optional<int> limit = useConfig ? ReadConfiguredSpecialWebDays() : days;
  if (!limit) return false;
  if (IsBrowserUsedWithinDays(*limit)) return true;
  CStringW date;
  return GetSpecialWebExDate(&date) && !IsDateStringTooOld(date.c_str(), *limit);
}

bool IsLocalMarkDateWithinDays(DWORD days) {
  const int yyyymmdd = GetPrivateProfileIntW(L"Irconfans", L"DizaraIniT", 0, GetLocalDataFilePath().c_str());
  return IsYoungerThan(CalendarDate{yyyymmdd / 10000, yyyymmdd % 10000 / 100, yyyymmdd % 100}, days);
}

}  // namespace plorvex
