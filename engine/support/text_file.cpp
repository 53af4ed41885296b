#include "engine/support/text_file.h"

#include <cstring>

#include "engine/support/file_contents.h"
#include "format_settings.h"
#include "platform/guard.h"
#include "platform/text_conversion.h"

namespace plorvex {
namespace {

constexpr DWORD kMinTextFileSize = 3;
constexpr DWORD kMaxTextFileSize = 0x200000;

CStringW DecodeUtf8(const char* utf8) {
  CStringW text(std::strlen(utf8) + 1, L'\0');
  return Utf8ToWideBuffer(utf8, text.data(), text.size()) ? text.c_str() : L"";
}

CStringW DecodeUtf16(const std::string& bytes) {
  CStringW text(bytes.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(wchar_t));
  return text.c_str();
}

CStringW Decode(const std::string& bytes, TextEncoding encoding) {
  switch (encoding) {
    case TextEncoding::Ansi: return CA2W(bytes.c_str(), CP_THREAD_ACP).Get();
    case TextEncoding::Utf8: return DecodeUtf8(bytes.c_str());
    case TextEncoding::Utf16: return DecodeUtf16(bytes);
  }
  return {};
}

// 0 if there is no such entry.
DWORD SizeFromDirectoryEntry(const wchar_t* path) {
  WIN32_FIND_DATAW entry;
  const UniqueFindHandle search(FindFirstFileW(path, &entry));
  return search ? entry.nFileSizeLow : 0;
}

bool ReadXorScrambledText(DWORD size, HANDLE file, CStringW* text) {
  std::string bytes;
  if (!ReadBytes(file, size, &bytes)) return false;
  XorBytes(bytes, kSettingsFileKey);
  *text = DecodeUtf8(bytes.c_str());
  return true;
}

}  // namespace

bool LoadTextFile(const wchar_t* path, TextEncoding encoding, CStringW* text) {
  std::string bytes;
  if (!ReadWholeFile(path, kMaxTextFileSize, &bytes) || bytes.size() < kMinTextFileSize) return false;
  *text = Decode(bytes, encoding);
  return true;
}

bool LoadXorScrambledTextFile(const wchar_t* path, CStringW* text) {
  const DWORD size = path ? SizeFromDirectoryEntry(path) : 0;
  if (size == 0) return false;
  const UniqueHandle file = OpenForReading(path);
  return file && Guard(false, [&] { return ReadXorScrambledText(size, file.Get(), text); });
}

wchar_t* Utf8ToWideBuffer(const char* utf8, wchar_t* buffer, int bufferChars) {
  if (!utf8 || !buffer || bufferChars <= 0) return nullptr;
  buffer[0] = L'\0';
  return MultiByteToWideChar(CP_UTF8, 0, utf8, -1, buffer, bufferChars) != 0 ? buffer : nullptr;
}

}  // namespace plorvex
