#include "engine/product/console_user.h"

#include <windows.h>

#include <tlhelp32.h>
#include <wtsapi32.h>

#include <optional>
#include <span>

#include "platform/access_token.h"
#include "platform/unique_resource.h"

namespace plorvex {
namespace {

// The functions that give a token give an empty one when they fail.

UniqueHandle QuerySessionUserToken(DWORD sessionId) {
  HANDLE token = nullptr;
  return UniqueHandle(WTSQueryUserToken(sessionId, &token) ? token : nullptr);
}

std::optional<DWORD> FindActiveSessionId() {
  UniqueResource<WTS_SESSION_INFOW*, WTSFreeMemory> sessions;
  DWORD count = 0;
  if (!WTSEnumerateSessionsW(WTS_CURRENT_SERVER_HANDLE, 0, 1, sessions.Put(), &count)) return std::nullopt;
  for (const WTS_SESSION_INFOW& session : std::span(sessions.Get(), count)) {
    if (session.State == WTSActive) return session.SessionId;
  }
  return std::nullopt;
}

UniqueHandle QueryActiveSessionUserToken() {
  const std::optional<DWORD> sessionId = FindActiveSessionId();
  return sessionId ? QuerySessionUserToken(*sessionId) : UniqueHandle();
}

std::optional<DWORD> FindProcessId(const wchar_t* exeName) {
  const UniqueHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return std::nullopt;
  PROCESSENTRY32W entry = {};
  entry.dwSize = sizeof entry;
  for (BOOL more = Process32FirstW(snapshot.Get(), &entry); more; more = Process32NextW(snapshot.Get(), &entry)) {
    if (_wcsicmp(entry.szExeFile, exeName) == 0) return entry.th32ProcessID;
  }
  return std::nullopt;
}

UniqueHandle GetExplorerProcessToken() {
  const std::optional<DWORD> processId = FindProcessId(L"explorer.exe");
  if (!processId) return {};
  const UniqueHandle process(OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, *processId));
  HANDLE token = nullptr;
  return UniqueHandle(process && OpenProcessToken(process.Get(), TOKEN_ALL_ACCESS, &token) ? token : nullptr);
}

UniqueHandle GetSessionOrExplorerToken() {
  UniqueHandle token = QueryActiveSessionUserToken();
  return token ? std::move(token) : GetExplorerProcessToken();
}

// Windows 2000 has no session to ask.
UniqueHandle GetUserTokenLegacy() {
  OSVERSIONINFOW version = {};
  version.dwOSVersionInfoSize = sizeof version;
  const bool isWindows2000 = GetVersionExW(&version) && version.dwMajorVersion == 5 && version.dwMinorVersion == 0;
  return isWindows2000 ? GetExplorerProcessToken() : GetSessionOrExplorerToken();
}

// An administrator's token gives way to the one that is linked to it.
UniqueHandle GetUserTokenVista() {
  UniqueHandle token = GetSessionOrExplorerToken();
  HANDLE linked = nullptr;
  DWORD size = 0;
  if (token && GetTokenInformation(token.Get(), TokenLinkedToken, &linked, sizeof linked, &size)) {
    return UniqueHandle(linked);
  }
  return token;
}

struct ConsoleUserToken {
  UniqueHandle token;

  void Acquire() {
    OSVERSIONINFOEXW version = {};
    version.dwOSVersionInfoSize = sizeof version;
    version.dwMajorVersion = 5;  // what a failing call counts as
    GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&version));
    token = version.dwMajorVersion >= 6 ? GetUserTokenVista() : GetUserTokenLegacy();
  }
};

}  // namespace

bool IsRunningAsSystem() {
  wchar_t name[MAX_PATH] = {};
  DWORD size = std::size(name);
  return GetUserNameW(name, &size) && _wcsicmp(name, L"SYSTEM") == 0;
}

bool GetConsoleUserSidString(std::wstring* sid) {
  ConsoleUserToken console = {QuerySessionUserToken(WTSGetActiveConsoleSessionId())};
  if (!console.token) console.Acquire();

  CSid user;
  if (!CAccessToken(std::move(console.token)).GetUser(&user)) return false;
  *sid = user.Sid();
  return true;
}

}  // namespace plorvex
