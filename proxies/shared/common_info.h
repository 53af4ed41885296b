#pragma once

#include <string>

namespace plorvex {

// A question or an answer whose meaning depends on nType. Both services take it.
struct CommonInfo {
  int nType = 0;
  std::wstring szParam;

  int Exchange(auto&& fields) { return fields("nType", nType, "szParam", szParam); }
};

}  // namespace plorvex
