// Pop-ups.
#pragma once

#include <string>

namespace plorvex {

struct AddPopParam {
  std::wstring szTitle;
  int emUniqueID = 0;
  std::wstring szUrl;
  std::string szParam;
  int nType = 0;

  int Exchange(auto&& fields) {
    return fields("szTitle", szTitle, "emUniqueID", emUniqueID, "szUrl", szUrl, "szParam", szParam, "nType", nType);
  }
};

}  // namespace plorvex
