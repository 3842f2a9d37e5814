// The evaluator.
//
// A block is evaluated from the head of its series (whatever index the block
// value holds) expression by expression; the value of the last expression is
// the block's value. An expression is a term followed by infix operators,
// evaluated strictly left to right. Block evaluation is the only place that
// tests `g_pending_exit`.
#pragma once

#include <cstdint>

#include "core/value.h"
#include "eval/state.h"

namespace kelvo {

struct Scope;

Value eval_term(const Value& block, int32_t& position);
Value eval_expr(const Value& block, int32_t& position);
Value eval_block(const Value& block, Scope* scope);
Value do_block(const Value& block);
Value eval_single(const Value& v);
Value reduce_block(const Value& v);
Value fetch_literal(const Value& block, int32_t& position);
Value fetch_raw(const Value& block, int32_t& position);

// Evaluates a path's elements without calling or raising (get-path rules).
Value get_path_value(const Value& path);

// Nesting depth guard: evaluation deeper than the host stack allows raises
// "stack-overflow" instead of crashing. The frame address is compared, not
// a local's: with a sanitizer's fake stacks a local may live off the
// thread's stack.
extern char* g_stack_limit;
[[noreturn]] void raise_stack_overflow();
inline void check_stack_depth() {
    if (static_cast<char*>(__builtin_frame_address(0)) < g_stack_limit) raise_stack_overflow();
}

// Loop pass cap from K2_LOOP_LIMIT, read once: 0 means none, a negative
// cap lets no loop run a pass. In line: every loop pass asks, and after the
// first read the answer is a field.
int64_t read_loop_limit();
inline int64_t loop_limit() {
    return g_eval.loop_limit_known ? g_eval.loop_limit : read_loop_limit();
}

// Passes all loops together may still make, for a harness that bounds a
// whole evaluation (the fuzz targets: nested loops multiply their caps).
// Negative, the default, means no bound. Once it is spent every loop ends
// as at its cap, and `parse` fails the repetition or the `to`/`thru` search
// that asks for another pass. Catch points do not restore it, so no error
// resets it.
void set_loop_budget(int64_t passes);
// Takes one pass from the budget; false when it is spent. Inline: every
// loop pass and parse repetition asks, and outside a harness the answer
// is one comparison.
extern int64_t g_loop_budget;
inline bool take_loop_pass() {
    if (g_loop_budget < 0) return true;
    if (g_loop_budget == 0) return false;
    g_loop_budget--;
    return true;
}

}  // namespace kelvo
