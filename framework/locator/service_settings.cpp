#include "framework/locator/service_settings.h"

#include <windows.h>

#include <shlwapi.h>

#include <optional>

#include "platform/modules.h"

namespace plorvex {
namespace {

using OptionalText = std::optional<std::wstring>;

constexpr wchar_t kDefaultSPRoot[] = L"SOFTWARE\\Corvane\\QenCommon\\SP_ROOT\\";

OptionalText GetModulePath(HMODULE module) {
  constexpr DWORD kLongestPath = 32768;
  for (DWORD size = 256; size <= kLongestPath; size *= 2) {
    std::wstring path(size, L'\0');
    const DWORD length = GetModuleFileNameW(module, path.data(), size - 1);
    if (length == 0) break;
    if (length < size - 1) return path.erase(length);
  }
  return std::nullopt;
}

std::wstring SiblingOf(std::wstring path, const std::wstring& fileName) {
  PathRemoveFileSpecW(path.data());
  return path.c_str() + (L'\\' + fileName);
}

OptionalText GetCommDatPath(HMODULE module) {
  const OptionalText path = GetModulePath(module);
  if (!path) return std::nullopt;
  return SiblingOf(*path, L"wyvcomm.dat");
}

OptionalText GetProcessSpXcfPath() {
  const OptionalText path = GetModulePath(kHostModule);
  if (!path) return std::nullopt;
  const std::wstring name = PathFindFileNameW(path->c_str());
  return SiblingOf(*path, name.substr(0, name.rfind(L'.')) + L"_sp.xcf");
}

OptionalText ReadValue(const OptionalText& file, const wchar_t* section, const wchar_t* key, DWORD size) {
  if (!file) return std::nullopt;
  const DWORD attributes = GetFileAttributesW(file->c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY)) return std::nullopt;

  std::wstring value(size, L'\0');
  const DWORD length = GetPrivateProfileStringW(section, key, nullptr, value.data(), size, file->c_str());
  if (length == 0) return std::nullopt;
  return value.substr(0, length);
}

void AppendBackslash(std::wstring& path) {
  if (!path.ends_with(L'\\')) path += L'\\';
}

OptionalText ReadSPCfgValue(const OptionalText& file, const wchar_t* key) {
  return ReadValue(file, L"SPCfg", key, 256);
}

OptionalText ReadSPRootValue(const OptionalText& file) {
  OptionalText root = ReadValue(file, L"SPRoot", L"SPRoot", 1024);
  if (root) AppendBackslash(*root);
  return root;
}

OptionalText QuerySPCfgValue(const wchar_t* key) {
  if (OptionalText name = ReadSPCfgValue(GetProcessSpXcfPath(), key)) return name;
  if (OptionalText name = ReadSPCfgValue(GetCommDatPath(kHostModule), key)) return name;
  return ReadSPCfgValue(GetCommDatPath(ThisModule()), key);
}

OptionalText QuerySPRoot() {
  if (OptionalText root = ReadSPRootValue(GetCommDatPath(kHostModule))) return root;
  return ReadSPRootValue(GetCommDatPath(ThisModule()));
}

}  // namespace

std::wstring GetMappedServiceName(const wchar_t* defaultName) {
  return defaultName ? QuerySPCfgValue(defaultName).value_or(defaultName) : std::wstring();
}

std::wstring GetSPRootRegPath() { return QuerySPRoot().value_or(kDefaultSPRoot); }

}  // namespace plorvex
