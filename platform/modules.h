#pragma once

#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace plorvex {

// What the module functions of Win32 take for the executable of the process.
inline constexpr HMODULE kHostModule = nullptr;

// The module that holds this code. Known before DllMain runs.
inline HMODULE ThisModule() { return reinterpret_cast<HMODULE>(&__ImageBase); }

// An export of a loaded system module, or null on a Windows that lacks it.
template <class Function>
Function* FindSystemFunction(const wchar_t* moduleName, const char* functionName) {
  const HMODULE module = GetModuleHandleW(moduleName);
  if (!module) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, functionName)));
}

}  // namespace plorvex
