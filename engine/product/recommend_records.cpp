#include "engine/product/recommend_records.h"

#include "engine/product/registry_names.h"
#include "engine/support/register_key.h"

namespace plorvex {
namespace {

template <DWORD BufferChars>
bool ReadText(const wchar_t* path, const wchar_t* name, CStringW* text) {
  CZANRegisterKey holder;
  wchar_t buffer[BufferChars];
  if (RegOpenKeyW(HKEY_LOCAL_MACHINE, path, &holder.key) != ERROR_SUCCESS) return false;
  if (!holder.QueryStringValue(name, buffer, BufferChars)) return false;
  *text = buffer;
  return true;
}

}  // namespace

bool ReadRecommendString(const wchar_t* name, CStringW* text) {
  return ReadText<256>(registry::kRecommendKey, name, text);
}

bool ReadStartPageUnlockCount(int* count) {
  CZANRegisterKey holder;
  DWORD value = 0;
  if (RegOpenKeyW(HKEY_LOCAL_MACHINE, registry::kRecommendKey, &holder.key) != ERROR_SUCCESS) return false;
  if (!holder.QueryDWORDValue(registry::kOwnUnlockCount, &value)) return false;
  *count = value;
  return true;
}

bool ReadThirdPartyUnlockTime(DWORD kind, CStringW* time) {
  return ReadText<MAX_PATH>(registry::kUnlockTimesKey, DecimalText(kind).c_str(), time);
}

}  // namespace plorvex
