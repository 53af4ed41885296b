// The engine's five calls to the suite's services. Each opens a connection of its own and has a deadline, because the
// manager's lock is held meanwhile. A status is 0 or the call's first failure.
#pragma once

#include <windows.h>

#include <map>
#include <string>

namespace plorvex {

struct OrmSplIPCRequest {
  std::map<std::string, std::string> mapParam;  // replaced by the reply's entries
  DWORD dwCmd;
};

int SendKeyValueRequest(OrmSplIPCRequest* request);

// True only if the service says that it has carried the request out.
bool SendLockRequest(DWORD scene, DWORD mask, BOOL bLock);

void SendReport(const std::wstring& format, const std::map<std::wstring, std::wstring>& fields);

// The text that says where the machine is.
bool GetCurrentLocaltionInfo(std::wstring* text);

// Fails for an empty answer too.
bool QueryInstallDirFromService(std::wstring* folder);

}  // namespace plorvex
