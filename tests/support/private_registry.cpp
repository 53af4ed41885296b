#include "tests/support/private_registry.h"

#include <shlwapi.h>

#include "tests/support/require.h"

namespace plorvex::fixtures {

Key::Key(HKEY root, const std::wstring& path, REGSAM view) {
  Require(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, key_.Put(), nullptr) == 0,
          "create a registry key");
}

const Key& Key::Set(const wchar_t* name, const std::wstring& text, DWORD type) const {
  return SetBytes(name, type, {reinterpret_cast<const char*>(text.c_str()), (text.size() + 1) * sizeof(wchar_t)});
}

const Key& Key::Set(const wchar_t* name, DWORD number) const {
  return SetBytes(name, REG_DWORD, {reinterpret_cast<const char*>(&number), sizeof number});
}

const Key& Key::SetBytes(const wchar_t* name, DWORD type, std::string_view bytes) const {
  // The system looks behind a text for its terminator, and would store one that it found there.
  const std::string data = std::string(bytes) + "??";
  Require(RegSetValueExW(Get(), name, 0, type, reinterpret_cast<const BYTE*>(data.data()), bytes.size()) == 0,
          "set a registry value");
  return *this;
}

const Key& Key::Remove(const wchar_t* name) const {
  RegDeleteValueW(Get(), name);
  return *this;
}

PrivateRegistry::PrivateRegistry() : path_(L"Software\\PlorvexTest" + std::to_wstring(GetCurrentProcessId())) {
  SHDeleteKeyW(HKEY_CURRENT_USER, path_.c_str());
  const Key machine(HKEY_CURRENT_USER, path_ + L"\\machine");
  const Key user(HKEY_CURRENT_USER, path_ + L"\\user");
  Require(RegOverridePredefKey(HKEY_LOCAL_MACHINE, machine.Get()) == 0 &&
              RegOverridePredefKey(HKEY_CURRENT_USER, user.Get()) == 0,
          "redirect the registry");
}

PrivateRegistry::~PrivateRegistry() {
  RegOverridePredefKey(HKEY_LOCAL_MACHINE, nullptr);
  RegOverridePredefKey(HKEY_CURRENT_USER, nullptr);
  SHDeleteKeyW(HKEY_CURRENT_USER, path_.c_str());
}

}  // namespace plorvex::fixtures
