#include "engine/parser/restriction_parser.h"

#include <shlwapi.h>

#include <algorithm>
#include <charconv>
#include <ranges>
#include <string>
#include <string_view>

#include "engine/support/file_contents.h"
#include "engine/support/method_guard.h"
#include "engine/support/xml_text.h"
#include "format_settings.h"
#include "platform/ascii.h"
#include "platform/pointer_probe.h"

namespace plorvex {
namespace {

constexpr DWORD kCookieCount = 32768;

// Carries a sink's "stop" out of the walk. Query reports it as success.
constexpr int kWalkStopped = 21;

bool ReadScrambledRuleFile(const wchar_t* path, std::string* text) {
  if (!ReadWholeFile(path, MAXDWORD, text) || text->empty()) return false;
  XorBytes(*text, kRuleFileKey);
  return true;
}

bool HasName(const TiXmlElement& element, std::string_view lowerCaseName) {
  return std::ranges::equal(element.ValueStr(), lowerCaseName, {}, ToAsciiLower<char>);
}

// Rule files may put a remark behind the number, as in "1x", but 12 is not 1.
bool AttributeValueMatches(const TiXmlElement& element, const char* attribute, std::string_view number) {
  const char* value = element.Attribute(attribute);
  if (!value) return false;
  for (const char c : number) {
    if (*value++ != c) return false;
  }
  return !IsAsciiDigit(*value);
}

const TiXmlElement* FindChildElement(const TiXmlElement& parent, std::string_view name, const auto& matches) {
  for (const TiXmlElement* child = parent.FirstChildElement(); child; child = child->NextSiblingElement()) {
    if (matches(*child) && HasName(*child, name)) return child;
  }
  return nullptr;
}

const TiXmlElement* FindChildElement(const TiXmlElement& parent, std::string_view name) {
  return FindChildElement(parent, name, [](const TiXmlElement&) { return true; });
}

const TiXmlElement* FindChildOfType(const TiXmlElement& parent, std::string_view name, int type) {
  char digits[sizeof "-2147483648"];
  const std::string_view number(digits, std::to_chars(digits, std::end(digits), type).ptr);
  return FindChildElement(parent, name,
                          [&](const TiXmlElement& child) { return AttributeValueMatches(child, "type", number); });
}

int CallSinkOnDispatch(IParseRestrictionDispatcher* sink, RuleRecord* record) {
  return GuardMethod([&] { return sink->OnDispatch(record); });
}

}  // namespace

void* CRcmdRestrictionParser::FindInterface(REFIID riid) {
  return riid == IID_IRcmdRestrictionParser || riid == IID_IUnknown ? this : nullptr;
}

int CRcmdRestrictionParser::Advise(IParseRestrictionDispatcher* sink, DWORD* cookie) {
  if (!sink || !IsWritable(cookie)) return RCMD_E_INVALID_ARG;
  return GuardMethod(lock_, [&] {
    if (std::ranges::count(sinks_ | std::views::values, sink) != 0) return RCMD_E_ALREADY_ADVISED;
    if (sinks_.size() == kCookieCount) return RCMD_E_NO_FREE_COOKIE;
    *cookie = sinks_.emplace(TakeUnusedCookie(), sink).first->first;
    return RCMD_OK;
  });
}

// Counts on instead of filling gaps, so that a cookie withdrawn twice does not take another sink with it.
DWORD CRcmdRestrictionParser::TakeUnusedCookie() {
  do {
    lastCookie_ = (lastCookie_ + 1) % kCookieCount;
  } while (sinks_.contains(lastCookie_));
  return lastCookie_;
}

int CRcmdRestrictionParser::Unadvise(DWORD cookie) {
  return GuardMethod(lock_, [&] { return sinks_.erase(cookie) != 0 ? RCMD_OK : RCMD_E_INVALID_ARG; });
}

int CRcmdRestrictionParser::LoadFile(const wchar_t* path, int length) {
  if (length == 0 || !IsReadable(path, length)) return RCMD_E_INVALID_ARG;

  std::string text;
  const int status = GuardMethod([&] {
    if (!PathFileExistsW(path)) return RCMD_E_FILE_NOT_FOUND;
    return ReadScrambledRuleFile(path, &text) ? RCMD_OK : RCMD_E_READ_FAILED;
  });
  if (status != RCMD_OK) return status;

  return GuardMethod(lock_, [&] { return ParseXmlText(std::move(text), &document_) ? RCMD_OK : RCMD_E_BAD_XML; });
}

int CRcmdRestrictionParser::Query(const RuleQuery* query) {
  if (!IsReadable(query)) return RCMD_E_INVALID_ARG;
  const int status = GuardMethod(lock_, [&] { return Walk(*query); });
  return status == kWalkStopped ? RCMD_OK : status;
}

const TiXmlElement* CRcmdRestrictionParser::FindProduct(int product) const {
  const TiXmlElement* root = document_.FirstChildElement();
  if (!root || product < 0 || product > LAST_PRODUCT) return nullptr;
  return FindChildOfType(*root, "product", product);
}

int CRcmdRestrictionParser::Walk(const RuleQuery& query) const {
  const TiXmlElement* product = FindProduct(query.product);
  if (!product) return RCMD_E_NO_PRODUCT;

  switch (query.kind) {
    case QUERY_CHANNELS: return DispatchChildren(*product, "channel", query.kind);
    case QUERY_SCENE:
    case QUERY_SCENE_AND_LIMITS: return DispatchScene(*product, query.scene, query.kind);
    default: return RCMD_E_BAD_KIND;
  }
}

int CRcmdRestrictionParser::DispatchScene(const TiXmlElement& product, int scene, int kind) const {
  const TiXmlElement* scenes = FindChildElement(product, "rcmdlock");
  if (!scenes) return RCMD_E_NO_RCMDLOCK;
  const TiXmlElement* element = FindChildOfType(*scenes, "scene", scene);
  if (!element) return RCMD_E_NO_SCENE;

  if (const int status = DispatchElementAttributes(*element, kind, LEVEL_ELEMENT)) return status;
  return kind == QUERY_SCENE_AND_LIMITS ? DispatchChildren(*element, "limit", kind) : RCMD_OK;
}

int CRcmdRestrictionParser::DispatchChildren(const TiXmlElement& parent, const char* childName, int kind) const {
  const TiXmlElement* child = parent.FirstChildElement();
  if (!child) return RCMD_E_NO_CHILDREN;

  for (; child; child = child->NextSiblingElement()) {
    if (!HasName(*child, childName)) continue;
    if (const int status = DispatchElementAttributes(*child, kind, LEVEL_CHILD)) return status;
  }
  return RCMD_OK;
}

int CRcmdRestrictionParser::DispatchElementAttributes(const TiXmlElement& element, int kind, RuleLevel level) const {
  RuleRecord record = {};
  record.kind = kind;
  record.level = level;
  for (const TiXmlAttribute* attribute = element.FirstAttribute(); attribute; attribute = attribute->Next()) {
    if (record.count == MAX_RULE_ATTRIBUTES) return RCMD_E_TOO_MANY_ATTRIBUTES;
    record.pairs[record.count++] = {attribute->Name(), attribute->Value()};
  }
  return record.count == 0 ? RCMD_OK : DispatchToSinks(&record);
}

int CRcmdRestrictionParser::DispatchToSinks(RuleRecord* record) const {
  if (sinks_.empty()) return RCMD_E_INVALID_ARG;
  for (const auto& [cookie, sink] : sinks_) {
    if (const int status = CallSinkOnDispatch(sink, record)) return status;
    if (record->stop) return kWalkStopped;
  }
  return RCMD_OK;
}

}  // namespace plorvex
