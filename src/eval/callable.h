// Callables: user functions, natives and external routines (the `Callable`
// record is in core/records.h; the native interface in eval/native.h).
//
// Functions use shallow binding: one scope per function serves every
// activation; a call saves the scope's values, fills in the arguments, runs
// the body and puts the saved values back, also when an error unwinds
// through the call.
#pragma once

#include <cstdint>

#include "core/records.h"
#include "core/value.h"
#include "eval/state.h"

namespace kelvo {

struct Scope;

constexpr int k_max_args = 255;
constexpr int k_max_refinements = 64;
constexpr int k_max_refinement_args = 256;
constexpr int k_max_locals = 255;
constexpr int k_max_slots = 500;

void parse_spec(Callable* c, const Value& spec);
// A function of `spec` and `body`. Its frame hangs from `outer` when given;
// otherwise from the scope of the first bound word met in the body (or else
// the spec), or else the current scope.
Value make_function(const Value& spec, const Value& body, Scope* outer = nullptr);
// A native! callable made by `native`/`action`: unbound until a set-word names it.
Value make_declared_native(const Value& spec);
Callable* make_table_native(int row);
// Gives a declared native the handler of table row `row` (-1: none).
void bind_native_row(Callable* c, int row);

// Gathers arguments after the callable's word or path and calls it.
Value gather_and_call(Callable* c, const Value& block, int32_t& position);
Value call_callable(Callable* c, Value* slots, int count);

}  // namespace kelvo
