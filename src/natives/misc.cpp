// Natives kept for scripts that call them but that have nothing to do in
// this system: security levels, protection, tracing, direct port I/O and
// browser settings. Each answers the documented neutral value.
#include "natives/native.h"

namespace kelvo {

namespace {

void answer_none(Value& out, Value*, int) {
    out = none_value();
}
void answer_first(Value& out, Value* args, int) {
    out = args[0];
}
void answer_false(Value& out, Value*, int) {
    out = logic_value(false);
}

const NativeEntry k_rows[] = {
    {"stats", "", answer_none},
    {"recycle", "", answer_none},
    {"trace", "mode /function /all /value", answer_none},
    {"view", "spec /no-wait", answer_none},
    {"layout", "spec", answer_none},
    {"write-io", "port buffer length", answer_none},
    {"update", "file /only /binary", answer_none},
    {"access-os", "field /set value", answer_none},
    {"set-browser-path", "path", answer_none},
    {"do-browser", "code", answer_none},
    {"get-modes", "target modes", answer_none},
    {"set-modes", "target modes", answer_none},
    {"create-link", "source dest", answer_none},
    {"secure", "value /none /allow /ask /throw", answer_first},
    {"protect", "value", answer_first},
    {"unprotect", "value", answer_first},
    {"encloak", "value key /with", answer_first},
    {"decloak", "value key /with", answer_first},
    {"stylize", "spec", answer_first},
    {"path", "value selector", answer_first},
    {"input?", "", answer_false},
    {"connected?", "", answer_false},
};

}  // namespace

KELVO_NATIVE_GROUP(misc, k_rows)

}  // namespace kelvo
