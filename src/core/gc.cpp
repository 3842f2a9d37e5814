// Collector set-up and the allocation entry points.
#include "core/gc.h"

#include <gc/gc.h>
#include <gc/gc_mark.h>
#include <sys/mman.h>

#include <cstdint>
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

// The heap section boot allocates from. Boot makes about 3.5 MB that stays
// reachable; a start-up spent a large part of its time in the kernel
// faulting that memory in one 4 KB page at a time (some 850 faults). One
// section large enough for all of it is mapped at once, and the part of it
// that lies on 2 MB boundaries is asked to be backed by huge pages, where the
// kernel allows them for memory so marked: a few faults instead of
// hundreds. Six megabytes from any page hold two whole aligned 2 MB pages.
constexpr size_t k_boot_heap_bytes = size_t(6) << 20;
constexpr size_t k_boot_heap_margin = size_t(64) << 10;
constexpr uintptr_t k_huge_page = uintptr_t(2) << 20;

void reserve_boot_heap() {
    if (!GC_expand_hp(k_boot_heap_bytes + k_boot_heap_margin)) return;
    // The section's address comes from an allocation of six megabytes of
    // it: no other free block is large enough to hold that. Being
    // pointer-free, it is neither cleared nor touched.
    size_t probe_bytes = k_boot_heap_bytes;
    void* probe = GC_malloc_atomic(probe_bytes);
    if (!probe) return;
    uintptr_t low = reinterpret_cast<uintptr_t>(probe);
    uintptr_t start = (low + k_huge_page - 1) & ~(k_huge_page - 1);
    uintptr_t end = (low + probe_bytes) & ~(k_huge_page - 1);
    if (start < end) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    GC_free(probe);
    // The collector hands out a free block from its low end, so the part
    // below the first 2 MB boundary would be used first, in small pages. A
    // pointer-free block that nothing keeps takes it instead: never touched,
    // it costs no memory, and the first collection after boot frees it.
    if (start < end && start > low) GC_malloc_atomic(start - low);
}

}  // namespace

void gc_init() {
    // The collection GC_init makes by default finds nothing to free this
    // early (it walks every library's data for its list of addresses that
    // only look like pointers, which the first real collection makes too).
    GC_set_dont_precollect(1);
    // A pointer into an allocation keeps all of it: the series of a boot
    // module image share allocations (the default, said here because the
    // image decoder depends on it).
    GC_set_all_interior_pointers(1);
    GC_INIT();
    // A failed heap expansion is an ordinary step on the way to the single
    // "** out of memory" line; the collector's own warnings about it (more
    // likely with large libraries mapped into the address space) are noise.
    GC_set_warn_proc(GC_ignore_warn_proc);
    // Before the out-of-memory handler is set: a boot heap that cannot be
    // had is no reason to stop.
    reserve_boot_heap();
    GC_set_oom_fn(out_of_memory);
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

// Scanned memory the collector does not clear: a kind of its own, scanned
// whole like the collector's normal kind. Only large blocks take it; for
// small ones the cleared kind's inline path costs less than the clearing.
constexpr size_t k_uncleared_from = 4096;

void* gc_alloc_uncleared(size_t bytes) {
    if (bytes < k_uncleared_from) return gc_alloc(bytes);
    static const int kind = int(GC_new_kind(GC_new_free_list(), GC_DS_LENGTH, 1, 0));
    void* p = GC_generic_malloc(bytes, kind);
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
