// Natives of the ffi group, and the layer's registration.
#include "ffi/ffi.h"

#include "core/type_ops.h"
#include "ffi/records.h"
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"free", "value", native_free},
};

}  // namespace

KELVO_NATIVE_GROUP(ffi, k_rows)

void register_ffi_layer() {
    register_library_type();
    register_routine_type();
    register_struct_type();
    host_services().load_library = load_library;
}

KELVO_LAYER(ffi, register_ffi_layer, &ffi_natives)

}  // namespace kelvo
