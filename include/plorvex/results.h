#pragma once

namespace plorvex {

// What the methods of every interface return. These are not HRESULTs: anything but 0 is a failure.
enum RcmdResult : int {
  RCMD_OK = 0,
  RCMD_E_INVALID_ARG = 1,  // also: a rule with too few attributes or an unknown condition; no sink; buffer too small
  RCMD_E_INIT_FAILED = 2,  // unknown product, no channel ids, or a front that cannot reach the shared manager
  RCMD_E_FAILED = 3,       // the rule file is unusable, or the service did not carry a request out
  RCMD_E_EXCEPTION = 4,    // an exception was caught, out of memory included
  RCMD_E_NOT_READY = 6,    // not initialised, or a part is missing
  RCMD_E_NO_INSTALL_DIR = 9,
  RCMD_E_NO_CHANNEL = 10,
  RCMD_E_FILE_NOT_FOUND = 11,
  RCMD_E_LOAD_FAILED = 12,
  RCMD_E_READ_FAILED = 13,
  RCMD_E_BAD_XML = 14,
  RCMD_E_NO_PRODUCT = 15,
  RCMD_E_BAD_KIND = 16,
  RCMD_E_NO_RCMDLOCK = 17,
  RCMD_E_NO_SCENE = 18,
  RCMD_E_NO_CHILDREN = 19,
  RCMD_E_TOO_MANY_ATTRIBUTES = 20,
  RCMD_E_ALREADY_ADVISED = 0xB0001,
  RCMD_E_NO_FREE_COOKIE = 0xB0002,
  RCMD_E_NO_UNLOCK_RECORD = 0xC0004,
};

// The offers that a scene may make.
enum AllowedBits : int {
  ALLOW_OWN_START_PAGE = 0x1,
  ALLOW_THIRD_PARTY_START_PAGES = 0x2,
  ALLOW_ALL = ALLOW_OWN_START_PAGE | ALLOW_THIRD_PARTY_START_PAGES,
};

// Why a scene may make no offer. Any other reason is the LimitCondition that held.
enum SceneReason : int {
  REASON_NONE = 0,  // also given, with no allowed bit, for a scene that is excluded by region
  REASON_SCENE_DISABLED = 128,
  REASON_EXCLUDED_BY_CHANNEL = 129,
  REASON_NO_OFFER_LEFT = 130,
};

// The conditions that a limit rule can name.
enum LimitCondition : int {
  LIMIT_SPREAD_NOTIFICATION_OFF = 1,
  LIMIT_DECONFIG_UT = 3,
  LIMIT_SPECIAL_WEB_USER = 4,
  LIMIT_LOCAL_MARK_WITHIN_DAYS = 5,
  LIMIT_INSTALLED_WITHIN_DAYS = 6,
  LIMIT_EITHER_UNLOCKED_WITHIN_DAYS = 7,
  LIMIT_OWN_UNLOCKED_WITHIN_DAYS = 8,
  LIMIT_THIRD_PARTY_UNLOCKED_WITHIN_DAYS = 9,
  LIMIT_BOTH_LOCKED = 10,
  LIMIT_NEITHER_LOCKED = 11,
  LIMIT_EITHER_LOCKED = 12,
  LIMIT_NOT_BOTH_LOCKED = 13,
  LIMIT_OWN_LOCKED = 14,
  LIMIT_OWN_NOT_LOCKED = 15,
  LIMIT_THIRD_PARTY_LOCKED = 16,
  LIMIT_THIRD_PARTY_NOT_LOCKED = 17,
  LIMIT_EITHER_UNLOCK_COUNT_ABOVE = 18,
  LIMIT_OWN_UNLOCK_COUNT_ABOVE = 19,
  LIMIT_THIRD_PARTY_UNLOCK_COUNT_ABOVE = 20,
  LIMIT_NO_THIRD_PARTY_LOCK_PRESENT = 21,
};

// A rule's verdict, in RuleRecord::code.
enum RuleCode : int {
  RULE_PASSED = 0,
  RULE_SCENE_DISABLED = 0xA0001,
  RULE_EXCLUDED_BY_CHANNEL = 0xA0002,
  RULE_NO_OFFER_LEFT = 0xA0003,
  RULE_LIMIT_HOLDS = 0xA0004,
  RULE_EXCLUDED_BY_REGION = 0xA0005,
};

}  // namespace plorvex
