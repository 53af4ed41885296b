#pragma once

#include <windows.h>

#include <string_view>

#include "platform/function_ref.h"
#include "platform/unique_resource.h"

namespace plorvex {

// Watches the files of one folder. No read is outstanding between its calls, so it can be destroyed at any such time.
class DirectoryWatch {
 public:
  bool Open(const wchar_t* folder);

  // Sleeps until something changes; the first call starts the watching. False once stopEvent is signalled, and when
  // the folder can be watched no longer.
  bool WaitForChanges(HANDLE stopEvent);

  // Whether `accepts` takes the name of a file that the last wait saw modified. New and renamed files do not count.
  bool ScanChangeRecords(FunctionRef<bool(std::wstring_view)> accepts) const;

 private:
  UniqueHandle folder_;
  UniqueHandle readDone_;
  OVERLAPPED overlapped_ = {};
  DWORD bytesReturned_ = 0;
  alignas(FILE_NOTIFY_INFORMATION) BYTE buffer_[0x4000] = {};
};

}  // namespace plorvex
