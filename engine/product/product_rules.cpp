#include "engine/product/product_rules.h"

#include <shlwapi.h>

#include "engine/support/paths.h"
#include "engine/support/register_key.h"
#include "platform/modules.h"
#include "platform/reg_key.h"

namespace plorvex {
namespace {

// Ready for a file name to be appended, or empty if there is none.
CStringW ReadRegistryFolderValue(HKEY hkey, const wchar_t* path, const wchar_t* valueName) {
  CZANRegisterKey holder;
  CStringW folder;
  if (!hkey || RegOpenKeyW(hkey, path, &holder.key) != ERROR_SUCCESS) return {};
  if (!QueryRegStringValue(&holder.key, valueName, &folder)) return {};
  std::erase(folder, L'"');
  if (!folder.empty()) EnsureTrailingBackslash(folder);
  return folder;
}

bool IsUnderWow64() {
  const auto isWow64Process = FindSystemFunction<BOOL WINAPI(HANDLE, BOOL*)>(L"kernel32.dll", "IsWow64Process");
  BOOL isWow64 = FALSE;
  return isWow64Process && isWow64Process(GetCurrentProcess(), &isWow64) && isWow64;
}

bool GetSubkeyName(HKEY key, DWORD index, CStringW* name) {
  wchar_t buffer[256];  // holds the longest name that a key can have
  DWORD size = std::size(buffer);
  if (SHEnumKeyExW(key, index, buffer, &size) != ERROR_SUCCESS) return false;
  name->assign(buffer);
  return true;
}

}  // namespace

void ProductFileRule::Check(ProductMask* found) const {
  if (*found & ProductBit(productId)) return;
  const CStringW folder = ReadRegistryFolderValue(key.hkey, key.path.c_str(), valueName.c_str());
  if (!folder.empty() && PathFileExistsW((folder + exe).c_str())) *found |= ProductBit(productId);
}

void ProductPathRule::Check(ProductMask* found) const {
  const REGSAM access = IsUnderWow64() ? KEY_READ | KEY_WOW64_64KEY : KEY_READ;
  CRegKey parent;
  if (!key.hkey || parent.Open(key.hkey, key.path.c_str(), access) != ERROR_SUCCESS) return;

  CStringW name;
  for (DWORD index = 0; GetSubkeyName(parent.Get(), index, &name); ++index) {
    name.MakeLower();
    for (const auto& [keyword, productId] : keywords) {
      const ProductMask bit = ProductBit(productId);
      if (!(*found & bit) && name.find(keyword) != name.npos) *found |= bit;
    }
  }
}

}  // namespace plorvex
