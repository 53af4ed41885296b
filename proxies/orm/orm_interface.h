#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "framework/envelope/null_value.h"
#include "proxies/orm/browser_records.h"
#include "proxies/orm/report_records.h"
#include "proxies/orm/sandbox_records.h"
#include "proxies/orm/scan_records.h"
#include "proxies/orm/system_records.h"
#include "proxies/shared/common_info.h"

namespace plorvex {

// What OrmSplIPC takes and gives: texts by name, as bytes.
using SettingsMap = std::map<std::string, std::string>;

// The web-protection service, in slot order. Each method returns 0 or the first failure of its call.
// The names of methods and fields are those on the wire, misspellings included.
struct IOrmCommunicateSP {
  // clang-format off
  /*  0 */ virtual int ReportToTelq(const TableReportParam* in, NullValue* out) = 0;
  /*  1 */ virtual int GetTrayStatus(const NullValue* in, TrayStatusResult* out) = 0;
  /*  2 */ virtual int GetProfileValueStr(const GetProfileValueStrParam* in, std::wstring* out) = 0;
  /*  3 */ virtual int OrmSplIPC(const DWORD* in1, const SettingsMap* in2, SettingsMap* out) = 0;
  /*  4 */ virtual int SetWhiteUrlList(const std::vector<std::wstring>* in, NullValue* out) = 0;
  /*  5 */ virtual int AddTelqData(const std::wstring* in1, const std::wstring* in2, NullValue* out) = 0;
  /*  6 */ virtual int ReportInfectVirus(const ReportInfectVirusParam* in, NullValue* out) = 0;
  /*  7 */ virtual int GetGUIDEx(const NullValue* in, std::wstring* out) = 0;
  /*  8 */ virtual int GetScanResult(const std::string* in, DWORD* out) = 0;
  /*  9 */ virtual int SetLastDownFilePath(const std::wstring* in, NullValue* out) = 0;
  /* 10 */ virtual int GetLastDownFilePath(const NullValue* in, std::wstring* out) = 0;
  /* 11 */ virtual int EnterQvodMode(const QvodModeParam* in, int* out) = 0;
  /* 12 */ virtual int LeaveQvodMode(const NullValue* in, int* out) = 0;
  /* 13 */ virtual int CheckIfLeftQvodMode(const QvodThreadParam* in, int* out) = 0;
  /* 14 */ virtual int CheckIfEnterQvodMode(const QvodThreadParam* in, CheckIfEnterQvodModeResult* out) = 0;
  /* 15 */ virtual int NetBuyQueryUnUrl(const NullValue* in, std::vector<UrlTickRecord>* out) = 0;
  /* 16 */ virtual int CheckIfQovdInsedInSb(const NullValue* in, int* out) = 0;
  /* 17 */ virtual int CheckCurrentInSandbox(const NullValue* in, int* out) = 0;
  /* 18 */ virtual int SetCurrentInSandbox(const int* in, NullValue* out) = 0;
  /* 19 */ virtual int LeaveQvodModeForSelf(const QvodModeParam* in, int* out) = 0;
  /* 20 */ virtual int EnterQvodModeIfNeed(const QvodModeParam* in, int* out) = 0;
  /* 21 */ virtual int WriteHighValueCustomer(const WriteHighValueCustomerParam* in, NullValue* out) = 0;
  /* 22 */ virtual int SetPopoAlreadyLeft(const NullValue* in, NullValue* out) = 0;
  /* 23 */ virtual int TerminateQvodProcess(const NullValue* in, int* out) = 0;
  /* 24 */ virtual int ReportTelq20(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) = 0;
  /* 25 */ virtual int ReportTelqNoZfmt(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) = 0;
  /* 26 */ virtual int ReportTelqNoZfmtDirect(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) = 0;
  /* 27 */ virtual int ScanMultiFileRealtime(const ScanMultiFileRealtimeParam* in, MultiScanResult* out) = 0;
  /* 28 */ virtual int GetMultiScanResult(const __int64* in, MultiScanResult* out) = 0;
  /* 29 */ virtual int ShowMultiScanPopo(const __int64* in, NullValue* out) = 0;
  /* 30 */ virtual int BMScanUrl(const BMScanUrlParam* in, DWORD* out) = 0;
  /* 31 */ virtual int BMGetUrlScanResult(const DWORD* in, UrlScanResult* out) = 0;
  /* 32 */ virtual int BMFinishUrlScan(const BMFinishUrlScanParam* in, NullValue* out) = 0;
  /* 33 */ virtual int AddDownloadItem(const AddDownloadItemParam* in, NullValue* out) = 0;
  /* 34 */ virtual int ReportOnceTelq20(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) = 0;
  /* 35 */ virtual int FindQQGrayUrl(const std::wstring* in, WUrlTickRecord* out) = 0;
  /* 36 */ virtual int QueryHistUrl(const int* in, std::vector<WUrlTickRecord>* out) = 0;
  /* 37 */ virtual int AddLnkInfoItem(const LnkInfoItem* in, NullValue* out) = 0;
  /* 38 */ virtual int QueryLnkInfoFromCache(const std::wstring* in, LnkInfoItem* out) = 0;
  /* 39 */ virtual int SendScanOfficeFileRequest(const std::wstring* in, OfficeScanId* out) = 0;
  /* 40 */ virtual int GetOfficeScanResult(const OfficeScanId* in, DWORD* out) = 0;
  /* 41 */ virtual int SendCleanOfficeFileRequest(const OfficeScanId* in, NullValue* out) = 0;
  /* 42 */ virtual int GetOfficeCleanResult(const OfficeScanId* in, DWORD* out) = 0;
  /* 43 */ virtual int FinishedOfficeRequest(const FinishedOfficeRequestParam* in, NullValue* out) = 0;
  /* 44 */ virtual int QueryInjectResultFromDriver(const std::wstring* in, int* out) = 0;
  /* 45 */ virtual int SetIEStartFlags(const DWORD* in, NullValue* out) = 0;
  /* 46 */ virtual int ClearIEStartMode(const DWORD* in, NullValue* out) = 0;
  /* 47 */ virtual int ReportIECrashException(const TableReportParam* in, NullValue* out) = 0;
  /* 48 */ virtual int NotifyCommonInfo(const CommonInfo* in, CommonInfo* out) = 0;
  /* 49 */ virtual int CheckNeedReinforce(const std::string* in, int* out) = 0;
  /* 50 */ virtual int xCopyAndMoveFileForWyvtray(const CopyAndMoveFileParam* in, NullValue* out) = 0;
  /* 51 */ virtual int GetSpecialLocation(const NullValue* in, std::wstring* out) = 0;
  /* 52 */ virtual int GetCurrentLocaltionInfo(const NullValue* in, std::wstring* out) = 0;
  /* 53 */ virtual int ReportDataEx(const ReportDataExParam* in, NullValue* out) = 0;
  /* 54 */ virtual int QueryUrlTypeCache(const std::wstring* in, int* out) = 0;
  /* 55 */ virtual int QueryIeIconFlag(const NullValue* in, int* out) = 0;
  /* 56 */ virtual int SetIEStartFlagsForTimeOut(const DWORD* in, NullValue* out) = 0;
  /* 57 */ virtual int IsSimulation(const NullValue* in, int* out) = 0;
  /* 58 */ virtual int GetProcRvaWrapper(const GetProcRvaWrapperParam* in, DWORD* out) = 0;
  /* 59 */ virtual int GetProcInstWrapper(const GetProcInstWrapperParam* in, GetProcInstWrapperResult* out) = 0;
  /* 60 */ virtual int IsAnti2345SwitchOn(const NullValue* in, int* out) = 0;
  /* 61 */ virtual int WriteBrowserLnkClickFlagToReg(const WriteBrowserLnkClickFlagToRegParam* in, NullValue* out) = 0;
  /* 62 */ virtual int SetLumioBrowserAsDef(const std::wstring* in, int* out) = 0;
  /* 63 */ virtual int SetLumioBrowserAsDefEx(const SetLumioBrowserAsDefExParam* in, int* out) = 0;
  /* 64 */ virtual int SetFunnelData(const SetFunnelDataParam* in, int* out) = 0;
  /* 65 */ virtual int ReportSGFailure(const ReportSGFailureParam* in, NullValue* out) = 0;
  /* 66 */ virtual int IsSogouReported(const NullValue* in, int* out) = 0;
  /* 67 */ virtual int IsNeedDoEdgeNewTab(const int* in, IsNeedDoEdgeNewTabResult* out) = 0;
  /* 68 */ virtual int ReportEdgeNewTab(const ReportEdgeNewTabParam* in, int* out) = 0;
  /* 69 */ virtual int SrvSetLockSPEnable(const SrvSetLockSPEnableParam* in, int* out) = 0;
  /* 70 */ virtual int ReportEdgeErrCode(const ReportEdgeErrCodeParam* in, int* out) = 0;
  /* 71 */ virtual int IEBrowserUrlCollect(const IEBrowserUrlCollectParam* in, int* out) = 0;
  /* 72 */ virtual int EdgeMemHlp(const std::wstring* in, int* out) = 0;
  /* 73 */ virtual int BrowserTitleChangeEx(const BrowserTitleChangeExParam* in, int* out) = 0;
  /* 74 */ virtual int IconOpenNotify(const std::wstring* in, int* out) = 0;
  /* 75 */ virtual int GetIconUrl(const int* in, std::wstring* out) = 0;
  /* 76 */ virtual int ReportEdgeUrl(const ReportEdgeUrlParam* in, int* out) = 0;
  /* 77 */ virtual int ReportEdgeSkip(const ReportEdgeSkipParam* in, int* out) = 0;
  /* 78 */ virtual int ReportPowerShell(const PowerShellReportParam* in, NullValue* out) = 0;
  /* 79 */ virtual int ReportPowerShellEx(const PowerShellReportParam* in, NullValue* out) = 0;
  /* 80 */ virtual int PbscPopBubble(const PbscPopBubbleParam* in, PbscPopBubbleResult* out) = 0;
  /* 81 */ virtual int ReportTelqNoZfmtAsync(const ReportTelqNoZfmtAsyncParam* in, NullValue* out) = 0;
  /* 82 */ virtual int AsyncForceUploadFile(const AsyncForceUploadFileParam* in, NullValue* out) = 0;
  /* 83 */ virtual int BrowserStartCmdCollect(const BrowserStartCmdCollectParam* in, int* out) = 0;
  /* 84 */ virtual int GetBrowserStartCmdInfo(const DWORD* in, std::wstring* out) = 0;
  /* 85 */ virtual int AsyncLogThreat(const AsyncLogThreatParam* in, NullValue* out) = 0;
  /* 86 */ virtual int SandboxControlIpc(const SandboxControlParam* in, SandboxControlResult* out) = 0;
  /* 87 */ virtual int SandboxControlIpc2(const SandboxControlParam* in, SandboxControlResult* out) = 0;
  /* 88 */ virtual int LinkDeleteNotify(const std::wstring* in, int* out) = 0;
  // clang-format on

 protected:
  ~IOrmCommunicateSP() = default;
};

}  // namespace plorvex
