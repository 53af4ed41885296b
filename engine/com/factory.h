#pragma once

#include <unknwn.h>

#include "platform/unique_resource.h"

namespace plorvex {

// Makes the object whose first interface is riid, with one reference. *ppv becomes null with E_NOINTERFACE, and is
// left untouched by E_INVALIDARG and E_OUTOFMEMORY.
HRESULT CreateRcmdObject(REFIID riid, void** ppv);

// The same for the engine's own use: empty on failure.
template <class Interface>
UniqueReference<Interface> CreateRcmdObject(REFIID riid) {
  void* object = nullptr;
  CreateRcmdObject(riid, &object);
  return UniqueReference<Interface>(static_cast<Interface*>(object));
}

}  // namespace plorvex
