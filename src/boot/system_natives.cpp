// Natives that end the process: quit and halt. They unwind to main so that
// output is flushed and the process ends with status 0.
#include "natives/native.h"

namespace kelvo {

namespace {

void native_quit(Value&, Value*, int) {
    throw QuitSignal{0};
}

const NativeEntry k_rows[] = {
    {"quit", "value", native_quit},
    {"halt", "", native_quit},
};

}  // namespace

KELVO_NATIVE_GROUP(system, k_rows)

}  // namespace kelvo

namespace kelvo {

KELVO_LAYER(boot, nullptr, &system_natives)

}  // namespace kelvo
