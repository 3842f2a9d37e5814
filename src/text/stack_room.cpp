// The stack bounds of the running thread, learned once.
#include "text/stack_room.h"

#include <pthread.h>

#include <cstddef>
#include <cstdint>

namespace kelvo {

namespace {

// Room kept free for the leaf work below the last check (formatting,
// encoding, error reporting on the way out).
constexpr uintptr_t k_safety_margin = 256 * 1024;

// Lowest usable address of this thread's stack (stacks grow downwards on
// every platform this runs on), or 0 when unknown.
uintptr_t stack_floor() {
    thread_local uintptr_t floor = [] {
        pthread_attr_t attributes;
        if (pthread_getattr_np(pthread_self(), &attributes) != 0) return uintptr_t(0);
        void* low = nullptr;
        size_t size = 0;
        int status = pthread_attr_getstack(&attributes, &low, &size);
        pthread_attr_destroy(&attributes);
        return status == 0 ? reinterpret_cast<uintptr_t>(low) : uintptr_t(0);
    }();
    return floor;
}

}  // namespace

bool stack_room_low() {
    uintptr_t floor = stack_floor();
    if (floor == 0) return false;
    // The frame address, not a local's: with a sanitizer's fake stacks a
    // local may live off the thread's stack.
    uintptr_t position = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return position < floor + k_safety_margin;
}

}  // namespace kelvo
