// Errors and non-local exits.
//
// Raised errors and `throw` are C++ exceptions (`ScriptError`, `ThrowSignal`)
// that unwind to the nearest catch point: `try`, `attempt`, `catch`, the
// console, the module runner and the window-event handlers. Every catch point
// is an `ErrorTrap` object on the stack; its destructor puts back the current
// scope, the current native and the collect state, so those are restored on
// every path out, normal or not. Function calls restore their frames the same
// way (see callable.cpp).
//
// While an error unwinds it is only the texts in `g_error_report` (an id and
// two details); `try` turns it into an `error!` value.
//
// `break`, `return` and `exit` are not jumps: they set `g_pending_exit`,
// which block evaluation tests before each expression.
#pragma once

#include <string>

#include "core/value.h"

namespace kelvo {

struct Scope;
struct Series;

struct ErrorReport {
    std::string id;
    std::string detail1;
    std::string detail2;
    std::string expected;  // "expect-arg" only: accepted type names
    bool has_id = false, has_detail1 = false, has_detail2 = false, has_expected = false;
};
extern ErrorReport g_error_report;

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

struct ScriptError {};  // thrown by raise_error; the texts are in g_error_report
struct ThrowSignal {
    Value value;
};
struct QuitSignal {  // unwinds to main so the process can end cleanly
    int status;
};

// Where in script text the last raised error happened, taken when it is
// raised (the unwinding forgets it): the source and line of the most recent
// term evaluated from a block that knows its lines, and the name of the
// innermost function then running. `source` is null when not known.
struct ErrorWhere {
    const char* source = nullptr;
    int32_t line = 0;
    const char* function = nullptr;
};
extern ErrorWhere g_error_where;

// Never returns. Null details are absent texts.
[[noreturn]] void raise_error(const char* id, const char* detail1 = nullptr,
                              const char* detail2 = nullptr);
[[noreturn]] void raise_expect_arg(const char* native, const char* arg, const char* expected);

enum PendingExit : int { ExitNone = 0, ExitBreak = 1, ExitReturn = 2 };
extern int g_pending_exit;
extern Value g_return_slot;

// Depth of nested catch points on each chain (for "no-catch").
extern int g_catch_depth;
extern int g_trap_depth;

// Saves the state a catch point restores. Construct before evaluating the
// guarded code; the destructor restores it whichever way the code ends.
class ErrorTrap {
   public:
    ErrorTrap();
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

   private:
    Scope* m_scope;
    void* m_native;
    int m_collect_depth;
    int m_eval_depth;
};

// The error! value `try` builds from the last report (mapping ids to
// categories and codes).
Value error_value_from_report(const Value& near_block);
// An error! with every field zero (the value of the `error` native).
Value empty_error_value();
// The object `disarm` makes of an error! value.
Value disarm_error(const Value& error);
// Writes "** Script error: id detail1 detail2" for the last report.
void print_script_error();
// Writes "** Where: SOURCE:LINE", with " in FUNCTION" when a function was
// running, for the last report; nothing when its place is not known.
void print_error_where();

}  // namespace kelvo
