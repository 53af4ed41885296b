#include "engine/support/file_contents.h"

#include "platform/guard.h"
#include "platform/try_resize.h"

namespace plorvex {
namespace {

// Lets a reader add a few terminators without having the whole text copied.
constexpr size_t kSpareRoom = 4;

}  // namespace

UniqueHandle OpenForReading(const wchar_t* path) {
  return UniqueHandle(
      CreateFileW(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
}

bool ReadBytes(HANDLE file, DWORD size, std::string* bytes) {
  DWORD bytesRead = 0;
  return TryResize(*bytes, size, kSpareRoom) && ReadFile(file, bytes->data(), size, &bytesRead, nullptr) &&
         bytesRead == size;
}

bool ReadWholeFile(const wchar_t* path, DWORD maxSize, std::string* bytes) {
  const UniqueHandle file = OpenForReading(path);
  if (!file) return false;
  // A handle left open would keep everyone from writing the file for as long as the host lives.
  return ThrowOnFault([&] {
    DWORD sizeHigh = 0;
    const DWORD size = GetFileSize(file.Get(), &sizeHigh);
    return sizeHigh == 0 && size <= maxSize && ReadBytes(file.Get(), size, bytes);
  });
}

void XorBytes(std::span<char> bytes, BYTE key) {
  for (char& byte : bytes) byte ^= key;
}

}  // namespace plorvex
