#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/unique_resource.h"

namespace plorvex::fixtures {

// A key, made with its parents if need be, for writing values.
class Key {
 public:
  Key(HKEY root, const std::wstring& path, REGSAM view = 0);
  explicit Key(const std::wstring& machinePath) : Key(HKEY_LOCAL_MACHINE, machinePath) {}

  const Key& Set(const wchar_t* name, const std::wstring& text, DWORD type = REG_SZ) const;
  const Key& Set(const wchar_t* name, DWORD number) const;
  const Key& SetBytes(const wchar_t* name, DWORD type, std::string_view bytes) const;
  const Key& Remove(const wchar_t* name) const;

  HKEY Get() const { return key_.Get(); }

 private:
  UniqueRegKey key_;
};

// While it exists, the process has an empty HKEY_LOCAL_MACHINE and HKEY_CURRENT_USER of its own.
class PrivateRegistry {
 public:
  PrivateRegistry();
  PrivateRegistry(const PrivateRegistry&) = delete;
  ~PrivateRegistry();

 private:
  std::wstring path_;
};

}  // namespace plorvex::fixtures
