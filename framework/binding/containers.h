// Maps travel as objects and vectors as arrays. The first item that fails ends the exchange. A reader empties its
// container first, and finds it empty where the node is missing or of another type.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "framework/binding/scalars.h"
#include "framework/binding/scopes.h"

namespace plorvex {

template <class Key, class Value>
int ZdomWriteMapEntry(ZdomContext* ctx, const Key& key, const Value& value) {
  if (!ctx) return 0;
  std::string name;
  {
    const JsonChildScope temporary(ctx, kTmpForMap, kWrite);
    if (const int status = ZdomWrite(ctx, &key)) return status;
    if (const int status = ZdomRead(ctx, &name)) return status;
  }
  if (const int status = ctx->RemoveTmpForMap()) return status;

  const JsonChildScope member(ctx, name, kWrite);
  return ZdomWrite(ctx, &value);
}

// An empty map writes nothing, so the services see the null that entering its member made.
template <class Key, class Value>
int ZdomWrite(ZdomContext* ctx, const std::map<Key, Value>* map) {
  for (const auto& [key, value] : *map) {
    if (const int status = ZdomWriteMapEntry(ctx, key, value)) return status;
  }
  return 0;
}

// The member's name reaches the key through the key's own leaf, by standing in for the value for a moment.
template <class Key, class Value>
int ZdomReadMapEntry(ZdomContext* ctx, Value* value, Key* key) {
  if (!ctx) return 0;
  std::string name;
  if (const int status = ZdomRead(ctx, value)) return status;
  if (const int status = ctx->GetCurrentName(name)) return status;
  if (const int status = ZdomWrite(ctx, &name)) return status;
  if (const int status = ZdomRead(ctx, key)) return status;
  return ZdomWrite(ctx, value);
}

template <class Key, class Value>
int ZdomRead(ZdomContext* ctx, std::map<Key, Value>* map) {
  map->clear();
  const JsonScope item(ctx, &ZdomContext::EnterFirstMapItem, kRead);
  for (; ctx && !ctx->AtEnd(); ctx->NextMapItem()) {
    Key key{};
    Value value{};
    if (const int status = ZdomReadMapEntry(ctx, &value, &key)) return status;
    map->emplace(std::move(key), std::move(value));
  }
  return 0;
}

// A char travels as the number that it is when widened with its sign.
template <class Item>
int ZdomWriteElement(ZdomContext* ctx, const Item& item) {
  if constexpr (std::same_as<Item, char>) {
    return ZdomWriteElement<int>(ctx, static_cast<signed char>(item));
  } else {
    return ZdomWrite(ctx, &item);
  }
}

template <class Item>
int ZdomWrite(ZdomContext* ctx, const std::vector<Item>* items) {
  const JsonScope array(ctx, &ZdomContext::EnterArray, kWrite);
  if (const int status = ctx->ClearCurrent()) {
    ctx->RecordErrorPath();
    return status;
  }
  if (items->empty()) return 0;

  const JsonScope element(ctx, &ZdomContext::EnterFirstElement, kWrite);
  for (const Item& item : *items) {
    if (&item != items->data()) ctx->NextElement();
    if (const int status = ZdomWriteElement(ctx, item)) return status;
  }
  return 0;
}

inline int ZdomRead(ZdomContext* ctx, BYTE* byte) {
  unsigned number = 0;
  if (const int status = ZdomRead(ctx, &number)) return status;
  if (number > MAXBYTE) {
    ctx->RecordErrorPath();
    return ZDOM_E_BYTE_OUT_OF_RANGE;
  }
  *byte = static_cast<BYTE>(number);
  return 0;
}

// An element that fails stays in the vector, as far as it was read.
template <class Item>
int ZdomRead(ZdomContext* ctx, std::vector<Item>* items) {
  items->clear();
  const JsonScope array(ctx, &ZdomContext::EnterArray, kRead);
  const JsonScope element(ctx, &ZdomContext::EnterFirstElement, kRead);
  for (; ctx && !ctx->AtEnd(); ctx->NextElement()) {
    if (const int status = ZdomRead(ctx, &items->emplace_back())) return status;
  }
  return 0;
}

}  // namespace plorvex
