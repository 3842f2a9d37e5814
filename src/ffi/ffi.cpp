// Natives of the ffi group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(ffi, k_rows)

}  // namespace kelvo

namespace kelvo {

// External routines are not available yet: calling one gives none.
Value call_routine(Callable*, Value*, int) {
    return none_value();
}

}  // namespace kelvo
