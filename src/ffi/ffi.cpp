// Natives of the ffi group, and the native-library layer: the rows of
// library!, routine! and struct!.
#include "core/type_ops.h"
#include "natives/native.h"

namespace kelvo {

void register_ffi_layer();

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

// External routines are not available yet: calling one gives none.
Value call_routine(Callable*, Value*, int) {
    return none_value();
}

const TypeOps k_routine_ops = [] {
    TypeOps ops;
    ops.call = call_routine;
    return ops;
}();

}  // namespace

KELVO_NATIVE_GROUP(ffi, k_rows)

void register_ffi_layer() {
    register_type_ops(Type::Routine, &k_routine_ops);
}

KELVO_LAYER(ffi, register_ffi_layer, &ffi_natives)

}  // namespace kelvo
