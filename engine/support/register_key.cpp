#include "engine/support/register_key.h"

#include <algorithm>
#include <utility>

namespace plorvex {
namespace {

// Reads a value whose size is known. *text ends at the first NUL, and is empty after a failure.
bool ReadText(HKEY key, const wchar_t* name, DWORD bytes, std::wstring* text) {
  text->assign(bytes / sizeof(wchar_t) + 1, L'\0');
  const bool read =
      RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text->data()), &bytes) == ERROR_SUCCESS;
  text->resize(read ? std::min<size_t>(text->find(L'\0'), bytes / sizeof(wchar_t)) : 0);
  return read;
}

}  // namespace

void CloseRegKeyHolder(HKEY* key) {
  if (*key) RegCloseKey(std::exchange(*key, nullptr));
}

bool QueryRegStringValue(const HKEY* key, const wchar_t* name, CStringW* value) {
  DWORD type = REG_NONE;
  DWORD bytes = 0;
  if (!*key || RegQueryValueExW(*key, name, nullptr, &type, nullptr, &bytes) != ERROR_SUCCESS) return false;
  return (type == REG_SZ || type == REG_EXPAND_SZ) && ReadText(*key, name, bytes, value);
}

bool CZANRegisterKey::QueryDWORDValue(const wchar_t* name, DWORD* value) const {
  if (!key || !name) return false;
  DWORD data = 0;
  DWORD bytes = sizeof data;
  if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&data), &bytes) != ERROR_SUCCESS) {
    return false;
  }
  *value = data;
  return true;
}

bool CZANRegisterKey::QueryStringValue(const wchar_t* name, wchar_t* buffer, DWORD bufferChars) const {
  if (!key || !name || bufferChars == 0) return false;
  DWORD type = REG_NONE;
  DWORD bytes = bufferChars * sizeof(wchar_t);
  const LSTATUS status = RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
  if (type != REG_SZ) return false;

  if (status == ERROR_SUCCESS) {
    buffer[std::min<DWORD>(bytes / sizeof(wchar_t), bufferChars - 1)] = L'\0';
    return true;
  }
  std::wstring whole;
  if (!ReadText(key, name, bytes, &whole)) return false;
  buffer[whole.copy(buffer, bufferChars - 1)] = L'\0';
  return true;
}

}  // namespace plorvex
