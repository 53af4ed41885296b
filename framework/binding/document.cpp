#include "framework/binding/document.h"

#include <json/reader.h>

#include <cstring>
#include <string_view>

#include "framework/binding/binding_codes.h"

namespace plorvex {
namespace {

// Both writers of jsoncpp emit \u escapes, which the services do not read, so the text is written here.
void AppendString(std::string_view value, std::string& text) {
  text += '"';
  for (const char c : value) {
    switch (c) {
      case '"': text += "\\\""; break;
      case '\\': text += "\\\\"; break;
      case '\b': text += "\\b"; break;
      case '\f': text += "\\f"; break;
      case '\n': text += "\\n"; break;
      case '\r': text += "\\r"; break;
      case '\t': text += "\\t"; break;
      default: text += c;
    }
  }
  text += '"';
}

void AppendValue(const Json::Value& value, std::string& text);

void AppendArray(const Json::Value& array, std::string& text) {
  text += '[';
  for (Json::ArrayIndex index = 0; index < array.size(); ++index) {
    if (index != 0) text += ',';
    AppendValue(array[index], text);
  }
  text += ']';
}

void AppendObject(const Json::Value& object, std::string& text) {
  text += '{';
  for (auto member = object.begin(); member != object.end(); ++member) {
    if (member != object.begin()) text += ',';
    AppendString(member.name(), text);
    text += ':';
    AppendValue(*member, text);
  }
  text += '}';
}

void AppendValue(const Json::Value& value, std::string& text) {
  switch (value.type()) {
    case Json::nullValue: text += "null"; break;
    case Json::stringValue: AppendString(value.asString(), text); break;
    case Json::arrayValue: AppendArray(value, text); break;
    case Json::objectValue: AppendObject(value, text); break;
    default: text += value.asString();  // a number or a bool of a parsed document
  }
}

}  // namespace

int ZdomDocument::Parse(const char* text) {
  Reset();
  try {
    // Comments are accepted either way, and collecting them takes quadratic time.
    const bool parsed = Json::Reader().parse(text, text + std::strlen(text), root_, /*collectComments=*/false);
    return parsed ? 0 : ZDOM_E_PARSE_FAILED;
  } catch (const Json::RuntimeError& error) {
    // Only the message tells a text that is nested too deeply from a lack of memory, which is no fault of the text.
    if (!std::strstr(error.what(), "stackLimit")) throw;
    return ZDOM_E_PARSE_FAILED;
  }
}

void ZdomDocument::CreateRoot() {
  Reset();
  root_["root"] = Json::Value();
}

void ZdomDocument::Write(std::string& text) const {
  text.clear();
  AppendValue(root_, text);
  text += '\n';
}

int ZdomDocument::GetFirstMemberName(std::string& name) const {
  if (!HasMembers()) return ZDOM_E_NO_ROOT;
  name = root_.begin().name();
  return 0;
}

Json::Value* ZdomDocument::GetFirstMember() { return HasMembers() ? &*root_.begin() : nullptr; }

}  // namespace plorvex
