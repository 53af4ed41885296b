#include "engine/product/service_calls.h"

#include "framework/locator/service_names.h"
#include "proxies/orm/orm_proxy.h"
#include "proxies/popbox/popbox_proxy.h"

namespace plorvex {
namespace {

constexpr DWORD kServiceTimeoutMs = 10'000;
constexpr int kCommonInfoInstallDir = 68;

auto WebProtectionService() { return WyvPipeClientT<IOrmCommunicateSP>(OrmCommunicateSPName(), kServiceTimeoutMs); }

auto PopUpService() { return WyvPipeClientT<IWyvPopBox>(WyvPopBoxServiceName(), kServiceTimeoutMs); }

}  // namespace

int SendKeyValueRequest(OrmSplIPCRequest* request) {
  return WebProtectionService().OrmSplIPC(&request->dwCmd, &request->mapParam, &request->mapParam);
}

bool SendLockRequest(DWORD scene, DWORD mask, BOOL bLock) {
  const SrvSetLockSPEnableParam request = {scene, mask, bLock};
  int carriedOut = 0;
  return WebProtectionService().SrvSetLockSPEnable(&request, &carriedOut) == 0 && carriedOut != 0;
}

void SendReport(const std::wstring& format, const ReportInfoMap& fields) {
  NullValue none;
  WebProtectionService().ReportTelqNoZfmt(&format, &fields, &none);
}

bool GetCurrentLocaltionInfo(std::wstring* text) {
  const NullValue none;
  return WebProtectionService().GetCurrentLocaltionInfo(&none, text) == 0;
}

bool QueryInstallDirFromService(std::wstring* folder) {
  const CommonInfo question = {kCommonInfoInstallDir, L""};
  CommonInfo answer;
  if (PopUpService().NetPayNotifyCommonInfo(&question, &answer) != 0 || answer.szParam.empty()) return false;
  *folder = std::move(answer.szParam);
  return true;
}

}  // namespace plorvex
