// Reading small files whole.
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "platform/unique_resource.h"

namespace plorvex {

// Opens an existing file for reading. Fails while someone has it open for writing.
UniqueHandle OpenForReading(const wchar_t* path);

// Reads exactly size bytes with one call.
bool ReadBytes(HANDLE file, DWORD size, std::string* bytes);

// Reads the whole of a file that has at most maxSize bytes.
bool ReadWholeFile(const wchar_t* path, DWORD maxSize, std::string* bytes);

// Scrambles, and unscrambles, a file that is stored under one key byte.
void XorBytes(std::span<char> bytes, BYTE key);

}  // namespace plorvex
