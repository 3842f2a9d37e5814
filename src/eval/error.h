// Errors and non-local exits.
//
// Raised errors and `throw` are C++ exceptions (`ScriptError`, `ThrowSignal`)
// that unwind to the nearest catch point: `try`, `attempt`, `catch`, the
// console, the module runner and the window-event handlers. `raise_error`
// always throws; only `main` (and the module runner) turns an error nothing
// catches into the process's report and exit status. Every catch point is an
// `ErrorTrap` object on the stack; its destructor puts back the evaluator
// state (state.h) on every path out, normal or not. Function calls restore
// their frames the same way (see callable.cpp). Code entered from C frames
// goes through `enter_from_c`, which lets no exception out.
//
// While an error unwinds it is only the texts in `g_error_report` (an id and
// two details); `try` turns it into an `error!` value.
//
// `break`, `return` and `exit` are not jumps: they set `g_pending_exit`,
// which block evaluation tests before each expression.
#pragma once

#include <string>

#include "core/raise.h"
#include "core/records.h"
#include "core/value.h"
#include "eval/state.h"

namespace kelvo {

struct Scope;
struct Series;

struct ScriptError {};  // thrown by raise_error; the texts are in g_error_report
struct ThrowSignal {
    Value value;
};
struct QuitSignal {  // unwinds to main so the process can end cleanly
    int status;
};

[[noreturn]] void raise_expect_arg(const char* native, const char* arg, const char* expected);

enum PendingExit : int { ExitNone = 0, ExitBreak = 1, ExitReturn = 2 };

// Saves the state a catch point restores. Construct before evaluating the
// guarded code; the destructor restores it whichever way the code ends.
class ErrorTrap {
   public:
    ErrorTrap();
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

   private:
    EvalSnapshot m_saved;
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
