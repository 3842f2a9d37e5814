// Natives that catch, throw and leave: try, attempt, catch, throw, break,
// return, exit, error, disarm.
#include "eval/native.h"

namespace kelvo {

namespace {

void native_try(Value& out, Value* args, int) {
    const Value block = args[0];
    try {
        ErrorTrap trap;
        out = is_block_type(block.type) ? do_block(block) : block;
    } catch (const ScriptError&) {
        out = error_value_from_report(block);
    }
}

void native_attempt(Value& out, Value* args, int) {
    const Value block = args[0];
    try {
        ErrorTrap trap;
        out = is_block_type(block.type) ? do_block(block) : block;
    } catch (const ScriptError&) {
        out = none_value();
    }
}

void native_catch(Value& out, Value* args, int) {
    const Value block = args[0];
    struct Depth {
        Depth() { g_catch_depth++; }
        ~Depth() { g_catch_depth--; }
    };
    // The evaluator state in force here is put back when a throw arrives.
    EvalSnapshot saved = save_eval_state();
    try {
        Depth depth;
        out = is_block_type(block.type) ? do_block(block) : block;
    } catch (ThrowSignal& signal) {
        restore_eval_state(saved, true);
        out = signal.value;
    }
}

void native_throw(Value&, Value* args, int) {
    if (g_catch_depth == 0) raise_error("no-catch");
    throw ThrowSignal{args[0]};
}

void native_break(Value& out, Value*, int) {
    g_pending_exit = ExitBreak;
    out = none_value();
}

void native_return(Value& out, Value* args, int) {
    g_return_slot = args[0];
    g_pending_exit = ExitReturn;
    out = none_value();
}

void native_exit(Value& out, Value*, int) {
    g_return_slot = none_value();
    g_pending_exit = ExitReturn;
    out = none_value();
}

void native_error(Value& out, Value*, int) {
    out = empty_error_value();
}

void native_disarm(Value& out, Value* args, int) {
    out = disarm_error(args[0]);
}

const NativeEntry k_rows[] = {
    {"try", "block", native_try},
    {"attempt", "value", native_attempt},
    {"catch", "block /name word", native_catch},
    {"throw", "value /name word", native_throw},
    {"break", "/return value", native_break},
    {"return", "value", native_return},
    {"exit", "", native_exit},
    {"error", "value", native_error},
    {"disarm", "error", native_disarm},
};

}  // namespace

KELVO_NATIVE_GROUP(errors, k_rows)

}  // namespace kelvo
