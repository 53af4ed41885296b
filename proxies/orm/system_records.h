// The tray, stored values, files and processes.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace plorvex {

struct TrayStatusResult {
  int trayStatus = 0;
  DWORD session = 0;

  int Exchange(auto&& fields) { return fields("trayStatus", trayStatus, "session", session); }
};

struct PbscPopBubbleParam {
  int PopType = 0;
  DWORD ProcessId = 0;
  std::wstring Process;
  std::wstring FunctionName;
  std::wstring Param;
  std::wstring ExtendInfo;

  int Exchange(auto&& fields) {
    return fields("PopType", PopType, "ProcessId", ProcessId, "Process", Process, "FunctionName", FunctionName, "Param",
                  Param, "ExtendInfo", ExtendInfo);
  }
};

struct PbscPopBubbleResult {
  int UserSelect = 0;
  int Remember = 0;

  int Exchange(auto&& fields) { return fields("UserSelect", UserSelect, "Remember", Remember); }
};

struct GetProfileValueStrParam {
  std::wstring key;
  std::wstring defaultValue;

  int Exchange(auto&& fields) { return fields("key", key, "default", defaultValue); }
};

struct WriteHighValueCustomerParam {
  std::wstring type;
  std::wstring value;

  int Exchange(auto&& fields) { return fields("type", type, "value", value); }
};

struct CopyAndMoveFileParam {
  int bFailIfExists = 0;
  std::wstring wszExistingFileName;
  std::wstring wszNewFileName;

  int Exchange(auto&& fields) {
    return fields("bFailIfExists", bFailIfExists, "wszExistingFileName", wszExistingFileName, "wszNewFileName",
                  wszNewFileName);
  }
};

struct GetProcRvaWrapperParam {
  std::wstring strModuleName;
  std::string strProcName;

  int Exchange(auto&& fields) { return fields("strModuleName", strModuleName, "strProcName", strProcName); }
};

struct GetProcInstWrapperParam {
  std::wstring strModuleName;
  std::string strProcName;
  DWORD dwQuerySize = 0;

  int Exchange(auto&& fields) {
    return fields("strModuleName", strModuleName, "strProcName", strProcName, "dwQuerySize", dwQuerySize);
  }
};

struct GetProcInstWrapperResult {
  DWORD dwQueriedSize = 0;
  std::vector<std::vector<BYTE>> vInst;

  int Exchange(auto&& fields) { return fields("dwQueriedSize", dwQueriedSize, "vInst", vInst); }
};

}  // namespace plorvex
