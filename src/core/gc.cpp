// Collector set-up and the allocation entry points.
#include "core/gc.h"

#include <gc/gc.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kelvo {

void gc_out_of_memory(size_t bytes) {
    std::fflush(stdout);
    (void)bytes;
    std::fputs("** out of memory\n", stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

namespace {

// The collector calls this when it cannot get memory: end cleanly with a
// message instead of handing a null pointer to code that cannot cope.
void* out_of_memory(size_t bytes) {
    gc_out_of_memory(bytes);
}

// Host-side containers (strings, vectors) report exhaustion the same way.
void host_out_of_memory() {
    gc_out_of_memory(0);
}

// Allocation between two collections, at least.
constexpr size_t k_min_bytes_between_collections = size_t(4) << 20;

}  // namespace

void gc_init() {
    GC_INIT();
    GC_set_oom_fn(out_of_memory);
    // A failed heap expansion is an ordinary step on the way to the single
    // "** out of memory" line; the collector's own warnings about it (more
    // likely with large libraries mapped into the address space) are noise.
    GC_set_warn_proc(GC_ignore_warn_proc);
    std::set_new_handler(host_out_of_memory);
    // Collect a little more eagerly than the default so that long loops making
    // garbage keep a small resident size...
    GC_set_free_space_divisor(4);
    // ...but not more often than every few megabytes: each collection marks
    // everything the boot modules made (about 3 MB), so on a small heap a
    // loop making short-lived functions or blocks spent 40% of its time
    // collecting.
    GC_set_min_bytes_allocd(k_min_bytes_between_collections);
}

void gc_pause_collections() {
    GC_disable();
}

void gc_resume_collections() {
    GC_enable();
}

void* gc_alloc(size_t bytes) {
    void* p = GC_MALLOC(bytes ? bytes : 1);
    if (!p) out_of_memory(bytes);
    return p;
}

void* gc_alloc_bytes(size_t bytes) {
    void* p = GC_MALLOC_ATOMIC(bytes ? bytes : 1);
    if (!p) out_of_memory(bytes);
    return p;
}

void* gc_try_alloc_bytes(size_t bytes) {
    GC_oom_func previous = GC_get_oom_fn();
    GC_set_oom_fn([](size_t) -> void* { return nullptr; });
    void* p = GC_MALLOC_ATOMIC(bytes ? bytes : 1);
    GC_set_oom_fn(previous);
    return p;
}

void* gc_realloc(void* old, size_t bytes) {
    void* p = GC_REALLOC(old, bytes ? bytes : 1);
    if (!p) out_of_memory(bytes);
    return p;
}

void gc_root_add(void* start, size_t bytes) {
    GC_add_roots(start, static_cast<char*>(start) + bytes);
}

void gc_root_remove(void* start, size_t bytes) {
    GC_remove_roots(start, static_cast<char*>(start) + bytes);
}

size_t gc_heap_size() {
    return GC_get_heap_size();
}

}  // namespace kelvo
