#pragma once

#include <objbase.h>

#include <string>

#include "engine/support/paths.h"
#include "platform/modules.h"
#include "platform/unique_resource.h"
#include "plorvex/plorvex.h"
#include "tests/support/require.h"

namespace plorvex::fixtures {

// The built DLL, loaded as a host would load it. Use it from a program that is two folders below the build folder.
class LoadedDll {
 public:
  static std::wstring BuiltPath() { return GetModuleFolder(kHostModule) + L"..\\..\\plorvex.dll"; }

  explicit LoadedDll(const std::wstring& path = BuiltPath()) : module_(LoadLibraryW(path.c_str())) {
    Require(static_cast<bool>(module_), "load the DLL");
  }

  HMODULE Module() const { return module_.Get(); }

  HRESULT GetClassObject(REFCLSID clsid, REFIID iid, void** object) const {
    return Export<decltype(DllGetClassObject)>("DllGetClassObject")(clsid, iid, object);
  }
  HRESULT CanUnloadNow() const { return Export<decltype(DllCanUnloadNow)>("DllCanUnloadNow")(); }

  // Empty on failure.
  template <class Interface>
  UniqueReference<Interface> Create(REFIID iid) const {
    void* object = nullptr;
    GetClassObject(CLSID_Plorvex, iid, &object);
    return UniqueReference<Interface>(static_cast<Interface*>(object));
  }
  auto CreateFront() const { return Create<IRcmdMgrHlp>(IID_IRcmdMgrHlp); }
  auto CreateParser() const { return Create<IRcmdRestrictionParser>(IID_IRcmdRestrictionParser); }

 private:
  template <class Function>
  Function* Export(const char* name) const {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(Module(), name)));
  }

  UniqueResource<HMODULE, FreeLibrary> module_;
};

}  // namespace plorvex::fixtures
