#pragma once

#include <stdexcept>
#include <string>

namespace plorvex::fixtures {

// How a fixture reports that it could not be set up.
inline void Require(bool condition, const std::string& what) {
  if (!condition) throw std::runtime_error("fixture cannot " + what);
}

}  // namespace plorvex::fixtures
