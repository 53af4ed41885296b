// Scans of files, downloads, URLs and office documents.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace plorvex {

struct ScanMultiFileRealtimeParam {
  std::wstring strCmdline;
  std::vector<std::wstring> fileList;
  DWORD dwOvertimems = 0;

  int Exchange(auto&& fields) {
    return fields("strCmdline", strCmdline, "fileList", fileList, "dwOvertimems", dwOvertimems);
  }
};

struct MultiScanResult {
  int result = 0;
  __int64 scanId = 0;

  int Exchange(auto&& fields) { return fields("result", result, "scanId", scanId); }
};

struct AddDownloadItemParam {
  std::wstring strFile;
  std::wstring strDwonloader;
  std::string strUrl;
  std::string strRefUrl;
  DWORD nDownProcClass = 0;
  DWORD nProcessID = 0;
  DWORD sessionId = 0;
  DWORD scanPopoUID = 0;

  int Exchange(auto&& fields) {
    return fields("strFile", strFile, "strDwonloader", strDwonloader, "strUrl", strUrl, "strRefUrl", strRefUrl,
                  "nDownProcClass", nDownProcClass, "nProcessID", nProcessID, "sessionId", sessionId, "scanPopoUID",
                  scanPopoUID);
  }
};

// Travels as an object of one member, not as a bare string.
struct BMScanUrlParam {
  std::wstring strUrl;

  int Exchange(auto&& fields) { return fields("strUrl", strUrl); }
};

struct UrlScanResult {
  DWORD dwSecuState = 0;
  DWORD dwUrlAppAtt = 0;
  DWORD dwFileAppAtt = 0;

  int Exchange(auto&& fields) {
    return fields("dwSecuState", dwSecuState, "dwUrlAppAtt", dwUrlAppAtt, "dwFileAppAtt", dwFileAppAtt);
  }
};

struct BMFinishUrlScanParam {
  DWORD scanId = 0;
  DWORD nUserSelect = 0;

  int Exchange(auto&& fields) { return fields("scanId", scanId, "nUserSelect", nUserSelect); }
};

struct OfficeScanId {
  __int64 hash = 0;
  bool bValid = false;

  int Exchange(auto&& fields) { return fields("hash", hash, "bValid", bValid); }
};

struct FinishedOfficeRequestParam {
  OfficeScanId scanId;
  bool needShowPopo = false;

  int Exchange(auto&& fields) { return fields("scanId", scanId, "needShowPopo", needShowPopo); }
};

}  // namespace plorvex
