#pragma once

/// Keeps the C library from holding on to the memory of pictures and video frames. Only glibc needs this.
namespace tarvex::Heap {

/// Call it once, before the first picture is loaded.
void tune();

/// Gives the holes between longer-lived blocks back to the system. By itself the heap only shrinks from its end.
void trim();

} // namespace tarvex::Heap
