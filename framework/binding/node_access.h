// Access to jsoncpp's nodes that answers a node of the wrong type with "nothing", where jsoncpp itself would throw.
#pragma once

#include <json/value.h>

#include <string>
#include <string_view>
#include <vector>

namespace plorvex {

struct ZdomNodeRef {
  Json::Value* node;  // may be null
  bool create;        // make what is missing; a null value then becomes an object or an array
};

// Appends the components of a "/"-separated path. One "/" at the end adds nothing.
void ZdomSplitPath(std::string_view path, std::vector<std::string>& names);

// Null if there is no such member or element and it is not to be made, or cannot be.
Json::Value* ZdomGetMember(ZdomNodeRef ref, const std::string& name);
Json::Value* ZdomGetElement(ZdomNodeRef ref, int index);

// In ascending byte order. Only an object has members.
std::vector<std::string> ZdomGetMemberNames(const Json::Value& node);

// A null value or an array becomes an empty array; anything else becomes null.
int ZdomClearNode(Json::Value* node);

int ZdomRemoveMember(Json::Value* node, const char* name);

}  // namespace plorvex
