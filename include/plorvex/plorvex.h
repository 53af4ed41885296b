// All that a host of plorvex.dll includes. There is no import library and no class factory: load the DLL, look up
// DllGetClassObject, and call it with CLSID_Plorvex and an interface id to receive the object itself.
#pragma once

#include "plorvex/interfaces.h"
#include "plorvex/lock_kinds.h"
#include "plorvex/records.h"
#include "plorvex/results.h"
