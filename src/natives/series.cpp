// Natives of the series group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(series, k_rows)

}  // namespace kelvo
