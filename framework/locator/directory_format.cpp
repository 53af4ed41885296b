#include "framework/locator/directory_format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "format_settings.h"
#include "platform/ascii.h"

namespace plorvex {
namespace {

template <class Char>
std::span<const BYTE> BytesOf(const std::basic_string<Char>& text) {
  return {reinterpret_cast<const BYTE*>(text.data()), text.size() * sizeof(Char)};
}

// Sixteen bytes that stand for any number of them: the CRCs of eight slices, or the bytes themselves if they are fewer.
GUID Digest(std::span<const BYTE> bytes) {
  std::array<WORD, 8> words = {};
  if (bytes.size() < sizeof words) {
    std::memcpy(words.data(), bytes.data(), bytes.size());
    return std::bit_cast<GUID>(words);
  }
  const size_t sliceSize = bytes.size() / words.size();
  for (WORD& word : words) {
    word = Crc16Xmodem(&word == &words.back() ? bytes : bytes.first(sliceSize));
    bytes = bytes.subspan(sliceSize);
  }
  return std::bit_cast<GUID>(words);
}

bool IsAllZeros(const ServiceDirectorySlot& slot) {
  constexpr ServiceDirectorySlot kZeros = {};
  return std::memcmp(&slot, &kZeros, sizeof slot) == 0;
}

}  // namespace

WORD Crc16Xmodem(std::span<const BYTE> data) {
  constexpr WORD kPolynomial = 0x1021;
  WORD crc = 0;
  for (const BYTE byte : data) {
    crc ^= byte << 8;
    for (int bit = 0; bit < 8; ++bit) crc = (crc << 1) ^ (crc & 0x8000 ? kPolynomial : 0);
  }
  return crc;
}

std::wstring BuildServiceDirectoryName(const std::wstring& registryRoot, ULONGLONG bootTime) {
  const auto bootWords = std::bit_cast<std::array<WORD, 4>>(bootTime);
  std::wstring mixed = AsciiLowered(registryRoot);
  for (size_t i = 0; i < mixed.size(); ++i) mixed[i] ^= bootWords[i % bootWords.size()];

  constexpr size_t kSuffixLength = 3;
  std::wstring name = FormatGuid(Digest(BytesOf(mixed)));
  if (mixed.size() < kSuffixLength) return name;
  for (size_t i = 0; i < kSuffixLength; ++i) name += L'a' + mixed[i] % 26;
  return name;
}

ServiceKey BuildServiceKey(std::string_view name) {
  const std::string lowered = AsciiLowered(std::string(name));
  const WORD crc = Crc16Xmodem(BytesOf(lowered));
  const size_t stored = std::min(lowered.size(), sizeof ServiceKey::name);

  ServiceKey key = {static_cast<BYTE>(sizeof crc + stored), {LOBYTE(crc), HIBYTE(crc)}, {}};
  for (size_t i = 0; i < stored; ++i) key.name[i] = lowered[i] ^ kServiceKeyMask;
  return key;
}

ServiceKey BuildServiceKeyW(std::wstring_view name) { return BuildServiceKey(std::string(name.begin(), name.end())); }

int CompareServiceKey(const ServiceKey& left, const ServiceKey& right) {
  return std::memcmp(&left, &right, std::min(sizeof left.length + left.length, sizeof left));
}

const ServiceDirectorySlot* FindServiceSlot(const ServiceKey& key, const ServiceDirectoryLayout& directory) {
  for (const ServiceDirectorySlot& slot : directory.slots) {
    const bool usable = (slot.flags & (slot.kInUse | slot.kNotToBeUsed)) == slot.kInUse;
    if (usable && CompareServiceKey(key, slot.key) == 0) return &slot;
    if (IsAllZeros(slot)) break;
  }
  return nullptr;
}

std::wstring FormatGuid(const GUID& guid) {
  std::wstring text;
  text.reserve(sizeof "00000000-0000-0000-0000-000000000000");
  const auto appendHex = [&](auto value) {
    for (int shift = sizeof value * 8 - 4; shift >= 0; shift -= 4) text += L"0123456789abcdef"[(value >> shift) & 0xF];
  };

  appendHex(guid.Data1);
  text += L'-';
  appendHex(guid.Data2);
  text += L'-';
  appendHex(guid.Data3);
  for (size_t i = 0; i < sizeof guid.Data4; ++i) {
    if (i == 0 || i == 2) text += L'-';
    appendHex(guid.Data4[i]);
  }
  return text;
}

}  // namespace plorvex
