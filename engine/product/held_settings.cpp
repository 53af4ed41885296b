#include "engine/product/held_settings.h"

#include <cstdlib>

#include "engine/product/service_calls.h"
#include "platform/critical_section.h"
#include "platform/guard.h"
#include "platform/text_conversion.h"

namespace plorvex {
namespace {

using StringMap = std::map<std::string, std::string>;

constexpr DWORD kReadSetting = 20;
constexpr DWORD kWriteSetting = 21;
constexpr int kNoName = -1;

CCritSec g_thirdPartyMaskLock;

void SetStringMapEntry(StringMap* map, const char* name, const wchar_t* value) {
  if (value) (*map)[name] = CW2A(value, CP_ACP).Get();
}

void GetStringMapValue(const StringMap& map, std::wstring* value) {
  if (const auto entry = map.find("value"); entry != map.end()) *value = CA2W(entry->second.c_str(), CP_ACP).Get();
}

}  // namespace

int GetServiceSetting(const wchar_t* name, const wchar_t* defaultText, std::wstring* value) {
  OrmSplIPCRequest request = {{}, kReadSetting};
  SetStringMapEntry(&request.mapParam, "key", name);
  SetStringMapEntry(&request.mapParam, "default", defaultText);
  *value = defaultText;
  const int status = SendKeyValueRequest(&request);
  if (status == 0) GetStringMapValue(request.mapParam, value);
  return status;
}

int SetServiceSetting(const wchar_t* name, const wchar_t* value) {
  OrmSplIPCRequest request = {{}, kWriteSetting};
  SetStringMapEntry(&request.mapParam, "key", name);
  SetStringMapEntry(&request.mapParam, "value", value);
  return SendKeyValueRequest(&request);
}

int GetServiceSettingString(const wchar_t* name, const wchar_t* defaultText, CStringW* value) {
  return GetServiceSetting(name, defaultText ? defaultText : L"", value);
}

int GetServiceSettingInt(const wchar_t* name, int* value) {
  if (!name) return kNoName;
  CStringW text;
  const int status = GetServiceSettingString(name, L"0", &text);
  *value = _wtoi(text.c_str());
  return status;
}

int SetServiceSettingInt(const wchar_t* name, int value) {
  return name ? SetServiceSetting(name, DecimalText(value).c_str()) : kNoName;
}

bool IsThirdPartyStartPageLocked(int* locked, DWORD bits) {
  int mask = 0;
  const bool read = GetServiceSettingInt(kThirdPartyLockSetting, &mask) == 0;
  *locked = read && (mask & bits) != 0;
  return read;
}

bool SetThirdPartyStartPageLock(DWORD bits, BOOL on) {
  if (bits == 0) return false;
  const CAutoLock hold(g_thirdPartyMaskLock);
  return Guard(false, [&] {
    int mask = 0;
    return GetServiceSettingInt(kThirdPartyLockSetting, &mask) == 0 &&
           SetServiceSettingInt(kThirdPartyLockSetting, on ? mask | bits : mask & ~bits) == 0;
  });
}

}  // namespace plorvex
