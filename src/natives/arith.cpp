// Natives of the arith group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(arith, k_rows)

}  // namespace kelvo
