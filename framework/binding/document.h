#pragma once

#include <json/value.h>

#include <string>

namespace plorvex {

class ZdomDocument {
 public:
  void Reset() { root_ = Json::Value(); }

  // Accepts comments, and does not look at what follows the first value. Values nest at most 100 deep.
  int Parse(const char* text);

  // Makes the document {"root":null}.
  void CreateRoot();

  // One line without blanks, members in byte order, ending in a line feed. Only the quote, the backslash and
  // \b \f \n \r \t are escaped; the services take every other byte as it is.
  void Write(std::string& text) const;

  // The first member of the top level in byte order, whatever its name.
  int GetFirstMemberName(std::string& name) const;
  Json::Value* GetFirstMember();

 private:
  bool HasMembers() const { return root_.isObject() && !root_.empty(); }

  Json::Value root_;
};

}  // namespace plorvex
