// Natives on words and their values: get, set, unset, value?, unbind.
#include "natives/native.h"

namespace kelvo {

namespace {

// A non-word argument, or a word with no lookup result, gives none. Otherwise the found value is
// copied out as stored, an unset one included.
void native_get(Value& out, Value* args, int) {
    out = none_value();
    if (!is_word_type(args[0].type)) return;
    if (Value* found = lookup_word(args[0])) out = *found;
}

// The result is always the value argument, whether or not anything was assigned. A block target
// needs a block value; any other pairing assigns nothing.
void native_set(Value& out, Value* args, int) {
    const Value& target = args[0];
    const Value& value = args[1];
    out = value;
    if (is_word_type(target.type)) {
        assign_by_set(target, value);
        return;
    }
    if (target.type != Type::Block || value.type != Type::Block) return;
    int32_t words = remaining_length(target);
    int32_t values = remaining_length(value);
    // Pairs run from each block's current position up to the shorter remainder. Three words
    // against two values assign only the first two words, and a non-word element skips its paired
    // value.
    int32_t n = words < values ? words : values;
    Value* w = series_values(target.series) + clamped_index(target);
    Value* v = series_values(value.series) + clamped_index(value);
    for (int32_t i = 0; i < n; i++)
        if (is_word_type(w[i].type)) assign_by_set(w[i], v[i]);
}

// Only an existing lookup result is overwritten. A non-word or an unfound word changes nothing,
// and the result is unset either way.
void native_unset(Value& out, Value* args, int) {
    out = unset_value();
    if (!is_word_type(args[0].type)) return;
    if (Value* found = lookup_word(args[0])) *found = unset_value();
}

void native_value_q(Value& out, Value* args, int) {
    bool has = false;
    if (is_word_type(args[0].type)) {
        Value* found = lookup_word(args[0]);
        has = found && found->type != Type::Unset;
    }
    out = logic_value(has);
}

// Returns its argument unchanged; no binding is touched.
void native_unbind(Value& out, Value* args, int) {
    out = args[0];
}

const NativeEntry k_rows[] = {
    {"get", "'word", native_get},       {"set", "'word value", native_set},
    {"unset", "word", native_unset},    {"value?", "'word", native_value_q},
    {"unbind", "words", native_unbind},
};

}  // namespace

KELVO_NATIVE_GROUP(words, k_rows)

}  // namespace kelvo
