// Natives that catch, throw and leave: try, attempt, catch, throw, break,
// return, exit, error, disarm.
#include <string>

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
    // An error that the block hands back as its value (from a `try` inside
    // it) is as much a failure as one raised through it.
    if (out.type == Type::Error) out = none_value();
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

// `error [id detail1 detail2]` raises that error: the library's cause-error
// and the other module code that must fail with an error of its own go
// through it. Any other argument gives an error value with empty fields.
void native_error(Value& out, Value* args, int) {
    const Value& spec = args[0];
    if (spec.type != Type::Block || !spec.series) {
        out = empty_error_value();
        return;
    }
    std::string texts[3];
    bool present[3] = {false, false, false};
    int32_t from = clamped_index(spec);
    for (int i = 0; i < 3 && from + i < spec.series->length; i++) {
        const Value& v = series_values(spec.series)[from + i];
        if (v.type == Type::None) continue;
        texts[i] = form_text(v);
        present[i] = true;
    }
    raise_error(present[0] ? texts[0].c_str() : "error", present[1] ? texts[1].c_str() : nullptr,
                present[2] ? texts[2].c_str() : nullptr);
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
