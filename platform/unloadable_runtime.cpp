// GCC's static runtime expects to live as long as its process and to be the only one in it. This file fits it for a
// DLL that comes and goes in other people's processes. The linker sends the runtime's calls here (--wrap); our own code
// makes none of them.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ios>
#include <iterator>
#include <string_view>

namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

// Each of the runtime's few internal mutexes owns a semaphore, and most of them are never destroyed.
HANDLE g_semaphores[16];
std::atomic<size_t> g_semaphoreCount;

HANDLE WINAPI CreateRuntimeSemaphore(SECURITY_ATTRIBUTES* security, LONG count, LONG maximum, const wchar_t* /*name*/) {
  const HANDLE semaphore = CreateSemaphoreA(security, count, maximum, nullptr);
  if (const size_t index = g_semaphoreCount++; index < std::size(g_semaphores)) g_semaphores[index] = semaphore;
  return semaphore;
}

// The start-up code looks for a shared libgcc in the process and hands it our unwind tables. Our own unwinder would
// then not find them, and the first exception would end the host.
HMODULE WINAPI FindNoSharedRuntime(const char* /*name*/) { return nullptr; }

// A mutex needs its semaphore only when threads contend, and none do during unloading.
[[gnu::destructor]] void ReleaseRuntime() {
  for (const HANDLE semaphore : g_semaphores) {
    if (semaphore) CloseHandle(semaphore);
  }
  __gnu_cxx::__freeres();  // the emergency pool for exception objects
}

// Whether a number that no double can hold is too small rather than too large. from_chars does not say.
bool IsTooSmall(const char* number) {
  const std::string_view text = number, digits = text.substr(0, text.find_first_of("eE"));
  const long point = std::min(digits.find('.'), digits.size());
  const long firstDigit = digits.find_first_of("123456789");
  const long exponent = digits.size() < text.size() ? std::strtol(number + digits.size() + 1, nullptr, 10) : 0;
  return exponent < firstDigit - point;
}

}  // namespace

extern "C" BOOL WINAPI DllMainCRTStartup(HANDLE module, DWORD reason, void* reserved);

// The DLL's entry point. When the whole process ends nothing is torn down, because modules that are detached after this
// one may still release its objects.
extern "C" BOOL WINAPI EnterModule(HANDLE module, DWORD reason, void* reserved) {
  const bool processEnds = reason == DLL_PROCESS_DETACH && reserved;
  return processEnds ? TRUE : DllMainCRTStartup(module, reason, reserved);
}

auto g_createSemaphoreImport asm("___wrap__imp__CreateSemaphoreW@16") = &CreateRuntimeSemaphore;
auto g_getModuleHandleImport asm("___wrap__imp__GetModuleHandleA@4") = &FindNoSharedRuntime;

// ReleaseRuntime closes the semaphore.
extern "C" void __wrap___gthr_win32_mutex_destroy(void* /*mutex*/) {}

// How a stream reads a double, as jsoncpp does for a real number in a reply. The runtime's own version switches the
// host's locale to and fro, and crashes with a lock held when memory is short.
void ReadDouble(const char* text, double& value, std::ios_base::iostate& state, const void* /*locale*/) noexcept
    asm("___wrap__ZSt14__convert_to_vIdEvPKcRT_RSt12_Ios_IostateRKPi");

void ReadDouble(const char* text, double& value, std::ios_base::iostate& state, const void* /*locale*/) noexcept {
  const char* end = text + std::strlen(text);
  const auto [stop, error] = std::from_chars(text, end, value);
  const bool underflows = error == std::errc::result_out_of_range && IsTooSmall(text);
  if (underflows) value = 0;
  if ((error != std::errc() && !underflows) || stop != end) state = std::ios_base::failbit;
}
