// Payment protection.
#pragma once

#include <windows.h>

#include <string>

namespace plorvex {

struct NetPayBrowserURLParam {
  DWORD dwIBrowser2 = 0;
  DWORD dwProcessID = 0;
  DWORD hWnd = 0;
  int bEnter = 0;
  std::wstring strURL;
  std::wstring strProcPath;
  DWORD dwMode = 0;
  std::wstring strDesc;

  int Exchange(auto&& fields) {
    return fields("dwIBrowser2", dwIBrowser2, "dwProcessID", dwProcessID, "hWnd", hWnd, "bEnter", bEnter, "strURL",
                  strURL, "strProcPath", strProcPath, "dwMode", dwMode, "strDesc", strDesc);
  }
};

struct NetPayOptionResult {
  int bBigOpntion = 0;
  int bCurMode = 0;
  int bUseLvZ = 0;
  DWORD clrLVZ = 0;
  int bPayMode = 0;

  int Exchange(auto&& fields) {
    return fields("bBigOpntion", bBigOpntion, "bCurMode", bCurMode, "bUseLvZ", bUseLvZ, "clrLVZ", clrLVZ, "bPayMode",
                  bPayMode);
  }
};

struct NetPayOpenURLParam {
  std::wstring strURL;
  std::wstring strName;
  int nProtectType = 0;

  int Exchange(auto&& fields) { return fields("strURL", strURL, "strName", strName, "nProtectType", nProtectType); }
};

struct NetPayBankURLParam {
  std::wstring strURL;
  std::wstring strProcessPath;
  DWORD dwPid = 0;

  int Exchange(auto&& fields) { return fields("strURL", strURL, "strProcessPath", strProcessPath, "dwPid", dwPid); }
};

struct NetPaySuperNpInfoParam {
  int nType = 0;
  int nTypeEx = 0;
  std::wstring strData1;
  std::wstring strData2;

  int Exchange(auto&& fields) {
    return fields("nType", nType, "nTypeEx", nTypeEx, "strData1", strData1, "strData2", strData2);
  }
};

struct NetPayTradeCompleteParam {
  std::wstring strUrl;
  std::wstring strTradeMoney;
  int emFrom = 0;

  int Exchange(auto&& fields) { return fields("strUrl", strUrl, "strTradeMoney", strTradeMoney, "emFrom", emFrom); }
};

struct NetPayTradeCompleteExParam {
  std::wstring strUrl;
  std::wstring strTradeMoney;
  std::wstring strProcess;
  std::wstring strParam;
  int emFrom = 0;

  int Exchange(auto&& fields) {
    return fields("strUrl", strUrl, "strTradeMoney", strTradeMoney, "strProcess", strProcess, "strParam", strParam,
                  "emFrom", emFrom);
  }
};

struct NetPayTradeTipParam {
  std::wstring strUrl;
  std::wstring strTradeMoney;
  std::wstring strSeller;
  int emFrom = 0;

  int Exchange(auto&& fields) {
    return fields("strUrl", strUrl, "strTradeMoney", strTradeMoney, "strSeller", strSeller, "emFrom", emFrom);
  }
};

struct NetPayInsuranceInfoResult {
  int bLogin = 0;
  int nAmountOfTime = 0;
  int nAmountOfYear = 0;

  int Exchange(auto&& fields) {
    return fields("bLogin", bLogin, "nAmountOfTime", nAmountOfTime, "nAmountOfYear", nAmountOfYear);
  }
};

}  // namespace plorvex
