// What this process holds at the moment.
#pragma once

namespace plorvex::fixtures {

int CountHandles();
int CountThreads();

// The blocks in use on the heap of the C runtime, which the DLL shares with its host.
int CountHeapBlocks();

}  // namespace plorvex::fixtures
