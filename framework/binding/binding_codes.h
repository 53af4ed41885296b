#pragma once

namespace plorvex {

// The failures of the JSON binding, all negative. Its operations return 0 or one of these.
inline constexpr int ZDOM_E_PARSE_FAILED = 0xE0070021;
inline constexpr int ZDOM_E_NULL_NODE = 0xE0070024;
inline constexpr int ZDOM_E_NODE_MISSING = 0xE0070025;
inline constexpr int ZDOM_E_NO_ROOT = 0xE0070026;
inline constexpr int ZDOM_E_NOT_STRING = 0xE0070027;
inline constexpr int ZDOM_E_CONVERSION_FAILED = 0xE0070028;
inline constexpr int ZDOM_E_NO_ROOT_NAME = 0xE007002A;
inline constexpr int ZDOM_E_NO_CURSOR = 0xE007002E;
inline constexpr int ZDOM_E_BYTE_OUT_OF_RANGE = 0xE0070040;

}  // namespace plorvex
