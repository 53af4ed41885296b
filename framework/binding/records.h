// Records travel as objects. A record lists its fields once, in the order of their exchange, for both directions:
//
//   int Exchange(auto&& fields) { return fields("trayStatus", trayStatus, "session", session); }
//
// The first field that fails ends the exchange, and the later ones are not touched.
#pragma once

#include "framework/binding/containers.h"
#include "framework/binding/scalars.h"
#include "framework/binding/scopes.h"

namespace plorvex {

template <bool Write>
struct ZdomFields {
  ZdomContext* ctx;

  int operator()() const { return 0; }

  int operator()(const char* name, auto& field, auto&... others) const {
    if (const int status = ExchangeField(name, field)) return status;
    return (*this)(others...);
  }

  int ExchangeField(const char* name, auto& field) const {
    const JsonChildScope member(ctx, name, Write);
    if constexpr (Write) {
      return ZdomWrite(ctx, &field);
    } else {
      return ZdomRead(ctx, &field);
    }
  }
};

template <class T>
concept ZdomRecord = requires(T record) {
  record.Exchange(ZdomFields<kRead>());
};

// The record is not const only because one Exchange serves both directions.
template <ZdomRecord Record>
int ZdomWrite(ZdomContext* ctx, Record* record) {
  return record->Exchange(ZdomFields<kWrite>{ctx});
}

template <ZdomRecord Record>
int ZdomRead(ZdomContext* ctx, Record* record) {
  return record->Exchange(ZdomFields<kRead>{ctx});
}

}  // namespace plorvex
