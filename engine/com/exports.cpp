#include <objbase.h>

#include "engine/com/com_object.h"
#include "engine/com/factory.h"
#include "engine/com/host_process.h"
#include "platform/guard.h"
#include "plorvex/interfaces.h"

extern "C" BOOL WINAPI DllMain(HINSTANCE /*module*/, DWORD reason, void* /*reserved*/) {
  if (reason == DLL_PROCESS_ATTACH) plorvex::DetectTrayHost();
  return TRUE;
}

// Hosts expect the object itself here, not a class factory.
STDAPI DllGetClassObject(REFCLSID rclsid, REFIID riid, void** ppv) {
  return plorvex::Guard(
      E_OUTOFMEMORY, [&] { return rclsid == plorvex::CLSID_Plorvex ? plorvex::CreateRcmdObject(riid, ppv) : E_FAIL; });
}

// Hosts compare against E_FAIL, so this is not the usual S_FALSE.
STDAPI DllCanUnloadNow() { return plorvex::ModuleReference::AnyExists() ? E_FAIL : S_OK; }
