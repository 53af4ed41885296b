// The sandbox and the protected player mode.
#pragma once

#include <windows.h>

#include <string>

namespace plorvex {

struct QvodModeParam {
  std::wstring strUrl;
  DWORD dwThreadId = 0;
  DWORD nCurruntProcess = 0;

  int Exchange(auto&& fields) {
    return fields("strUrl", strUrl, "dwThreadId", dwThreadId, "nCurruntProcess", nCurruntProcess);
  }
};

struct QvodThreadParam {
  DWORD dwThreadId = 0;
  DWORD nCurruntProcess = 0;

  int Exchange(auto&& fields) { return fields("dwThreadId", dwThreadId, "nCurruntProcess", nCurruntProcess); }
};

struct CheckIfEnterQvodModeResult {
  int bSucceed = 0;
  DWORD nProcessClass = 0;

  int Exchange(auto&& fields) { return fields("bSucceed", bSucceed, "nProcessClass", nProcessClass); }
};

struct SandboxControlParam {
  int action = 0;
  std::wstring uniqueid;
  std::wstring clientguid;
  std::wstring samplepath;
  DWORD pid = 0;

  int Exchange(auto&& fields) {
    return fields("action", action, "uniqueid", uniqueid, "clientguid", clientguid, "samplepath", samplepath, "pid",
                  pid);
  }
};

struct SandboxControlResult {
  int ret = 0;
  std::wstring clientguid;

  int Exchange(auto&& fields) { return fields("ret", ret, "clientguid", clientguid); }
};

}  // namespace plorvex
