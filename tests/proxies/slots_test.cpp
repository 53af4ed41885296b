// Every slot of both interfaces, against the texts that the services expect.
#include <array>
#include <bit>

#include "framework/locator/service_names.h"
#include "proxies/orm/orm_proxy.h"
#include "proxies/popbox/popbox_proxy.h"
#include "tests/support/private_registry.h"
#include "tests/support/stand_in_service.h"
#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

template <class I>
struct Slots {
  Slots(const wchar_t* serviceName, std::string path) : proxy(serviceName), path(std::move(path)) {
    service.Register(serviceName);
    service.AnswerWith(Failure(7));
  }

  // A row gives the result type, the slot, the wire name, the method, its input, and that input's JSON.
  template <class Out, class In>
  void Slot(int slot, const char* name, int (I::*method)(const In*, Out*), const std::type_identity_t<In>& in,
            const std::string& json) {
    Out out{};
    Check(slot, name, method, (proxy.*method)(&in, &out), R"("param_1":)" + json + R"(,"param_count":"1")");
  }

  template <class Out, class In1, class In2>
  void Slot(int slot, const char* name, int (I::*method)(const In1*, const In2*, Out*),
            const std::type_identity_t<In1>& in1, const std::type_identity_t<In2>& in2, const std::string& json1,
            const std::string& json2) {
    Out out{};
    Check(slot, name, method, (proxy.*method)(&in1, &in2, &out),
          R"("param_1":)" + json1 + R"(,"param_2":)" + json2 + R"(,"param_count":"2")");
  }

  void Check(int slot, const std::string& name, auto method, int status, const std::string& parameters) {
    INFO(name);
    // A pointer to a virtual method holds its offset in the table, plus one.
    const int offset = std::bit_cast<std::array<int, 2>>(method)[0] - 1;
    CHECK(offset == slot * 4);
    CHECK(slot == slotsSeen++);
    CHECK(status == 7);
    CHECK(service.TakeRequests() == Texts{path + name + R"(?json={"root":{"request":{)" + parameters + "}}}"});
  }

  PrivateRegistry registry;
  StandInService service;
  WyvPipeClientT<I> proxy;
  std::string path;
  int slotsSeen = 0;
};

using Orm = IOrmCommunicateSP;
struct OrmSlots : Slots<Orm> {
  OrmSlots() : Slots(OrmCommunicateSPName(), "/OrmCommunicateSP/") {}
};

using PopBox = IWyvPopBox;
struct PopBoxSlots : Slots<PopBox> {
  PopBoxSlots() : Slots(WyvPopBoxServiceName(), "/WyvPopBoxService/") {}
};

