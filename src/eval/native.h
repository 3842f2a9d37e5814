// The native interface: the handler signature, the rows natives are
// published in, the layers that publish them, the native table the registry
// joins from them, and what a handler uses to read its arguments.
//
// A natives file holds the handlers of one group (one subsystem) and ends
// with its table of rows: name, argument text, handler. The argument text is
// the native's interface as a running system declares it; the core boot
// module re-declares most natives from specs with the same argument order,
// and handlers find refinement slots by name (has_refinement,
// refinement_arg), never by a fixed position. The table is published with
// KELVO_NATIVE_GROUP; each layer lists its groups in its descriptor
// (KELVO_LAYER), and the registry (registry.cpp), which alone fixes the
// order of the rows, joins the groups of every layer.
#pragma once

#include <cstdint>

#include "core/gc.h"
#include "core/records.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/value.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "eval/state.h"
#include "text/text.h"

namespace kelvo {

// Every native handler has this signature. `args` holds at least as many
// slots as the native's spec declares (missing ones are none).
using NativeHandler = void (*)(Value& result, Value* args, int count);

struct NativeEntry {
    const char* name;
    const char* arg_words;
    NativeHandler handler;
};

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
// The number of rows in the fixed order.
int native_fixed_count();

// The native table: rows in the fixed order, then the rows of added layers.
int native_count();
const NativeEntry& native_row(int index);
int native_index_of(const char* name);
// Gives the row named `name` another handler, for a harness that must keep
// the row's own from running whatever value a script reaches it through.
// False when no row has that name.
bool replace_native_handler(const char* name, NativeHandler handler);

// Refinement access for native handlers, by the name in the native's spec.
// Slot of the flag of refinement `name` of the running native, or -1.
int refinement_slot(const char* name);
// True when the running native was called with refinement `name`.
bool has_refinement(Value* args, const char* name);
// Argument `i` of refinement `name`, or none when not passed/declared.
Value refinement_arg(Value* args, const char* name, int i = 0);

// Small helpers for handlers.
inline const Value& arg(Value* args, int i) {
    return args[i];
}
inline Value text_or_none(const char* s) {
    return s ? make_string(s) : none_value();
}

}  // namespace kelvo
