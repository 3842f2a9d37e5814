// Natives of the control group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(control, k_rows)

}  // namespace kelvo
