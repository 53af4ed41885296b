#include "platform/guard.h"

#include <exception>

#include "tests/support/testing.h"

namespace plorvex::fixtures {
namespace {

TEST_CASE("the guard catches every kind of exception, and the guard around it sees nothing") {
  for (void (*raise)() : {Fault, ThrowForeignException, +[] { throw 1; }}) {
    const int outer = Guard(-1, [&] { return 10 + Guard(4, [&] { return raise(), 0; }); });
    CHECK(outer == 14);
    CHECK(std::uncaught_exceptions() == 0);
  }
  CHECK(Guard(4, [] { return 0; }) == 0);
}

TEST_CASE("an exception that is being handled survives a guard inside its handler") {
  const auto rethrowAfterAnother = [] {
    try {
      try {
        throw 7;
      } catch (int) {
        RunGuarded([] { throw 8; });
        throw;
      }
    } catch (int number) {
      return number;
    }
  };
  CHECK(Guard(0, rethrowAfterAnother) == 7);
}

TEST_CASE("the frames of another compiler clean up before the guard resumes") {
  static bool cleanedUp = false;
  CHECK_FALSE(RunGuarded([] {
    // What a __finally block puts on the chain.
    NT_TIB* thread;
    asm("movl %%fs:0x18, %0" : "=r"(thread));
    struct {
      void* next;
      EXCEPTION_DISPOSITION (*handler)(EXCEPTION_RECORD*);
    } frame = {thread->ExceptionList, [](EXCEPTION_RECORD* exception) {
                 cleanedUp = exception->ExceptionFlags & EXCEPTION_UNWINDING;
                 return ExceptionContinueSearch;
               }};
    thread->ExceptionList = reinterpret_cast<_EXCEPTION_REGISTRATION_RECORD*>(&frame);
    ThrowForeignException();
    thread->ExceptionList = static_cast<_EXCEPTION_REGISTRATION_RECORD*>(frame.next);
  }));
  CHECK(cleanedUp);
}

}  // namespace
}  // namespace plorvex::fixtures
