#include "engine/product/lock_mask.h"

#include <shlwapi.h>

#include "engine/product/installation.h"
#include "engine/support/ini_reader.h"

namespace plorvex {
namespace {

constexpr DWORD kKindDroppedAfterCutoff = 0x1;

bool LoadScrambledIniFile(IniReader* reader, const std::wstring& path) {
  CStringW text;
  return PathFileExistsW(path.c_str()) && LoadXorScrambledTextFile(path.c_str(), &text) &&
         reader->ParseText(text.c_str());
}

bool GetSafeUrlDatPath(std::wstring* path) { return GetSafeUrlDataPath(path) && PathFileExistsW(path->c_str()); }

int GetLsSwitch(const std::wstring& path) {
  IniReader reader;
  return LoadScrambledIniFile(&reader, path) ? reader.GetInt(L"ls_switch", L"en", 0) : 0;
}

}  // namespace

void AdjustThirdPartyLockMask(DWORD* mask) {
  std::wstring path;
  const bool switchedOn = GetSafeUrlDatPath(&path) && GetLsSwitch(path) != 0;
  if (!switchedOn && IsInstalledAfterCutoff()) *mask &= ~kKindDroppedAfterCutoff;
}

}  // namespace plorvex
