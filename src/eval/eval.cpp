// The evaluator core: terms, expressions, blocks, paths and infix operators.
//
// Evaluation state is global (the interpreter is single-threaded): the
// current scope (scope.h), the block and position of the most recent term
// (read by the error trace), the pending refinements handed from a path to
// the call it makes, and the pending exit of error.h.
#include "eval/eval.h"

#include <pthread.h>
#include <sys/resource.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/type_ops.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "eval/native.h"
#include "text/text.h"

namespace kelvo {

// ---- stack guard -------------------------------------------------------------

namespace {

char* g_stack_base = nullptr;
size_t g_stack_budget = 6 * 1024 * 1024;

// The top (highest address) and size of this thread's stack, when the
// thread library knows them.
bool thread_stack(char*& top, size_t& size) {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return false;
    void* low = nullptr;
    size = 0;
    int status = pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    if (status != 0 || !low || size == 0) return false;
    top = static_cast<char*>(low) + size;
    return true;
}

}  // namespace

// The depth is counted from the top of the thread's stack, not from the
// caller's frame: evaluations may start from frames shallower than the one
// that set the guard up (a test harness boots once inside its set-up and
// evaluates later from each test body), and a base below the running frame
// would make every check fail. `base` serves only when the stack's bounds
// are unknown.
void init_stack_guard(void* base) {
    size_t total = 0;
    char* top = nullptr;
    if (thread_stack(top, total)) {
        g_stack_base = top;
    } else {
        g_stack_base = static_cast<char*>(base);
        struct rlimit limit;
        total = getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                    ? size_t(limit.rlim_cur)
                    : size_t(64) * 1024 * 1024;
    }
    // Leave room for the unwinding, error printing and native handlers that
    // run after the last check.
    g_stack_budget = total > 2 * 1024 * 1024 ? total - 1024 * 1024 : total / 2;
    g_stack_limit = reinterpret_cast<uintptr_t>(g_stack_base) > g_stack_budget
                        ? g_stack_base - g_stack_budget
                        : nullptr;
}

// The lowest frame address evaluation may reach; null until the guard is set up.
char* g_stack_limit = nullptr;

void raise_stack_overflow() {
    raise_error("stack-overflow");
}

// ---- helpers -------------------------------------------------------------------

namespace {

inline int32_t block_length(const Value& block) {
    return block.series ? block.series->length : 0;
}

inline const Value* block_at(const Value& block, int32_t position) {
    return series_values(block.series) + position;
}

[[noreturn, gnu::noinline]] void not_defined_with_diagnostic(const Value& word, const Value& block,
                                                             int32_t after) {
    int32_t length = block_length(block);
    std::fflush(stdout);
    std::fprintf(stderr, "** not-defined '%s' idx=%d len=%d root?=%d near:", word.word.symbol->name,
                 after, length, scope_find(g_root_scope, word.word.symbol) ? 1 : 0);
    int32_t from = after - 6 < 0 ? 0 : after - 6;
    for (int32_t i = from; i <= after + 5 && i < length; i++)
        std::fprintf(stderr, " %s", mold_text_cut(*block_at(block, i)));
    std::fputc('\n', stderr);
    raise_error("not-defined", word.word.symbol->name);
}

void trace_set_word(const Value& word) {
    static Symbol* const traced[] = {intern("facet-words"), intern("vid-words"), intern("track")};
    Symbol* symbol = word.word.symbol;
    if (symbol != traced[0] && symbol != traced[1] && symbol != traced[2]) return;
    if (!std::getenv("K2_SETTRACE")) return;
    const char* name = symbol->name;
    std::fprintf(stderr, "SET %s wc=%p Current=%p Root=%p\n", name,
                 static_cast<void*>(word.word.binding), static_cast<void*>(g_current_scope),
                 static_cast<void*>(g_root_scope));
}

// Names a fresh native or an unnamed function after the set-word that first
// assigns it.
void name_callable(const Value& word, const Value& v) {
    if (v.type == Type::Native && v.callable && v.callable->native_index < 0 &&
        !v.callable->is_routine) {
        bind_native_row(v.callable, native_index_of(word.word.symbol->name));
        v.callable->name = word.word.symbol;
    } else if (v.type == Type::Function && v.callable && !v.callable->name) {
        v.callable->name = word.word.symbol;
    }
}

void take_refinements(const Value* elements, int32_t from, int32_t length) {
    g_pending_refinement_count = 0;
    for (int32_t i = from; i < length && g_pending_refinement_count < k_max_pending_refinements;
         i++)
        if (elements[i].type == Type::Word)
            g_pending_refinements[g_pending_refinement_count++] = elements[i].word.symbol;
}

// A path element as a selector: get-words are looked up, lit-words become words.
Value selector_of(const Value& element) {
    if (element.type == Type::GetWord) {
        Value* found = lookup_word(element);
        return found ? *found : element;
    }
    if (element.type == Type::LitWord) {
        Value w = element;
        w.type = Type::Word;
        return w;
    }
    return element;
}

const char* selector_name(const Value& s) {
    return is_word_type(s.type) ? s.word.symbol->name : "path";
}

// Joins a file/url/email with a selector: "dir" + "/" + "file.txt".
Value join_file_path(const Value& base, const Value& s) {
    Series* src = base.series;
    int32_t from = clamped_index(base);
    Value out = make_string(series_text(src) + from, size_t(src->length - from), base.type);
    Series* t = out.series;
    if (t->length > 0 && series_text(t)[t->length - 1] != '/') series_append_byte(t, '/');
    char number[32];
    switch (s.type) {
        case Type::Integer:
            std::snprintf(number, sizeof number, "%" PRId64, s.integer);
            series_append_text(t, number);
            break;
        case Type::String:
        case Type::File: {
            int32_t i = clamped_index(s);
            series_append_bytes(t, series_text(s.series) + i, s.series->length - i);
            break;
        }
        default: series_append_text(t, s.word.symbol->name); break;
    }
    return out;
}

// The error a selection step would raise; `id` is null while there is none.
struct SelectFault {
    const char* id = nullptr;
    const char* detail = nullptr;
};

bool fail(SelectFault& fault, const char* id, const char* detail = nullptr) {
    fault.id = id;
    fault.detail = detail;
    return false;
}

[[noreturn]] void raise_fault(const SelectFault& fault) {
    raise_error(fault.id, fault.detail);
}

// The cell of a block (from its index) that an integer or word selector
// picks: element n, or the value after the first element matching the word.
// Null, with the fault a read path raises, when there is none.
Value* block_cell(const Value& block, const Value& s, SelectFault& fault) {
    Series* series = block.series;
    int32_t from = clamped_index(block);
    if (s.type == Type::Integer) {
        if (s.integer < 1 || s.integer > series->length - from) {
            fail(fault, "out-of-range");
            return nullptr;
        }
        return &series_values(series)[from + s.integer - 1];
    }
    if (s.type == Type::Word) {
        for (int32_t i = from; i < series->length; i++)
            if (series_values(series)[i].type == Type::Word &&
                same_name(series_values(series)[i].word.symbol, s.word.symbol)) {
                if (i + 1 < series->length) return &series_values(series)[i + 1];
                break;
            }
        fail(fault, "no-field", s.word.symbol->name);
        return nullptr;
    }
    fail(fault, "invalid-path", selector_name(s));
    return nullptr;
}

bool date_field(const Value& d, const Value& s, Value& out, SelectFault& fault) {
    const char* name = s.word.symbol->folded->name;
    int64_t year;
    int month, day;
    civil_from_days(d.date.day, year, month, day);
    if (!std::strcmp(name, "year"))
        out = integer_value(year);
    else if (!std::strcmp(name, "month"))
        out = integer_value(month);
    else if (!std::strcmp(name, "day"))
        out = integer_value(day);
    else if (!std::strcmp(name, "date"))
        out = date_value(d.date.day, 0, 0, 0, false);
    else if (!std::strcmp(name, "time"))
        out = (d.flags & k_date_has_time) ? time_value(d.date.seconds, d.date.nanos) : none_value();
    else if (!std::strcmp(name, "weekday"))
        out = integer_value(weekday_of(d.date.day));
    else if (!std::strcmp(name, "yearday"))
        out = integer_value(d.date.day - days_from_civil(year, 1, 1) + 1);
    else if (!std::strcmp(name, "zone"))
        out = time_value(int64_t(d.date.zone) * 60, 0);
    else
        return fail(fault, "no-field", s.word.symbol->name);
    return true;
}

bool time_field(const Value& t, const Value& s, Value& out, SelectFault& fault) {
    const char* name = s.word.symbol->folded->name;
    int64_t secs = t.time.seconds;
    if (!std::strcmp(name, "hour"))
        out = integer_value(secs / 3600);
    else if (!std::strcmp(name, "minute"))
        out = integer_value((secs % 3600) / 60);
    else if (!std::strcmp(name, "second"))
        out = decimal_value(double(secs % 60) + t.time.nanos / 1e9);
    else
        return fail(fault, "no-field", s.word.symbol->name);
    return true;
}

// A type owned by a layer selects through its row. A selector the row
// refuses is reported by its kind: an integer as out of range, a word as no
// such field, anything else as an invalid path.
bool layer_field(const TypeOps& ops, const Value& v, const Value& s, Value& out,
                 SelectFault& fault) {
    if (ops.select(v, s, out)) return true;
    if (s.type == Type::Integer) return fail(fault, "out-of-range");
    if (s.type == Type::Word) return fail(fault, "no-field", s.word.symbol->name);
    return fail(fault, "invalid-path", "path");
}

// One selection step of a path. It never raises: a read path raises the
// fault it reports, a get-path keeps the value it had.
bool select_step(const Value& v, const Value& s, Value& out, SelectFault& fault) {
    switch (v.type) {
        case Type::Object: {
            if (s.type != Type::Word) return fail(fault, "no-field", "?");
            Value* found = scope_find(v.object, s.word.symbol);
            if (!found) return fail(fault, "no-field", s.word.symbol->name);
            out = *found;
            return true;
        }
        case Type::File:
        case Type::Url:
        case Type::Email:
            if (s.type != Type::Integer && s.type != Type::String && s.type != Type::Word &&
                s.type != Type::File)
                return fail(fault, "invalid-path", "path");
            out = join_file_path(v, s);
            return true;
        case Type::Tuple:
            if (s.type != Type::Integer) break;
            if (s.integer < 1 || s.integer > tuple_length(v)) return fail(fault, "out-of-range");
            out = integer_value(v.tuple[s.integer - 1]);
            return true;
        case Type::Date:
            if (s.type == Type::Word) return date_field(v, s, out, fault);
            return fail(fault, "invalid-path", "path");
        case Type::Time:
            if (s.type == Type::Word) return time_field(v, s, out, fault);
            break;
        case Type::Pair:
            if (s.type == Type::Integer) {
                out = integer_value(s.integer == 1 ? v.pair.x : s.integer == 2 ? v.pair.y : 0);
                return true;
            }
            if (s.type == Type::Word) {
                const char* name = s.word.symbol->folded->name;
                if (!std::strcmp(name, "x"))
                    out = integer_value(v.pair.x);
                else if (!std::strcmp(name, "y"))
                    out = integer_value(v.pair.y);
                else
                    return fail(fault, "no-field", s.word.symbol->name);
                return true;
            }
            return fail(fault, "invalid-path", "path");
        case Type::Block:
            if (s.type != Type::Integer && s.type != Type::Word) break;
            if (const Value* cell = block_cell(v, s, fault)) {
                out = *cell;
                return true;
            }
            return false;
        case Type::String:
        case Type::Binary: {
            if (s.type != Type::Integer) break;
            int32_t from = clamped_index(v);
            if (s.integer < 1 || s.integer > v.series->length - from)
                return fail(fault, "out-of-range");
            out = char_value(series_bytes(v.series)[from + s.integer - 1]);
            return true;
        }
        default:
            if (const TypeOps* ops = type_ops(v.type); ops && ops->select)
                return layer_field(*ops, v, s, out, fault);
            break;
    }
    return fail(fault, "invalid-path", selector_name(s));
}

// The value a path starts from: its first word's value (null when it has
// none), or its first element evaluated as a single value.
const Value* path_head(const Value& first, Value& scratch) {
    if (first.type == Type::Word) return lookup_word(first);
    scratch = eval_single(first);
    return &scratch;
}

// The cell a path of exactly two words selects when the first names an
// object and the second one of its fields: the commonest path, read and
// written in place without the general walk's copies. Null for any other
// path, which the general walk takes (its errors included).
inline Value* object_field_cell(const Value* elements, int32_t length) {
    if (length != 2 || elements[0].type != Type::Word || elements[1].type != Type::Word)
        return nullptr;
    const Value* object = lookup_word_inline(elements[0]);
    if (!object || object->type != Type::Object) return nullptr;
    return scope_find(object->object, elements[1].word.symbol);
}

// A path read. Takes the path's series rather than its cell: the cell lives
// in the block being evaluated, which the call a path makes may change.
// `head` is the value of the path's first element when that is a word
// (null: the word has none); the caller looked it up.
__attribute__((noinline)) Value eval_path(Series* s, const Value* head, const Value& block,
                                          int32_t& position) {
    int32_t length = s ? s->length : 0;
    if (length == 0) return none_value();
    const Value* elements = series_values(s);
    Value scratch;
    if (elements[0].type == Type::Word) {
        if (!head) raise_error("not-defined", elements[0].word.symbol->name);
    } else {
        head = path_head(elements[0], scratch);
    }
    Value v = *head;
    if (is_function_type(v.type) && v.callable) {
        take_refinements(elements, 1, length);
        return gather_and_call(v.callable, block, position);
    }
    for (int32_t i = 1; i < length; i++) {
        if (v.type == Type::Object && elements[i].type == Type::Word) {
            // A field of an object, the most common step.
            Symbol* name = elements[i].word.symbol;
            const Value* found = scope_find(v.object, name);
            if (!found) raise_error("no-field", name->name);
            v = *found;
            if (is_function_type(v.type) && v.callable) {
                take_refinements(elements, i + 1, length);
                return gather_and_call(v.callable, block, position);
            }
            continue;
        }
        Value selector = selector_of(elements[i]);
        bool from_object = v.type == Type::Object;
        SelectFault fault;
        if (!select_step(v, selector, v, fault)) raise_fault(fault);
        if (from_object && is_function_type(v.type) && v.callable) {
            take_refinements(elements, i + 1, length);
            return gather_and_call(v.callable, block, position);
        }
    }
    return v;
}

// ---- set-path ----------------------------------------------------------------

int64_t rounded_integer(const Value& v) {
    if (v.type == Type::Integer) return v.integer;
    if (v.type == Type::Decimal) return decimal_to_int64(std::round(v.decimal));
    return 0;
}

void set_date_field(Value& d, const Value& s, const Value& nv) {
    const char* name = s.word.symbol->folded->name;
    int64_t year;
    int month, day;
    civil_from_days(d.date.day, year, month, day);
    auto need_integer = [&]() { return nv.type == Type::Integer ? nv.integer : 0; };
    if (!std::strcmp(name, "year")) {
        d.date.day = days_from_civil(need_integer(), month, day);
    } else if (!std::strcmp(name, "month")) {
        d.date.day = days_from_civil(year, need_integer(), day);
    } else if (!std::strcmp(name, "day")) {
        d.date.day = days_from_civil(year, month, need_integer());
    } else if (!std::strcmp(name, "date")) {
        if (nv.type != Type::Date) raise_error("invalid-arg", "date");
        d.date.day = nv.date.day;
    } else if (!std::strcmp(name, "zone")) {
        if (nv.type == Type::Time)
            d.date.zone = int32_t(nv.time.seconds / 60);
        else if (nv.type == Type::Date)
            d.date.zone = nv.date.zone;
        else if (nv.type == Type::Integer)
            d.date.zone = int32_t(nv.integer * 60);
        else
            raise_error("invalid-arg", "zone");
    } else if (!std::strcmp(name, "time")) {
        switch (nv.type) {
            case Type::None:
                d.date.seconds = 0, d.date.nanos = 0, d.date.zone = 0;
                d.flags &= uint8_t(~k_date_has_time);
                return;
            case Type::Time: d.date.seconds = nv.time.seconds, d.date.nanos = nv.time.nanos; break;
            case Type::Date: d.date.seconds = nv.date.seconds, d.date.nanos = nv.date.nanos; break;
            case Type::Integer: d.date.seconds = nv.integer, d.date.nanos = 0; break;
            case Type::Decimal: {
                double whole = std::floor(nv.decimal);
                d.date.seconds = int64_t(whole);
                d.date.nanos = int32_t(std::llround((nv.decimal - whole) * 1e9));
                break;
            }
            default: raise_error("invalid-arg", "time");
        }
        d.flags |= k_date_has_time;
    } else {
        raise_error("no-field", s.word.symbol->name);
    }
}

// Applies `target/selector: nv`. `holder` is the cell that holds the target
// (a scope entry or block slot) when scalars are to change in place.
void assign_step(Value* holder, const Value& target, const Value& s, const Value& nv) {
    switch (target.type) {
        case Type::Object:
            if (is_word_type(s.type)) scope_set(target.object, s.word.symbol, nv);
            return;
        case Type::Pair:
            if (!holder || holder->type != Type::Pair) return;
            if (s.type == Type::Word) {
                const char* name = s.word.symbol->folded->name;
                if (!std::strcmp(name, "x"))
                    holder->pair.x = rounded_integer(nv);
                else if (!std::strcmp(name, "y"))
                    holder->pair.y = rounded_integer(nv);
                else
                    raise_error("no-field", s.word.symbol->name);
            }
            return;
        case Type::Tuple:
            if (!holder || holder->type != Type::Tuple) return;
            if (s.type == Type::Integer) {
                if (s.integer < 1 || s.integer > k_tuple_max) raise_error("out-of-range");
                holder->tuple[s.integer - 1] = nv.type == Type::Integer ? uint8_t(nv.integer) : 0;
                if (s.integer > tuple_length(*holder)) holder->extra = uint8_t(s.integer);
            }
            return;
        case Type::Date:
            if (holder && holder->type == Type::Date && s.type == Type::Word)
                set_date_field(*holder, s, nv);
            return;
        case Type::Block:
        case Type::Paren: {
            Series* series = target.series;
            if (target.type == Type::Block && s.type == Type::Word) {
                SelectFault fault;
                if (Value* cell = block_cell(target, s, fault)) {
                    *cell = nv;
                    return;
                }
                series_append_value(series, s);
                series_append_value(series, nv);
                return;
            }
            if (s.type == Type::Integer) {
                int32_t from = clamped_index(target);
                if (s.integer < 1 || s.integer > series->length - from) raise_error("out-of-range");
                series_values(series)[from + s.integer - 1] = nv;
            }
            return;
        }
        case Type::String:
        case Type::Binary: {
            if (s.type != Type::Integer) return;
            Series* series = target.series;
            int32_t from = clamped_index(target);
            if (s.integer < 1 || s.integer > series->length - from) raise_error("out-of-range");
            uint8_t byte;
            if (nv.type == Type::Char)
                byte = nv.ch;
            else if (nv.type == Type::Integer)
                byte = uint8_t(nv.integer);
            else
                byte = uint8_t(form_text(nv)[0]);
            series_bytes(series)[from + s.integer - 1] = byte;
            return;
        }
        default:
            // A type owned by a layer changes through its row; what the row
            // refuses is left as it was.
            if (const TypeOps* ops = type_ops(target.type); ops && ops->assign) {
                Value cell = target;
                ops->assign(holder && holder->type == target.type ? *holder : cell, s, nv);
            }
            return;
    }
}

// Assigns `nv` through a set-path of two or more elements.
__attribute__((noinline)) void set_path_walk(Series* s, const Value& nv) {
    int32_t length = s->length;
    const Value* elements = series_values(s);
    Value* holder = nullptr;
    Value current;
    if (elements[0].type == Type::Word) {
        holder = lookup_word(elements[0]);
        current = holder ? *holder : none_value();
    } else {
        current = eval_single(elements[0]);
    }
    // The elements between the first and the last select the target. Object
    // fields and block elements are reached as the cells that hold them, so
    // a pair, tuple or date found there changes in place. Other values are
    // read as a path reads them, giving a copy that no cell holds; where
    // such a read selects nothing (a field that holds none, say), the
    // assignment has nothing to change and quietly does nothing.
    for (int32_t i = 1; i < length - 1; i++) {
        Value selector = selector_of(elements[i]);
        SelectFault fault;
        if (current.type == Type::Object) {
            if (selector.type != Type::Word) raise_error("no-field", "?");
            holder = scope_find(current.object, selector.word.symbol);
            if (!holder) raise_error("no-field", selector.word.symbol->name);
        } else if (current.type == Type::Block) {
            holder = block_cell(current, selector, fault);
            if (!holder) raise_fault(fault);
        } else {
            holder = nullptr;
            if (!select_step(current, selector, current, fault)) return;
            continue;
        }
        current = *holder;
    }
    assign_step(holder, current, selector_of(elements[length - 1]), nv);
}

// A set-path: the commonest, an object's word and a field's word, writes
// the field's cell in place; the general walk does the rest in a frame of
// its own.
__attribute__((noinline)) Value eval_set_path(Series* s, const Value& block, int32_t& position) {
    Value nv = eval_expr(block, position);
    int32_t length = s ? s->length : 0;
    if (length < 2) return nv;
    if (Value* field = object_field_cell(series_values(s), length))
        *field = nv;
    else
        set_path_walk(s, nv);
    return nv;
}

}  // namespace

__attribute__((noinline)) Value get_path_value(const Value& path) {
    Series* s = path.series;
    int32_t length = s ? s->length : 0;
    if (length == 0) return none_value();
    const Value* elements = series_values(s);
    Value scratch;
    const Value* head = path_head(elements[0], scratch);
    if (!head) return none_value();
    Value v = *head;
    for (int32_t i = 1; i < length; i++) {
        Value sel = selector_of(elements[i]);
        if (v.type == Type::Object) {
            Value* found = sel.type == Type::Word ? scope_find(v.object, sel.word.symbol) : nullptr;
            if (!found) return none_value();
            v = *found;
            continue;
        }
        // A selector that does not apply is skipped: the value stays.
        SelectFault fault;
        Value next;
        if (select_step(v, sel, next, fault)) v = next;
    }
    return v;
}

// ---- terms and expressions ------------------------------------------------------

namespace {

// Types whose values evaluate to themselves: everything but the words and
// the paths, and parens.
constexpr uint64_t type_bit(Type t) {
    return uint64_t(1) << int(t);
}
constexpr uint64_t k_active_types = type_bit(Type::Word) | type_bit(Type::SetWord) |
                                    type_bit(Type::GetWord) | type_bit(Type::LitWord) |
                                    type_bit(Type::Paren) | type_bit(Type::Path) |
                                    type_bit(Type::SetPath) | type_bit(Type::GetPath);
static_assert(k_type_count <= 64, "one bit per type");

inline bool is_inert(Type t) {
    return !((k_active_types >> int(t)) & 1);
}

// Remembers the term about to be evaluated, for error reports.
inline void note_term(const Value& block, int32_t position) {
    g_eval.last_series = block.series;
    g_eval.last_place = term_place(block.type, position);
    if (block.series->lines) {
        g_eval.located_series = block.series;
        g_eval.located_position = position;
    }
}

// A word term: its value, or the call it starts.
inline Value word_term(const Value& cell, const Value& block, int32_t& position) {
    Value* found = lookup_word_inline(cell);
    if (!found) not_defined_with_diagnostic(cell, block, position);
    if (is_function_type(found->type) && found->callable)
        return gather_and_call(found->callable, block, position);
    return *found;
}

// The terms that do more than read a value or a word.
__attribute__((noinline)) Value active_term(const Value& cell, const Value& block,
                                            int32_t& position) {
    switch (cell.type) {
        case Type::SetWord: {
            // Work on a copy: the evaluation may change the block under it.
            Value word = cell;
            Value result = eval_expr(block, position);
            trace_set_word(word);
            name_callable(word, result);
            assign_set_word(word, result);
            return result;
        }
        case Type::GetWord: {
            Value* found = lookup_word(cell);
            if (!found) raise_error("not-defined", cell.word.symbol->name);
            return *found;
        }
        case Type::LitWord: {
            Value word = cell;
            word.type = Type::Word;
            return word;
        }
        case Type::Paren: {
            Value paren = cell;
            return do_block(paren);
        }
        // These read the cell before they evaluate anything.
        case Type::Path: {
            // The commonest paths are taken here: a word naming an object
            // and a word naming one of its fields (read in place, or called
            // when it holds a function), and a word naming a function, with
            // refinements. The general walk takes the rest, with the head
            // word's value already looked up.
            Series* s = cell.series;
            const Value* head = nullptr;
            if (s && s->length > 0 && series_values(s)[0].type == Type::Word) {
                const Value* elements = series_values(s);
                head = lookup_word_inline(elements[0]);
                const Value* called = nullptr;
                int32_t refinements_from = 1;
                if (head && head->type == Type::Object && s->length == 2 &&
                    elements[1].type == Type::Word) {
                    const Value* field = scope_find(head->object, elements[1].word.symbol);
                    if (field && !(is_function_type(field->type) && field->callable)) return *field;
                    called = field;
                    refinements_from = 2;
                } else if (head && is_function_type(head->type) && head->callable) {
                    called = head;
                }
                if (called) {
                    take_refinements(elements, refinements_from, s->length);
                    return gather_and_call(called->callable, block, position);
                }
            }
            return eval_path(s, head, block, position);
        }
        case Type::SetPath: return eval_set_path(cell.series, block, position);
        case Type::GetPath: return get_path_value(cell);
        default: return cell;
    }
}

// The arithmetic and comparison natives on two integers, done in line by
// the infix loop: the result is the one the native gives (integers wrap
// around), and nothing else about the call is visible.
enum class IntegerOp : uint8_t {
    None,
    Add,
    Subtract,
    Multiply,
    Remainder,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    Equal,
    NotEqual
};

// The in-line operation of each native row, by row index.
IntegerOp* g_integer_ops = nullptr;
int g_integer_op_count = 0;

__attribute__((noinline)) void init_integer_ops() {
    static const struct {
        const char* name;
        IntegerOp op;
    } rows[] = {
        {"add", IntegerOp::Add},
        {"subtract", IntegerOp::Subtract},
        {"multiply", IntegerOp::Multiply},
        {"remainder", IntegerOp::Remainder},
        {"lesser?", IntegerOp::Less},
        {"greater?", IntegerOp::Greater},
        {"lesser-or-equal?", IntegerOp::LessOrEqual},
        {"greater-or-equal?", IntegerOp::GreaterOrEqual},
        {"equal?", IntegerOp::Equal},
        {"not-equal?", IntegerOp::NotEqual},
    };
    int count = native_count();
    auto* ops = gc_array<IntegerOp>(size_t(count > 0 ? count : 1));
    for (const auto& row : rows) {
        int index = native_index_of(row.name);
        if (index >= 0 && index < count) ops[index] = row.op;
    }
    g_integer_op_count = count;
    g_integer_ops = ops;
}

inline IntegerOp integer_op_of(const Callable* c) {
    if (!g_integer_ops) init_integer_ops();
    int index = c->native_index;
    return index >= 0 && index < g_integer_op_count ? g_integer_ops[index] : IntegerOp::None;
}

// False when the operation is not one done in line (a remainder by zero
// raises its error through the native).
inline bool integer_infix(IntegerOp op, int64_t a, int64_t b, Value& out) {
    auto wrap = [](uint64_t n) { return integer_value(int64_t(n)); };
    switch (op) {
        case IntegerOp::Add: out = wrap(uint64_t(a) + uint64_t(b)); return true;
        case IntegerOp::Subtract: out = wrap(uint64_t(a) - uint64_t(b)); return true;
        case IntegerOp::Multiply: out = wrap(uint64_t(a) * uint64_t(b)); return true;
        case IntegerOp::Remainder:
            if (b == 0) return false;
            out = integer_value(b == -1 ? 0 : a % b);
            return true;
        case IntegerOp::Less: out = logic_value(a < b); return true;
        case IntegerOp::Greater: out = logic_value(a > b); return true;
        case IntegerOp::LessOrEqual: out = logic_value(a <= b); return true;
        case IntegerOp::GreaterOrEqual: out = logic_value(a >= b); return true;
        case IntegerOp::Equal: out = logic_value(a == b); return true;
        case IntegerOp::NotEqual: out = logic_value(a != b); return true;
        case IntegerOp::None: return false;
    }
    return false;
}

// The infix operators after a value, strictly left to right. An operator is
// a word whose value (found from the current scope) is an op native; the
// word is looked up each time, so rebinding an operator takes effect at once.
inline Value infix_chain(Value v, const Value& block, int32_t& position) {
    while (position < block_length(block)) {
        const Value* next = block_at(block, position);
        if (next->type != Type::Word) break;
        Value* op = scope_find_chain(g_current_scope, next->word.symbol);
        if (!op || op->type != Type::Native || !op->callable || !op->callable->is_op) break;
        Callable* c = op->callable;
        position++;
        Value slots[2];
        slots[0] = v;
        new (&slots[1]) Value(eval_term(block, position));
        if (slots[0].type == Type::Integer && slots[1].type == Type::Integer &&
            integer_infix(integer_op_of(c), slots[0].integer, slots[1].integer, v))
            continue;
        v = call_callable(c, slots, 2);
    }
    return v;
}

}  // namespace

Value eval_term(const Value& block, int32_t& position) {
    if (position >= block_length(block)) return unset_value();
    note_term(block, position);
    const Value& cell = *block_at(block, position++);
    // Words are read in place; what evaluates further works on a copy.
    if (cell.type == Type::Word) return word_term(cell, block, position);
    if (is_inert(cell.type)) return cell;
    return active_term(cell, block, position);
}

Value eval_expr(const Value& block, int32_t& position) {
    if (position >= block_length(block)) return unset_value();
    note_term(block, position);
    const Value& cell = *block_at(block, position++);
    Value v;
    if (cell.type == Type::Word)
        v = word_term(cell, block, position);
    else if (is_inert(cell.type))
        v = cell;
    else
        v = active_term(cell, block, position);
    return infix_chain(v, block, position);
}

namespace {

struct ScopeRestore {
    Scope* saved;
    explicit ScopeRestore(Scope* s) : saved(g_current_scope) { g_current_scope = s; }
    ~ScopeRestore() { g_current_scope = saved; }
};

}  // namespace

// In the current scope, which needs no saving: whatever changes it inside
// puts it back, also when unwinding.
Value do_block(const Value& block) {
    check_stack_depth();
    Value result = unset_value();
    if (!is_value_series_type(block.type) || !block.series) return result;
    int32_t position = 0;
    while (position < block.series->length && g_pending_exit == ExitNone)
        result = eval_expr(block, position);
    return result;
}

Value eval_block(const Value& block, Scope* scope) {
    ScopeRestore restore(scope);
    return do_block(block);
}

Value eval_single(const Value& v) {
    switch (v.type) {
        case Type::Word:
        case Type::GetWord: {
            Value* found = lookup_word(v);
            if (!found) raise_error("not-defined", v.word.symbol->name);
            return *found;
        }
        case Type::LitWord: {
            Value w = v;
            w.type = Type::Word;
            return w;
        }
        case Type::Paren: return eval_block(v, g_current_scope);
        default: return v;
    }
}

// The first results wait on the stack (where the collector sees them), so
// that the block is made at the size it ends up with: a block of calls and
// words reduces to far fewer values than it holds, and capacity for all of
// them would only be garbage for the collector.
Value reduce_block(const Value& v) {
    if (!is_block_type(v.type)) return v;
    constexpr int k_staged = 8;
    Value staged[k_staged];
    int count = 0;
    Value out = none_value();
    // Makes the block with room for `capacity` and moves the staged results in.
    auto make_out = [&](int64_t capacity) {
        out = make_block(int32_t(capacity));
        for (int i = 0; i < count; ++i) series_append_value(out.series, staged[i]);
    };
    int32_t position = clamped_index(v);
    while (position < v.series->length) {
        Value item = eval_expr(v, position);
        if (out.type == Type::Block) {
            series_append_value(out.series, item);
        } else if (count < k_staged) {
            staged[count++] = item;
        } else {
            make_out(int64_t(count) + (v.series->length - position) + 1);
            series_append_value(out.series, item);
        }
    }
    if (out.type != Type::Block) make_out(count);
    return out;
}

Value fetch_literal(const Value& block, int32_t& position) {
    if (position >= block_length(block)) return unset_value();
    Value v = *block_at(block, position++);
    switch (v.type) {
        case Type::Word:
        case Type::SetWord:
        case Type::LitWord: v.type = Type::Word; return v;
        case Type::GetWord: {
            Value* found = lookup_word(v);
            return found ? *found : unset_value();
        }
        default: return v;
    }
}

Value fetch_raw(const Value& block, int32_t& position) {
    if (position >= block_length(block)) return unset_value();
    return *block_at(block, position++);
}

int64_t g_loop_budget = -1;

void set_loop_budget(int64_t passes) {
    g_loop_budget = passes;
}

int64_t read_loop_limit() {
    g_eval.loop_limit_known = true;
    const char* text = std::getenv("K2_LOOP_LIMIT");
    g_eval.loop_limit = text ? std::atoll(text) : 0;
    return g_eval.loop_limit;
}

}  // namespace kelvo
