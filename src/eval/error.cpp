// Raising errors, catch-point state, and error! values.
#include "eval/error.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/callable.h"
#include "eval/eval.h"
#include "text/text.h"

namespace kelvo {

ErrorReport g_error_report;
ErrorWhere g_error_where;
int g_pending_exit = ExitNone;
Value g_return_slot;
int g_catch_depth = 0;
int g_trap_depth = 0;

// Evaluator state that catch points restore (defined in eval.cpp / control.cpp).
extern int g_collect_depth;
extern int g_eval_depth;
extern Series* g_last_series;
extern Type g_last_type;
extern int32_t g_last_position;

namespace {

void set_text(std::string& field, bool& present, const char* text) {
    present = text != nullptr;
    field = text ? text : "";
}

void write_trace() {
    if (!std::getenv("K2_TRACE")) return;
    if (g_last_type != Type::Block || !g_last_series) return;
    Series* s = g_last_series;
    if (s->length == 0) return;
    const ErrorReport& r = g_error_report;
    std::fprintf(stderr, "** error '%s %s %s' near:", r.id.c_str(), r.detail1.c_str(),
                 r.detail2.c_str());
    int32_t from = g_last_position - 6 < 0 ? 0 : g_last_position - 6;
    for (int32_t i = from; i <= g_last_position + 5 && i < s->length; i++) {
        const char* text = mold_text(series_values(s)[i]);
        std::fprintf(stderr, " %s", text && *text ? text : "?");
    }
    std::fputc('\n', stderr);
}

void record_error_where() {
    ErrorWhere& w = g_error_where;
    int32_t line = series_line_at(g_located_series, g_located_position);
    w.source = line > 0 ? g_located_series->lines->source : nullptr;
    w.line = line;
    Symbol* name = g_current_function ? g_current_function->name : nullptr;
    w.function = name ? name->name : nullptr;
}

const char* copy_text(const std::string& s) {
    char* p = static_cast<char*>(gc_alloc_bytes(s.size() + 1));
    std::memcpy(p, s.data(), s.size() + 1);
    return p;
}

}  // namespace

void raise_error(const char* id, const char* detail1, const char* detail2) {
    ErrorReport& r = g_error_report;
    set_text(r.id, r.has_id, id);
    set_text(r.detail1, r.has_detail1, detail1);
    set_text(r.detail2, r.has_detail2, detail2);
    record_error_where();
    write_trace();
    if (g_trap_depth == 0) {
        print_script_error();
        std::fflush(stdout);
        std::exit(1);
    }
    throw ScriptError{};
}

void raise_expect_arg(const char* native, const char* arg, const char* expected) {
    set_text(g_error_report.expected, g_error_report.has_expected, expected);
    raise_error("expect-arg", native, arg);
}

void print_script_error() {
    const ErrorReport& r = g_error_report;
    std::fflush(stdout);
    std::fprintf(stderr, "** Script error: %s %s %s\n", r.id.c_str(), r.detail1.c_str(),
                 r.detail2.c_str());
    std::fflush(stderr);
}

void print_error_where() {
    const ErrorWhere& w = g_error_where;
    if (!w.source) return;
    std::fprintf(stderr, "** Where: %s:%d", w.source, int(w.line));
    if (w.function) std::fprintf(stderr, " in %s", w.function);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

ErrorTrap::ErrorTrap()
    : m_scope(g_current_scope),
      m_native(g_current_native),
      m_collect_depth(g_collect_depth),
      m_eval_depth(g_eval_depth) {
    g_trap_depth++;
}

ErrorTrap::~ErrorTrap() {
    g_trap_depth--;
    g_current_scope = m_scope;
    g_current_native = static_cast<Callable*>(m_native);
    g_collect_depth = m_collect_depth;
    g_eval_depth = m_eval_depth;
}

namespace {

struct IdMapping {
    const char* raised;
    const char* type;
    const char* stored;
    int code;
};

const IdMapping k_id_mappings[] = {
    {"divide-by-zero", "math", "zero-divide", 400},
    {"not-defined", "script", "no-value", 300},
    {"cannot-use", "script", "cannot-use", 312},
    {"past-end", "script", "past-end", 315},
    {"invalid-arg", "script", "invalid-arg", 305},
    {"expect-arg", "script", "expect-arg", 303},
    {"no-arg", "script", "no-arg", 302},
    {"out-of-range", "script", "out-of-range", 300},
    {"no-field", "script", "no-field", 305},
    {"cannot-open", "access", "cannot-open", 500},
    {"stack-overflow", "script", "stack-overflow", 300},
};

}  // namespace

Value error_value_from_report(const Value& near_block) {
    const ErrorReport& r = g_error_report;
    ErrorRecord* e = gc_new<ErrorRecord>();
    e->type = "user";
    e->id = r.has_id ? copy_text(r.id) : "error";
    e->code = 800;
    for (const IdMapping& m : k_id_mappings) {
        if (r.has_id && r.id == m.raised) {
            e->type = m.type;
            e->id = m.stored;
            e->code = m.code;
            break;
        }
    }
    const char* d1 = r.has_detail1 ? copy_text(r.detail1) : nullptr;
    const char* d2 = r.has_detail2 ? copy_text(r.detail2) : nullptr;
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
    } else if (id == "zero-divide" || id == "past-end") {
    } else {
        set(0, r.has_id ? copy_text(r.id) : nullptr, ArgKind::String);
        set(1, d1, ArgKind::String);
        set(2, d2, ArgKind::String);
    }
    e->near = is_value_series_type(near_block.type) ? near_block.series : nullptr;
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

Value error_arg(const char* text, ArgKind kind) {
    if (!text || kind == ArgKind::None) return none_value();
    switch (kind) {
        case ArgKind::Word: return make_word(Type::Word, text);
        case ArgKind::TypeList: return type_list(text);
        default: return make_string(text);
    }
}

}  // namespace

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
