#include "tests/support/import_patch.h"

#include <cstring>
#include <utility>

#include "tests/support/require.h"

namespace plorvex::fixtures {
namespace {

template <class T>
T* At(HMODULE module, DWORD offset) {
  return reinterpret_cast<T*>(reinterpret_cast<BYTE*>(module) + offset);
}

void** FindImportEntry(HMODULE module, const char* name) {
  const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
  const DWORD imports = headers->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT].VirtualAddress;
  for (const auto* library = At<IMAGE_IMPORT_DESCRIPTOR>(module, imports); library->Name; ++library) {
    const DWORD* names = At<DWORD>(module, library->OriginalFirstThunk);
    for (int i = 0; names[i]; ++i) {
      const auto* import = reinterpret_cast<const char*>(At<IMAGE_IMPORT_BY_NAME>(module, names[i])->Name);
      if (std::strcmp(import, name) == 0) return At<void*>(module, library->FirstThunk) + i;
    }
  }
  return nullptr;
}

void* Exchange(void** entry, void* function) {
  DWORD protection = 0;
  VirtualProtect(entry, sizeof *entry, PAGE_READWRITE, &protection);
  void* previous = std::exchange(*entry, function);
  VirtualProtect(entry, sizeof *entry, protection, &protection);
  return previous;
}

}  // namespace

ImportPatch::ImportPatch(HMODULE module, const char* name, void* replacement) : entry_(FindImportEntry(module, name)) {
  Require(entry_, std::string("find the import ") + name);
  original_ = Exchange(entry_, replacement);
}

ImportPatch::~ImportPatch() { Exchange(entry_, original_); }

void* FindExport(const char* name) {
  for (const wchar_t* module : {L"kernel32", L"advapi32", L"msvcrt"}) {
    if (void* function = FindSystemFunction<void>(module, name)) return function;
  }
  return nullptr;
}

}  // namespace plorvex::fixtures
