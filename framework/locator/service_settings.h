// The settings files that can rename a service or move the services' registry root. Each function reads them anew; a
// missing file, a missing key and an empty value all mean "not set here".
#pragma once

#include <string>

namespace plorvex {

// [SPCfg] <defaultName> of "<host>_sp.xcf", then of "wyvcomm.dat" beside the host, then beside this module.
// Without one it is the default name itself.
std::wstring GetMappedServiceName(const wchar_t* defaultName);

// [SPRoot] SPRoot of the two "wyvcomm.dat" files, or the built-in root. It ends in a backslash.
std::wstring GetSPRootRegPath();

}  // namespace plorvex
