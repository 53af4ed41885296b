// What every test file includes.
#pragma once

#include <windows.h>

#include <doctest/doctest.h>

#include <concepts>
#include <string>
#include <vector>

#include "platform/text_conversion.h"
#include "plorvex/plorvex.h"

namespace plorvex::fixtures {

using Texts = std::vector<std::string>;

// An address at which nothing is mapped.
template <class T>
T* WildPointer() {
  T* volatile address = reinterpret_cast<T*>(0x10);
  return address;
}

inline void Fault() { *WildPointer<volatile int>() = 0; }

// What a throw looks like in a host that another compiler built.
inline void ThrowForeignException() { RaiseException(0xE06D7363, EXCEPTION_NONCONTINUABLE, 0, nullptr); }

// The answer to a scene query as "{<allowed bits>, <reason>}", or its failure as "error <code>".
std::string Ask(const auto& manager, int scene) {
  SceneResult result = {99, 99};
  if (const int status = manager->QueryScene(scene, &result)) return "error " + std::to_string(status);
  return '{' + std::to_string(result.allowedBits) + ", " + std::to_string(result.reason) + '}';
}

}  // namespace plorvex::fixtures

template <std::derived_from<std::wstring> Text>
struct doctest::StringMaker<Text> {
  static String convert(const Text& text) { return plorvex::ZUTF16ToUTF8Buf(text.c_str()).Get(); }
};

template <>
struct doctest::StringMaker<plorvex::fixtures::Texts> {
  static String convert(const plorvex::fixtures::Texts& texts) {
    std::string lines;
    for (const std::string& text : texts) lines += '\n' + text;
    return lines.c_str();
  }
};
