#pragma once

#include "framework/binding/context.h"

namespace plorvex {

// Stands in for the input or the result of a method that has none. It travels as {"NullValue":"0"}.
struct NullValue {
  int value = 0;

  // Never fails: whatever cannot be read is 0.
  static int Exchange(int& value, bool write, ZdomContext& ctx);
};

inline int ZdomWrite(ZdomContext* ctx, NullValue* null) { return NullValue::Exchange(null->value, kWrite, *ctx); }
inline int ZdomRead(ZdomContext* ctx, NullValue* null) { return NullValue::Exchange(null->value, kRead, *ctx); }

}  // namespace plorvex
