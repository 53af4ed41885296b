// The names that are settled while the module loads and hold until it unloads.
#pragma once

#include <string>

namespace plorvex {

// The web-protection service and the pop-up service, after any renaming.
const wchar_t* OrmCommunicateSPName();
const wchar_t* WyvPopBoxServiceName();

// The key below HKEY_LOCAL_MACHINE that has a subkey for each service. It ends in a backslash.
const std::wstring& SpRootRegPath();

// The name of the shared-memory service directory during this boot, without "Global\".
const std::wstring& ServiceDirectoryName();

}  // namespace plorvex
