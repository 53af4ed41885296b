#pragma once

#include <unknwn.h>

#include <atomic>

#include "platform/pointer_probe.h"

namespace plorvex {

// Gives T its IUnknown. T has a virtual destructor and an interface map, `void* FindInterface(REFIID)`, which returns
// null for an id that T does not answer. A new object has no reference yet.
template <class T>
class ZComObject : public T {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) final {
    if (!IsWritable(ppv)) return E_INVALIDARG;
    *ppv = T::FindInterface(riid);
    if (!*ppv) return E_NOINTERFACE;
    AddRef();
    return S_OK;
  }

  ULONG STDMETHODCALLTYPE AddRef() final { return ++references_; }

  ULONG STDMETHODCALLTYPE Release() final {
    const LONG remaining = --references_;
    if (remaining == 0) delete this;
    return remaining;
  }

 private:
  std::atomic<LONG> references_ = 0;
};

// Keeps DllCanUnloadNow from succeeding while it exists.
class ModuleReference {
 public:
  static bool AnyExists() { return count_ != 0; }

 protected:
  ModuleReference() { ++count_; }
  ModuleReference(const ModuleReference&) = delete;
  ModuleReference& operator=(const ModuleReference&) = delete;
  ~ModuleReference() { --count_; }

 private:
  static inline std::atomic<LONG> count_ = 0;
};

// Counts X among the module's objects. The reference is the first base so that it goes last, after X's destructor.
template <class X>
class ZDllComObject final : private ModuleReference, public X {};

}  // namespace plorvex
