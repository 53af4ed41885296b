// The three kinds of rule. Each writes its verdict to record->code and record->value and returns RCMD_OK, or returns
// the failure that ends the query.
#pragma once

#include "engine/rules/restriction_wrapper.h"
#include "plorvex/records.h"

namespace plorvex {

// The value is 1 if the rule matches the installation's channel; it then sets the wrapper's channel state.
int ApplyChannelRule(RuleRecord* record, CProductRestrictionWrapper& wrapper);

// The value is the AllowedBits; if there are none, the code says why.
int ApplySceneRule(RuleRecord* record, const CProductRestrictionWrapper& wrapper);

// The value is the condition, if it holds. Throws for a stored unlock date that the C library cannot represent.
int ApplyLimitRule(RuleRecord* record, const CProductRestrictionWrapper& wrapper);

}  // namespace plorvex
