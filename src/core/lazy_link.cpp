// The resolver behind the lazy-binding stubs (tools/gen-lazy-stubs.py).
//
// The graphical toolkit, the HTTP client and the crypto library are not
// linked: loading them and their dependencies was most of the start-up
// time. Each of their functions the program calls is a stub that jumps
// through a slot; the first call of a function lands here, which opens its
// library (once per library, with its dependencies, as the loader would
// have) and fills the slot, so the call goes on to the real function.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
extern void* kelvo_lazy_slots[];
extern const char* const kelvo_lazy_names[];
extern const uint8_t kelvo_lazy_library_of[];
extern const char* const kelvo_lazy_libraries[];
extern const int32_t kelvo_lazy_library_count;
void* kelvo_lazy_resolve(uint32_t index);
}

namespace {

constexpr int k_max_libraries = 32;
void* g_handles[k_max_libraries];

[[noreturn]] void cannot_load(const char* what) {
    const char* reason = dlerror();
    std::fflush(stdout);
    std::fprintf(stderr, "** cannot load %s: %s\n", what, reason ? reason : "not found");
    std::_Exit(1);
}

}  // namespace

extern "C" void* kelvo_lazy_resolve(uint32_t index) {
    int library = kelvo_lazy_library_of[index];
    if (library >= k_max_libraries || library >= kelvo_lazy_library_count)
        cannot_load(kelvo_lazy_names[index]);
    void*& handle = g_handles[library];
    if (!handle) {
        handle = dlopen(kelvo_lazy_libraries[library], RTLD_NOW | RTLD_GLOBAL);
        if (!handle) cannot_load(kelvo_lazy_libraries[library]);
    }
    void* function = dlsym(handle, kelvo_lazy_names[index]);
    if (!function) cannot_load(kelvo_lazy_names[index]);
    kelvo_lazy_slots[index] = function;
    return function;
}
