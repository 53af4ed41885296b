#pragma once

#include <windows.h>

#include <vector>

#include "framework/envelope/null_value.h"
#include "proxies/popbox/payment_records.h"
#include "proxies/popbox/popup_records.h"
#include "proxies/shared/common_info.h"

namespace plorvex {

// The pop-up and payment-protection service, in slot order. Each method returns 0 or the first failure of its call.
// The names of methods and fields are those on the wire, misspellings included.
struct IWyvPopBox {
  // clang-format off
  /*  0 */ virtual int AddPop(const AddPopParam* in, NullValue* out) = 0;
  /*  1 */ virtual int NetPayNotifyBrowserURL(const NetPayBrowserURLParam* in, NullValue* out) = 0;
  /*  2 */ virtual int NetPayGetOption(const NullValue* in, NetPayOptionResult* out) = 0;
  /*  3 */ virtual int NeyPayNotifyOpenURL(const NetPayOpenURLParam* in, NullValue* out) = 0;
  /*  4 */ virtual int NetPayNotifyChangeBrowser(const NullValue* in, NullValue* out) = 0;
  /*  5 */ virtual int NetPayNotifyMonCfgChange(const NullValue* in, NullValue* out) = 0;
  /*  6 */ virtual int NetPayForceEnter(const NullValue* in, NullValue* out) = 0;
  /*  7 */ virtual int NetPayForceExit(const NullValue* in, NullValue* out) = 0;
  /*  8 */ virtual int NetPayRecvBrowserHack(const NullValue* in, NullValue* out) = 0;
  /*  9 */ virtual int NetPayNotifyNotIEOpenBankURL(const NetPayBankURLParam* in, NullValue* out) = 0;
  /* 10 */ virtual int NetPayGetWhitePids(const NullValue* in, std::vector<DWORD>* out) = 0;
  /* 11 */ virtual int NetPayGetSuperNpMode(const NullValue* in, int* out) = 0;
  /* 12 */ virtual int NetPayForceCloseSuperNetPay(const int* in, NullValue* out) = 0;
  /* 13 */ virtual int NetPayNotifySuperNpInfo(const NetPaySuperNpInfoParam* in, NullValue* out) = 0;
  /* 14 */ virtual int NetPayNotifyTradeComplete(const NetPayTradeCompleteParam* in, NullValue* out) = 0;
  /* 15 */ virtual int NetPayNotifyTradeCompleteEx(const NetPayTradeCompleteExParam* in, NullValue* out) = 0;
  /* 16 */ virtual int NetPayNotifyTradeTip(const NetPayTradeTipParam* in, NullValue* out) = 0;
  /* 17 */ virtual int NetPayGetInsuranceInfo(const NullValue* in, NetPayInsuranceInfoResult* out) = 0;
  /* 18 */ virtual int NetPayNotifyCommonInfo(const CommonInfo* in, CommonInfo* out) = 0;
  // clang-format on

 protected:
  ~IWyvPopBox() = default;
};

}  // namespace plorvex
