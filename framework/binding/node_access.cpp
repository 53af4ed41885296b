#include "framework/binding/node_access.h"

#include <algorithm>

#include "framework/binding/binding_codes.h"

namespace plorvex {

void ZdomSplitPath(std::string_view path, std::vector<std::string>& names) {
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    names.emplace_back(path.substr(start, end - start));
    start = end + 1;
  }
}

Json::Value* ZdomGetMember(ZdomNodeRef ref, const std::string& name) {
  if (!ref.node || !(ref.node->isNull() || ref.node->isObject())) return nullptr;
  return ref.create || ref.node->isMember(name) ? &(*ref.node)[name] : nullptr;
}

Json::Value* ZdomGetElement(ZdomNodeRef ref, int index) {
  if (!ref.node || !(ref.node->isNull() || ref.node->isArray())) return nullptr;
  return ref.create || ref.node->isValidIndex(index) ? &(*ref.node)[index] : nullptr;
}

std::vector<std::string> ZdomGetMemberNames(const Json::Value& node) {
  return node.isObject() ? node.getMemberNames() : std::vector<std::string>();
}

int ZdomClearNode(Json::Value* node) {
  if (!node) return ZDOM_E_NULL_NODE;
  *node = Json::Value(node->isNull() || node->isArray() ? Json::arrayValue : Json::nullValue);
  return 0;
}

int ZdomRemoveMember(Json::Value* node, const char* name) {
  if (!node) return ZDOM_E_NULL_NODE;
  if (node->isObject()) node->removeMember(name);
  return 0;
}

}  // namespace plorvex
