#include "engine/monitor/directory_watch.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace plorvex {

bool DirectoryWatch::Open(const wchar_t* folder) {
  folder_ =
      UniqueHandle(CreateFileW(folder, FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
  if (!folder_) return false;
  readDone_ = UniqueHandle(CreateEventW(nullptr, /*bManualReset=*/FALSE, FALSE, nullptr));
  overlapped_.hEvent = readDone_.Get();
  return static_cast<bool>(readDone_);
}

bool DirectoryWatch::WaitForChanges(HANDLE stopEvent) {
  std::ranges::fill(buffer_, 0);
  if (!ReadDirectoryChangesW(folder_.Get(), buffer_, sizeof buffer_, /*bWatchSubtree=*/FALSE,
                             FILE_NOTIFY_CHANGE_FILE_NAME | FILE_NOTIFY_CHANGE_LAST_WRITE, &bytesReturned_,
                             &overlapped_, nullptr)) {
    return false;
  }

  const HANDLE events[] = {stopEvent, readDone_.Get()};
  const bool changed = WaitForMultipleObjects(std::size(events), events, FALSE, INFINITE) == WAIT_OBJECT_0 + 1;
  if (!changed) CancelIo(folder_.Get());
  // A cancelled read is awaited: until it has ended, the system may write to the buffer. A finished one is not, because
  // the wait above has reset its event.
  if (!GetOverlappedResult(folder_.Get(), &overlapped_, &bytesReturned_, /*bWait=*/!changed)) bytesReturned_ = 0;
  return changed;
}

// A read that overflowed the buffer returns no bytes, and its changes are lost.
bool DirectoryWatch::ScanChangeRecords(FunctionRef<bool(std::wstring_view)> accepts) const {
  for (DWORD offset = 0; offset + offsetof(FILE_NOTIFY_INFORMATION, FileName) <= bytesReturned_;) {
    const auto& record = *reinterpret_cast<const FILE_NOTIFY_INFORMATION*>(buffer_ + offset);
    const std::wstring_view name(record.FileName, record.FileNameLength / sizeof(wchar_t));
    if (record.Action == FILE_ACTION_MODIFIED && accepts(name)) return true;
    if (record.NextEntryOffset == 0) break;
    offset += record.NextEntryOffset;
  }
  return false;
}

}  // namespace plorvex
