// What every natives file needs, and the registration convention.
//
// A natives file holds the handlers of one group (one subsystem) and ends
// with its table of rows: name, argument text, handler. The argument text is
// the native's interface as a running system declares it; the core boot
// module re-declares most natives from specs with the same argument order,
// and handlers find refinement slots by name (has_refinement,
// refinement_arg), never by a fixed position. The table is published with
// KELVO_NATIVE_GROUP and joined into the native table by registry.cpp, which
// alone fixes the order of the rows. No native is registered anywhere else.
#pragma once

#include <cstdint>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/value.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "text/text.h"

namespace kelvo {

struct NativeGroup {
    const NativeEntry* rows;
    int count;
};

#define KELVO_NATIVE_GROUP(group, rows)       \
    extern const NativeGroup group##_natives; \
    const NativeGroup group##_natives = {rows, int(sizeof(rows) / sizeof(rows[0]))};

// A layer: its name, its native groups (a null-terminated list) and the
// function that fills its type rows, URL schemes and host services (null
// when it has none). The registry joins the groups of every layer into the
// native table; boot calls every `init`, lowest layer first, before any
// native is bound or any module runs.
struct Layer {
    const char* name;
    const NativeGroup* const* groups;
    void (*init)();
};

// Publishes `<name>_layer`, listed in the registry's table of layers.
#define KELVO_LAYER(name, init, ...)                                                       \
    extern const Layer name##_layer;                                                       \
    const NativeGroup* const name##_layer_groups[] = {__VA_ARGS__ __VA_OPT__(, ) nullptr}; \
    const Layer name##_layer = {#name, name##_layer_groups, init};

// The layers in registration order: the registry's fixed list, then any
// added with `add_layer`.
int layer_count();
const Layer& layer_at(int index);
// Adds a layer after the fixed ones (a test's layer, an optional build
// part). Only before the native table is first used; false after that.
// Rows of its natives that the fixed order lacks go after the fixed rows.
bool add_layer(const Layer* layer);
// Calls every layer's init function in order.
void init_layers();
// The fixed order of native rows: its length and the name of row `index`.
int native_fixed_count();
const char* native_fixed_name(int index);

// ---- shared routines owned by the groups ------------------------------------

// Arithmetic of the six arithmetic actions (arith.cpp).
enum class ArithOp { Add, Subtract, Multiply, Divide, Remainder, Power };
Value arith_values(ArithOp op, const Value& a, const Value& b);
// Order of two values: negative, zero or positive (arith.cpp). Text compares
// ignoring ASCII case unless `case_sensitive`.
int compare_values(const Value& a, const Value& b, bool case_sensitive = false);

// `insert` into a series value at its position (series.cpp): a block's
// elements one by one unless `only`; the result is the series just after
// what went in (a binary: at the insertion point).
Value series_insert_into(const Value& target, const Value& v, bool only);

// Equality as `equal?` sees it, and strict equality (search.cpp).
bool values_equal(const Value& a, const Value& b, bool strict = false);
// The looser match of searching (`find`, `select`, path word selectors).
bool values_match(const Value& a, const Value& b, bool case_sensitive = false);

// A converted copy of `v` as type `t`, the heart of `to` (construct.cpp);
// `make_value` is the heart of `make`.
Value to_value(Type t, const Value& v);
Value make_value(const Value& type, const Value& spec);

// A new object whose scope has `parent`, filled by evaluating `spec` (objects.cpp).
Value make_object(Scope* parent, const Value& spec);
// `make prototype spec`: a new object starting from a copy of the prototype's
// fields, then filled from `spec` like make_object (objects.cpp).
Value make_object_from(const Value& prototype, const Value& spec);

// Base-2/16/64 encoding of bytes (encode.cpp); used by the molder.
void enbase_into(Series* target, const uint8_t* bytes, int64_t length, int base);

// Small helpers for handlers.
inline const Value& arg(Value* args, int i) {
    return args[i];
}
inline Value text_or_none(const char* s) {
    return s ? make_string(s) : none_value();
}

}  // namespace kelvo
