// The two ways in which a settings file becomes text. Either way the text ends at its first NUL.
#pragma once

#include "platform/wide_string.h"

namespace plorvex {

enum class TextEncoding { Ansi = 1, Utf8 = 2, Utf16 = 3 };

// Reads a file of 3 bytes to 2 MiB. An unknown encoding gives the empty text. No byte-order mark is looked for.
bool LoadTextFile(const wchar_t* path, TextEncoding encoding, CStringW* text);

// Reads a file of UTF-8 that is stored under one key byte. An empty file fails, and so does any exception.
bool LoadXorScrambledTextFile(const wchar_t* path, CStringW* text);

// Returns the buffer, or null if the text and its terminator do not fit.
wchar_t* Utf8ToWideBuffer(const char* utf8, wchar_t* buffer, int bufferChars);

}  // namespace plorvex
