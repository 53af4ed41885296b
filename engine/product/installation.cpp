#include "engine/product/installation.h"

#include <shlwapi.h>

#include <cstdlib>

#include "engine/product/registry_names.h"
#include "engine/product/service_calls.h"
#include "engine/support/calendar_date.h"
#include "engine/support/paths.h"
#include "engine/support/text_parsing.h"
#include "platform/reg_key.h"

namespace plorvex {
namespace {

constexpr CalendarDate kCutoff = {2019, 5, 10};

// Empty if the value cannot be read.
CStringW ReadMachineText(const wchar_t* path, REGSAM access, const wchar_t* name) {
  CRegKey key;
  wchar_t text[MAX_PATH];
  if (key.Open(HKEY_LOCAL_MACHINE, path, access) != ERROR_SUCCESS) return {};
  return key.QueryStringValue(name, text) == ERROR_SUCCESS ? text : L"";
}

// An empty folder would be the host's current directory.
bool ReadProgramPath(std::wstring* folder) {
  *folder = ReadMachineText(registry::kProductKey, KEY_QUERY_VALUE | KEY_WOW64_32KEY, registry::kProgramPath);
  return !folder->empty();
}

// A date, a space and a time of day. Its two readers have always differed in what else they accept.
CStringW ReadInstallTime() { return ReadMachineText(registry::kCommonKey, KEY_READ, registry::kInstallTime); }

}  // namespace

bool FindInstallDir(std::wstring* folder) { return ReadProgramPath(folder) || QueryInstallDirFromService(folder); }

bool GetSafeUrlDataPath(std::wstring* path) {
  std::wstring candidate;
  if (!FindInstallDir(&candidate)) return false;
  EnsureTrailingBackslash(candidate);
  candidate += L"safeurl.dat";
  if (!PathFileExistsW(candidate.c_str())) return false;
  *path = std::move(candidate);
  return true;
}

std::optional<std::array<int, 4>> ReadSetupChannelIds() {
  CRegKey key;
  if (key.Open(HKEY_LOCAL_MACHINE, registry::kSetupKey, KEY_READ | KEY_WOW64_32KEY) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  std::array<int, std::size(registry::kChannelIds)> ids;
  for (size_t i = 0; i < ids.size(); ++i) {
    wchar_t text[MAX_PATH];
    if (key.QueryStringValue(registry::kChannelIds[i], text) != ERROR_SUCCESS) return std::nullopt;
    ids[i] = _wtoi(text);
  }
  return ids;
}

// Takes "/" for "-", but no separator twice.
std::optional<DWORD> GetDaysSinceInstall() {
  const std::vector<CStringW> dateAndTime = SplitString(ReadInstallTime(), L' ');
  if (dateAndTime.size() != 2) return std::nullopt;
  std::optional<CalendarDate> date = DateFromParts(SplitString(dateAndTime[0], L'-'));
  if (!date) date = DateFromParts(SplitString(dateAndTime[0], L'/'));
  return AgeInDays(date);
}

// Takes a separator twice, but no "/".
bool IsInstalledAfterCutoff() {
  const std::vector<CStringW> dateAndTime = TokenizeString(ReadInstallTime(), L" ");
  if (dateAndTime.size() != 2) return false;
  const std::optional<CalendarDate> date = DateFromParts(TokenizeString(dateAndTime[0], L"-"));
  const std::optional<COleDateTime> installed = date ? date->Midnight() : std::nullopt;
  return installed && *installed > *kCutoff.Midnight();
}

}  // namespace plorvex
