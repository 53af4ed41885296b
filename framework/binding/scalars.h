// Scalars on the wire. Every one travels as a JSON string of its text, numbers and bools too, and every text ends at
// its first NUL. Wide texts travel as UTF-8, narrow ones as they are. A failed read leaves the value as it was.
#pragma once

#include <concepts>
#include <string>

#include "framework/binding/context.h"
#include "framework/binding/number_text.h"

namespace plorvex {

template <class T>
concept ZdomNumber = requires(T* value) {
  ParseNumber("", value);
};

template <class T>
concept ZdomScalar = ZdomNumber<T> || std::same_as<T, std::string> || std::same_as<T, std::wstring>;

// Codecs: between a value and the text of a node.
int ZdomWStringToValue(Json::Value* node, const std::wstring* value);
int ZdomValueToWString(const Json::Value* node, std::wstring* value);
int ZdomStringToValue(Json::Value* node, const std::string* value);
int ZdomValueToString(const Json::Value* node, std::string* value);

template <ZdomNumber T>
int ZdomNumberToValue(Json::Value* node, const T* value) {
  *node = std::to_string(*value);
  return 0;
}

template <ZdomNumber T>
int ZdomValueToNumber(const Json::Value* node, T* value) {
  return ParseNumber(node->asCString(), value) ? 0 : ZDOM_E_CONVERSION_FAILED;
}

// Converters: a writer replaces whatever the node holds, and a reader demands a string.
template <ZdomScalar T>
int ZdomConvertToValue(Json::Value* node, const T* value) {
  if constexpr (ZdomNumber<T>) {
    return ZdomNumberToValue(node, value);
  } else if constexpr (std::same_as<T, std::wstring>) {
    return ZdomWStringToValue(node, value);
  } else {
    return ZdomStringToValue(node, value);
  }
}

template <ZdomScalar T>
int ZdomConvertValueTo(const Json::Value* node, T* value) {
  if (!node->isString()) return ZDOM_E_NOT_STRING;
  if constexpr (ZdomNumber<T>) {
    return ZdomValueToNumber(node, value);
  } else if constexpr (std::same_as<T, std::wstring>) {
    return ZdomValueToWString(node, value);
  } else {
    return ZdomValueToString(node, value);
  }
}

// Leaves: a converter at the top cursor. A failure records the error path.
int ZdomExchangeLeaf(ZdomContext* ctx, const auto& convert, auto* value) {
  int status = ctx->CheckCurrent();
  if (status == 0) status = convert(ctx->CurrentNode(), value);
  if (status != 0) ctx->RecordErrorPath();
  return status;
}

template <ZdomScalar T>
int ZdomWrite(ZdomContext* ctx, const T* value) {
  return ZdomExchangeLeaf(ctx, ZdomConvertToValue<T>, value);
}

template <ZdomScalar T>
int ZdomRead(ZdomContext* ctx, T* value) {
  return ZdomExchangeLeaf(ctx, ZdomConvertValueTo<T>, value);
}

}  // namespace plorvex
