#pragma once

#include <windows.h>

#include <utility>

namespace plorvex {

// The sole owner of a handle or pointer, which it gives to Close in the end.
template <class T, auto Close>
class UniqueResource {
 public:
  UniqueResource() = default;
  // Win32 has two ways to say "no handle". Both make an empty owner.
  explicit UniqueResource(T value) : value_(value == INVALID_HANDLE_VALUE ? nullptr : value) {}
  UniqueResource(UniqueResource&& other) noexcept : value_(other.Detach()) {}
  UniqueResource& operator=(UniqueResource other) noexcept {
    std::swap(value_, other.value_);
    return *this;
  }
  ~UniqueResource() { Reset(); }

  explicit operator bool() const { return value_ != nullptr; }
  T operator->() const { return value_; }
  T Get() const { return value_; }

  // Empties the owner and returns the place for a function to write a new value to.
  T* Put() {
    Reset();
    return &value_;
  }

  [[nodiscard]] T Detach() { return std::exchange(value_, nullptr); }

  void Reset() {
    if (value_) Close(Detach());
  }

 private:
  T value_ = nullptr;
};

using UniqueHandle = UniqueResource<HANDLE, CloseHandle>;
using UniqueFindHandle = UniqueResource<HANDLE, FindClose>;
using UniqueRegKey = UniqueResource<HKEY, RegCloseKey>;
using UniqueView = UniqueResource<void*, UnmapViewOfFile>;

template <class Interface>
void ReleaseReference(Interface* object) {
  object->Release();
}

// Owns one reference on a COM object.
template <class Interface>
using UniqueReference = UniqueResource<Interface*, ReleaseReference<Interface>>;

}  // namespace plorvex
