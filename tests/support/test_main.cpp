#define DOCTEST_CONFIG_IMPLEMENT
#include <windows.h>

#include <doctest/doctest.h>

namespace {

// The emulator reports a bad memory access as an illegal instruction, which IsBadReadPtr would not catch.
LONG WINAPI RenameEmulatedFault(EXCEPTION_POINTERS* exception) {
  DWORD& code = exception->ExceptionRecord->ExceptionCode;
  if (code == EXCEPTION_ILLEGAL_INSTRUCTION) code = EXCEPTION_ACCESS_VIOLATION;
  return EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

int main(int argc, char** argv) {
  AddVectoredExceptionHandler(/*First=*/TRUE, RenameEmulatedFault);
  return doctest::Context(argc, argv).run();
}
