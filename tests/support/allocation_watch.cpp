#include "tests/support/allocation_watch.h"

#include <atomic>
#include <cstdlib>

namespace plorvex::fixtures {
namespace {

std::atomic<int> g_attempts, g_failures, g_liveBlocks, g_toSkip, g_toFail;

void* WatchedMalloc(size_t size) {
  ++g_attempts;
  if (g_toFail > 0 && g_toSkip-- <= 0) {
    --g_toFail;
    ++g_failures;
    return nullptr;
  }
  void* block = std::malloc(size);
  if (block) ++g_liveBlocks;
  return block;
}

void WatchedFree(void* block) {
  if (block) --g_liveBlocks;
  std::free(block);
}

}  // namespace

AllocationWatch::AllocationWatch(HMODULE dll)
    : malloc_(dll, "malloc", reinterpret_cast<void*>(WatchedMalloc)),
      free_(dll, "free", reinterpret_cast<void*>(WatchedFree)) {
  g_attempts = g_failures = g_liveBlocks = g_toFail = 0;
}

void AllocationWatch::Fail(int skipped, int count) {
  g_toSkip = skipped;
  g_toFail = count;
}

int AllocationWatch::Attempts() const { return g_attempts; }
int AllocationWatch::Failures() const { return g_failures; }
int AllocationWatch::LiveBlocks() const { return g_liveBlocks; }

}  // namespace plorvex::fixtures
