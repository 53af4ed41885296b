#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "engine/product/product_rules.h"

namespace plorvex {

class XmlCursorDocument;

// Finds out which third-party products are installed, by the rules in "data\productinfo.dat" beside the host.
class ProductDetector {
 public:
  // A missing or damaged file leaves the rules as they were: at first, none.
  void Load();

  // The ProductBit of each product found. Ids above 32 do not show.
  DWORD Detect() const;

 private:
  void AddProduct(XmlCursorDocument& xml, int productId, const std::wstring& consoleUserSid);
  void MergePathRules();

  std::vector<ProductFileRule> fileRules_;
  std::vector<ProductPathRule> pathRules_;
};

}  // namespace plorvex
