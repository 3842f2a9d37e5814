// Raising errors, catch-point state, and error! values.
#include "eval/error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/callable.h"
#include "eval/error_catalogue.h"
#include "eval/eval.h"
#include "text/text.h"

namespace kelvo {

// The whole evaluator state: save_eval_state copies it into a snapshot, restore_eval_state writes
// it back, and same_eval_state compares two copies field by field.
EvalState g_eval;

namespace {

// The presence flag separates a null text from an empty one. Null stores "" with the flag false,
// so a report can tell a missing detail from an empty detail.
void set_text(std::string& field, bool& present, const char* text) {
    present = text != nullptr;
    field = text ? text : "";
}

// Runs only when the K2_TRACE environment variable is set and the last term came from a non-empty
// block. It prints the molded values from six before the last term to five after it. For example,
// a last term at 3 prints positions 0 to 8, cut at the series length. Empty or null molds print as
// "?".
void write_trace() {
    if (!std::getenv("K2_TRACE")) return;
    if (last_term_type() != Type::Block || !g_eval.last_series) return;
    Series* s = g_eval.last_series;
    if (s->length == 0) return;
    const ErrorReport& r = g_error_report;
    std::fprintf(stderr, "** error '%s %s %s' near:", r.id.c_str(), r.detail1.c_str(),
                 r.detail2.c_str());
    int32_t last = last_term_position();
    int32_t from = last - 6 < 0 ? 0 : last - 6;
    for (int32_t i = from; i <= last + 5 && i < s->length; i++) {
        const char* text = mold_text_cut(series_values(s)[i]);
        std::fprintf(stderr, " %s", text && *text ? text : "?");
    }
    std::fputc('\n', stderr);
}

// A source is kept only when the located series gives a line above zero. The function name is null
// when no function is running or its callable has no name symbol.
void record_error_where() {
    ErrorWhere& w = g_error_report.where;
    Series* located = g_eval.located_series;
    int32_t line = series_line_at(located, int32_t(g_eval.located_position));
    w.source = line > 0 ? located->lines->source : nullptr;
    w.line = line;
    Symbol* name = g_current_function ? g_current_function->name : nullptr;
    w.function = name ? name->name : nullptr;
}

// Copies the text and its terminating NUL into collector memory. The record then keeps its own
// text, apart from the report strings that the next raise overwrites.
const char* copy_text(const std::string& s) {
    char* p = static_cast<char*>(gc_alloc_bytes(s.size() + 1));
    std::memcpy(p, s.data(), s.size() + 1);
    return p;
}

}  // namespace

// Fills the report, records where it happened and writes the trace before throwing. The trace
// reads the id and details, so it has to come after set_text. This function never returns.
void raise_error(const char* id, const char* detail1, const char* detail2) {
    ErrorReport& r = g_error_report;
    set_text(r.id, r.has_id, id);
    set_text(r.detail1, r.has_detail1, detail1);
    set_text(r.detail2, r.has_detail2, detail2);
    record_error_where();
    write_trace();
    throw ScriptError{};
}

// The expected types are stored first because raise_error leaves that field alone.
// error_value_from_report clears it once it has been used.
void raise_expect_arg(const char* native, const char* arg, const char* expected) {
    set_text(g_error_report.expected, g_error_report.has_expected, expected);
    raise_error("expect-arg", native, arg);
}

// Flushing stdout first makes earlier normal output appear before the error line when both streams
// share a terminal.
void print_script_error() {
    const ErrorReport& r = g_error_report;
    std::fflush(stdout);
    std::fprintf(stderr, "** Script error: %s %s %s\n", r.id.c_str(), r.detail1.c_str(),
                 r.detail2.c_str());
    std::fflush(stderr);
}

// Prints nothing when no source was recorded, which is the case whenever the line was not above
// zero.
void print_error_where() {
    const ErrorWhere& w = g_error_report.where;
    if (!w.source) return;
    std::fprintf(stderr, "** Where: %s:%d", w.source, int(w.line));
    if (w.function) std::fprintf(stderr, " in %s", w.function);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

// A snapshot pairs the current scope with a full copy of g_eval.
EvalSnapshot save_eval_state() {
    return EvalSnapshot{g_current_scope, g_eval};
}

// With keep_results set, the pending exit, the return slot and the error report from the inner
// evaluation survive the restore, while every other field goes back. ErrorTrap's destructor relies
// on this so that a caught error's report and a pending return reach the outer code.
void restore_eval_state(const EvalSnapshot& saved, bool keep_results) {
    g_current_scope = saved.scope;
    if (!keep_results) {
        g_eval = saved.state;
        return;
    }
    int pending_exit = g_eval.pending_exit;
    Value return_slot = g_eval.return_slot;
    ErrorReport report = std::move(g_eval.error);
    g_eval = saved.state;
    g_eval.pending_exit = pending_exit;
    g_eval.return_slot = return_slot;
    g_eval.error = std::move(report);
}

namespace {

// Where fields are compared as pointers, so equal texts at different addresses count as different.
bool same_report(const ErrorReport& a, const ErrorReport& b) {
    return a.id == b.id && a.detail1 == b.detail1 && a.detail2 == b.detail2 &&
           a.expected == b.expected && a.has_id == b.has_id && a.has_detail1 == b.has_detail1 &&
           a.has_detail2 == b.has_detail2 && a.has_expected == b.has_expected &&
           a.where.source == b.where.source && a.where.line == b.where.line &&
           a.where.function == b.where.function;
}

// Compares the raw bytes of two cells, so it tests for identical cells rather than equal values.
bool same_cell(const Value& a, const Value& b) {
    return std::memcmp(&a, &b, sizeof(Value)) == 0;
}

}  // namespace

// The pending refinement array is compared as a whole, including the entries past
// pending_refinement_count.
bool same_eval_state(const EvalSnapshot& x, const EvalSnapshot& y) {
    const EvalState& a = x.state;
    const EvalState& b = y.state;
    return x.scope == y.scope && a.native == b.native && a.pending_exit == b.pending_exit &&
           same_cell(a.return_slot, b.return_slot) &&
           a.pending_refinement_count == b.pending_refinement_count &&
           std::memcmp(a.pending_refinements, b.pending_refinements,
                       sizeof a.pending_refinements) == 0 &&
           a.catch_depth == b.catch_depth && a.trap_depth == b.trap_depth &&
           a.collect_depth == b.collect_depth && a.collecting == b.collecting &&
           same_cell(a.collect_output, b.collect_output) && a.function == b.function &&
           a.last_series == b.last_series && a.last_place == b.last_place &&
           a.located_series == b.located_series && a.located_position == b.located_position &&
           same_report(a.error, b.error) && a.loop_limit_known == b.loop_limit_known &&
           a.loop_limit == b.loop_limit;
}

// The snapshot is taken before trap_depth is raised, so the destructor's restore brings the depth
// back to the outer value.
ErrorTrap::ErrorTrap() : m_saved(save_eval_state()) {
    g_eval.trap_depth++;
}

ErrorTrap::~ErrorTrap() {
    restore_eval_state(m_saved, true);
}

// Returns true only when body returns normally. Script errors and throws are printed here and
// never propagate. A quit ends the process with its status. The restore uses keep_results false,
// so nothing from the call leaks into the interrupted evaluation. Being noexcept, any failure
// outside the inner handlers ends in _Exit.
bool enter_from_c(void (*body)(void* data), void* data) noexcept {
    bool finished = false;
    try {
        EvalSnapshot saved = save_eval_state();
        // The interrupted evaluation's catch points are beyond the C frames:
        // a throw in here finds no catch, and results stay in here.
        g_eval.catch_depth = 0;
        g_eval.trap_depth = 0;
        g_eval.pending_exit = ExitNone;
        g_eval.pending_refinement_count = 0;
        try {
            body(data);
            finished = true;
        } catch (const ScriptError&) {
            print_script_error();
        } catch (const ThrowSignal&) {
            // `throw` raises "no-catch" itself when no catch is in reach;
            // this is its report should one still arrive here.
            set_text(g_eval.error.id, g_eval.error.has_id, "no-catch");
            set_text(g_eval.error.detail1, g_eval.error.has_detail1, nullptr);
            set_text(g_eval.error.detail2, g_eval.error.has_detail2, nullptr);
            print_script_error();
        } catch (const QuitSignal& quit) {
            std::fflush(stdout);
            std::exit(quit.status);
        } catch (const std::exception& e) {
            std::fflush(stdout);
            std::fprintf(stderr, "** Internal error: %s\n", e.what());
        } catch (...) {
            std::fflush(stdout);
            std::fputs("** Internal error: unknown exception\n", stderr);
        }
        // Runs after whichever inner handler caught, except after a quit, which has already
        // exited.
        restore_eval_state(saved, false);
    } catch (...) {
        // Saving or restoring the state failed (no memory for the report's
        // texts): nothing is left to run safely.
        std::fputs("** out of memory\n", stderr);
        std::_Exit(1);
    }
    std::fflush(stderr);
    return finished;
}

// Starts from a user error with code 800 and takes the category, id and code from the catalogue
// when it lists the id. The argument layout then depends on the id. For expect-arg, arg1 is the
// native's word, arg2 the argument's word and arg3 a type list built from the expected text. For
// an unlisted id, arg1 is the id itself and arg2 and arg3 are the details as strings.
Value error_value_from_report(const Value& near_block) {
    const ErrorReport& r = g_error_report;
    ErrorRecord* e = gc_new<ErrorRecord>();
    // Ids the catalogue does not list are user errors named by the id.
    e->type = "user";
    e->id = r.has_id ? copy_text(r.id) : "error";
    e->code = 800;
    if (const RaisedError* m = r.has_id ? raised_error(r.id.c_str()) : nullptr) {
        e->type = m->category;
        e->id = m->id;
        e->code = m->code;
    }
    const char* d1 = r.has_detail1 ? copy_text(r.detail1) : nullptr;
    const char* d2 = r.has_detail2 ? copy_text(r.detail2) : nullptr;
    // Copied so that the checks below match the catalogue's id when one was found.
    std::string id = e->id;
    auto set = [&](int i, const char* text, ArgKind kind) {
        e->args[i] = text;
        e->kinds[i] = text ? kind : ArgKind::None;
    };
    if (id == "expect-arg") {
        set(0, d1, ArgKind::Word);
        set(1, d2, ArgKind::Word);
        set(2, r.has_expected ? copy_text(r.expected) : nullptr, ArgKind::TypeList);
    } else if (id == "invalid-arg") {
        set(0, d1, ArgKind::Word);
    } else if (id == "cannot-open") {
        set(0, d1, ArgKind::String);
    } else if (id == "cannot-use") {
        set(0, d1, ArgKind::Word);
        set(1, d2, ArgKind::Word);
    } else if (id == "invalid") {
        set(0, d1, ArgKind::String);
        set(1, d2, ArgKind::String);
    } else if (id == "zero-divide" || id == "past-end") {
    } else {
        set(0, r.has_id ? copy_text(r.id) : nullptr, ArgKind::String);
        set(1, d1, ArgKind::String);
        set(2, d2, ArgKind::String);
    }
    // near is kept only when the given value is a series of values. Anything else leaves it null.
    e->near = is_value_series_type(near_block.type) ? near_block.series : nullptr;
    // Cleared so that a later error raised without expected types does not show these ones.
    g_error_report.expected.clear();
    g_error_report.has_expected = false;
    Value v = none_value();
    v.type = Type::Error;
    v.error = e;
    return v;
}

Value empty_error_value() {
    Value v = none_value();
    v.type = Type::Error;
    v.error = gc_new<ErrorRecord>();
    return v;
}

namespace {

// Splits the text on spaces and skips empty words and words over 127 characters. any-string! maps
// to string! and series! to block!. Other words are matched case-insensitively against every type
// name up to LitPath, and the last match wins. Type::Port marks a word that found no type. For
// example, "integer! series!" yields a block of integer! and block!.
Value type_list(const char* text) {
    Value block = make_block();
    const char* p = text;
    while (*p) {
        while (*p == ' ') p++;
        const char* start = p;
        while (*p && *p != ' ') p++;
        size_t n = size_t(p - start);
        if (n == 0 || n > 127) continue;
        std::string word(start, n);
        Type found = Type::Port;
        if (strcasecmp(word.c_str(), "any-string!") == 0)
            found = Type::String;
        else if (strcasecmp(word.c_str(), "series!") == 0)
            found = Type::Block;
        else
            for (int id = 0; id <= int(Type::LitPath); id++)
                if (strcasecmp(word.c_str(), type_name(id)) == 0) found = Type(id);
        if (found != Type::Port) series_append_value(block.series, datatype_value(found));
    }
    return block;
}

// A null text or the None kind gives none. Words become words, type lists become blocks of
// datatypes, and all other kinds become strings.
Value error_arg(const char* text, ArgKind kind) {
    if (!text || kind == ArgKind::None) return none_value();
    switch (kind) {
        case ArgKind::Word: return make_word(Type::Word, text);
        case ArgKind::TypeList: return type_list(text);
        default: return make_string(text);
    }
}

}  // namespace

// Values that are not errors, and errors without a record, come back unchanged. Otherwise the
// result is an object under the root scope with code, type, id, arg1 to arg3, near and where in
// that order. where is always none, and a missing type or id falls back to user or error.
Value disarm_error(const Value& error) {
    if (error.type != Type::Error || !error.error) return error;
    const ErrorRecord* e = error.error;
    Scope* s = scope_new(g_root_scope);
    scope_append(s, intern("code"), integer_value(e->code));
    scope_append(s, intern("type"), make_word(Type::Word, e->type ? e->type : "user"));
    scope_append(s, intern("id"), make_word(Type::Word, e->id ? e->id : "error"));
    const char* names[3] = {"arg1", "arg2", "arg3"};
    for (int i = 0; i < 3; i++)
        scope_append(s, intern(names[i]), error_arg(e->args[i], e->kinds[i]));
    scope_append(s, intern("near"), e->near ? series_value(Type::Block, e->near) : none_value());
    scope_append(s, intern("where"), none_value());
    return object_value(s);
}

}  // namespace kelvo
