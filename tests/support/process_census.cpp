#include "tests/support/process_census.h"

#include <windows.h>

#include <malloc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <vector>

#include "platform/unique_resource.h"

namespace plorvex::fixtures {

// Wine's GetProcessHandleCount always says 0, so every value that a handle of a small program can have is tried.
// Wine also holds a handle during some calls of other threads, so one counts only if it is there twice.
int CountHandles() {
  const auto isOpen = [](int value) {
    DWORD flags = 0;
    return GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags);
  };
  std::vector<int> values;
  for (int value = 4; value < 2048; value += 4) {
    if (isOpen(value)) values.push_back(value);
  }
  Sleep(20);
  return std::ranges::count_if(values, isOpen);
}

int CountThreads() {
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0));
  THREADENTRY32 entry = {};
  entry.dwSize = sizeof entry;
  int count = 0;
  for (BOOL more = Thread32First(snapshot.Get(), &entry); more; more = Thread32Next(snapshot.Get(), &entry)) {
    count += entry.th32OwnerProcessID == GetCurrentProcessId();
  }
  return count;
}

int CountHeapBlocks() {
  int count = 0;
  for (_HEAPINFO entry = {}; _heapwalk(&entry) == _HEAPOK;) count += entry._useflag == _USEDENTRY;
  return count;
}

}  // namespace plorvex::fixtures
