// Natives of the words group.
#include "natives/native.h"

namespace kelvo {

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(words, k_rows)

}  // namespace kelvo
