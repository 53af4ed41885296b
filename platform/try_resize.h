#pragma once

#include <new>
#include <string>

namespace plorvex {

// Resizes a buffer to a size that a file or a peer has named, with room for `spare` more bytes. Fails, without throwing
// and with the buffer as it was, for a size that memory cannot hold.
inline bool TryResize(std::string& buffer, size_t size, size_t spare = 0) {
  if (size > buffer.max_size() - spare) return false;
  try {
    buffer.reserve(size + spare);
  } catch (const std::bad_alloc&) {
    return false;
  }
  buffer.resize(size);
  return true;
}

}  // namespace plorvex
