#pragma once

#include "engine/product/restriction_base.h"

namespace plorvex {

// The restriction of PRODUCT_VAZO. It has no state, so any number of threads may use it at once.
class CRestrictionVazo final : public CRestrictionBase {
 public:
  int GetInstallDir(wchar_t* buffer, int cch) override;
  int GetChannel(ChannelRecord* channel) override;
  int GetLockState(DWORD mask, DWORD* bits) override;
  int GetThirdPartyLockPresent(int* present) override;
  int SetLockState(DWORD mask, BOOL on) override;
  int SetLockSPEnable(DWORD scene, DWORD mask, BOOL bLock) override;
  int GetUnlockTimeOfKind(DWORD kind, CStringW* time) override;
  int GetUnlockTime(DWORD kind, CStringW* time) override;
  int GetUnlockCount(DWORD kind, int* count) override;
  int HasSupportedProduct(int* has) override;
  int GetLockStates(int* mixed, LockStateEntry* entries, int* count) override;
  BOOL IsSpreadNotificationOff() override;
  BOOL IsDeConfigUt() override;
  BOOL IsSpecialWebUser(BOOL useConfig, int days) override;
  BOOL IsLocalMarkWithinDays(DWORD days) override;
  BOOL InstalledWithinDays(DWORD days) override;
  void ReportLockModule(int result, int scene, const int tagAndError[2], const ChannelRecord* channel) override;
};

}  // namespace plorvex
