#include "framework/locator/pipe_lookup.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>

#include "format_settings.h"
#include "framework/locator/directory_format.h"
#include "framework/locator/service_names.h"
#include "framework/locator/transport_codes.h"
#include "platform/reg_key.h"
#include "platform/unique_resource.h"

namespace plorvex {
namespace {

constexpr wchar_t kPipePrefix[] = L"\\\\.\\Pipe\\";

// A read-only view of the directory, for one lookup.
class ServiceDirectory {
 public:
  bool Open() {
    mapping_ = UniqueHandle(OpenFileMappingW(FILE_MAP_READ, FALSE, (L"Global\\" + ServiceDirectoryName()).c_str()));
    if (!mapping_) return false;
    view_ = UniqueView(MapViewOfFile(mapping_.Get(), FILE_MAP_READ, 0, 0, sizeof(ServiceDirectoryLayout)));
    return static_cast<bool>(view_);
  }

  std::optional<GUID> FindServiceGuid(const std::wstring& serviceName) const {
    const auto& directory = *static_cast<const ServiceDirectoryLayout*>(view_.Get());
    const ServiceDirectorySlot* slot = FindServiceSlot(BuildServiceKeyW(serviceName), directory);
    if (!slot) return std::nullopt;

    auto pipeId = std::to_array(slot->pipeId);
    for (BYTE& byte : pipeId) byte ^= kPipeIdMask;
    return std::bit_cast<GUID>(pipeId);
  }

  bool GetServiceGuidText(const std::wstring& serviceName, std::wstring& text) const {
    const std::optional<GUID> pipeId = FindServiceGuid(serviceName);
    if (pipeId) text = FormatGuid(*pipeId);
    return pipeId.has_value();
  }

 private:
  UniqueHandle mapping_;
  UniqueView view_;
};

}  // namespace

bool GetPipeNameFromDirectory(const std::wstring& serviceName, std::wstring& pipeName) {
  ServiceDirectory directory;
  std::wstring pipeId;
  if (!directory.Open() || !directory.GetServiceGuidText(serviceName, pipeId)) return false;
  pipeName = kPipePrefix + pipeId;
  return true;
}

int GetPipeNameFromRegistry(const std::wstring& serviceName, std::wstring& pipeName) {
  const std::wstring path = SpRootRegPath() + serviceName;
  CRegKey key;
  if (path.size() >= MAX_PATH ||
      key.Open(HKEY_LOCAL_MACHINE, path.c_str(), KEY_READ | KEY_WOW64_32KEY) != ERROR_SUCCESS) {
    return WYVIPC_E_REG_KEY_NOT_FOUND;
  }

  wchar_t name[128] = {};
  DWORD size = sizeof name - sizeof name[0];  // keeps a terminator, which a stored value may lack
  DWORD type = REG_NONE;
  const LSTATUS status = RegQueryValueExW(key.Get(), L"Name", nullptr, &type, reinterpret_cast<BYTE*>(name), &size);
  if (status != ERROR_SUCCESS || type != REG_SZ) return WYVIPC_E_REG_VALUE_INVALID;
  pipeName = kPipePrefix + std::wstring(name);
  return 0;
}

int CheckPipeExists(const wchar_t* pipeName) { return WaitForPipe(pipeName, 0); }

int WaitForPipe(const wchar_t* pipeName, DWORD timeoutMs) {
  if (!pipeName) return WYVIPC_E_PIPE_NOT_FOUND;
  // To WaitNamedPipeW, 0 means the server's default, which may be for ever.
  const DWORD wait = timeoutMs == INFINITE ? NMPWAIT_USE_DEFAULT_WAIT : std::max<DWORD>(timeoutMs, 1);
  if (WaitNamedPipeW(pipeName, wait)) return 0;
  const DWORD error = GetLastError();
  return error == ERROR_SEM_TIMEOUT || error == ERROR_PIPE_BUSY ? 0 : WYVIPC_E_PIPE_NOT_FOUND;
}

}  // namespace plorvex
