// Natives of the net group, and the network layer: the port and net groups.
// URL schemes register here (see `register_scheme`).
#include "natives/native.h"

namespace kelvo {

extern const NativeGroup port_natives;

namespace {

const NativeEntry k_rows[] = {
    {"", "", nullptr},
};

}  // namespace

KELVO_NATIVE_GROUP(net, k_rows)

KELVO_LAYER(net, nullptr, &port_natives, &net_natives)

}  // namespace kelvo
