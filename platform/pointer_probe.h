// Tests for the pointers that clients pass.
#pragma once

#include <windows.h>

#include <cstdint>

namespace plorvex {

// Whether count objects can exist at pointer at all: no null, no negative count, no size that wraps.
template <class T>
bool IsPlausibleArray(const T* pointer, int count) {
  return pointer && count >= 0 && static_cast<size_t>(count) <= PTRDIFF_MAX / sizeof(T);
}

template <class T>
bool IsReadable(const T* pointer, int count = 1) {
  return IsPlausibleArray(pointer, count) && !IsBadReadPtr(pointer, count * sizeof(T));
}

template <class T>
bool IsWritable(T* pointer, int count = 1) {
  return IsPlausibleArray(pointer, count) && !IsBadWritePtr(pointer, count * sizeof(T));
}

}  // namespace plorvex
