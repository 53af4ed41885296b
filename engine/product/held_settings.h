// The named settings that the web-protection service holds for the suite. Names and values travel in the system's ANSI
// code page. A result of type int is the status of the service call.
#pragma once

#include <windows.h>

#include <string>

#include "platform/wide_string.h"

namespace plorvex {

inline constexpr wchar_t kOwnLockSetting[] = L"locksp";             // not 0: locked
inline constexpr wchar_t kThirdPartyLockSetting[] = L"3rdsp_lock";  // a mask of lock kinds

// *value is the default unless the service gives another.
int GetServiceSetting(const wchar_t* name, const wchar_t* defaultText, std::wstring* value);
int SetServiceSetting(const wchar_t* name, const wchar_t* value);

// A null default stands for the empty text.
int GetServiceSettingString(const wchar_t* name, const wchar_t* defaultText, CStringW* value);

// The default is 0. A null name gives -1.
int GetServiceSettingInt(const wchar_t* name, int* value);
int SetServiceSettingInt(const wchar_t* name, int value);

// *locked tells whether any of the bits is locked. False, with *locked 0, if the mask cannot be read.
bool IsThirdPartyStartPageLocked(int* locked, DWORD bits);

// Reads the mask and writes it back changed. The threads of this process take turns; other processes can interfere.
bool SetThirdPartyStartPageLock(DWORD bits, BOOL on);

}  // namespace plorvex
