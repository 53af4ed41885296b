#pragma once

#include <windows.h>

#include "platform/wide_string.h"
#include "plorvex/records.h"

namespace plorvex {

// The channel through which the suite was installed.
struct ChannelRecord {
  int kind;
  int count;  // of the ids in use
  int ids[16];
};

// All that the engine asks of the machine and of the services for one product. Nothing is cached. Results of type int
// are RcmdResults, and only a lack of memory throws.
class CRestrictionBase {
 public:
  virtual ~CRestrictionBase() = default;

  // A folder that does not fit is cut, and gives RCMD_E_INVALID_ARG.
  virtual int GetInstallDir(wchar_t* buffer, int cch) = 0;
  // A failure leaves *channel as it was.
  virtual int GetChannel(ChannelRecord* channel) = 0;

  // Which kinds of the mask are locked; for LOCK_KINDS_THIRD_PARTY, 1 if any is. What cannot be read is not locked.
  virtual int GetLockState(DWORD mask, DWORD* bits) = 0;
  virtual int GetThirdPartyLockPresent(int* present) = 0;
  // Records the state of every kind of the mask, going on after a failure.
  virtual int SetLockState(DWORD mask, BOOL on) = 0;
  // Asks the web-protection service to lock or unlock.
  virtual int SetLockSPEnable(DWORD scene, DWORD mask, BOOL bLock) = 0;

  virtual int GetUnlockTimeOfKind(DWORD kind, CStringW* time) = 0;
  // For these two, any kind but LOCK_KIND_OWN means the third parties together. A count that cannot be read is 0.
  virtual int GetUnlockTime(DWORD kind, CStringW* time) = 0;
  virtual int GetUnlockCount(DWORD kind, int* count) = 0;

  // Whether a third-party product whose start page can be locked is installed.
  virtual int HasSupportedProduct(int* has) = 0;
  // As IRcmdRestrictionManager::GetLockStates.
  virtual int GetLockStates(int* mixed, LockStateEntry* entries, int* count) = 0;

  virtual BOOL IsSpreadNotificationOff() = 0;
  virtual BOOL IsDeConfigUt() = 0;
  virtual BOOL IsSpecialWebUser(BOOL useConfig, int days) = 0;
  virtual BOOL IsLocalMarkWithinDays(DWORD days) = 0;
  // An installation whose date cannot be read counts as new.
  virtual BOOL InstalledWithinDays(DWORD days) = 0;

  virtual void ReportLockModule(int result, int scene, const int tagAndError[2], const ChannelRecord* channel) = 0;
};

}  // namespace plorvex
