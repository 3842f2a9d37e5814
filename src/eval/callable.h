// Callables: user functions, natives and external routines.
//
// A `Callable` holds a parsed argument specification and either a body with
// a scope for its words (functions), or the index of a row of the native
// table (natives). Functions use shallow binding: one scope per function
// serves every activation; a call saves the scope's values, fills in the
// arguments, runs the body and puts the saved values back, also when an
// error unwinds through the call.
//
// Argument slot layout, shared by the gatherer, the call and every native
// handler: the positional arguments first; then, per refinement in spec
// order, one flag slot (true when passed, else none) followed by one slot per
// refinement argument.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace kelvo {

struct Scope;
struct Symbol;

enum class ParamKind : uint8_t { Evaluated = 0, Literal = 1, Raw = 2 };

struct Param {
    Symbol* name;
    ParamKind kind;
};

struct RefinementSpec {
    Symbol* name;
    int32_t arg_count;
    int32_t first_arg;  // index into refinement_args
    int32_t slot;       // slot of its flag
};

// Every native handler has this signature. `args` holds at least as many
// slots as the native's spec declares (missing ones are none).
using NativeHandler = void (*)(Value& result, Value* args, int count);

struct NativeEntry {
    const char* name;
    const char* arg_words;
    NativeHandler handler;
};

struct RoutineInfo;

struct Callable {
    Symbol* name;
    Scope* outer;
    Scope* scope;
    Value spec;
    Value body;
    bool is_native;
    bool is_op;
    bool is_routine;
    int32_t native_index;
    RoutineInfo* routine;
    int32_t arg_count;
    Param* args;
    int32_t refinement_count;
    RefinementSpec* refinements;
    int32_t refinement_arg_total;
    Param* refinement_args;
    int32_t local_count;
    Symbol** locals;
    int32_t slot_total;
};

constexpr int k_max_args = 255;
constexpr int k_max_refinements = 64;
constexpr int k_max_refinement_args = 256;
constexpr int k_max_locals = 255;
constexpr int k_max_slots = 500;

void parse_spec(Callable* c, const Value& spec);
Value make_function(const Value& spec, const Value& body);
// A native! callable made by `native`/`action`: unbound until a set-word names it.
Value make_declared_native(const Value& spec);
Callable* make_table_native(int row);

// The native table: rows in the fixed order, joined from every natives file.
int native_count();
const NativeEntry& native_row(int index);
int native_index_of(const char* name);

// Gathers arguments after the callable's word or path and calls it.
Value gather_and_call(Callable* c, const Value& block, int32_t& position);
Value call_callable(Callable* c, Value* slots, int count);

// The native whose handler is running.
extern Callable* g_current_native;
// The innermost user function being called, or null at the top level.
extern Callable* g_current_function;

// Refinement access for native handlers, by the name in the native's spec.
// Slot of the flag of refinement `name` of the running native, or -1.
int refinement_slot(const char* name);
// True when the running native was called with refinement `name`.
bool has_refinement(Value* args, const char* name);
// Argument `i` of refinement `name`, or none when not passed/declared.
Value refinement_arg(Value* args, const char* name, int i = 0);

}  // namespace kelvo
