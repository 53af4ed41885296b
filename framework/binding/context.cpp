#include "framework/binding/context.h"

#include "framework/binding/node_access.h"

namespace plorvex {

int ZdomContext::Create() {
  stack_.clear();
  document_.CreateRoot();
  return EnterRoot();
}

int ZdomContext::Load(const char* text) {
  stack_.clear();
  if (const int status = document_.Parse(text)) return status;
  return EnterRoot();
}

int ZdomContext::EnterRoot() {
  constexpr size_t kUsualDepth = 8;
  stack_.clear();
  stack_.reserve(kUsualDepth);

  Json::Value* root = document_.GetFirstMember();
  if (!root) return ZDOM_E_NO_ROOT;
  std::string name;
  if (document_.GetFirstMemberName(name) != 0) return ZDOM_E_NO_ROOT_NAME;
  stack_.push_back({kWrite, root, std::move(name)});
  return 0;
}

void ZdomContext::SetRootDirection(bool write) {
  if (!stack_.empty()) stack_.front().write = write;
}

void ZdomContext::EnterMember(std::string_view name, bool write) {
  ZdomCursor member = {write, nullptr, std::string(name)};
  member.node = ZdomGetMember({CurrentNode(), write}, member.name);
  stack_.push_back(std::move(member));
}

void ZdomContext::EnterFirstMapItem(bool write) {
  if (const Json::Value* map = CurrentNode()) {
    stack_.back().memberNames = ZdomGetMemberNames(*map);
    stack_.back().memberPos = 0;
  }
  stack_.push_back({write, nullptr, ""});
  NextMapItem();
}

void ZdomContext::NextMapItem() {
  ZdomCursor& item = stack_.back();
  item = {item.write, nullptr, std::move(item.name)};

  ZdomCursor* map = Parent();
  if (!map || map->memberPos >= map->memberNames.size()) return;
  item.name = map->memberNames[map->memberPos++];
  item.node = ZdomGetMember({map->node, item.write}, item.name);
}

void ZdomContext::EnterArray(bool write) {
  Json::Value* array = CurrentNode();
  if (array && write) *array = Json::Value(Json::arrayValue);
  stack_.push_back({write, array, "array[]"});
}

void ZdomContext::EnterFirstElement(bool write) {
  stack_.push_back({write, ZdomGetElement({CurrentNode(), write}, 0), ""});
}

void ZdomContext::NextElement() {
  ZdomCursor& element = stack_.back();
  element = {element.write, nullptr, std::move(element.name), element.index + 1};
  if (const ZdomCursor* array = Parent()) element.node = ZdomGetElement({array->node, element.write}, element.index);
}

void ZdomContext::Leave() {
  if (!stack_.empty()) stack_.pop_back();
}

bool ZdomContext::AtEnd() const { return stack_.empty() || (!stack_.back().write && !stack_.back().node); }

int ZdomContext::CheckCurrent() const {
  if (stack_.empty()) return ZDOM_E_NO_CURSOR;
  return stack_.back().node ? 0 : ZDOM_E_NODE_MISSING;
}

int ZdomContext::ClearCurrent() {
  if (const int status = CheckCurrent()) return status;
  return ZdomClearNode(CurrentNode());
}

int ZdomContext::RemoveTmpForMap() {
  if (const int status = CheckCurrent()) return status;
  return ZdomRemoveMember(CurrentNode(), kTmpForMap);
}

int ZdomContext::GetCurrentName(std::string& name) const {
  if (const int status = CheckCurrent()) return status;
  name = stack_.back().name;
  return 0;
}

void ZdomContext::RecordErrorPath() {
  errorPath_.clear();
  for (const ZdomCursor& cursor : stack_) {
    errorPath_.push_back(cursor.name);
    if (!cursor.node) break;
  }
}

}  // namespace plorvex
