// The records that value cells point to and that more than one layer reads:
// callables (function!, native!, routine!) and the payload of error! values.
// The evaluator builds and runs callables (eval/callable.h) and raises
// errors (eval/error.h); the molder writes both.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace kelvo {

struct Scope;
struct Symbol;
struct Series;

// ---- callables ---------------------------------------------------------------
//
// A `Callable` holds a parsed argument specification and either a body with
// a scope for its words (functions), or the index of a row of the native
// table (natives).
//
// Argument slot layout, shared by the gatherer, the call and every native
// handler: the positional arguments first; then, per refinement in spec
// order, one flag slot (true when passed, else none) followed by one slot per
// refinement argument.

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
    // Slots a native's handler may read: its table row's at least, also when
    // a script declared the native with a shorter spec (calls pad with none).
    int32_t handler_slots;
};

// ---- errors --------------------------------------------------------------------

// The payload of an error! value.
enum class ArgKind : int32_t { None = 0, String = 2, TypeList = 3, Word = 4 };
struct ErrorRecord {
    int32_t code;
    const char* type;  // category; null reads as "user"
    const char* id;    // null reads as "error"
    const char* args[3];
    ArgKind kinds[3];
    Series* near;
};

}  // namespace kelvo
