// The evaluator's state, in one struct.
//
// Everything the evaluator changes while it runs and that a way out of an
// evaluation must put back lives in `g_eval`: the running native, a pending
// break/return/exit and its value, the refinements a path hands to the next
// call, the catch depths, the `collect` in progress, the innermost function
// being called, the most recent term (and the most recent one whose line is
// known), the error report with its place, and the loop settings. The current scope is the core's
// (word lookups read it) and is saved with it.
//
// Two kinds of places save and restore it:
// - Catch points (`ErrorTrap`): the state as it was when the guarded code
//   started comes back whichever way the code ends, except the results the
//   code hands to its caller: a pending exit with its value, and the report
//   of the error being caught.
// - Entries from C (`enter_from_c`): a GTK handler, a timer or a library
//   callback re-entering the evaluator. The callback starts with no catch
//   point of the interrupted code in reach, and everything, results
//   included, comes back afterwards; no exception crosses the C frames.
//
// The short names (`g_current_native`, `g_pending_exit`, ...) are
// references to the fields, kept so handlers read as before.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "core/value.h"

namespace kelvo {

struct Callable;
struct Scope;
struct Symbol;
struct Series;

// Where in script text an error happened, taken when it is raised (the
// unwinding forgets it): the source and line of the most recent term
// evaluated from a block that knows its lines, and the name of the innermost
// function then running. `source` is null when not known.
struct ErrorWhere {
    const char* source = nullptr;
    int32_t line = 0;
    const char* function = nullptr;
};

// The last raised error while it unwinds: its id, two details and its place.
struct ErrorReport {
    std::string id;
    std::string detail1;
    std::string detail2;
    std::string expected;  // "expect-arg" only: accepted type names
    bool has_id = false, has_detail1 = false, has_detail2 = false, has_expected = false;
    ErrorWhere where;
};

constexpr int k_max_pending_refinements = 32;

struct EvalState {
    // The native whose handler is running.
    Callable* native = nullptr;
    // A pending break/return/exit (PendingExit) and the value return gives.
    int pending_exit = 0;
    Value return_slot = {};
    // Refinements handed from path evaluation to the next call.
    Symbol* pending_refinements[k_max_pending_refinements] = {};
    int pending_refinement_count = 0;
    // Nesting of `catch` (for "no-catch") and of catch points.
    int catch_depth = 0;
    int trap_depth = 0;
    // The `collect` in progress: its depth and the block `keep` appends to.
    int collect_depth = 0;
    bool collecting = false;
    Value collect_output = {};
    // The innermost user function being called, or null at the top level.
    Callable* function = nullptr;
    // The series, its value's type and the position of the most recent term
    // (the error trace shows the terms around it). These are written at
    // every evaluation step, so they are kept in whole 64-bit words: a byte
    // or 32-bit store might, as far as the compiler knows, change the
    // evaluator's own position or cells, which it would then read again.
    Series* last_series = nullptr;
    uint64_t last_place = 0;  // the position, shifted left 8, and the type
    // The most recent term from a block that knows the lines of its values
    // (see `LineTable`); errors report its line as where they happened.
    Series* located_series = nullptr;
    int64_t located_position = 0;
    ErrorReport error;
    // Loop pass cap from K2_LOOP_LIMIT (0: none), read on first use.
    bool loop_limit_known = false;
    int64_t loop_limit = 0;
};

extern EvalState g_eval;

inline uint64_t term_place(Type block_type, int32_t position) {
    return uint64_t(uint32_t(position)) << 8 | uint64_t(block_type);
}
inline Type last_term_type() {
    return Type(g_eval.last_place & 0xff);
}
inline int32_t last_term_position() {
    return int32_t(uint32_t(g_eval.last_place >> 8));
}

// The evaluator state with the current scope: what a save point holds.
struct EvalSnapshot {
    Scope* scope;
    EvalState state;
};

EvalSnapshot save_eval_state();
// Puts the saved state back; `keep_results` leaves the pending exit, its
// value and the error report as they are now (a catch point's way out).
void restore_eval_state(const EvalSnapshot& saved, bool keep_results);
// Field-by-field equality of two snapshots.
bool same_eval_state(const EvalSnapshot& a, const EvalSnapshot& b);

// Runs `body` as an entry into the evaluator from C code. The state is saved
// first and restored afterwards; inside, no catch point of the interrupted
// evaluation is in reach. An error, an uncaught throw or any other exception
// is reported on stderr (a script error as "** Script error: ..."), never
// passed on; `quit` ends the process with its status. True when `body`
// finished normally.
bool enter_from_c(void (*body)(void* data), void* data) noexcept;
template <typename F>
bool enter_from_c(F&& body) noexcept {
    using Body = std::remove_reference_t<F>;
    return enter_from_c([](void* f) { (*static_cast<Body*>(f))(); },
                        const_cast<void*>(static_cast<const void*>(&body)));
}

inline Callable*& g_current_native = g_eval.native;
inline Callable*& g_current_function = g_eval.function;
inline int& g_pending_exit = g_eval.pending_exit;
inline Value& g_return_slot = g_eval.return_slot;
inline Symbol* (&g_pending_refinements)[k_max_pending_refinements] = g_eval.pending_refinements;
inline int& g_pending_refinement_count = g_eval.pending_refinement_count;
inline int& g_catch_depth = g_eval.catch_depth;
inline int& g_trap_depth = g_eval.trap_depth;
inline ErrorReport& g_error_report = g_eval.error;

}  // namespace kelvo