TEST_CASE_FIXTURE(OrmSlots, "every slot of the web-protection service sends its request") {
  // clang-format off
  Slot<NullValue>(0, "ReportToTelq", &Orm::ReportToTelq, {.tableName = L"a", .values = L"b", .immediately = -3}, R"({"immediately":"-3","tableName":"a","values":"b"})");
  Slot<TrayStatusResult>(1, "GetTrayStatus", &Orm::GetTrayStatus, {7}, R"({"NullValue":"7"})");
  Slot<std::wstring>(2, "GetProfileValueStr", &Orm::GetProfileValueStr, {.key = L"a", .defaultValue = L"b"}, R"({"default":"b","key":"a"})");
  Slot<SettingsMap>(3, "OrmSplIPC", &Orm::OrmSplIPC, 4000000001, {{"k", "b"}}, R"("4000000001")", R"({"k":"b"})");
  Slot<NullValue>(4, "SetWhiteUrlList", &Orm::SetWhiteUrlList, {L"x", L"y"}, R"(["x","y"])");
  Slot<NullValue>(5, "AddTelqData", &Orm::AddTelqData, L"a", L"b", R"("a")", R"("b")");
  Slot<NullValue>(6, "ReportInfectVirus", &Orm::ReportInfectVirus, {.strProcName = L"a", .strVirusName = L"b", .bInFect = -3}, R"({"bInFect":"-3","strProcName":"a","strVirusName":"b"})");
  Slot<std::wstring>(7, "GetGUIDEx", &Orm::GetGUIDEx, {7}, R"({"NullValue":"7"})");
  Slot<DWORD>(8, "GetScanResult", &Orm::GetScanResult, "a", R"("a")");
  Slot<NullValue>(9, "SetLastDownFilePath", &Orm::SetLastDownFilePath, L"a", R"("a")");
  Slot<std::wstring>(10, "GetLastDownFilePath", &Orm::GetLastDownFilePath, {7}, R"({"NullValue":"7"})");
  Slot<int>(11, "EnterQvodMode", &Orm::EnterQvodMode, {.strUrl = L"a", .dwThreadId = 4000000002, .nCurruntProcess = 4000000003}, R"({"dwThreadId":"4000000002","nCurruntProcess":"4000000003","strUrl":"a"})");
  Slot<int>(12, "LeaveQvodMode", &Orm::LeaveQvodMode, {7}, R"({"NullValue":"7"})");
  Slot<int>(13, "CheckIfLeftQvodMode", &Orm::CheckIfLeftQvodMode, {.dwThreadId = 4000000001, .nCurruntProcess = 4000000002}, R"({"dwThreadId":"4000000001","nCurruntProcess":"4000000002"})");
  Slot<CheckIfEnterQvodModeResult>(14, "CheckIfEnterQvodMode", &Orm::CheckIfEnterQvodMode, {.dwThreadId = 4000000001, .nCurruntProcess = 4000000002}, R"({"dwThreadId":"4000000001","nCurruntProcess":"4000000002"})");
  Slot<std::vector<UrlTickRecord>>(15, "NetBuyQueryUnUrl", &Orm::NetBuyQueryUnUrl, {7}, R"({"NullValue":"7"})");
  Slot<int>(16, "CheckIfQovdInsedInSb", &Orm::CheckIfQovdInsedInSb, {7}, R"({"NullValue":"7"})");
  Slot<int>(17, "CheckCurrentInSandbox", &Orm::CheckCurrentInSandbox, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(18, "SetCurrentInSandbox", &Orm::SetCurrentInSandbox, -1, R"("-1")");
  Slot<int>(19, "LeaveQvodModeForSelf", &Orm::LeaveQvodModeForSelf, {.strUrl = L"never sent", .dwThreadId = 4000000001, .nCurruntProcess = 4000000002}, R"({"dwThreadId":"4000000001","nCurruntProcess":"4000000002"})");
  Slot<int>(20, "EnterQvodModeIfNeed", &Orm::EnterQvodModeIfNeed, {.strUrl = L"a", .dwThreadId = 4000000002, .nCurruntProcess = 4000000003}, R"({"dwThreadId":"4000000002","nCurruntProcess":"4000000003","strUrl":"a"})");
  Slot<NullValue>(21, "WriteHighValueCustomer", &Orm::WriteHighValueCustomer, {.type = L"a", .value = L"b"}, R"({"type":"a","value":"b"})");
  Slot<NullValue>(22, "SetPopoAlreadyLeft", &Orm::SetPopoAlreadyLeft, {7}, R"({"NullValue":"7"})");
  Slot<int>(23, "TerminateQvodProcess", &Orm::TerminateQvodProcess, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(24, "ReportTelq20", &Orm::ReportTelq20, L"a", {{L"k", L"b"}}, R"("a")", R"({"k":"b"})");
  Slot<NullValue>(25, "ReportTelqNoZfmt", &Orm::ReportTelqNoZfmt, L"a", {{L"k", L"b"}}, R"("a")", R"({"k":"b"})");
  Slot<NullValue>(26, "ReportTelqNoZfmtDirect", &Orm::ReportTelqNoZfmtDirect, L"a", {{L"k", L"b"}}, R"("a")", R"({"k":"b"})");
  Slot<MultiScanResult>(27, "ScanMultiFileRealtime", &Orm::ScanMultiFileRealtime, {.strCmdline = L"a", .fileList = {L"x", L"y"}, .dwOvertimems = 4000000003}, R"({"dwOvertimems":"4000000003","fileList":["x","y"],"strCmdline":"a"})");
  Slot<MultiScanResult>(28, "GetMultiScanResult", &Orm::GetMultiScanResult, -5000000001, R"("-5000000001")");
  Slot<NullValue>(29, "ShowMultiScanPopo", &Orm::ShowMultiScanPopo, -5000000001, R"("-5000000001")");
  Slot<DWORD>(30, "BMScanUrl", &Orm::BMScanUrl, {.strUrl = L"a"}, R"({"strUrl":"a"})");
  Slot<UrlScanResult>(31, "BMGetUrlScanResult", &Orm::BMGetUrlScanResult, 4000000001, R"("4000000001")");
  Slot<NullValue>(32, "BMFinishUrlScan", &Orm::BMFinishUrlScan, {.scanId = 4000000001, .nUserSelect = 4000000002}, R"({"nUserSelect":"4000000002","scanId":"4000000001"})");
  Slot<NullValue>(33, "AddDownloadItem", &Orm::AddDownloadItem, {.strFile = L"a", .strDwonloader = L"b", .strUrl = "c", .strRefUrl = "d", .nDownProcClass = 4000000005, .nProcessID = 4000000006, .sessionId = 4000000007, .scanPopoUID = 4000000008}, R"({"nDownProcClass":"4000000005","nProcessID":"4000000006","scanPopoUID":"4000000008","sessionId":"4000000007","strDwonloader":"b","strFile":"a","strRefUrl":"d","strUrl":"c"})");
  Slot<NullValue>(34, "ReportOnceTelq20", &Orm::ReportOnceTelq20, L"a", {{L"k", L"b"}}, R"("a")", R"({"k":"b"})");
  Slot<WUrlTickRecord>(35, "FindQQGrayUrl", &Orm::FindQQGrayUrl, L"a", R"("a")");
  Slot<std::vector<WUrlTickRecord>>(36, "QueryHistUrl", &Orm::QueryHistUrl, -1, R"("-1")");
  Slot<NullValue>(37, "AddLnkInfoItem", &Orm::AddLnkInfoItem, {.lnk_operate_time = 4000000004, .lnk_path = L"a", .lnk_target_path = L"b", .lnk_target_arg = L"c"}, R"({"lnk_operate_time":"4000000004","lnk_path":"a","lnk_target_arg":"c","lnk_target_path":"b"})");
  Slot<LnkInfoItem>(38, "QueryLnkInfoFromCache", &Orm::QueryLnkInfoFromCache, L"a", R"("a")");
  Slot<OfficeScanId>(39, "SendScanOfficeFileRequest", &Orm::SendScanOfficeFileRequest, L"a", R"("a")");
  Slot<DWORD>(40, "GetOfficeScanResult", &Orm::GetOfficeScanResult, {.hash = -5000000001, .bValid = true}, R"({"bValid":"1","hash":"-5000000001"})");
  Slot<NullValue>(41, "SendCleanOfficeFileRequest", &Orm::SendCleanOfficeFileRequest, {.hash = -5000000001, .bValid = true}, R"({"bValid":"1","hash":"-5000000001"})");
  Slot<DWORD>(42, "GetOfficeCleanResult", &Orm::GetOfficeCleanResult, {.hash = -5000000001, .bValid = true}, R"({"bValid":"1","hash":"-5000000001"})");
  Slot<NullValue>(43, "FinishedOfficeRequest", &Orm::FinishedOfficeRequest, {.scanId = {.hash = -5000000001, .bValid = true}, .needShowPopo = false}, R"({"needShowPopo":"0","scanId":{"bValid":"1","hash":"-5000000001"}})");
  Slot<int>(44, "QueryInjectResultFromDriver", &Orm::QueryInjectResultFromDriver, L"a", R"("a")");
  Slot<NullValue>(45, "SetIEStartFlags", &Orm::SetIEStartFlags, 4000000001, R"("4000000001")");
  Slot<NullValue>(46, "ClearIEStartMode", &Orm::ClearIEStartMode, 4000000001, R"("4000000001")");
  Slot<NullValue>(47, "ReportIECrashException", &Orm::ReportIECrashException, {.tableName = L"a", .values = L"b", .immediately = -3}, R"({"immediately":"-3","tableName":"a","values":"b"})");
  Slot<CommonInfo>(48, "NotifyCommonInfo", &Orm::NotifyCommonInfo, {.nType = -1, .szParam = L"b"}, R"({"nType":"-1","szParam":"b"})");
  Slot<int>(49, "CheckNeedReinforce", &Orm::CheckNeedReinforce, "a", R"("a")");
  Slot<NullValue>(50, "xCopyAndMoveFileForWyvtray", &Orm::xCopyAndMoveFileForWyvtray, {.bFailIfExists = -1, .wszExistingFileName = L"b", .wszNewFileName = L"c"}, R"({"bFailIfExists":"-1","wszExistingFileName":"b","wszNewFileName":"c"})");
  Slot<std::wstring>(51, "GetSpecialLocation", &Orm::GetSpecialLocation, {7}, R"({"NullValue":"7"})");
  Slot<std::wstring>(52, "GetCurrentLocaltionInfo", &Orm::GetCurrentLocaltionInfo, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(53, "ReportDataEx", &Orm::ReportDataEx, {.strTableName = L"a", .mapInt = {{L"k", -1}}, .mapStr = {{L"k", L"c"}}, .mapBin = {{L"k", L"d"}}}, R"({"mapBin":{"k":"d"},"mapInt":{"k":"-1"},"mapStr":{"k":"c"},"strTableName":"a"})");
  Slot<int>(54, "QueryUrlTypeCache", &Orm::QueryUrlTypeCache, L"a", R"("a")");
  Slot<int>(55, "QueryIeIconFlag", &Orm::QueryIeIconFlag, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(56, "SetIEStartFlagsForTimeOut", &Orm::SetIEStartFlagsForTimeOut, 4000000001, R"("4000000001")");
  Slot<int>(57, "IsSimulation", &Orm::IsSimulation, {7}, R"({"NullValue":"7"})");
  Slot<DWORD>(58, "GetProcRvaWrapper", &Orm::GetProcRvaWrapper, {.strModuleName = L"a", .strProcName = "b"}, R"({"strModuleName":"a","strProcName":"b"})");
  Slot<GetProcInstWrapperResult>(59, "GetProcInstWrapper", &Orm::GetProcInstWrapper, {.strModuleName = L"a", .strProcName = "b", .dwQuerySize = 4000000003}, R"({"dwQuerySize":"4000000003","strModuleName":"a","strProcName":"b"})");
  Slot<int>(60, "IsAnti2345SwitchOn", &Orm::IsAnti2345SwitchOn, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(61, "WriteBrowserLnkClickFlagToReg", &Orm::WriteBrowserLnkClickFlagToReg, {.browsername = L"a", .frequence = -2, .bNeedChangeTime = -3}, R"({"bNeedChangeTime":"-3","browsername":"a","frequence":"-2"})");
  Slot<int>(62, "SetLumioBrowserAsDef", &Orm::SetLumioBrowserAsDef, L"a", R"("a")");
  Slot<int>(63, "SetLumioBrowserAsDefEx", &Orm::SetLumioBrowserAsDefEx, {.BrowserPath = L"a", .JsonData = "b"}, R"({"BrowserPath":"a","JsonData":"b"})");
  Slot<int>(64, "SetFunnelData", &Orm::SetFunnelData, {.flag = -1, .flagex = -2, .pid = L"c", .parentpid = L"d", .funnelname = L"e", .stepid = L"f", .info1 = L"g", .info2 = L"h", .info3 = L"i", .info4 = L"j", .info5 = L"k", .info6 = L"l"}, R"({"flag":"-1","flagex":"-2","funnelname":"e","info1":"g","info2":"h","info3":"i","info4":"j","info5":"k","info6":"l","parentpid":"d","pid":"c","stepid":"f"})");
  Slot<NullValue>(65, "ReportSGFailure", &Orm::ReportSGFailure, {.ReportZfmt = L"a", .UploadFiles = {{L"k", 4000000000}}, .ReportInfo = {{L"k", L"c"}}}, R"({"ReportInfo":{"k":"c"},"ReportZfmt":"a","UploadFiles":{"k":"4000000000"}})");
  Slot<int>(66, "IsSogouReported", &Orm::IsSogouReported, {7}, R"({"NullValue":"7"})");
  Slot<IsNeedDoEdgeNewTabResult>(67, "IsNeedDoEdgeNewTab", &Orm::IsNeedDoEdgeNewTab, -1, R"("-1")");
  Slot<int>(68, "ReportEdgeNewTab", &Orm::ReportEdgeNewTab, {.ver = L"a", .url = L"b"}, R"({"url":"b","ver":"a"})");
  Slot<int>(69, "SrvSetLockSPEnable", &Orm::SrvSetLockSPEnable, {.dwSence = 4000000001, .dwMask = 4000000002, .bLock = -3}, R"({"bLock":"-3","dwMask":"4000000002","dwSence":"4000000001"})");
  Slot<int>(70, "ReportEdgeErrCode", &Orm::ReportEdgeErrCode, {.filever = L"a", .errcode = -2, .Reserved = -3, .Reservedex = -4, .ver = -5}, R"({"Reserved":"-3","Reservedex":"-4","errcode":"-2","filever":"a","ver":"-5"})");
  Slot<int>(71, "IEBrowserUrlCollect", &Orm::IEBrowserUrlCollect, {.strCurrentUrl = L"a", .strReferrerUrl = L"b"}, R"({"strCurrentUrl":"a","strReferrerUrl":"b"})");
  Slot<int>(72, "EdgeMemHlp", &Orm::EdgeMemHlp, L"a", R"("a")");
  Slot<int>(73, "BrowserTitleChangeEx", &Orm::BrowserTitleChangeEx, {.strTitle = L"a", .strBrowserName = L"b"}, R"({"strBrowserName":"b","strTitle":"a"})");
  Slot<int>(74, "IconOpenNotify", &Orm::IconOpenNotify, L"a", R"("a")");
  Slot<std::wstring>(75, "GetIconUrl", &Orm::GetIconUrl, -1, R"("-1")");
  Slot<int>(76, "ReportEdgeUrl", &Orm::ReportEdgeUrl, {.strUrl = L"a", .strRul = L"b", .strVer = L"c", .iTime = -4}, R"({"iTime":"-4","strRul":"b","strUrl":"a","strVer":"c"})");
  Slot<int>(77, "ReportEdgeSkip", &Orm::ReportEdgeSkip, {.skipurl = L"a", .oldurl = L"b", .ver = -3}, R"({"oldurl":"b","skipurl":"a","ver":"-3"})");
  Slot<NullValue>(78, "ReportPowerShell", &Orm::ReportPowerShell, {.ReportZfmt = L"a", .UploadFile = L"b", .ReportInfo = {{L"k", L"c"}}}, R"({"ReportInfo":{"k":"c"},"ReportZfmt":"a","UploadFile":"b"})");
  Slot<NullValue>(79, "ReportPowerShellEx", &Orm::ReportPowerShellEx, {.ReportZfmt = L"a", .UploadFile = L"b", .ReportInfo = {{L"k", L"c"}}}, R"({"ReportInfo":{"k":"c"},"ReportZfmt":"a","UploadFile":"b"})");
  Slot<PbscPopBubbleResult>(80, "PbscPopBubble", &Orm::PbscPopBubble, {.PopType = -1, .ProcessId = 4000000002, .Process = L"c", .FunctionName = L"d", .Param = L"e", .ExtendInfo = L"f"}, R"({"ExtendInfo":"f","FunctionName":"d","Param":"e","PopType":"-1","Process":"c","ProcessId":"4000000002"})");
  Slot<NullValue>(81, "ReportTelqNoZfmtAsync", &Orm::ReportTelqNoZfmtAsync, {.ReportZfmt = L"a", .ReportInfo = {{L"k", L"b"}}}, R"({"ReportInfo":{"k":"b"},"ReportZfmt":"a"})");
  Slot<NullValue>(82, "AsyncForceUploadFile", &Orm::AsyncForceUploadFile, {.FilePath = L"a", .type = -2}, R"({"FilePath":"a","type":"-2"})");
  Slot<int>(83, "BrowserStartCmdCollect", &Orm::BrowserStartCmdCollect, {.Pid = 4000000001, .Cmdline = L"b"}, R"({"Cmdline":"b","Pid":"4000000001"})");
  Slot<std::wstring>(84, "GetBrowserStartCmdInfo", &Orm::GetBrowserStartCmdInfo, 4000000001, R"("4000000001")");
  Slot<NullValue>(85, "AsyncLogThreat", &Orm::AsyncLogThreat, {.pid = 4000000001, .type = -2, .uniqueid = -3, .filepath = L"d", .dropper = L"e", .bsondata = {'\x01', '\xFF'}, .size = -7}, R"({"bsondata":["1","-1"],"dropper":"e","filepath":"d","pid":"4000000001","size":"-7","type":"-2","uniqueid":"-3"})");
  Slot<SandboxControlResult>(86, "SandboxControlIpc", &Orm::SandboxControlIpc, {.action = -1, .uniqueid = L"b", .clientguid = L"c", .samplepath = L"d", .pid = 4000000005}, R"({"action":"-1","clientguid":"c","pid":"4000000005","samplepath":"d","uniqueid":"b"})");
  Slot<SandboxControlResult>(87, "SandboxControlIpc2", &Orm::SandboxControlIpc2, {.action = -1, .uniqueid = L"b", .clientguid = L"c", .samplepath = L"d", .pid = 4000000005}, R"({"action":"-1","clientguid":"c","pid":"4000000005","samplepath":"d","uniqueid":"b"})");
  Slot<int>(88, "LinkDeleteNotify", &Orm::LinkDeleteNotify, L"a", R"("a")");
  // clang-format on
  CHECK(slotsSeen == 89);
}

TEST_CASE_FIXTURE(PopBoxSlots, "every slot of the pop-up service sends its request") {
  // clang-format off
  Slot<NullValue>(0, "AddPop", &PopBox::AddPop, {.szTitle = L"a", .emUniqueID = -2, .szUrl = L"c", .szParam = "d", .nType = -5}, R"({"emUniqueID":"-2","nType":"-5","szParam":"d","szTitle":"a","szUrl":"c"})");
  Slot<NullValue>(1, "NetPayNotifyBrowserURL", &PopBox::NetPayNotifyBrowserURL, {.dwIBrowser2 = 4000000001, .dwProcessID = 4000000002, .hWnd = 4000000003, .bEnter = -4, .strURL = L"e", .strProcPath = L"f", .dwMode = 4000000007, .strDesc = L"h"}, R"({"bEnter":"-4","dwIBrowser2":"4000000001","dwMode":"4000000007","dwProcessID":"4000000002","hWnd":"4000000003","strDesc":"h","strProcPath":"f","strURL":"e"})");
  Slot<NetPayOptionResult>(2, "NetPayGetOption", &PopBox::NetPayGetOption, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(3, "NeyPayNotifyOpenURL", &PopBox::NeyPayNotifyOpenURL, {.strURL = L"a", .strName = L"b", .nProtectType = -3}, R"({"nProtectType":"-3","strName":"b","strURL":"a"})");
  Slot<NullValue>(4, "NetPayNotifyChangeBrowser", &PopBox::NetPayNotifyChangeBrowser, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(5, "NetPayNotifyMonCfgChange", &PopBox::NetPayNotifyMonCfgChange, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(6, "NetPayForceEnter", &PopBox::NetPayForceEnter, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(7, "NetPayForceExit", &PopBox::NetPayForceExit, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(8, "NetPayRecvBrowserHack", &PopBox::NetPayRecvBrowserHack, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(9, "NetPayNotifyNotIEOpenBankURL", &PopBox::NetPayNotifyNotIEOpenBankURL, {.strURL = L"a", .strProcessPath = L"b", .dwPid = 4000000003}, R"({"dwPid":"4000000003","strProcessPath":"b","strURL":"a"})");
  Slot<std::vector<DWORD>>(10, "NetPayGetWhitePids", &PopBox::NetPayGetWhitePids, {7}, R"({"NullValue":"7"})");
  Slot<int>(11, "NetPayGetSuperNpMode", &PopBox::NetPayGetSuperNpMode, {7}, R"({"NullValue":"7"})");
  Slot<NullValue>(12, "NetPayForceCloseSuperNetPay", &PopBox::NetPayForceCloseSuperNetPay, -1, R"("-1")");
  Slot<NullValue>(13, "NetPayNotifySuperNpInfo", &PopBox::NetPayNotifySuperNpInfo, {.nType = -1, .nTypeEx = -2, .strData1 = L"c", .strData2 = L"d"}, R"({"nType":"-1","nTypeEx":"-2","strData1":"c","strData2":"d"})");
  Slot<NullValue>(14, "NetPayNotifyTradeComplete", &PopBox::NetPayNotifyTradeComplete, {.strUrl = L"a", .strTradeMoney = L"b", .emFrom = -3}, R"({"emFrom":"-3","strTradeMoney":"b","strUrl":"a"})");
  Slot<NullValue>(15, "NetPayNotifyTradeCompleteEx", &PopBox::NetPayNotifyTradeCompleteEx, {.strUrl = L"a", .strTradeMoney = L"b", .strProcess = L"c", .strParam = L"d", .emFrom = -5}, R"({"emFrom":"-5","strParam":"d","strProcess":"c","strTradeMoney":"b","strUrl":"a"})");
  Slot<NullValue>(16, "NetPayNotifyTradeTip", &PopBox::NetPayNotifyTradeTip, {.strUrl = L"a", .strTradeMoney = L"b", .strSeller = L"c", .emFrom = -4}, R"({"emFrom":"-4","strSeller":"c","strTradeMoney":"b","strUrl":"a"})");
  Slot<NetPayInsuranceInfoResult>(17, "NetPayGetInsuranceInfo", &PopBox::NetPayGetInsuranceInfo, {7}, R"({"NullValue":"7"})");
  Slot<CommonInfo>(18, "NetPayNotifyCommonInfo", &PopBox::NetPayNotifyCommonInfo, {.nType = -1, .szParam = L"b"}, R"({"nType":"-1","szParam":"b"})");
  // clang-format on
  CHECK(slotsSeen == 19);
}

}  // namespace
}  // namespace plorvex::fixtures
