#include <ctime>
#include <optional>
#include <stdexcept>

#include "engine/rules/lock_questions.h"
#include "engine/rules/rule_attributes.h"
#include "engine/rules/rules.h"
#include "engine/support/calendar_date.h"

namespace plorvex {
namespace {

enum Attribute { kCondition = 0, kEnabled = 1, kParameterP = 2, kParameterQ = 3 };
constexpr int kRequiredAttributes = 2;

// An id up to this one that names no condition is an error. Those beyond it are ignored.
constexpr int kLastConditionId = 130;

// Selects the unlock records of the third parties, as any kind but LOCK_KIND_OWN would.
constexpr DWORD kThirdPartyRecords = 0xFFDFEFFE;

// Whole days since local midnight of the date; negative for one in the future. Empty if the text is not a date.
std::optional<int> GetDaysSinceDate(const CStringW& text) {
  constexpr int kSecondsPerDay = 24 * 60 * 60;
  const std::optional<CalendarDate> date = ScanDate(text.c_str());
  if (!date) return std::nullopt;
  const auto [year, month, day] = *date;
  if (year == 0 || month == 0 || day == 0 || month > 12 || day > 31) return std::nullopt;
  if (year < 1900 || month < 0 || day < 0) throw std::range_error("unlock date");

  std::tm local = {};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_isdst = -1;
  const __time64_t midnight = _mktime64(&local);
  if (midnight == -1) throw std::range_error("unlock date");
  return static_cast<int>((_time64(nullptr) - midnight) / kSecondsPerDay);
}

bool UnlockedWithinDays(CRestrictionBase& restriction, DWORD kind, int days) {
  CStringW time;
  if (restriction.GetUnlockTime(kind, &time) != RCMD_OK) return false;
  const std::optional<int> elapsed = GetDaysSinceDate(time);
  return elapsed && *elapsed <= days;
}

bool UnlockCountAbove(CRestrictionBase& restriction, DWORD kind, int limit) {
  int count = 0;
  return restriction.GetUnlockCount(kind, &count) != RCMD_OK || count > limit;
}

bool IsNoThirdPartyLockPresent(CRestrictionBase& restriction) {
  int present = 0;
  return restriction.GetThirdPartyLockPresent(&present) == RCMD_OK && !present;
}

// Empty for an id that names no condition.
std::optional<bool> EvaluateLimitCondition(int id, const RuleRecord& record, CRestrictionBase& restriction) {
  const auto p = [&](int defaultValue) { return AttributeNumber(record, kParameterP, defaultValue); };
  const auto q = [&](int defaultValue) { return AttributeNumber(record, kParameterQ, defaultValue); };
  const auto unlockedLately = [&](DWORD kind) { return UnlockedWithinDays(restriction, kind, p(0)); };
  const auto unlockedOften = [&](DWORD kind) { return UnlockCountAbove(restriction, kind, p(1)); };
  const auto ownLocked = [&] { return IsOwnStartPageLocked(restriction); };
  const auto thirdPartyLocked = [&] { return IsThirdPartyLockSet(restriction); };

  switch (id) {
    case LIMIT_SPREAD_NOTIFICATION_OFF: return restriction.IsSpreadNotificationOff();
    case LIMIT_DECONFIG_UT: return restriction.IsDeConfigUt();
    case LIMIT_SPECIAL_WEB_USER: return restriction.IsSpecialWebUser(p(1), q(20));
    case LIMIT_LOCAL_MARK_WITHIN_DAYS: return restriction.IsLocalMarkWithinDays(p(-1));
    case LIMIT_INSTALLED_WITHIN_DAYS: return restriction.InstalledWithinDays(p(7));
    case LIMIT_EITHER_UNLOCKED_WITHIN_DAYS: return unlockedLately(LOCK_KIND_OWN) || unlockedLately(kThirdPartyRecords);
    case LIMIT_OWN_UNLOCKED_WITHIN_DAYS: return unlockedLately(LOCK_KIND_OWN);
    case LIMIT_THIRD_PARTY_UNLOCKED_WITHIN_DAYS: return unlockedLately(kThirdPartyRecords);
    case LIMIT_BOTH_LOCKED: return ownLocked() && thirdPartyLocked();
    case LIMIT_NEITHER_LOCKED: return !ownLocked() && !thirdPartyLocked();
    case LIMIT_EITHER_LOCKED: return ownLocked() || thirdPartyLocked();
    case LIMIT_NOT_BOTH_LOCKED: return !ownLocked() || !thirdPartyLocked();
    case LIMIT_OWN_LOCKED: return ownLocked();
    case LIMIT_OWN_NOT_LOCKED: return !ownLocked();
    case LIMIT_THIRD_PARTY_LOCKED: return thirdPartyLocked();
    case LIMIT_THIRD_PARTY_NOT_LOCKED: return !thirdPartyLocked();
    case LIMIT_EITHER_UNLOCK_COUNT_ABOVE: return unlockedOften(LOCK_KIND_OWN) || unlockedOften(kThirdPartyRecords);
    case LIMIT_OWN_UNLOCK_COUNT_ABOVE: return unlockedOften(LOCK_KIND_OWN);
    case LIMIT_THIRD_PARTY_UNLOCK_COUNT_ABOVE: return unlockedOften(kThirdPartyRecords);
    case LIMIT_NO_THIRD_PARTY_LOCK_PRESENT: return IsNoThirdPartyLockPresent(restriction);
    default: return std::nullopt;
  }
}

}  // namespace

int ApplyLimitRule(RuleRecord* record, const CProductRestrictionWrapper& wrapper) {
  if (!wrapper.IsInitialised()) return RCMD_E_NOT_READY;
  if (record->count < kRequiredAttributes) return RCMD_E_INVALID_ARG;

  const int id = AttributeNumber(*record, kCondition);
  if (id < 1 || id > kLastConditionId || AttributeNumber(*record, kEnabled) == 0) {
    return GiveVerdict(record, RULE_PASSED);
  }
  const std::optional<bool> holds = EvaluateLimitCondition(id, *record, wrapper.Restriction());
  if (!holds) return RCMD_E_INVALID_ARG;
  return *holds ? GiveVerdict(record, RULE_LIMIT_HOLDS, id) : GiveVerdict(record, RULE_PASSED);
}

}  // namespace plorvex
