// Browsers: their start pages, shortcuts, tabs and history.
#pragma once

#include <windows.h>

#include <string>

namespace plorvex {

struct SrvSetLockSPEnableParam {
  DWORD dwSence = 0;  // the scene that asks
  DWORD dwMask = 0;   // the lock kinds to act on
  int bLock = 0;      // 0 unlocks

  int Exchange(auto&& fields) { return fields("dwSence", dwSence, "dwMask", dwMask, "bLock", bLock); }
};

struct SetLumioBrowserAsDefExParam {
  std::wstring BrowserPath;
  std::string JsonData;  // travels as a string, unparsed

  int Exchange(auto&& fields) { return fields("BrowserPath", BrowserPath, "JsonData", JsonData); }
};

// Declared with the time first, and exchanged with it last.
struct LnkInfoItem {
  DWORD lnk_operate_time = 0;
  std::wstring lnk_path;
  std::wstring lnk_target_path;
  std::wstring lnk_target_arg;

  int Exchange(auto&& fields) {
    return fields("lnk_path", lnk_path, "lnk_target_path", lnk_target_path, "lnk_target_arg", lnk_target_arg,
                  "lnk_operate_time", lnk_operate_time);
  }
};

struct WriteBrowserLnkClickFlagToRegParam {
  std::wstring browsername;
  int frequence = 0;
  int bNeedChangeTime = 0;

  int Exchange(auto&& fields) {
    return fields("browsername", browsername, "frequence", frequence, "bNeedChangeTime", bNeedChangeTime);
  }
};

struct BrowserStartCmdCollectParam {
  DWORD Pid = 0;
  std::wstring Cmdline;

  int Exchange(auto&& fields) { return fields("Pid", Pid, "Cmdline", Cmdline); }
};

struct BrowserTitleChangeExParam {
  std::wstring strTitle;
  std::wstring strBrowserName;

  int Exchange(auto&& fields) { return fields("strTitle", strTitle, "strBrowserName", strBrowserName); }
};

struct IEBrowserUrlCollectParam {
  std::wstring strCurrentUrl;
  std::wstring strReferrerUrl;

  int Exchange(auto&& fields) { return fields("strCurrentUrl", strCurrentUrl, "strReferrerUrl", strReferrerUrl); }
};

struct UrlTickRecord {
  std::wstring strUrl;
  DWORD dwTickCount = 0;

  int Exchange(auto&& fields) { return fields("strUrl", strUrl, "dwTickCount", dwTickCount); }
};

struct WUrlTickRecord {
  std::wstring wstrUrl;
  DWORD dwTickCount = 0;

  int Exchange(auto&& fields) { return fields("wstrUrl", wstrUrl, "dwTickCount", dwTickCount); }
};

struct IsNeedDoEdgeNewTabResult {
  int needinsert = 0;
  int flag = 0;
  int reserved = 0;
  std::wstring url;

  int Exchange(auto&& fields) {
    return fields("needinsert", needinsert, "flag", flag, "reserved", reserved, "url", url);
  }
};

struct ReportEdgeNewTabParam {
  std::wstring ver;
  std::wstring url;

  int Exchange(auto&& fields) { return fields("ver", ver, "url", url); }
};

struct ReportEdgeErrCodeParam {
  std::wstring filever;
  int errcode = 0;
  int Reserved = 0;
  int Reservedex = 0;
  int ver = 0;

  int Exchange(auto&& fields) {
    return fields("filever", filever, "errcode", errcode, "Reserved", Reserved, "Reservedex", Reservedex, "ver", ver);
  }
};

struct ReportEdgeUrlParam {
  std::wstring strUrl;
  std::wstring strRul;
  std::wstring strVer;
  int iTime = 0;

  int Exchange(auto&& fields) { return fields("strUrl", strUrl, "strRul", strRul, "strVer", strVer, "iTime", iTime); }
};

struct ReportEdgeSkipParam {
  std::wstring skipurl;
  std::wstring oldurl;
  int ver = 0;

  int Exchange(auto&& fields) { return fields("skipurl", skipurl, "oldurl", oldurl, "ver", ver); }
};

}  // namespace plorvex
