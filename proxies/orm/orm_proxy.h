#pragma once

#include "proxies/orm/orm_interface.h"
#include "proxies/shared/proxy.h"
#include "proxies/shared/service_caller.h"

namespace plorvex {

template <>
class WyvIPCClientT<IOrmCommunicateSP, WyvPipeClientCommunication> : public IOrmCommunicateSP, private ServiceCaller {
 public:
  WyvIPCClientT(const wchar_t* serviceName, DWORD timeoutMs) : ServiceCaller(serviceName, timeoutMs) {}

  // clang-format off
  int ReportToTelq(const TableReportParam* in, NullValue* out) override { return InvokeTableReport(L"ReportToTelq", in, out); }
  int GetTrayStatus(const NullValue* in, TrayStatusResult* out) override { return Invoke(L"GetTrayStatus", in, out); }
  int GetProfileValueStr(const GetProfileValueStrParam* in, std::wstring* out) override { return Invoke(L"GetProfileValueStr", in, out); }
  int OrmSplIPC(const DWORD* in1, const SettingsMap* in2, SettingsMap* out) override { return Invoke(L"OrmSplIPC", in1, in2, out); }
  int SetWhiteUrlList(const std::vector<std::wstring>* in, NullValue* out) override { return Invoke(L"SetWhiteUrlList", in, out); }
  int AddTelqData(const std::wstring* in1, const std::wstring* in2, NullValue* out) override { return Invoke(L"AddTelqData", in1, in2, out); }
  int ReportInfectVirus(const ReportInfectVirusParam* in, NullValue* out) override { return Invoke(L"ReportInfectVirus", in, out); }
  int GetGUIDEx(const NullValue* in, std::wstring* out) override { return InvokeNullToWString(L"GetGUIDEx", in, out); }
  int GetScanResult(const std::string* in, DWORD* out) override { return Invoke(L"GetScanResult", in, out); }
  int SetLastDownFilePath(const std::wstring* in, NullValue* out) override { return Invoke(L"SetLastDownFilePath", in, out); }
  int GetLastDownFilePath(const NullValue* in, std::wstring* out) override { return InvokeNullToWString(L"GetLastDownFilePath", in, out); }
  int EnterQvodMode(const QvodModeParam* in, int* out) override { return InvokeQvodMode(L"EnterQvodMode", in, out); }
  int LeaveQvodMode(const NullValue* in, int* out) override { return InvokeNullToInt(L"LeaveQvodMode", in, out); }
  int CheckIfLeftQvodMode(const QvodThreadParam* in, int* out) override { return Invoke(L"CheckIfLeftQvodMode", in, out); }
  int CheckIfEnterQvodMode(const QvodThreadParam* in, CheckIfEnterQvodModeResult* out) override { return Invoke(L"CheckIfEnterQvodMode", in, out); }
  int NetBuyQueryUnUrl(const NullValue* in, std::vector<UrlTickRecord>* out) override { return Invoke(L"NetBuyQueryUnUrl", in, out); }
  int CheckIfQovdInsedInSb(const NullValue* in, int* out) override { return InvokeNullToInt(L"CheckIfQovdInsedInSb", in, out); }
  int CheckCurrentInSandbox(const NullValue* in, int* out) override { return InvokeNullToInt(L"CheckCurrentInSandbox", in, out); }
  int SetCurrentInSandbox(const int* in, NullValue* out) override { return InvokeIntToNull(L"SetCurrentInSandbox", in, out); }
  int LeaveQvodModeForSelf(const QvodModeParam* in, int* out) override { return InvokeWithoutUrl(L"LeaveQvodModeForSelf", in, out); }
  int EnterQvodModeIfNeed(const QvodModeParam* in, int* out) override { return InvokeQvodMode(L"EnterQvodModeIfNeed", in, out); }
  int WriteHighValueCustomer(const WriteHighValueCustomerParam* in, NullValue* out) override { return Invoke(L"WriteHighValueCustomer", in, out); }
  int SetPopoAlreadyLeft(const NullValue* in, NullValue* out) override { return InvokeNullToNull(L"SetPopoAlreadyLeft", in, out); }
  int TerminateQvodProcess(const NullValue* in, int* out) override { return InvokeNullToInt(L"TerminateQvodProcess", in, out); }
  int ReportTelq20(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) override { return InvokeTelqReport(L"ReportTelq20", in1, in2, out); }
  int ReportTelqNoZfmt(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) override { return InvokeTelqReport(L"ReportTelqNoZfmt", in1, in2, out); }
  int ReportTelqNoZfmtDirect(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) override { return InvokeTelqReport(L"ReportTelqNoZfmtDirect", in1, in2, out); }
  int ScanMultiFileRealtime(const ScanMultiFileRealtimeParam* in, MultiScanResult* out) override { return Invoke(L"ScanMultiFileRealtime", in, out); }
  int GetMultiScanResult(const __int64* in, MultiScanResult* out) override { return Invoke(L"GetMultiScanResult", in, out); }
  int ShowMultiScanPopo(const __int64* in, NullValue* out) override { return Invoke(L"ShowMultiScanPopo", in, out); }
  int BMScanUrl(const BMScanUrlParam* in, DWORD* out) override { return Invoke(L"BMScanUrl", in, out); }
  int BMGetUrlScanResult(const DWORD* in, UrlScanResult* out) override { return Invoke(L"BMGetUrlScanResult", in, out); }
  int BMFinishUrlScan(const BMFinishUrlScanParam* in, NullValue* out) override { return Invoke(L"BMFinishUrlScan", in, out); }
  int AddDownloadItem(const AddDownloadItemParam* in, NullValue* out) override { return Invoke(L"AddDownloadItem", in, out); }
  int ReportOnceTelq20(const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) override { return InvokeTelqReport(L"ReportOnceTelq20", in1, in2, out); }
  int FindQQGrayUrl(const std::wstring* in, WUrlTickRecord* out) override { return Invoke(L"FindQQGrayUrl", in, out); }
  int QueryHistUrl(const int* in, std::vector<WUrlTickRecord>* out) override { return Invoke(L"QueryHistUrl", in, out); }
  int AddLnkInfoItem(const LnkInfoItem* in, NullValue* out) override { return Invoke(L"AddLnkInfoItem", in, out); }
  int QueryLnkInfoFromCache(const std::wstring* in, LnkInfoItem* out) override { return Invoke(L"QueryLnkInfoFromCache", in, out); }
  int SendScanOfficeFileRequest(const std::wstring* in, OfficeScanId* out) override { return Invoke(L"SendScanOfficeFileRequest", in, out); }
  int GetOfficeScanResult(const OfficeScanId* in, DWORD* out) override { return Invoke(L"GetOfficeScanResult", in, out); }
  int SendCleanOfficeFileRequest(const OfficeScanId* in, NullValue* out) override { return Invoke(L"SendCleanOfficeFileRequest", in, out); }
  int GetOfficeCleanResult(const OfficeScanId* in, DWORD* out) override { return Invoke(L"GetOfficeCleanResult", in, out); }
  int FinishedOfficeRequest(const FinishedOfficeRequestParam* in, NullValue* out) override { return Invoke(L"FinishedOfficeRequest", in, out); }
  int QueryInjectResultFromDriver(const std::wstring* in, int* out) override { return InvokeWStringToInt(L"QueryInjectResultFromDriver", in, out); }
  int SetIEStartFlags(const DWORD* in, NullValue* out) override { return InvokeDWordToNull(L"SetIEStartFlags", in, out); }
  int ClearIEStartMode(const DWORD* in, NullValue* out) override { return InvokeDWordToNull(L"ClearIEStartMode", in, out); }
  int ReportIECrashException(const TableReportParam* in, NullValue* out) override { return InvokeTableReport(L"ReportIECrashException", in, out); }
  int NotifyCommonInfo(const CommonInfo* in, CommonInfo* out) override { return Invoke(L"NotifyCommonInfo", in, out); }
  int CheckNeedReinforce(const std::string* in, int* out) override { return Invoke(L"CheckNeedReinforce", in, out); }
  int xCopyAndMoveFileForWyvtray(const CopyAndMoveFileParam* in, NullValue* out) override { return Invoke(L"xCopyAndMoveFileForWyvtray", in, out); }
  int GetSpecialLocation(const NullValue* in, std::wstring* out) override { return InvokeNullToWString(L"GetSpecialLocation", in, out); }
  int GetCurrentLocaltionInfo(const NullValue* in, std::wstring* out) override { return InvokeNullToWString(L"GetCurrentLocaltionInfo", in, out); }
  int ReportDataEx(const ReportDataExParam* in, NullValue* out) override { return Invoke(L"ReportDataEx", in, out); }
  int QueryUrlTypeCache(const std::wstring* in, int* out) override { return InvokeWStringToInt(L"QueryUrlTypeCache", in, out); }
  int QueryIeIconFlag(const NullValue* in, int* out) override { return InvokeNullToInt(L"QueryIeIconFlag", in, out); }
  int SetIEStartFlagsForTimeOut(const DWORD* in, NullValue* out) override { return InvokeDWordToNull(L"SetIEStartFlagsForTimeOut", in, out); }
  int IsSimulation(const NullValue* in, int* out) override { return InvokeNullToInt(L"IsSimulation", in, out); }
  int GetProcRvaWrapper(const GetProcRvaWrapperParam* in, DWORD* out) override { return Invoke(L"GetProcRvaWrapper", in, out); }
  int GetProcInstWrapper(const GetProcInstWrapperParam* in, GetProcInstWrapperResult* out) override { return Invoke(L"GetProcInstWrapper", in, out); }
  int IsAnti2345SwitchOn(const NullValue* in, int* out) override { return InvokeNullToInt(L"IsAnti2345SwitchOn", in, out); }
  int WriteBrowserLnkClickFlagToReg(const WriteBrowserLnkClickFlagToRegParam* in, NullValue* out) override { return Invoke(L"WriteBrowserLnkClickFlagToReg", in, out); }
  int SetLumioBrowserAsDef(const std::wstring* in, int* out) override { return InvokeWStringToInt(L"SetLumioBrowserAsDef", in, out); }
  int SetLumioBrowserAsDefEx(const SetLumioBrowserAsDefExParam* in, int* out) override { return Invoke(L"SetLumioBrowserAsDefEx", in, out); }
  int SetFunnelData(const SetFunnelDataParam* in, int* out) override { return Invoke(L"SetFunnelData", in, out); }
  int ReportSGFailure(const ReportSGFailureParam* in, NullValue* out) override { return Invoke(L"ReportSGFailure", in, out); }
  int IsSogouReported(const NullValue* in, int* out) override { return InvokeNullToInt(L"IsSogouReported", in, out); }
  int IsNeedDoEdgeNewTab(const int* in, IsNeedDoEdgeNewTabResult* out) override { return Invoke(L"IsNeedDoEdgeNewTab", in, out); }
  int ReportEdgeNewTab(const ReportEdgeNewTabParam* in, int* out) override { return Invoke(L"ReportEdgeNewTab", in, out); }
  int SrvSetLockSPEnable(const SrvSetLockSPEnableParam* in, int* out) override { return Invoke(L"SrvSetLockSPEnable", in, out); }
  int ReportEdgeErrCode(const ReportEdgeErrCodeParam* in, int* out) override { return Invoke(L"ReportEdgeErrCode", in, out); }
  int IEBrowserUrlCollect(const IEBrowserUrlCollectParam* in, int* out) override { return Invoke(L"IEBrowserUrlCollect", in, out); }
  int EdgeMemHlp(const std::wstring* in, int* out) override { return InvokeWStringToInt(L"EdgeMemHlp", in, out); }
  int BrowserTitleChangeEx(const BrowserTitleChangeExParam* in, int* out) override { return Invoke(L"BrowserTitleChangeEx", in, out); }
  int IconOpenNotify(const std::wstring* in, int* out) override { return InvokeWStringToInt(L"IconOpenNotify", in, out); }
  int GetIconUrl(const int* in, std::wstring* out) override { return Invoke(L"GetIconUrl", in, out); }
  int ReportEdgeUrl(const ReportEdgeUrlParam* in, int* out) override { return Invoke(L"ReportEdgeUrl", in, out); }
  int ReportEdgeSkip(const ReportEdgeSkipParam* in, int* out) override { return Invoke(L"ReportEdgeSkip", in, out); }
  int ReportPowerShell(const PowerShellReportParam* in, NullValue* out) override { return InvokePowerShellReport(L"ReportPowerShell", in, out); }
  int ReportPowerShellEx(const PowerShellReportParam* in, NullValue* out) override { return InvokePowerShellReport(L"ReportPowerShellEx", in, out); }
  int PbscPopBubble(const PbscPopBubbleParam* in, PbscPopBubbleResult* out) override { return Invoke(L"PbscPopBubble", in, out); }
  int ReportTelqNoZfmtAsync(const ReportTelqNoZfmtAsyncParam* in, NullValue* out) override { return Invoke(L"ReportTelqNoZfmtAsync", in, out); }
  int AsyncForceUploadFile(const AsyncForceUploadFileParam* in, NullValue* out) override { return Invoke(L"AsyncForceUploadFile", in, out); }
  int BrowserStartCmdCollect(const BrowserStartCmdCollectParam* in, int* out) override { return Invoke(L"BrowserStartCmdCollect", in, out); }
  int GetBrowserStartCmdInfo(const DWORD* in, std::wstring* out) override { return Invoke(L"GetBrowserStartCmdInfo", in, out); }
  int AsyncLogThreat(const AsyncLogThreatParam* in, NullValue* out) override { return Invoke(L"AsyncLogThreat", in, out); }
  int SandboxControlIpc(const SandboxControlParam* in, SandboxControlResult* out) override { return InvokeSandboxControl(L"SandboxControlIpc", in, out); }
  int SandboxControlIpc2(const SandboxControlParam* in, SandboxControlResult* out) override { return InvokeSandboxControl(L"SandboxControlIpc2", in, out); }
  int LinkDeleteNotify(const std::wstring* in, int* out) override { return InvokeWStringToInt(L"LinkDeleteNotify", in, out); }

