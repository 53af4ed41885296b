#pragma once

#include <map>
#include <memory>

#include "engine/product/restriction_base.h"
#include "platform/critical_section.h"

namespace plorvex {

// Forwards every operation to the restriction of one product, which the caller must first have seen to exist.
class CProductRestrictionProxy final : public CRestrictionBase {
 public:
  int ProductId() const { return productId_; }
  void SetProductId(int productId) { productId_ = productId; }

  // Made on first request. Null, and for good, if the product has none or memory was short. The proxy's lock is held
  // here alone, never over a forwarded call.
  CRestrictionBase* GetRestriction();

  int GetInstallDir(wchar_t* buffer, int cch) override { return GetRestriction()->GetInstallDir(buffer, cch); }
  int GetChannel(ChannelRecord* channel) override { return GetRestriction()->GetChannel(channel); }
  int GetLockState(DWORD mask, DWORD* bits) override { return GetRestriction()->GetLockState(mask, bits); }
  int GetThirdPartyLockPresent(int* present) override { return GetRestriction()->GetThirdPartyLockPresent(present); }
  int SetLockState(DWORD mask, BOOL on) override { return GetRestriction()->SetLockState(mask, on); }
  int SetLockSPEnable(DWORD scene, DWORD mask, BOOL bLock) override {
    return GetRestriction()->SetLockSPEnable(scene, mask, bLock);
  }
  int GetUnlockTimeOfKind(DWORD kind, CStringW* time) override {
    return GetRestriction()->GetUnlockTimeOfKind(kind, time);
  }
  int GetUnlockTime(DWORD kind, CStringW* time) override { return GetRestriction()->GetUnlockTime(kind, time); }
  int GetUnlockCount(DWORD kind, int* count) override { return GetRestriction()->GetUnlockCount(kind, count); }
  int HasSupportedProduct(int* has) override { return GetRestriction()->HasSupportedProduct(has); }
  int GetLockStates(int* mixed, LockStateEntry* entries, int* count) override {
    return GetRestriction()->GetLockStates(mixed, entries, count);
  }
  BOOL IsSpreadNotificationOff() override { return GetRestriction()->IsSpreadNotificationOff(); }
  BOOL IsDeConfigUt() override { return GetRestriction()->IsDeConfigUt(); }
  BOOL IsSpecialWebUser(BOOL useConfig, int days) override {
    return GetRestriction()->IsSpecialWebUser(useConfig, days);
  }
  BOOL IsLocalMarkWithinDays(DWORD days) override { return GetRestriction()->IsLocalMarkWithinDays(days); }
  BOOL InstalledWithinDays(DWORD days) override { return GetRestriction()->InstalledWithinDays(days); }
  void ReportLockModule(int result, int scene, const int tagAndError[2], const ChannelRecord* channel) override {
    GetRestriction()->ReportLockModule(result, scene, tagAndError, channel);
  }

 private:
  std::map<int, std::unique_ptr<CRestrictionBase>> restrictions_;
  CCritSec lock_{kContendedSpinCount};
  int productId_ = -1;
};

}  // namespace plorvex
