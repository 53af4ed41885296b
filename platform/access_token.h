// The part of ATL's security classes that the engine uses.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

#include "platform/unique_resource.h"

namespace plorvex {

class CSid {
 public:
  // The standard string form, "S-1-5-…". Empty if it cannot be made.
  std::wstring Sid() const;

 private:
  friend class CAccessToken;

  alignas(SID) BYTE sid_[SECURITY_MAX_SID_SIZE] = {};
};

class CAccessToken {
 public:
  explicit CAccessToken(UniqueHandle token) : token_(std::move(token)) {}

  // Fails for an empty token too.
  bool GetUser(CSid* user) const;

 private:
  UniqueHandle token_;
};

}  // namespace plorvex
