#include <algorithm>

#include "engine/product/service_calls.h"
#include "engine/rules/lock_questions.h"
#include "engine/rules/rule_attributes.h"
#include "engine/rules/rules.h"
#include "engine/support/text_parsing.h"
#include "platform/text_conversion.h"

namespace plorvex {
namespace {

enum Attribute { kScene = 0, kEnabled = 1, kKeepOwn = 3, kKeepThirdParty = 4, kExcludedRegions = 5 };
constexpr int kRequiredAttributes = 3;

bool SceneAllowedByChannel(const char* scene, const ChannelState& channel) {
  if (!channel.matched) return true;
  return channel.level != 0 && scene && !channel.excludedScenes.contains(std::atoi(scene));
}

// A machine whose location is not known is in no excluded region.
bool RegionNotExcluded(const char* regionList) {
  if (!regionList || !*regionList) return true;
  const CStringW regions = CA2W(regionList, CP_THREAD_ACP).Get();
  std::wstring location;
  if (regions.empty() || !GetCurrentLocaltionInfo(&location)) return true;
  return std::ranges::none_of(TokenizeString(regions, L"|"),
                              [&](const CStringW& region) { return location.find(region) != location.npos; });
}

bool CanOfferThirdPartyLocks(CRestrictionBase& restriction) {
  int hasProduct = 0;
  return !IsThirdPartyLockSet(restriction) && restriction.HasSupportedProduct(&hasProduct) == RCMD_OK && hasProduct;
}

int ComputeAllowedBits(bool keepOwn, bool keepThirdParty, const CProductRestrictionWrapper& wrapper) {
  int bits = wrapper.channelState.matched ? wrapper.channelState.level : ALLOW_ALL;
  if (!keepOwn && IsOwnStartPageLocked(wrapper.Restriction())) bits &= ~ALLOW_OWN_START_PAGE;
  if (!keepThirdParty && !CanOfferThirdPartyLocks(wrapper.Restriction())) bits &= ~ALLOW_THIRD_PARTY_START_PAGES;
  return bits;
}

}  // namespace

int ApplySceneRule(RuleRecord* record, const CProductRestrictionWrapper& wrapper) {
  if (!wrapper.IsInitialised()) return RCMD_E_NOT_READY;
  if (record->count < kRequiredAttributes) return RCMD_E_INVALID_ARG;

  if (AttributeNumber(*record, kEnabled) == 0) return GiveVerdict(record, RULE_SCENE_DISABLED);
  if (!SceneAllowedByChannel(AttributeText(*record, kScene), wrapper.channelState)) {
    return GiveVerdict(record, RULE_EXCLUDED_BY_CHANNEL);
  }
  if (!RegionNotExcluded(AttributeText(*record, kExcludedRegions))) return GiveVerdict(record, RULE_EXCLUDED_BY_REGION);

  const int bits = ComputeAllowedBits(AttributeNumber(*record, kKeepOwn) != 0,
                                      AttributeNumber(*record, kKeepThirdParty) != 0, wrapper);
  return GiveVerdict(record, bits == 0 ? RULE_NO_OFFER_LEFT : RULE_PASSED, bits);
}

}  // namespace plorvex
