#pragma once

#include <windows.h>

#include "platform/wide_string.h"

namespace plorvex {

// Closes *key unless it is null, and makes it null.
void CloseRegKeyHolder(HKEY* key);

// Reads a REG_SZ or an unexpanded REG_EXPAND_SZ of any length.
bool QueryRegStringValue(const HKEY* key, const wchar_t* name, CStringW* value);

// Holds a key that its user opens straight into the member. Its reads are more lenient than CRegKey's.
class CZANRegisterKey {
 public:
  CZANRegisterKey() = default;
  CZANRegisterKey(const CZANRegisterKey&) = delete;
  CZANRegisterKey& operator=(const CZANRegisterKey&) = delete;
  virtual ~CZANRegisterKey() { CloseRegKeyHolder(&key); }

  // Takes up to four bytes of any type. A failure leaves *value as it was.
  bool QueryDWORDValue(const wchar_t* name, DWORD* value) const;

  // Reads a REG_SZ, cutting a text that does not fit. The buffer is terminated whether or not the value is.
  bool QueryStringValue(const wchar_t* name, wchar_t* buffer, DWORD bufferChars) const;

  HKEY key = nullptr;
};

}  // namespace plorvex
