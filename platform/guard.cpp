// GCC has no __try, and its catch (...) sees neither faults nor the exceptions of other compilers. So the guard puts a
// record of its own on the thread's chain of exception handlers, as __try would.
#include "platform/guard.h"

#include <windows.h>

namespace plorvex {
namespace {

// The per-thread bookkeeping of C++ exceptions: __cxa_eh_globals of the Itanium C++ ABI.
struct CxxExceptionState {
  void* caughtExceptions = nullptr;
  unsigned uncaughtExceptions = 0;
};

struct HandlerRecord {
  using Handler = EXCEPTION_DISPOSITION __cdecl(EXCEPTION_RECORD*, HandlerRecord*, CONTEXT*, void*);

  HandlerRecord* next;
  Handler* handler;
};

struct GuardRecord : HandlerRecord {
  CxxExceptionState cxxState = {};
  void* resumePoint[5] = {};
};

HandlerRecord* const kEndOfChain = reinterpret_cast<HandlerRecord*>(-1);

// The chain starts at NT_TIB::ExceptionList, the first field of the thread's segment.
HandlerRecord* FirstHandler() {
  HandlerRecord* first;
  asm volatile("movl %%fs:0, %0" : "=r"(first));
  return first;
}

void SetFirstHandler(HandlerRecord* first) { asm volatile("movl %0, %%fs:0" : : "r"(first) : "memory"); }

// Lets the frames of other compilers above target clean up. On x86 RtlUnwind preserves no register but the stack's.
void UnwindTo(HandlerRecord* target, EXCEPTION_RECORD* exception) {
  asm volatile(
      "pushl %%ebp\n"
      "pushl $0; pushl %1; pushl $1f; pushl %0\n"
      "call _RtlUnwind@16\n"
      "1: popl %%ebp"
      : "+a"(target), "+d"(exception)
      :
      : "ebx", "ecx", "esi", "edi", "cc", "memory");
}

EXCEPTION_DISPOSITION __cdecl OnException(EXCEPTION_RECORD* exception, HandlerRecord* record, CONTEXT*, void*) {
  if (exception->ExceptionFlags & (EXCEPTION_UNWINDING | EXCEPTION_EXIT_UNWIND)) return ExceptionContinueSearch;
  UnwindTo(record, exception);
  __builtin_longjmp(static_cast<GuardRecord*>(record)->resumePoint, 1);
}

[[gnu::noinline]] bool CatchCxxExceptions(FunctionRef<void()> body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    return false;
  }
}

CxxExceptionState* CurrentCxxState() {
  for (HandlerRecord* record = FirstHandler(); record != kEndOfChain; record = record->next) {
    if (record->handler == OnException) return &static_cast<GuardRecord*>(record)->cxxState;
  }
  static CxxExceptionState outsideGuards;  // nothing in the DLL throws there
  return &outsideGuards;
}

}  // namespace

bool RunGuarded(FunctionRef<void()> body) noexcept {
  GuardRecord record{{FirstHandler(), OnException}};
  volatile bool completed = false;
  if (__builtin_setjmp(record.resumePoint) == 0) {
    SetFirstHandler(&record);
    completed = CatchCxxExceptions(body);
  }
  SetFirstHandler(record.next);
  return completed;
}

// The runtime's own versions of these two allocate the state at a thread's first exception and abort if they cannot,
// which is just when bad_alloc is thrown. No exception crosses a guard, so the state can live in the innermost one.
extern "C" void* __cxa_get_globals() noexcept { return CurrentCxxState(); }
extern "C" void* __cxa_get_globals_fast() noexcept { return CurrentCxxState(); }

}  // namespace plorvex
