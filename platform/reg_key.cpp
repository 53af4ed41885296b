#include "platform/reg_key.h"

namespace plorvex {

LSTATUS CRegKey::QueryStringValue(const wchar_t* name, std::span<wchar_t> buffer) const {
  DWORD type = REG_NONE;
  DWORD bytes = buffer.size_bytes();
  const LSTATUS status = RegQueryValueExW(Get(), name, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &bytes);
  if (status != ERROR_SUCCESS) return status;
  if (type != REG_SZ && type != REG_EXPAND_SZ) return ERROR_INVALID_DATA;

  if (bytes == 0) {
    buffer[0] = L'\0';
    return ERROR_SUCCESS;
  }
  const bool terminated = bytes % sizeof(wchar_t) == 0 && buffer[bytes / sizeof(wchar_t) - 1] == L'\0';
  return terminated ? ERROR_SUCCESS : ERROR_INVALID_DATA;
}

}  // namespace plorvex
