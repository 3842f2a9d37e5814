// Reading and writing face fields, the face text, timer rates, the focal
// face, the debug trace, and calling KELVO code from window-system callbacks.
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "text/text.h"
#include "view/backend.h"
#include "view/zare.h"

namespace kelvo {

// Head of the list of window records; each record's next window follows from it.
WindowRecord* g_window_records = nullptr;
// Cleared to make the pumping loops stop.
bool g_windows_open = false;
// Above zero while an alert is showing, which suppresses timer events.
int g_alert_nesting = 0;
// -1 means no quit is pending; any other value is the status a callback asked to quit with.
int g_view_quit_status = -1;

bool view_debug() {
    // The environment is read once, on the first call; later changes to it are not seen.
    static const bool on = std::getenv("K2_VIEW_DEBUG") != nullptr;
    return on;
}

void view_trace(const char* format, ...) {
    if (!view_debug()) return;
    va_list list;
    va_start(list, format);
    // Trace lines go to stdout with a newline and are flushed at once, so they interleave in order
    // with the script's own output.
    std::vfprintf(stdout, format, list);
    va_end(list);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Returns the field's cell, or null for a non-object or a missing field. Callers can thus test
// whether a field exists, whatever its value.
Value* face_field(const Value& face, const char* name) {
    if (face.type != Type::Object || !face.object) return nullptr;
    return scope_find(face.object, intern(name));
}

Value face_get(const Value& face, const char* name) {
    Value* cell = face_field(face, name);
    return cell ? *cell : none_value();
}

void face_set(const Value& face, const char* name, const Value& value) {
    if (face.type != Type::Object || !face.object) return;
    scope_set(face.object, intern(name), value);
}

// Only a pair value counts. On false, x and y are left unchanged, so callers preset their
// defaults.
bool face_pair(const Value& face, const char* name, int64_t& x, int64_t& y) {
    Value* cell = face_field(face, name);
    if (!cell || cell->type != Type::Pair) return false;
    x = cell->pair.x;
    y = cell->pair.y;
    return true;
}

bool word_is(const Value& v, const char* name) {
    if (!is_word_type(v.type)) return false;
    return same_name(v.word.symbol, intern(name));
}

// A string value is returned from its index to the end. Other values are formed and cut to 511
// bytes. None and unset give an empty string.
std::string face_text(const Value& face) {
    Value text = face_get(face, "text");
    if (text.type == Type::None || text.type == Type::Unset) return std::string();
    if (is_text_type(text.type)) {
        Series* s = value_series(text);
        if (!s) return std::string();
        int32_t at = clamped_index(text);
        return std::string(series_text(s) + at, size_t(s->length - at));
    }
    std::string formed = form_text(text);
    if (formed.size() > 511) formed.resize(511);
    return formed;
}

// Converts a rate to a timer interval in ms. An integer is ticks per second (4 gives 250) and a
// decimal likewise (2.5 gives 400). A time is the interval itself (half a second gives 500).
// Values that are not positive give 50. Anything that is not a number gives 0, meaning no timer.
// Results are capped at 2000000000 to fit an int.
int face_rate(const Value& face) {
    Value rate = face_get(face, "rate");
    switch (rate.type) {
        case Type::Integer: return rate.integer > 0 ? int(1000 / rate.integer) : 50;
        case Type::Decimal: {
            if (!(rate.decimal > 0)) return 50;
            double ms = 1000.0 / rate.decimal;
            return ms >= 2e9 ? 2000000000 : int(ms);
        }
        case Type::Time: {
            double ms = double(rate.time.seconds) * 1000.0 + rate.time.nanos / 1000000;
            if (ms <= 0) return 50;
            return ms >= 2e9 ? 2000000000 : int(ms);
        }
        default: return 0;
    }
}

// The smallest positive interval anywhere in the tree, down to depth 12. A face at 100 ms with a
// child at 40 ms gives 40; 0 means no face has a rate.
int window_rate(const Value& face, int depth) {
    if (!is_object(face) || depth > 12) return 0;
    int best = face_rate(face);
    auto consider = [&](const Value& sub) {
        int r = window_rate(sub, depth + 1);
        if (r > 0 && (best == 0 || r < best)) best = r;
    };
    Value pane = face_get(face, "pane");
    if (pane.type == Type::Block) {
        Series* s = value_series(pane);
        for (int32_t i = clamped_index(pane); s && i < s->length; i++) consider(*series_at(s, i));
    } else if (is_object(pane)) {
        consider(pane);
    }
    return best;
}

Value focal_face() {
    Value system = face_get(object_value(g_root_scope), "system");
    Value view = face_get(system, "view");
    Value focal = face_get(view, "focal-face");
    if (view_debug()) {
        const char* style = "(nonobj)";
        std::string spelling;
        if (is_object(focal)) {
            Value s = face_get(focal, "style");
            if (is_word_type(s.type)) {
                spelling = s.word.symbol->name;
                style = spelling.c_str();
            } else {
                style = "(noword)";
            }
        }
        view_trace("[focusdbg] focal type=%d style=%s", int(focal.type), style);
    }
    // Fallbacks follow the order in which set_focal_face writes: the screen face, then the root
    // scope's focal-face.
    if (is_object(focal)) return focal;
    Value from_screen = face_get(face_get(view, "screen-face"), "focal-face");
    if (is_object(from_screen)) return from_screen;
    Value global = face_get(object_value(g_root_scope), "focal-face");
    if (is_object(global)) return global;
    return none_value();
}

// ---- entries from the window system --------------------------------------------------

namespace {

// What went wrong inside a guarded call, as the two texts of the error line.
void report_failure(const char* kind, FILE* stream, const char* id, const char* detail) {
    std::fprintf(stream, "** Zare %s error: %s %s\n", kind, id, detail);
    std::fflush(stream);
}

// Uses the id and first detail of the last raised error, printing ? when it has no id.
void report_script_error(const char* kind, FILE* stream) {
    const ErrorReport& r = g_error_report;
    report_failure(kind, stream, r.has_id ? r.id.c_str() : "?",
                   r.has_detail1 ? r.detail1.c_str() : "");
}

// Runs `body` under a catch point; false when it did not complete.
template <typename Body>
bool guarded(const char* kind, FILE* stream, Body&& body) {
    // The window system may call in while KELVO code is waiting (inside
    // `wait` or a feel): whatever the callback does to the evaluator state,
    // the code it interrupted finds it as it left it.
    struct RestoreState {
        // The snapshot is taken before the body runs, and the destructor restores it on every
        // exit: normal return, caught error or quit.
        EvalSnapshot saved = save_eval_state();
        ~RestoreState() { restore_eval_state(saved, false); }
    } restore;
    // A pending exit left by the interrupted code must not leak into the callback's body.
    g_pending_exit = ExitNone;
    try {
        ErrorTrap trap;
        body();
        return true;
    } catch (const ScriptError&) {
        report_script_error(kind, stream);
    } catch (const ThrowSignal&) {
        report_failure(kind, stream, "no-catch", "");
    } catch (const QuitSignal& quit) {
        // The quit is carried out by the pumping native once the window
        // system's frames are gone.
        g_view_quit_status = quit.status;
        // The quit cannot be thrown through the window system's frames. The status is stored, the
        // loops are told to stop, and a blocked wait is woken so the pumping native sees the quit.
        g_windows_open = false;
        backend_wake();
    } catch (const std::bad_alloc&) {
        report_failure(kind, stream, "no-memory", "");
    } catch (...) {
        report_failure(kind, stream, "internal", "");
    }
    return false;
}

}  // namespace

// Errors are reported to stderr as event errors, and the result is none unless the call completed.
// Slots number the callable's slot_total or count, whichever is larger, capped at k_max_slots. For
// example, slot_total 5 and two arguments give five slots, the last three cleared. Arguments past
// the cap are dropped.
Value call_guarded(const Value& function, const Value* args, int count, bool& completed) {
    completed = false;
    if (!is_function_type(function.type) || !function.callable) return none_value();
    Callable* c = function.callable;
    int total = c->slot_total > count ? c->slot_total : count;
    if (total > k_max_slots) total = k_max_slots;
    Value* slots = static_cast<Value*>(alloca(sizeof(Value) * size_t(total > 0 ? total : 1)));
    for (int i = 0; i < total; i++) clear_value(slots[i]);
    for (int i = 0; i < count && i < total; i++) slots[i] = args[i];
    Value result = none_value();
    completed = guarded("event", stderr, [&] { result = call_callable(c, slots, total); });
    return completed ? result : none_value();
}

// A block action is evaluated and a function action is called with the face in its first slot.
// Errors go to stdout as action errors, and the result is discarded. Any other action type does
// nothing.
void run_action(const Value& face) {
    Value action = face_get(face, "action");
    if (action.type == Type::Block) {
        guarded("action", stdout, [&] { do_block(action); });
    } else if (is_function_type(action.type) && action.callable) {
        Callable* c = action.callable;
        int total = c->slot_total > 2 ? c->slot_total : 2;
        if (total > k_max_slots) total = k_max_slots;
        Value* slots = static_cast<Value*>(alloca(sizeof(Value) * size_t(total)));
        for (int i = 0; i < total; i++) clear_value(slots[i]);
        slots[0] = face;
        guarded("action", stdout, [&] { call_callable(c, slots, total); });
    }
}

}  // namespace kelvo
