#pragma once

#include "proxies/popbox/popbox_interface.h"
#include "proxies/shared/proxy.h"
#include "proxies/shared/service_caller.h"

namespace plorvex {

template <>
class WyvIPCClientT<IWyvPopBox, WyvPipeClientCommunication> : public IWyvPopBox, private ServiceCaller {
 public:
  WyvIPCClientT(const wchar_t* serviceName, DWORD timeoutMs) : ServiceCaller(serviceName, timeoutMs) {}

  // clang-format off
  int AddPop(const AddPopParam* in, NullValue* out) override { return Invoke(L"AddPop", in, out); }
  int NetPayNotifyBrowserURL(const NetPayBrowserURLParam* in, NullValue* out) override { return Invoke(L"NetPayNotifyBrowserURL", in, out); }
  int NetPayGetOption(const NullValue* in, NetPayOptionResult* out) override { return Invoke(L"NetPayGetOption", in, out); }
  int NeyPayNotifyOpenURL(const NetPayOpenURLParam* in, NullValue* out) override { return Invoke(L"NeyPayNotifyOpenURL", in, out); }
  int NetPayNotifyChangeBrowser(const NullValue* in, NullValue* out) override { return InvokeNullToNull(L"NetPayNotifyChangeBrowser", in, out); }
  int NetPayNotifyMonCfgChange(const NullValue* in, NullValue* out) override { return InvokeNullToNull(L"NetPayNotifyMonCfgChange", in, out); }
  int NetPayForceEnter(const NullValue* in, NullValue* out) override { return InvokeNullToNull(L"NetPayForceEnter", in, out); }
  int NetPayForceExit(const NullValue* in, NullValue* out) override { return InvokeNullToNull(L"NetPayForceExit", in, out); }
  int NetPayRecvBrowserHack(const NullValue* in, NullValue* out) override { return InvokeNullToNull(L"NetPayRecvBrowserHack", in, out); }
  int NetPayNotifyNotIEOpenBankURL(const NetPayBankURLParam* in, NullValue* out) override { return Invoke(L"NetPayNotifyNotIEOpenBankURL", in, out); }
  int NetPayGetWhitePids(const NullValue* in, std::vector<DWORD>* out) override { return Invoke(L"NetPayGetWhitePids", in, out); }
  int NetPayGetSuperNpMode(const NullValue* in, int* out) override { return InvokeNullToInt(L"NetPayGetSuperNpMode", in, out); }
  int NetPayForceCloseSuperNetPay(const int* in, NullValue* out) override { return InvokeIntToNull(L"NetPayForceCloseSuperNetPay", in, out); }
  int NetPayNotifySuperNpInfo(const NetPaySuperNpInfoParam* in, NullValue* out) override { return Invoke(L"NetPayNotifySuperNpInfo", in, out); }
  int NetPayNotifyTradeComplete(const NetPayTradeCompleteParam* in, NullValue* out) override { return Invoke(L"NetPayNotifyTradeComplete", in, out); }
  int NetPayNotifyTradeCompleteEx(const NetPayTradeCompleteExParam* in, NullValue* out) override { return Invoke(L"NetPayNotifyTradeCompleteEx", in, out); }
  int NetPayNotifyTradeTip(const NetPayTradeTipParam* in, NullValue* out) override { return Invoke(L"NetPayNotifyTradeTip", in, out); }
  int NetPayGetInsuranceInfo(const NullValue* in, NetPayInsuranceInfoResult* out) override { return Invoke(L"NetPayGetInsuranceInfo", in, out); }
  int NetPayNotifyCommonInfo(const CommonInfo* in, CommonInfo* out) override { return Invoke(L"NetPayNotifyCommonInfo", in, out); }
  // clang-format on
};

extern template class WyvPipeClientT<IWyvPopBox>;

}  // namespace plorvex
