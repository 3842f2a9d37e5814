// Memory comes from the Boehm collector.
//
// All interpreter memory (series, scopes, callables, images, records) is
// allocated here, so storage that no value reaches is reclaimed while the
// program runs, and nothing reachable is ever freed. Two rules follow:
// - Byte and pixel storage holds no pointers: allocate it with
//   `gc_alloc_bytes`, which the collector does not scan.
// - A host object living outside collector memory (a malloc'd buffer, a GTK
//   widget's user data, a std:: container) that holds a Value or a pointer to
//   interpreter memory must make that memory reachable another way: keep a
//   copy in a collector-allocated root (see `gc_root_add`) or use
//   `gc_allocator` for the container. Statics and the stack are scanned.
#pragma once

#include <cstddef>
#include <new>

namespace kelvo {

void gc_init();
// Prints "** out of memory" and ends the process with status 1.
[[noreturn]] void gc_out_of_memory(size_t bytes);
// Zeroed, scanned memory.
void* gc_alloc(size_t bytes);
// Scanned memory that is not zeroed: the caller writes every word of it
// (pointers or zeros) before it allocates again.
void* gc_alloc_uncleared(size_t bytes);
// Zeroed? No: pointer-free memory; callers initialise it themselves.
void* gc_alloc_bytes(size_t bytes);
// Pointer-free memory like gc_alloc_bytes, but null instead of ending the
// process when the collector cannot get it: for sizes that come from outside
// input (a file's length), where running out is an answer, not a fault.
void* gc_try_alloc_bytes(size_t bytes);
// Keep a host-side area of `bytes` bytes scanned for pointers.
void gc_root_add(void* start, size_t bytes);
void gc_root_remove(void* start, size_t bytes);
// Holds collections off until the matching resume (calls nest). Boot
// allocates a few megabytes that all stay reachable, so collecting during it
// only costs time.
void gc_pause_collections();
void gc_resume_collections();
// Collections held off for the guard's lifetime, however it ends.
class CollectionPause {
   public:
    CollectionPause() { gc_pause_collections(); }
    ~CollectionPause() { gc_resume_collections(); }
    CollectionPause(const CollectionPause&) = delete;
    CollectionPause& operator=(const CollectionPause&) = delete;
};
// Resident collector heap size in bytes (for stats and tests).
size_t gc_heap_size();

template <typename T>
T* gc_new() {
    return new (gc_alloc(sizeof(T))) T();
}
template <typename T>
T* gc_array(size_t count) {
    return static_cast<T*>(gc_alloc(sizeof(T) * (count ? count : 1)));
}

}  // namespace kelvo
