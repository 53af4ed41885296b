#pragma once

#include <string>
#include <string_view>

namespace plorvex::fixtures {

// Creates or overwrites a file in place, with any folders that it needs, and returns its path.
std::wstring WriteBytes(const std::wstring& path, std::string_view bytes);

// An empty folder that is removed with all that is in it.
class ScratchFolder {
 public:
  ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ~ScratchFolder();

  // Without a separator at the end.
  const std::wstring& Path() const { return path_; }
  std::wstring operator/(const std::wstring& name) const { return path_ + L'\\' + name; }

 private:
  std::wstring path_;
};

// A file below the program's own folder, for the life of this object.
class HostFile {
 public:
  HostFile(const std::wstring& relativePath, std::string_view bytes);
  HostFile(const HostFile&) = delete;
  ~HostFile();

 private:
  std::wstring path_;
};

}  // namespace plorvex::fixtures
