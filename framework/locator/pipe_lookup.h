// From a service's name to its pipe's. Each lookup reads its source anew, and sets pipeName only on success.
#pragma once

#include <windows.h>

#include <string>

namespace plorvex {

// False if there is no service directory, or the service is not in it.
bool GetPipeNameFromDirectory(const std::wstring& serviceName, std::wstring& pipeName);

// 0, WYVIPC_E_REG_KEY_NOT_FOUND or WYVIPC_E_REG_VALUE_INVALID.
int GetPipeNameFromRegistry(const std::wstring& serviceName, std::wstring& pipeName);

// 0 or WYVIPC_E_PIPE_NOT_FOUND. A busy pipe exists, and is not waited for.
int CheckPipeExists(const wchar_t* pipeName);

// The same, after waiting up to timeoutMs for a free instance. INFINITE leaves the time to the server's default.
int WaitForPipe(const wchar_t* pipeName, DWORD timeoutMs);

}  // namespace plorvex
