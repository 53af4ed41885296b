#include "engine/product/restriction_vazo.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/product/condition_probes.h"
#include "engine/product/held_settings.h"
#include "engine/product/installation.h"
#include "engine/product/product_detector.h"
#include "engine/product/recommend_records.h"
#include "engine/product/registry_names.h"
#include "engine/product/service_calls.h"
#include "platform/pointer_probe.h"
#include "plorvex/lock_kinds.h"
#include "plorvex/results.h"

namespace plorvex {
namespace {

struct ProductLock {
  DWORD lockKind;
  int productId;  // as in the product-information file
};

// In the order in which clients see the listing.
constexpr ProductLock ProductLockTable[] = {
    {0x2, 7},     {0x4, 1},      {0x10, 2},     {0x20, 8},     {0x80, 11},    {0x100, 10},    {0x200, 4},
    {0x400, 21},  {0x800, 22},   {0x1, 6},      {0x8, 9},      {0x40, 20},    {0x2000, 24},   {0x4000, 25},
    {0x8000, 26}, {0x10000, 27}, {0x20000, 28}, {0x40000, 29}, {0x80000, 30}, {0x200000, 31},
};

std::vector<DWORD> DetectInstalledLockKinds() {
  ProductDetector detector;
  detector.Load();
  const DWORD installed = detector.Detect();

  std::vector<DWORD> kinds;
  for (const ProductLock& row : ProductLockTable) {
    if (installed & ProductBit(row.productId)) kinds.push_back(row.lockKind);
  }
  return kinds;
}

// The lock kinds of the mask that pass the test, which is made on each in ascending order.
DWORD KindsWhere(DWORD mask, const auto& test) {
  DWORD passed = 0;
  for (DWORD kind = LOCK_KIND_FIRST; kind <= LOCK_KIND_LAST; kind <<= 1) {
    if ((mask & kind) && test(kind)) passed |= kind;
  }
  return passed;
}

bool IsAnyThirdPartyLocked(DWORD bits) {
  int locked = 0;
  return IsThirdPartyStartPageLocked(&locked, bits) && locked;
}

bool IsKindLocked(DWORD kind) {
  if (kind != LOCK_KIND_OWN) return IsAnyThirdPartyLocked(kind);
  int locked = 0;
  return GetServiceSettingInt(kOwnLockSetting, &locked) == 0 && locked;
}

bool StoreKindLocked(DWORD kind, BOOL on) {
  return kind == LOCK_KIND_OWN ? SetServiceSettingInt(kOwnLockSetting, on) == 0 : SetThirdPartyStartPageLock(kind, on);
}

int UnlockTimeResult(bool read, const CStringW* time) {
  return read && !time->empty() ? RCMD_OK : RCMD_E_NO_UNLOCK_RECORD;
}

}  // namespace

int CRestrictionVazo::GetInstallDir(wchar_t* buffer, int cch) {
  if (!buffer || cch == 0) return RCMD_E_INVALID_ARG;
  std::wstring folder;
  if (!FindInstallDir(&folder)) return RCMD_E_NO_INSTALL_DIR;
  if (cch < 0) return RCMD_E_INVALID_ARG;

  const size_t copied = folder.copy(buffer, cch - 1);
  buffer[copied] = L'\0';
  return copied == folder.size() ? RCMD_OK : RCMD_E_INVALID_ARG;
}

int CRestrictionVazo::GetChannel(ChannelRecord* channel) {
  if (!IsWritable(channel)) return RCMD_E_INVALID_ARG;
  const auto ids = ReadSetupChannelIds();
  if (!ids) return RCMD_E_NO_CHANNEL;
  channel->kind = 1;
  channel->count = ids->size();
  std::ranges::copy(*ids, channel->ids);
  return RCMD_OK;
}

int CRestrictionVazo::GetLockState(DWORD mask, DWORD* bits) {
  if (!bits || mask == 0) return RCMD_E_INVALID_ARG;
  *bits = mask == LOCK_KINDS_THIRD_PARTY ? IsAnyThirdPartyLocked(MAXDWORD) : KindsWhere(mask, IsKindLocked);
  return RCMD_OK;
}

// The answer has always been 0, which makes LIMIT_NO_THIRD_PARTY_LOCK_PRESENT always hold. Stored rule files may rely
// on that, so neither the detector nor the service is asked.
int CRestrictionVazo::GetThirdPartyLockPresent(int* present) {
  if (!IsWritable(present)) return RCMD_E_INVALID_ARG;
  *present = 0;
  return RCMD_OK;
}

int CRestrictionVazo::SetLockState(DWORD mask, BOOL on) {
  if (mask == 0) return RCMD_E_INVALID_ARG;
  const DWORD failed = KindsWhere(mask, [on](DWORD kind) { return !StoreKindLocked(kind, on); });
  return failed == 0 ? RCMD_OK : RCMD_E_FAILED;
}

int CRestrictionVazo::SetLockSPEnable(DWORD scene, DWORD mask, BOOL bLock) {
  return SendLockRequest(scene, mask, bLock) ? RCMD_OK : RCMD_E_FAILED;
}

int CRestrictionVazo::GetUnlockTimeOfKind(DWORD kind, CStringW* time) {
  if (kind < LOCK_KIND_FIRST || kind > LOCK_KIND_LAST) return RCMD_E_INVALID_ARG;
  if (kind == LOCK_KIND_OWN) return GetUnlockTime(kind, time);
  return UnlockTimeResult(ReadThirdPartyUnlockTime(kind, time), time);
}

int CRestrictionVazo::GetUnlockTime(DWORD kind, CStringW* time) {
  const wchar_t* name = kind == LOCK_KIND_OWN ? registry::kOwnUnlockTime : registry::kThirdPartyUnlockTime;
  return UnlockTimeResult(ReadRecommendString(name, time), time);
}

int CRestrictionVazo::GetUnlockCount(DWORD kind, int* count) {
  if (!count) return RCMD_E_INVALID_ARG;
  *count = 0;
  if (kind == LOCK_KIND_OWN) {
    ReadStartPageUnlockCount(count);
  } else if (CStringW text; ReadRecommendString(registry::kThirdPartyUnlockCount, &text)) {
    *count = _wtoi(text.c_str());
  }
  return RCMD_OK;
}

int CRestrictionVazo::HasSupportedProduct(int* has) {
  *has = !DetectInstalledLockKinds().empty();
  return RCMD_OK;
}

int CRestrictionVazo::GetLockStates(int* mixed, LockStateEntry* entries, int* count) {
  if (!IsWritable(count)) return RCMD_E_INVALID_ARG;
  const int room = *count;
  if (room == 0 || !entries) {
    *count = DetectInstalledLockKinds().size();
    return RCMD_OK;
  }
  if (!IsWritable(mixed) || !IsWritable(entries, room)) return RCMD_E_INVALID_ARG;

  int written = 0;
  int lockedCount = 0;
  for (const DWORD kind : DetectInstalledLockKinds()) {
    int locked = 0;
    if (!IsThirdPartyStartPageLocked(&locked, kind)) continue;
    entries[written++] = {kind, locked};
    lockedCount += locked;
    if (written == room) break;
  }
  *count = written;
  *mixed = lockedCount > 0 && lockedCount < written;
  return RCMD_OK;
}

BOOL CRestrictionVazo::IsSpreadNotificationOff() { return GetReceiveSpreadNotification() == 0; }

BOOL CRestrictionVazo::IsDeConfigUt() {
  const int ut = GetDeConfigUt();
  return ut == 1 || ut == 2;
}

BOOL CRestrictionVazo::IsSpecialWebUser(BOOL useConfig, int days) { return plorvex::IsSpecialWebUser(useConfig, days); }

BOOL CRestrictionVazo::IsLocalMarkWithinDays(DWORD days) { return IsLocalMarkDateWithinDays(days); }

BOOL CRestrictionVazo::InstalledWithinDays(DWORD days) {
  const std::optional<DWORD> age = GetDaysSinceInstall();
  return !age || *age <= days;
}

void CRestrictionVazo::ReportLockModule(int result, int scene, const int tagAndError[2], const ChannelRecord* channel) {
  if (!tagAndError || !channel) return;
  const auto id = [channel](int index) { return DecimalText(channel->ids[index]); };
  SendReport(L"vazo_lockmodule:5536 result:int locktag:int error:int scene:int channel:string ver:byte",
             {
                 {L"result", DecimalText(result)},
                 {L"locktag", DecimalText(tagAndError[0])},
                 {L"error", DecimalText(tagAndError[1])},
                 {L"scene", DecimalText(scene)},
                 {L"channel", id(0) + L'-' + id(1) + L'-' + id(2) + L'-' + id(3)},
                 {L"ver", L"1"},
             });
}

}  // namespace plorvex
