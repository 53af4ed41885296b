// Reports and telemetry.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

namespace plorvex {

// The fields of a report, by name.
using ReportInfoMap = std::map<std::wstring, std::wstring>;

struct TableReportParam {
  std::wstring tableName;
  std::wstring values;
  int immediately = 0;

  int Exchange(auto&& fields) { return fields("tableName", tableName, "values", values, "immediately", immediately); }
};

struct ReportDataExParam {
  std::wstring strTableName;
  std::map<std::wstring, int> mapInt;
  ReportInfoMap mapStr;
  ReportInfoMap mapBin;

  int Exchange(auto&& fields) {
    return fields("strTableName", strTableName, "mapInt", mapInt, "mapStr", mapStr, "mapBin", mapBin);
  }
};

struct ReportTelqNoZfmtAsyncParam {
  std::wstring ReportZfmt;
  ReportInfoMap ReportInfo;

  int Exchange(auto&& fields) { return fields("ReportZfmt", ReportZfmt, "ReportInfo", ReportInfo); }
};

struct ReportInfectVirusParam {
  std::wstring strProcName;
  std::wstring strVirusName;
  int bInFect = 0;

  int Exchange(auto&& fields) {
    return fields("strProcName", strProcName, "strVirusName", strVirusName, "bInFect", bInFect);
  }
};

struct ReportSGFailureParam {
  std::wstring ReportZfmt;
  std::map<std::wstring, DWORD> UploadFiles;
  ReportInfoMap ReportInfo;

  int Exchange(auto&& fields) {
    return fields("ReportZfmt", ReportZfmt, "UploadFiles", UploadFiles, "ReportInfo", ReportInfo);
  }
};

struct PowerShellReportParam {
  std::wstring ReportZfmt;
  std::wstring UploadFile;
  ReportInfoMap ReportInfo;

  int Exchange(auto&& fields) {
    return fields("ReportZfmt", ReportZfmt, "UploadFile", UploadFile, "ReportInfo", ReportInfo);
  }
};

struct SetFunnelDataParam {
  int flag = 0;
  int flagex = 0;
  std::wstring pid;
  std::wstring parentpid;
  std::wstring funnelname;
  std::wstring stepid;
  std::wstring info1;
  std::wstring info2;
  std::wstring info3;
  std::wstring info4;
  std::wstring info5;
  std::wstring info6;

  int Exchange(auto&& fields) {
    return fields("flag", flag, "flagex", flagex, "pid", pid, "parentpid", parentpid, "funnelname", funnelname,
                  "stepid", stepid, "info1", info1, "info2", info2, "info3", info3, "info4", info4, "info5", info5,
                  "info6", info6);
  }
};

struct AsyncForceUploadFileParam {
  std::wstring FilePath;
  int type = 0;

  int Exchange(auto&& fields) { return fields("FilePath", FilePath, "type", type); }
};

struct AsyncLogThreatParam {
  DWORD pid = 0;
  int type = 0;
  int uniqueid = 0;
  std::wstring filepath;
  std::wstring dropper;
  std::vector<char> bsondata;
  int size = 0;  // sent as it is set, whatever bsondata holds

  int Exchange(auto&& fields) {
    return fields("pid", pid, "type", type, "uniqueid", uniqueid, "filepath", filepath, "dropper", dropper, "bsondata",
                  bsondata, "size", size);
  }
};

}  // namespace plorvex
