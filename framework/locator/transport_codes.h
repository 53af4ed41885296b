#pragma once

namespace plorvex {

// The failures of finding a service and of talking to it, all negative.
inline constexpr int WYVIPC_E_PIPE_NOT_FOUND = 0xE00C0004;
inline constexpr int WYVIPC_E_CONNECT_FAILED = 0xE00C0005;
inline constexpr int WYVIPC_E_WRITE_FAILED = 0xE00C0009;
inline constexpr int WYVIPC_E_READ_FAILED = 0xE00C000B;
inline constexpr int WYVIPC_E_INVALID_ARG = 0xE00C000D;
inline constexpr int WYVIPC_E_EMPTY_REPLY = 0xE00C0010;
inline constexpr int WYVIPC_E_REG_KEY_NOT_FOUND = 0xE00C0012;
inline constexpr int WYVIPC_E_OUT_OF_MEMORY = 0xE00C001E;
inline constexpr int WYVIPC_E_REG_VALUE_INVALID = 0xE00C001F;

}  // namespace plorvex
