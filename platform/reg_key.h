#pragma once

#include <windows.h>

#include <span>

#include "platform/unique_resource.h"

namespace plorvex {

// The part of ATL's registry class that the engine uses. Results are Win32 error codes.
class CRegKey {
 public:
  LSTATUS Open(HKEY root, const wchar_t* path, REGSAM access) {
    return RegOpenKeyExW(root, path, 0, access, key_.Put());
  }

  // Reads a REG_SZ or an unexpanded REG_EXPAND_SZ, which must end in a NUL and fit. No data reads as the empty text.
  LSTATUS QueryStringValue(const wchar_t* name, std::span<wchar_t> buffer) const;

  HKEY Get() const { return key_.Get(); }

 private:
  UniqueRegKey key_;
};

}  // namespace plorvex
