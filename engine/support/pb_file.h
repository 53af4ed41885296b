#pragma once

#include <unknwn.h>

#include <memory>

#include "platform/unique_resource.h"

namespace plorvex {

inline constexpr IID IID_IPbFile = {0xCDBC13C6, 0x7CAF, 0x4E2C, {0x81, 0xB5, 0x09, 0x59, 0x08, 0xD2, 0x68, 0xD4}};

// Without any of these, Open takes an existing file for reading and shares it for reading and writing.
enum PbFileFlags : DWORD {
  PB_FILE_WRITE = 0x01,
  PB_FILE_CREATE = 0x02,     // or truncate
  PB_FILE_TEMPORARY = 0x10,  // new, writable, unshared and deleted on close, whatever the other flags say
  PB_FILE_DENY_WRITE = 0x20,
};

// A file. A failing system call, and use without an open file, give E_FAIL. The pointers that receive a count or a
// position may be null, except those of GetSize and GetPath.
struct IPbFile : IUnknown {
  virtual HRESULT STDMETHODCALLTYPE Open(const wchar_t* path, DWORD flags) = 0;
  virtual HRESULT STDMETHODCALLTYPE Read(void* buffer, DWORD size, DWORD* bytesRead) = 0;
  virtual HRESULT STDMETHODCALLTYPE Write(const void* buffer, DWORD size, DWORD* bytesWritten) = 0;
  virtual HRESULT STDMETHODCALLTYPE Seek(__int64 offset, DWORD origin, __int64* newPosition) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetPosition(__int64* position) = 0;
  // Leaves the position at the new end.
  virtual HRESULT STDMETHODCALLTYPE SetSize(__int64 size, __int64* newSize) = 0;
  virtual HRESULT STDMETHODCALLTYPE GetSize(__int64* size) = 0;
  virtual HRESULT STDMETHODCALLTYPE Flush() = 0;
  // Leaves the position after the data.
  virtual HRESULT STDMETHODCALLTYPE ReadAt(__int64 offset, void* buffer, DWORD size, DWORD* bytesRead) = 0;
  // Copies the path of the last Open if *length characters hold it. *length becomes its length with the terminator.
  virtual HRESULT STDMETHODCALLTYPE GetPath(wchar_t* buffer, DWORD* length) = 0;
};

// Belongs to one thread: even its reference count is not interlocked.
class PbFile final : public IPbFile {
 public:
  static UniqueReference<IPbFile> Create();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE Open(const wchar_t* path, DWORD flags) override;
  HRESULT STDMETHODCALLTYPE Read(void* buffer, DWORD size, DWORD* bytesRead) override;
  HRESULT STDMETHODCALLTYPE Write(const void* buffer, DWORD size, DWORD* bytesWritten) override;
  HRESULT STDMETHODCALLTYPE Seek(__int64 offset, DWORD origin, __int64* newPosition) override;
  HRESULT STDMETHODCALLTYPE GetPosition(__int64* position) override;
  HRESULT STDMETHODCALLTYPE SetSize(__int64 size, __int64* newSize) override;
  HRESULT STDMETHODCALLTYPE GetSize(__int64* size) override;
  HRESULT STDMETHODCALLTYPE Flush() override;
  HRESULT STDMETHODCALLTYPE ReadAt(__int64 offset, void* buffer, DWORD size, DWORD* bytesRead) override;
  HRESULT STDMETHODCALLTYPE GetPath(wchar_t* buffer, DWORD* length) override;

 private:
  PbFile() = default;
  virtual ~PbFile() { Close(); }

  HRESULT Close();

  UniqueHandle file_;
  ULONG refs_ = 0;
  std::unique_ptr<wchar_t[]> path_;
  DWORD pathLength_ = 0;  // with the terminator
};

}  // namespace plorvex
