#pragma once

#include <windows.h>

#include "platform/modules.h"

namespace plorvex::fixtures {

// While it exists, a module's calls of one imported function go to another. That reaches what Wine cannot produce.
class ImportPatch {
 public:
  ImportPatch(HMODULE module, const char* name, void* replacement);
  ImportPatch(const ImportPatch&) = delete;
  ~ImportPatch();

 private:
  void** entry_;
  void* original_;
};

// Gives a lambda without captures the signature and the calling convention of an imported function.
template <class Lambda, class Result, class... Args>
Result __stdcall CallAsStdcall(Args... args) {
  return Lambda()(args...);
}

template <class Lambda, class Result, class... Args>
void* AsImport(Result(__stdcall* /*like*/)(Args...), Lambda) {
  return reinterpret_cast<void*>(CallAsStdcall<Lambda, Result, Args...>);
}

template <class Lambda, class Result, class... Args>
void* AsImport(Result(__cdecl* /*like*/)(Args...), Lambda lambda) {
  return reinterpret_cast<void*>(static_cast<Result (*)(Args...)>(lambda));
}

// The true function, for a replacement in this program to call.
void* FindExport(const char* name);

}  // namespace plorvex::fixtures

#define PATCH_IMPORT_OF(module, name, ...) \
  const plorvex::fixtures::ImportPatch patchOf##name(module, #name, plorvex::fixtures::AsImport(&name, __VA_ARGS__))
#define PATCH_IMPORT(name, ...) PATCH_IMPORT_OF(plorvex::ThisModule(), name, __VA_ARGS__)
#define UNPATCHED(name) reinterpret_cast<decltype(&name)>(plorvex::fixtures::FindExport(#name))
