// Where, through which channel and when the suite was installed.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>

namespace plorvex {

// From the registry, or failing that from the pop-up service. Never empty; it may or may not end in a separator.
bool FindInstallDir(std::wstring* folder);

// "safeurl.dat" in the install folder, if it is there.
bool GetSafeUrlDataPath(std::wstring* path);

// Empty unless all four can be read.
std::optional<std::array<int, 4>> ReadSetupChannelIds();

// Empty if the install date cannot be read or lies in the future.
std::optional<DWORD> GetDaysSinceInstall();

// Whether the suite was installed after 10 May 2019. False if that cannot be told.
bool IsInstalledAfterCutoff();

}  // namespace plorvex
