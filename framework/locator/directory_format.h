// The name and the layout of the shared memory in which the suite's service manager publishes the services' pipes.
#pragma once

#include <windows.h>

#include <span>
#include <string>
#include <string_view>

namespace plorvex {

struct ServiceKey {
  BYTE length;    // of the part that counts: the CRC and the name
  BYTE crc[2];    // of the whole lower-cased name, low byte first
  BYTE name[37];  // its start, lower-cased and masked
};

struct ServiceDirectorySlot {
  static constexpr DWORD kInUse = 0x2;
  static constexpr DWORD kNotToBeUsed = 0x1 | 0x4;

  DWORD flags;
  ServiceKey key;
  BYTE pipeId[sizeof(GUID)];  // masked
  BYTE unused[4];
};

struct ServiceDirectoryLayout {
  BYTE header[32];
  ServiceDirectorySlot slots[255];
};
static_assert(sizeof(ServiceDirectoryLayout) == 16352);

WORD Crc16Xmodem(std::span<const BYTE> data);

// A name that differs for each registry root and each boot.
std::wstring BuildServiceDirectoryName(const std::wstring& registryRoot, ULONGLONG bootTime);

ServiceKey BuildServiceKey(std::string_view name);

// Takes the low byte of each character, as the service manager does.
ServiceKey BuildServiceKeyW(std::wstring_view name);

// 0 when the keys are equal.
int CompareServiceKey(const ServiceKey& left, const ServiceKey& right);

// Null if the service has no usable slot before the first that is all zeros.
const ServiceDirectorySlot* FindServiceSlot(const ServiceKey& key, const ServiceDirectoryLayout& directory);

// Lower-case, without braces.
std::wstring FormatGuid(const GUID& guid);

}  // namespace plorvex
