// Natives of the objects group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(objects, k_rows)

}  // namespace kelvo
