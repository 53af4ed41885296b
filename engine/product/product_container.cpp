#include "engine/product/product_container.h"

#include <array>
#include <bit>
#include <cstdint>

#include "format_settings.h"
#include "platform/guard.h"
#include "platform/try_resize.h"

namespace plorvex {
namespace {

constexpr auto kCrcTable = [] {
  constexpr DWORD kPolynomial = 0xEDB88320;
  std::array<DWORD, 256> table;
  for (DWORD byte = 0; byte < table.size(); ++byte) {
    DWORD crc = byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (crc & 1 ? kPolynomial : 0);
    table[byte] = crc;
  }
  return table;
}();

}  // namespace

DWORD ContainerCrc32(std::span<const char> data) {
  DWORD crc = ~ContainerHeader::kMagic;
  for (const char byte : data) crc = (crc >> 8) ^ kCrcTable[static_cast<BYTE>(crc ^ byte)];
  return ~crc;
}

void DescrambleBuffer(std::span<char> buffer, DWORD key) {
  const auto keyBytes = std::bit_cast<std::array<BYTE, 4>>(key);
  std::uint64_t state = key;
  for (size_t i = 0; i < buffer.size(); ++i) {
    state = state * kKeystreamMultiplier + 1;
    buffer[i] ^= static_cast<BYTE>(state >> 19) ^ keyBytes[i % keyBytes.size()];
  }
}

bool ScrambledFileReader::Load(const wchar_t* path, std::string* payload) {
  file_ = PbFile::Create();
  const bool loaded = SUCCEEDED(file_->Open(path, 0)) && ThrowOnFault([&] { return ReadContainer(payload); });
  file_.Reset();
  if (!loaded) payload->clear();
  return loaded;
}

bool ScrambledFileReader::ReadContainer(std::string* payload) const {
  ContainerHeader header;
  if (FAILED(file_->Seek(0, FILE_BEGIN, nullptr)) || !ReadExactly(&header, sizeof header)) return false;
  if (header.magic != header.kMagic || header.version != header.kVersion) return false;

  // The size is only the file's word, so it is checked before anything is allocated for it.
  __int64 fileSize = 0;
  if (FAILED(file_->GetSize(&fileSize)) || header.payloadSize > fileSize - sizeof header) return false;
  if (!TryResize(*payload, header.payloadSize) || !ReadExactly(payload->data(), header.payloadSize)) return false;

  if (ContainerCrc32(*payload) != header.storedCrc) return false;
  DescrambleBuffer(*payload, header.plainCrc);
  return ContainerCrc32(*payload) == header.plainCrc;
}

bool ScrambledFileReader::ReadExactly(void* buffer, DWORD size) const {
  DWORD bytesRead = 0;
  return SUCCEEDED(file_->Read(buffer, size, &bytesRead)) && bytesRead == size;
}

}  // namespace plorvex
