// The two ways to recognise an installed product. Each check sets bits in a mask of the products found so far, and does
// not look for one that is already in it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "platform/wide_string.h"

namespace plorvex {

using ProductMask = std::uint64_t;

// Ids outside 1 to 64 have no bit.
constexpr ProductMask ProductBit(int productId) {
  return productId >= 1 && productId <= 64 ? ProductMask{1} << (productId - 1) : 0;
}

struct RegistryLocation {
  HKEY hkey;  // null for a root name that is not known
  CStringW path;

  auto operator<=>(const RegistryLocation&) const = default;
};

// A registry value names a folder, and the folder holds a file. Reads the process's own view of the registry.
struct ProductFileRule {
  RegistryLocation key;
  CStringW valueName;  // empty for the default value
  CStringW exe;
  int productId;

  void Check(ProductMask* found) const;
};

struct ProductKeyword {
  CStringW keyword;  // in lower case; an empty one is in every name
  int productId;
};

// The name of a subkey contains a keyword. Reads the 64-bit view where there is one, unlike a file rule; the
// product-information files are written for that.
struct ProductPathRule {
  RegistryLocation key;
  std::vector<ProductKeyword> keywords = {};
  bool merged = false;  // an earlier rule on the same key has taken the keywords over

  void Check(ProductMask* found) const;
};

}  // namespace plorvex
