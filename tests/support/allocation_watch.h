#pragma once

#include <windows.h>

#include <climits>

#include "tests/support/import_patch.h"

namespace plorvex::fixtures {

// Counts the allocations of a loaded DLL, and fails some of them. One can exist at a time.
class AllocationWatch {
 public:
  explicit AllocationWatch(HMODULE dll);

  // Fails `count` allocations, after letting `skipped` more succeed.
  void Fail(int skipped, int count = INT_MAX);
  void StopFailing() { Fail(0, 0); }

  // Since the watch began.
  int Attempts() const;
  int Failures() const;
  int LiveBlocks() const;

 private:
  ImportPatch malloc_, free_;
};

}  // namespace plorvex::fixtures
