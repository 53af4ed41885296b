// The container in which the product information is stored: a header, then a payload under a keystream.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "engine/support/pb_file.h"

namespace plorvex {

struct ContainerHeader {
  static constexpr DWORD kMagic = 'Z' | 'A' << 8 | 'E' << 16 | 'F' << 24;
  static constexpr DWORD kVersion = 0xAE120100;

  DWORD magic;
  DWORD version;
  DWORD reserved[3];
  DWORD payloadSize;
  DWORD plainCrc;  // also the key of the keystream
  DWORD storedCrc;
};
static_assert(sizeof(ContainerHeader) == 32);

// The CRC-32 of zlib, continued from the magic.
DWORD ContainerCrc32(std::span<const char> data);

// Its own inverse, so it scrambles as well.
void DescrambleBuffer(std::span<char> buffer, DWORD key);

class ScrambledFileReader {
 public:
  // Gives the plain payload, which may be empty, or nothing if the file is missing or damaged.
  bool Load(const wchar_t* path, std::string* payload);

 private:
  bool ReadContainer(std::string* payload) const;
  bool ReadExactly(void* buffer, DWORD size) const;

  UniqueReference<IPbFile> file_;  // during Load
};

}  // namespace plorvex
