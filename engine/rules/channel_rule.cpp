#include <algorithm>
#include <span>
#include <vector>

#include "engine/rules/rule_attributes.h"
#include "engine/rules/rules.h"

namespace plorvex {
namespace {

enum Attribute { kPattern = 0, kLevel = 1, kExcludedScenes = 4 };
constexpr int kRequiredAttributes = 3;

constexpr int kAnyId = -1;

// An empty part is 0 and "*" is kAnyId. A list that is absent or malformed has no numbers.
std::vector<int> ParseNumberList(const char* text, char separator) {
  std::vector<int> numbers;
  while (text) {
    char* end = nullptr;
    int number = std::strtol(text, &end, 10);
    if (end == text && *end == '*') {
      number = kAnyId;
      ++end;
    }
    if (*end != '\0' && *end != separator) return {};
    numbers.push_back(number);
    text = *end == separator ? end + 1 : nullptr;
  }
  return numbers;
}

bool ChannelPatternMatches(const char* text, const ChannelRecord& channel) {
  return std::ranges::equal(ParseNumberList(text, '-'), std::span(channel.ids, channel.count),
                            [](int wanted, int id) { return wanted == kAnyId || wanted == id; });
}

void AddExcludedScenes(const char* text, ChannelState& state) {
  for (const int scene : ParseNumberList(text, '|')) state.excludedScenes.insert(scene);
}

}  // namespace

int ApplyChannelRule(RuleRecord* record, CProductRestrictionWrapper& wrapper) {
  if (!wrapper.IsInitialised()) return RCMD_E_NOT_READY;
  if (record->count < kRequiredAttributes) return RCMD_E_INVALID_ARG;
  if (!ChannelPatternMatches(AttributeText(*record, kPattern), wrapper.Channel())) {
    return GiveVerdict(record, RULE_PASSED, FALSE);
  }

  const int level = AttributeNumber(*record, kLevel);
  wrapper.channelState.matched = true;
  wrapper.channelState.level = level > 0 && level <= ALLOW_ALL ? level : 0;
  AddExcludedScenes(AttributeText(*record, kExcludedScenes), wrapper.channelState);
  return GiveVerdict(record, RULE_PASSED, TRUE);
}

}  // namespace plorvex
