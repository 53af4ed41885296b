#include "engine/support/pb_file.h"

#include <algorithm>
#include <new>

namespace plorvex {
namespace {

HRESULT ResultOf(bool succeeded) { return succeeded ? S_OK : E_FAIL; }

HANDLE CreateWithFlags(const wchar_t* path, DWORD flags) {
  if (flags & PB_FILE_TEMPORARY) {
    return CreateFileW(path, GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                       FILE_FLAG_DELETE_ON_CLOSE | FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED,
                       nullptr);
  }
  const DWORD access = flags & PB_FILE_WRITE ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ;
  const DWORD sharing = flags & PB_FILE_DENY_WRITE ? FILE_SHARE_READ : FILE_SHARE_READ | FILE_SHARE_WRITE;
  const DWORD disposition = flags & PB_FILE_CREATE ? CREATE_ALWAYS : OPEN_EXISTING;
  return CreateFileW(path, access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

// One ReadFile or WriteFile.
HRESULT Transfer(auto transfer, HANDLE file, auto* buffer, DWORD size, DWORD* count) {
  DWORD moved = 0;
  if (!buffer || !file || !transfer(file, buffer, size, &moved, nullptr)) return E_FAIL;
  if (count) *count = moved;
  return S_OK;
}

}  // namespace

UniqueReference<IPbFile> PbFile::Create() {
  PbFile* file = new PbFile;
  file->AddRef();
  return UniqueReference<IPbFile>(file);
}

HRESULT PbFile::QueryInterface(REFIID iid, void** object) {
  *object = iid == IID_IUnknown || iid == IID_IPbFile ? this : nullptr;
  if (!*object) return E_NOINTERFACE;
  AddRef();
  return S_OK;
}

ULONG PbFile::Release() {
  if (refs_ > 1) return --refs_;
  delete this;
  return 0;
}

HRESULT PbFile::Open(const wchar_t* path, DWORD flags) {
  if (!path) return E_INVALIDARG;
  if (FAILED(Close()) || !*path) return E_FAIL;

  const DWORD length = wcslen(path) + 1;
  path_.reset(new (std::nothrow) wchar_t[length]);
  if (!path_) return E_FAIL;
  std::copy_n(path, length, path_.get());
  pathLength_ = length;

  file_ = UniqueHandle(CreateWithFlags(path, flags));
  return file_ ? S_OK : E_FAIL;
}

HRESULT PbFile::Close() {
  path_.reset();
  pathLength_ = 0;
  if (!file_) return S_OK;
  Flush();  // fails for a file that is open for reading only
  return ResultOf(CloseHandle(file_.Detach()));
}

HRESULT PbFile::Read(void* buffer, DWORD size, DWORD* bytesRead) {
  return Transfer(ReadFile, file_.Get(), buffer, size, bytesRead);
}

HRESULT PbFile::Write(const void* buffer, DWORD size, DWORD* bytesWritten) {
  return Transfer(WriteFile, file_.Get(), buffer, size, bytesWritten);
}

HRESULT PbFile::Seek(__int64 offset, DWORD origin, __int64* newPosition) {
  if (!file_ || (origin == FILE_BEGIN && offset < 0)) return E_FAIL;
  LARGE_INTEGER position;
  if (!SetFilePointerEx(file_.Get(), {.QuadPart = offset}, &position, origin)) return E_FAIL;
  if (newPosition) *newPosition = position.QuadPart;
  return S_OK;
}

HRESULT PbFile::GetPosition(__int64* position) { return Seek(0, FILE_CURRENT, position); }

HRESULT PbFile::SetSize(__int64 size, __int64* newSize) {
  if (FAILED(Seek(size, FILE_BEGIN, nullptr)) || !SetEndOfFile(file_.Get())) return E_FAIL;
  return newSize ? GetSize(newSize) : S_OK;
}

HRESULT PbFile::GetSize(__int64* size) {
  LARGE_INTEGER fileSize;
  if (!size || !file_ || !GetFileSizeEx(file_.Get(), &fileSize)) return E_FAIL;
  *size = fileSize.QuadPart;
  return S_OK;
}

HRESULT PbFile::Flush() { return ResultOf(file_ && FlushFileBuffers(file_.Get())); }

HRESULT PbFile::ReadAt(__int64 offset, void* buffer, DWORD size, DWORD* bytesRead) {
  if (!file_) return E_FAIL;
  if (offset < 0 || !buffer || size == 0) return E_INVALIDARG;
  return SUCCEEDED(Seek(offset, FILE_BEGIN, nullptr)) ? Read(buffer, size, bytesRead) : E_FAIL;
}

HRESULT PbFile::GetPath(wchar_t* buffer, DWORD* length) {
  if (!length) return E_INVALIDARG;
  if (buffer && *length >= pathLength_) std::copy_n(path_.get(), pathLength_, buffer);
  *length = pathLength_;
  return S_OK;
}

}  // namespace plorvex
