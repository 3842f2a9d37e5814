// Natives of the view group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(view, k_rows)

}  // namespace kelvo

namespace kelvo {

KELVO_LAYER(view, nullptr, &view_natives)

}  // namespace kelvo
