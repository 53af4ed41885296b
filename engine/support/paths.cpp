#include "engine/support/paths.h"

#include <shlwapi.h>

#include <string_view>

namespace plorvex {
namespace {

bool CreateOrFindDirectory(const wchar_t* path) {
  return CreateDirectoryW(path, nullptr) || GetLastError() == ERROR_ALREADY_EXISTS;
}

}  // namespace

CStringW GetModuleFilePath(HMODULE module) {
  wchar_t path[MAX_PATH + 1] = {};  // Windows XP does not terminate a path that it cuts
  return GetModuleFileNameW(module, path, MAX_PATH) != 0 ? path : L"";
}

CStringW GetFolderOfPath(const wchar_t* path) {
  const std::wstring_view text = path ? path : L"";
  size_t separator = text.rfind(L'\\');
  if (separator == text.npos) separator = text.rfind(L'/');
  return separator == text.npos ? CStringW() : CStringW(path, separator + 1);
}

CStringW GetModuleFolder(HMODULE module) { return GetFolderOfPath(GetModuleFilePath(module).c_str()); }

void EnsureTrailingBackslash(std::wstring& path) {
  if (!path.ends_with(L'\\') && !path.ends_with(L'/')) path += L'\\';
}

void RemoveLastPathComponent(std::wstring& path) {
  const size_t separator = path.rfind(L'\\');
  path.resize(separator == path.npos ? 0 : separator);
}

// The length is tested here because not every version of PathAppendW fails cleanly at the limit.
bool AppendToPath(wchar_t (&path)[MAX_PATH], const wchar_t* more) {
  const std::wstring_view folder = path;
  const size_t separatorLength = folder.ends_with(L'\\') ? 0 : 1;
  return folder.size() + separatorLength + wcslen(more) < MAX_PATH && PathAppendW(path, more);
}

bool CreateDirectoryRecursive(const wchar_t* path) {
  if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES || CreateOrFindDirectory(path)) return true;
  std::wstring parent = path;
  RemoveLastPathComponent(parent);
  return !parent.empty() && CreateDirectoryRecursive(parent.c_str()) && CreateOrFindDirectory(path);
}

}  // namespace plorvex
