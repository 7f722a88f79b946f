#include "base/Heap.h"

#include <malloc.h>

namespace tarvex::Heap {

void tune()
{
#ifdef __GLIBC__
    // Every video brings new threads. Each would get a heap of its own, and every heap keeps the frames' memory.
    mallopt(M_ARENA_MAX, 1);
    // Larger blocks go back to the system when freed. Left alone, this limit rises to the largest block freed so far.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void trim()
{
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tarvex::Heap