 private:
  int InvokeTableReport(const wchar_t* method, const TableReportParam* in, NullValue* out) { return Invoke(method, in, out); }
  int InvokeNullToWString(const wchar_t* method, const NullValue* in, std::wstring* out) { return Invoke(method, in, out); }
  int InvokeWStringToInt(const wchar_t* method, const std::wstring* in, int* out) { return Invoke(method, in, out); }
  int InvokeDWordToNull(const wchar_t* method, const DWORD* in, NullValue* out) { return Invoke(method, in, out); }
  int InvokeQvodMode(const wchar_t* method, const QvodModeParam* in, int* out) { return Invoke(method, in, out); }
  int InvokeTelqReport(const wchar_t* method, const std::wstring* in1, const ReportInfoMap* in2, NullValue* out) { return Invoke(method, in1, in2, out); }
  int InvokePowerShellReport(const wchar_t* method, const PowerShellReportParam* in, NullValue* out) { return Invoke(method, in, out); }
  int InvokeSandboxControl(const wchar_t* method, const SandboxControlParam* in, SandboxControlResult* out) { return Invoke(method, in, out); }
  // clang-format on

  // The service takes the thread alone here, although callers pass the record of entering.
  int InvokeWithoutUrl(const wchar_t* method, const QvodModeParam* in, int* out) {
    const QvodThreadParam thread = {in->dwThreadId, in->nCurruntProcess};
    return Invoke(method, &thread, out);
  }
};

extern template class WyvPipeClientT<IOrmCommunicateSP>;

}  // namespace plorvex
