#pragma once

#include <windows.h>

namespace plorvex {

inline constexpr DWORD kTrayProcessId = 20;
inline constexpr DWORD kUnknownProcessId = 68;

// An executable that the suite knows. Ids are not unique, and this module acts on the tray's alone.
struct HostProcessEntry {
  const wchar_t* exeName;
  const wchar_t* displayName = exeName;
  DWORD flags = 0;
  DWORD id = kUnknownProcessId;
};

// The row of a file name, whatever its case. An unknown name gets a row with empty names.
const HostProcessEntry* FindHostProcess(const wchar_t* exeName);

// The row of this process's executable, looked up once. Never null.
const HostProcessEntry* GetHostProcessInfo();

// Called once at process attach; IsTrayHost gives the answer from then on.
void DetectTrayHost();
bool IsTrayHost();

}  // namespace plorvex
