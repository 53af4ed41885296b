#include "tests/support/scratch_files.h"

#include <filesystem>

#include "engine/support/paths.h"
#include "platform/modules.h"
#include "platform/unique_resource.h"
#include "tests/support/require.h"

namespace plorvex::fixtures {

std::wstring WriteBytes(const std::wstring& path, std::string_view bytes) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const UniqueHandle file(
      CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, 0, nullptr));
  DWORD written = 0;
  Require(file && WriteFile(file.Get(), bytes.data(), bytes.size(), &written, nullptr), "write a file");
  return path;
}

ScratchFolder::ScratchFolder() {
  static int count = 0;
  const std::wstring name = L"plorvex" + std::to_wstring(GetCurrentProcessId()) + L'_' + std::to_wstring(++count);
  path_ = std::filesystem::temp_directory_path() / name;
  std::filesystem::remove_all(path_);
  std::filesystem::create_directory(path_);
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

HostFile::HostFile(const std::wstring& relativePath, std::string_view bytes)
    : path_(WriteBytes(GetModuleFolder(kHostModule) + relativePath, bytes)) {}

HostFile::~HostFile() { DeleteFileW(path_.c_str()); }

}  // namespace plorvex::fixtures
