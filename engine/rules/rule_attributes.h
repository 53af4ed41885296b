// Rules read their attributes by position and never by name: stored rule files name them as they like.
#pragma once

#include <cstdlib>

#include "plorvex/records.h"
#include "plorvex/results.h"

namespace plorvex {

// Null if the rule has no such attribute.
inline const char* AttributeText(const RuleRecord& record, int position) {
  return position < record.count ? record.pairs[position].value : nullptr;
}

// The default is for an absent attribute only: an empty one is 0.
inline int AttributeNumber(const RuleRecord& record, int position, int defaultValue = 0) {
  const char* text = AttributeText(record, position);
  return text ? std::atoi(text) : defaultValue;
}

inline int GiveVerdict(RuleRecord* record, RuleCode code, int value = 0) {
  record->code = code;
  record->value = value;
  return RCMD_OK;
}

}  // namespace plorvex
