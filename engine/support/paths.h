#pragma once

#include <windows.h>

#include "platform/wide_string.h"

namespace plorvex {

// Of at most MAX_PATH characters; empty if the system does not tell.
CStringW GetModuleFilePath(HMODULE module);

// Up to and including the last "\", or failing that the last "/". Empty for a bare name.
CStringW GetFolderOfPath(const wchar_t* path);

// It ends in the separator.
CStringW GetModuleFolder(HMODULE module);

// A "/" at the end counts as one too.
void EnsureTrailingBackslash(std::wstring& path);

// Cuts at the last "\", which goes too. A path without one becomes empty.
void RemoveLastPathComponent(std::wstring& path);

// Appends a relative path as the shell does. False if the result does not fit.
bool AppendToPath(wchar_t (&path)[MAX_PATH], const wchar_t* more);

// Creates the folder and its missing parents. Anything that is already at the path counts as success.
bool CreateDirectoryRecursive(const wchar_t* path);

}  // namespace plorvex
