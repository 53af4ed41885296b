#include "framework/binding/scalars.h"

#include "platform/text_conversion.h"

namespace plorvex {

int ZdomWStringToValue(Json::Value* node, const std::wstring* value) {
  *node = ZUTF16ToUTF8Buf(value->c_str()).Get();
  return 0;
}

int ZdomValueToWString(const Json::Value* node, std::wstring* value) {
  *value = ZUTF8ToUTF16Buf(node->asCString()).Get();
  return 0;
}

int ZdomStringToValue(Json::Value* node, const std::string* value) {
  *node = value->c_str();
  return 0;
}

int ZdomValueToString(const Json::Value* node, std::string* value) {
  *value = node->asCString();
  return 0;
}

}  // namespace plorvex
