#include "framework/locator/service_names.h"

#include <windows.h>

#include <winternl.h>

#include "framework/locator/directory_format.h"
#include "framework/locator/service_settings.h"
#include "platform/guard.h"
#include "platform/modules.h"

namespace plorvex {
namespace {

// 0 where the system does not tell.
ULONGLONG GetBootTime() {
  struct {
    ULONGLONG bootTime;
    BYTE others[24];
  } timeOfDay = {};
  if (const auto query = FindSystemFunction<decltype(NtQuerySystemInformation)>(L"ntdll", "NtQuerySystemInformation")) {
    query(SystemTimeOfDayInformation, &timeOfDay, sizeof timeOfDay, nullptr);
  }
  return timeOfDay.bootTime;
}

// A name that there is no memory for now is built at its first use, instead of ending the host.
[[maybe_unused]] const bool g_settledAtLoad = RunGuarded([] {
  OrmCommunicateSPName();
  SpRootRegPath();
  ServiceDirectoryName();
  WyvPopBoxServiceName();
});

}  // namespace

const wchar_t* OrmCommunicateSPName() {
  static const std::wstring name = GetMappedServiceName(L"OrmCommunicateSP");
  return name.c_str();
}

const wchar_t* WyvPopBoxServiceName() {
  static const std::wstring name = GetMappedServiceName(L"WyvPopBoxService");
  return name.c_str();
}

const std::wstring& SpRootRegPath() {
  static const std::wstring path = GetSPRootRegPath();
  return path;
}

const std::wstring& ServiceDirectoryName() {
  static const std::wstring name = BuildServiceDirectoryName(GetSPRootRegPath(), GetBootTime());
  return name;
}

}  // namespace plorvex
