// Natives that make and apply callables: func, does, native (and its
// aliases action, op, routine), infix, apply.
#include <cstring>

#include "eval/native.h"

namespace kelvo {

namespace {

// Passes the spec block and the body block to make_function unchanged, in that order, so the
// native's argument text "spec body" fixes which slot is which.
void native_func(Value& out, Value* args, int) {
    out = make_function(args[0], args[1]);
}

// Builds the same kind of function as func, with a fresh empty block as its spec.
void native_does(Value& out, Value* args, int) {
    out = make_function(make_block(), args[0]);
}

void native_native(Value& out, Value* args, int) {
    out = make_declared_native(args[0]);
}

// Binds a callable under the text of a string in the current scope. Any unusable input leaves the
// result none and binds nothing: a word not found along the scope chain, a name that is not a
// string, or a target that is not a function or native with a callable.
void native_infix(Value& out, Value* args, int) {
    out = none_value();
    Value target = args[1];
    if (target.type == Type::Word) {
        Value* found = scope_find_chain(g_current_scope, target.word.symbol);
        if (!found) return;
        target = *found;
    }
    if (args[0].type != Type::String) return;
    if ((target.type != Type::Function && target.type != Type::Native) || !target.callable) return;
    const Value& name = args[0];
    int32_t from = clamped_index(name);
    Symbol* symbol = intern(
        std::string_view(series_text(name.series) + from, size_t(name.series->length - from)));
    // The flag goes on the callable object the pointer shares, so the value found through the word
    // sees it too; function targets are bound without it.
    if (target.type == Type::Native) target.callable->is_op = true;
    scope_set(g_current_scope, symbol, target);
}

// The block's values are not evaluated: those from its index onward are copied into the slots, at
// most 64, and any beyond that are dropped. For example, [1 2] at index 0 gives slots 1 and 2 with
// count 2.
void native_apply(Value& out, Value* args, int) {
    out = none_value();
    const Value& f = args[0];
    const Value& block = args[1];
    if ((f.type != Type::Function && f.type != Type::Native) || !f.callable) return;
    if (block.type != Type::Block) return;
    Value slots[64];
    int count = 0;
    for (int32_t i = clamped_index(block); i < block.series->length && count < 64; i++)
        slots[count++] = series_values(block.series)[i];
    out = call_callable(f.callable, slots, count);
}

// Position in this table does not set native numbers; the registry's fixed order does. action, op
// and routine share native's handler.
const NativeEntry k_rows[] = {
    {"func", "spec body", native_func},      {"does", "body", native_does},
    {"native", "spec", native_native},       {"action", "spec", native_native},
    {"op", "spec", native_native},           {"routine", "spec", native_native},
    {"infix", "op 'function", native_infix}, {"apply", "func block /only", native_apply},
};

}  // namespace

KELVO_NATIVE_GROUP(function, k_rows)

}  // namespace kelvo
