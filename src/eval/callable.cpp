// Callables: spec parsing, function creation, argument gathering and calls.
#include "eval/callable.h"

#include <alloca.h>

#include <cstring>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/type_ops.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "eval/native.h"
#include "text/text.h"

namespace kelvo {

namespace {

Symbol* g_local_symbol = nullptr;

bool is_local_refinement(const Value& v) {
    if (!g_local_symbol) g_local_symbol = intern("local");
    return v.type == Type::Refinement && same_name(v.word.symbol, g_local_symbol);
}

ParamKind kind_of(Type t) {
    if (t == Type::LitWord) return ParamKind::Literal;
    if (t == Type::GetWord) return ParamKind::Raw;
    return ParamKind::Evaluated;
}

// Specs parsed lately, with what parsing them gave. A function made again
// and again from one spec (in a loop, or copied with the prototype that
// holds it) finds its spec here and shares the parsed arrays, which nothing
// changes once they are made. An entry holds a copy of the spec's cells and
// serves only a spec whose series and cells are still the same, so a spec
// changed in place is parsed again. The table is static, where the
// collector sees what it holds. A spec is remembered when it is parsed a
// second time: most are parsed once, and copying their cells would be waste.
struct ParsedSpec {
    const Series* seen_once;
    Series* series;
    Value* cells;
    int32_t length;
    int32_t arg_count, refinement_count, refinement_arg_total, local_count, slot_total;
    Param* args;
    Param* refinement_args;
    RefinementSpec* refinements;
    Symbol** locals;
    // The entries of a frame for the spec (see `frame_names`), made when a
    // function first takes them.
    Symbol** frame_names;
};
constexpr uint32_t k_parsed_specs = 64;
constexpr int32_t k_longest_remembered_spec = 64;
ParsedSpec g_parsed_specs[k_parsed_specs];

ParsedSpec& parsed_spec_entry(const Series* s) {
    auto bits = uint64_t(reinterpret_cast<uintptr_t>(s)) * 0x9E3779B97F4A7C15ull;
    return g_parsed_specs[(bits >> 32) % k_parsed_specs];
}

ParsedSpec* take_parsed_spec(Callable* c, Series* s) {
    ParsedSpec& e = parsed_spec_entry(s);
    if (e.series != s || e.length != s->length ||
        std::memcmp(static_cast<const void*>(e.cells), static_cast<const void*>(series_values(s)),
                    sizeof(Value) * size_t(s->length)) != 0)
        return nullptr;
    c->arg_count = e.arg_count;
    c->refinement_count = e.refinement_count;
    c->refinement_arg_total = e.refinement_arg_total;
    c->local_count = e.local_count;
    c->args = e.args;
    c->refinement_args = e.refinement_args;
    c->refinements = e.refinements;
    c->locals = e.locals;
    c->slot_total = c->handler_slots = e.slot_total;
    return &e;
}

void remember_parsed_spec(const Callable* c, Series* s) {
    if (s->length > k_longest_remembered_spec) return;
    ParsedSpec& e = parsed_spec_entry(s);
    if (e.seen_once != s) {
        e.seen_once = s;
        return;
    }
    Value* cells = gc_array<Value>(size_t(s->length));
    std::memcpy(static_cast<void*>(cells), series_values(s), sizeof(Value) * size_t(s->length));
    e = ParsedSpec{s,
                   s,
                   cells,
                   s->length,
                   c->arg_count,
                   c->refinement_count,
                   c->refinement_arg_total,
                   c->local_count,
                   c->slot_total,
                   c->args,
                   c->refinement_args,
                   c->refinements,
                   c->locals,
                   nullptr};
}

void parse_spec_anew(Callable* c, const Value& spec);

int32_t frame_name_count(const Callable* c) {
    return c->arg_count + c->refinement_count + c->refinement_arg_total + c->local_count;
}

// The entries of a function's frame, in the order of the slots: the
// arguments, each refinement followed by its arguments, then the locals;
// the names and after them their folded symbols, in pointer-free memory.
Symbol** frame_names(const Callable* c) {
    int32_t count = frame_name_count(c);
    if (count == 0) return nullptr;
    auto* names = static_cast<Symbol**>(gc_alloc_bytes(2 * sizeof(Symbol*) * size_t(count)));
    int32_t n = 0;
    for (int32_t i = 0; i < c->arg_count; i++) names[n++] = c->args[i].name;
    for (int32_t r = 0; r < c->refinement_count; r++) {
        const RefinementSpec& ref = c->refinements[r];
        names[n++] = ref.name;
        for (int32_t a = 0; a < ref.arg_count; a++)
            names[n++] = c->refinement_args[ref.first_arg + a].name;
    }
    for (int32_t i = 0; i < c->local_count; i++) names[n++] = c->locals[i];
    for (int32_t i = 0; i < count; i++) names[count + i] = names[i]->folded;
    return names;
}

// Parses the spec as `parse_spec` does and gives the frame names for it:
// a remembered spec's are shared by every frame made from it.
Symbol** parse_spec_with_frame_names(Callable* c, const Value& spec) {
    if (spec.type == Type::Block && spec.series) {
        if (ParsedSpec* e = take_parsed_spec(c, spec.series)) {
            if (!e->frame_names) e->frame_names = frame_names(c);
            return e->frame_names;
        }
    }
    parse_spec_anew(c, spec);
    return frame_names(c);
}

// Parses a spec that was not remembered.
void parse_spec_anew(Callable* c, const Value& spec) {
    c->arg_count = 0;
    c->refinement_count = 0;
    c->refinement_arg_total = 0;
    c->local_count = 0;
    if (spec.type != Type::Block || !spec.series) {
        c->slot_total = 0;
        c->handler_slots = 0;
        return;
    }
    Series* s = spec.series;
    // One allocation holds the four arrays, each with room for every
    // value of the spec.
    size_t n = size_t(s->length);
    char* room = static_cast<char*>(
        gc_alloc((2 * sizeof(Param) + sizeof(RefinementSpec) + sizeof(Symbol*)) * n));
    c->args = reinterpret_cast<Param*>(room);
    c->refinement_args = c->args + n;
    c->refinements = reinterpret_cast<RefinementSpec*>(c->refinement_args + n);
    c->locals = reinterpret_cast<Symbol**>(c->refinements + n);
    bool in_locals = false;
    RefinementSpec* current = nullptr;
    for (int32_t i = 0; i < s->length; i++) {
        const Value& v = series_values(s)[i];
        if (v.type == Type::Refinement) {
            if (is_local_refinement(v)) {
                in_locals = true;
                continue;
            }
            in_locals = false;
            if (c->refinement_count >= k_max_refinements) {
                current = nullptr;
                continue;
            }
            current = &c->refinements[c->refinement_count++];
            current->name = v.word.symbol;
            current->arg_count = 0;
            current->first_arg = c->refinement_arg_total;
            continue;
        }
        if (v.type != Type::Word && v.type != Type::LitWord && v.type != Type::GetWord) continue;
        if (in_locals) {
            if (c->local_count < k_max_locals) c->locals[c->local_count++] = v.word.symbol;
        } else if (current) {
            if (c->refinement_arg_total < k_max_refinement_args) {
                c->refinement_args[c->refinement_arg_total++] =
                    Param{v.word.symbol, kind_of(v.type)};
                current->arg_count++;
            }
        } else if (c->refinement_count == 0) {
            if (c->arg_count < k_max_args)
                c->args[c->arg_count++] = Param{v.word.symbol, kind_of(v.type)};
        }
    }
    int32_t slot = c->arg_count;
    for (int32_t r = 0; r < c->refinement_count; r++) {
        c->refinements[r].slot = slot;
        slot += 1 + c->refinements[r].arg_count;
    }
    c->slot_total = slot > k_max_slots ? k_max_slots : slot;
    c->handler_slots = c->slot_total;
    remember_parsed_spec(c, s);
}

}  // namespace

void parse_spec(Callable* c, const Value& spec) {
    if (spec.type == Type::Block && spec.series && take_parsed_spec(c, spec.series)) return;
    parse_spec_anew(c, spec);
}

namespace {

// Whether every name of `inner` is also a name of `outer`.
bool names_held_by(const Scope* inner, Scope* outer) {
    for (int32_t i = 0; i < inner->count; i++)
        if (scope_position(outer, inner->folded[i]) < 0) return false;
    return true;
}

}  // namespace

Value make_function(const Value& spec, const Value& body, Scope* outer) {
    Callable* c = gc_new<Callable>();
    c->native_index = -1;
    c->spec = spec;
    c->body = body;
    bool outer_given = outer != nullptr;
    if (!outer) outer = find_binding(body);
    if (!outer) outer = find_binding(spec);
    if (!outer) outer = g_current_scope;
    c->outer = outer;
    Symbol** names = parse_spec_with_frame_names(c, spec);
    Scope* scope = scope_new_borrowing(outer, names, frame_name_count(c));
    scope->function_frame = true;
    // A body made into a function again (the same spec and body in a loop)
    // finds its words bound to the previous function's frame, which would
    // become this frame's parent: each new function would hang one deeper
    // and keep every earlier frame alive. A function frame whose names this
    // frame holds as well can never answer a lookup that passes through this
    // frame (this frame answers first), so the frame hangs from that frame's
    // own parent instead. `outer` stays as found. A frame told where to
    // hang stays there.
    Scope* parent = scope->parent;
    while (!outer_given && parent && parent->function_frame && names_held_by(parent, scope))
        parent = parent->parent;
    if (parent != scope->parent) scope_reparent(scope, parent);
    c->scope = scope;
    bind_block(body, scope, false);
    return callable_value(Type::Function, c);
}

Value make_declared_native(const Value& spec) {
    Callable* c = gc_new<Callable>();
    c->is_native = true;
    c->native_index = -1;
    c->spec = spec;
    parse_spec(c, spec);
    return callable_value(Type::Native, c);
}

void bind_native_row(Callable* c, int row) {
    c->native_index = row;
    if (row < 0) return;
    // The handler reads the slots of its row's spec, whatever spec the script
    // gave: one per word of the row's argument text (each argument, each
    // refinement and each refinement's arguments take one).
    int32_t slots = 0;
    bool in_word = false;
    for (const char* p = native_row(row).arg_words; *p; p++) {
        bool space = *p == ' ' || *p == '\t' || *p == '\n';
        if (!space && !in_word) slots++;
        in_word = !space;
    }
    if (slots > k_max_slots) slots = k_max_slots;
    if (slots > c->handler_slots) c->handler_slots = slots;
}

Callable* make_table_native(int row) {
    const NativeEntry& entry = native_row(row);
    Callable* c = gc_new<Callable>();
    c->is_native = true;
    c->name = intern(entry.name);
    c->native_index = native_index_of(entry.name);
    c->spec = scan_text(entry.arg_words);
    parse_spec(c, c->spec);
    return c;
}

// ---- refinements for native handlers ----------------------------------------------

namespace {

// Handlers ask for their refinements by name at every call; most names
// differ in their first letter.
inline bool same_spelling(const Symbol* symbol, const char* name) {
    return symbol->name[0] == name[0] && std::strcmp(symbol->name, name) == 0;
}

// Most calls give no refinement or one, and a handler like find's asks for
// each of its ten by name. The refinements the running native's call gave
// are worked out at the first question, one bit each, and kept for the rest
// of the call (-1: not yet), so a question about one not given is answered
// from the bits. Slots of another call, or a spec of more than 62
// refinements, are asked about by name.
Value* g_refined_args = nullptr;
int64_t g_refined = -1;
constexpr int32_t k_refinement_bits = 62;

__attribute__((noinline)) int64_t refinement_bits(Value* args) {
    const Callable* c = g_current_native;
    if (!c || c->refinement_count > k_refinement_bits) return -1;
    int64_t bits = 0;
    for (int32_t r = 0; r < c->refinement_count; r++)
        if (c->refinements[r].slot < c->slot_total && is_true(args[c->refinements[r].slot]))
            bits |= int64_t(1) << r;
    return bits;
}

// The bits of the refinements the call gave, or -1 to ask by name.
inline int64_t refinements_given(Value* args) {
    if (args != g_refined_args) return -1;
    if (g_refined < 0) g_refined = refinement_bits(args);
    return g_refined;
}

}  // namespace

// Slots past the slot limit are never filled nor handed to a handler.
int refinement_slot(const char* name) {
    Callable* c = g_current_native;
    if (!c) return -1;
    for (int32_t r = 0; r < c->refinement_count; r++)
        if (same_spelling(c->refinements[r].name, name))
            return c->refinements[r].slot < c->slot_total ? c->refinements[r].slot : -1;
    return -1;
}

bool has_refinement(Value* args, const char* name) {
    int64_t given = refinements_given(args);
    if (given >= 0) {
        for (uint64_t bits = uint64_t(given); bits; bits &= bits - 1) {
            const RefinementSpec& ref = g_current_native->refinements[__builtin_ctzll(bits)];
            // The answer is the first refinement of that name's, given or not.
            if (same_spelling(ref.name, name)) return refinement_slot(name) == ref.slot;
        }
        return false;
    }
    int slot = refinement_slot(name);
    return slot >= 0 && is_true(args[slot]);
}

Value refinement_arg(Value* args, const char* name, int i) {
    Callable* c = g_current_native;
    if (!c || refinements_given(args) == 0) return none_value();
    for (int32_t r = 0; r < c->refinement_count; r++) {
        const RefinementSpec& ref = c->refinements[r];
        if (!same_spelling(ref.name, name)) continue;
        if (i >= ref.arg_count || ref.slot + 1 + i >= c->slot_total || !is_true(args[ref.slot]))
            return none_value();
        return args[ref.slot + 1 + i];
    }
    return none_value();
}

// ---- gathering and calling ---------------------------------------------------------

namespace {

int g_do_index = -2;
int g_make_index = -2;
constexpr int32_t k_small_call = 8;

inline Value fetch_by_kind(ParamKind kind, const Value& block, int32_t& position) {
    switch (kind) {
        case ParamKind::Literal: return fetch_literal(block, position);
        case ParamKind::Raw: return fetch_raw(block, position);
        default: return eval_expr(block, position);
    }
}

bool next_is_make_or_paren(const Value& block, int32_t position) {
    if (position >= block.series->length) return false;
    const Value& v = series_values(block.series)[position];
    if (v.type == Type::Paren) return true;
    return v.type == Type::Word && strcasecmp(v.word.symbol->name, "make") == 0;
}

Value gather_special(Callable* c, const Value& block, int32_t& position) {
    Value slots[4];
    if (c->native_index == g_do_index) {
        Value first = eval_expr(block, position);
        if ((first.type == Type::Function || first.type == Type::Native) && first.callable)
            return gather_and_call(first.callable, block, position);
        slots[0] = first;
        return call_callable(c, slots, 1);
    }
    // make: the type decides how many more expressions to gather.
    slots[0] = eval_expr(block, position);
    int more = 1;
    if (slots[0].type == Type::Datatype) {
        switch (Type(slots[0].datatype)) {
            case Type::Function: more = 2; break;
            case Type::Routine: more = 3; break;
            default: more = 1; break;
        }
    }
    int count = 1;
    for (int i = 0; i < more; i++) slots[count++] = eval_expr(block, position);
    // make struct! takes its initial data from a further value when there is one.
    if (slots[0].type == Type::Datatype && Type(slots[0].datatype) == Type::Struct &&
        position < block.series->length)
        slots[count++] = eval_expr(block, position);
    if (slots[0].type == Type::Datatype && Type(slots[0].datatype) == Type::Function &&
        next_is_make_or_paren(block, position))
        slots[count++] = eval_expr(block, position);
    return call_callable(c, slots, count);
}

}  // namespace

namespace {

struct NativeRestore {
    Callable* previous;
    Value* previous_args;
    int64_t previous_refined;
    ~NativeRestore() {
        g_current_native = previous;
        g_refined_args = previous_args;
        g_refined = previous_refined;
    }
};

// The native table never changes once in use, so its rows are read in place.
const NativeEntry* g_native_rows = nullptr;

Value call_native(Callable* c, Value* slots, int count) {
    if (!g_native_rows) g_native_rows = &native_row(0);
    const NativeEntry* row = c->native_index >= 0 ? &g_native_rows[c->native_index] : nullptr;
    if (!row || !row->handler) raise_error("native-not-implemented", c->name ? c->name->name : "?");
    // Handlers may read every slot their row declares: pad short calls with none.
    int total = c->handler_slots > count ? c->handler_slots : count;
    Value* args = slots;
    if (total > count) {
        args = static_cast<Value*>(alloca(sizeof(Value) * size_t(total)));
        std::memset(static_cast<void*>(args), 0, sizeof(Value) * size_t(total));
        std::memcpy(static_cast<void*>(args), slots, sizeof(Value) * size_t(count));
    }
    NativeRestore restore{g_current_native, g_refined_args, g_refined};
    g_current_native = c;
    g_refined_args = args;
    g_refined = -1;
    Value result = none_value();
    row->handler(result, args, total);
    return result;
}

}  // namespace

namespace {

bool is_do_or_make(int32_t index) {
    if (g_do_index == -2) {
        g_do_index = native_index_of("do");
        g_make_index = native_index_of("make");
    }
    return index >= 0 && (index == g_do_index || index == g_make_index);
}

bool refinement_follows(const Value& block, int32_t position) {
    return block.series && position < block.series->length &&
           series_values(block.series)[position].type == Type::Refinement;
}

// Fills a call's slots for its positional arguments, each evaluated
// straight into its slot, and sets the rest to none: the slots of a short
// spec, kept on the caller's frame.
inline void gather_small_slots(Callable* c, const Value& block, int32_t& position, Value* slots,
                               int total) {
    int32_t n = c->arg_count < total ? c->arg_count : total;
    for (int32_t i = 0; i < n; i++)
        new (&slots[i]) Value(fetch_by_kind(c->args[i].kind, block, position));
    for (int32_t i = n; i < total; i++) slots[i] = none_value();
}

// Marks refinement `r` given (`marked`: one bit per refinement, at most 64)
// and fills its arguments' slots: by their kinds when the refinement is
// written after the positional arguments, as expressions when a path
// handed it over.
inline void fill_refinement(Callable* c, int32_t r, bool by_kind, const Value& block,
                            int32_t& position, Value* slots, int total, uint64_t& marked) {
    const RefinementSpec& ref = c->refinements[r];
    marked |= uint64_t(1) << r;
    for (int32_t a = 0; a < ref.arg_count; a++) {
        int32_t slot = ref.slot + 1 + a;
        Value v = by_kind
                      ? fetch_by_kind(c->refinement_args[ref.first_arg + a].kind, block, position)
                      : eval_expr(block, position);
        if (slot < total) slots[slot] = v;
    }
}

// Fills the refinements a path handed over (`pending`, as indices into the
// callable's refinements, in the path's order; one named twice is filled
// once) and gives their bits.
inline uint64_t fill_pending_refinements(Callable* c, const uint8_t* pending, int pending_count,
                                         const Value& block, int32_t& position, Value* slots,
                                         int total) {
    uint64_t marked = 0;
    for (int p = 0; p < pending_count; p++)
        if (!((marked >> pending[p]) & 1))
            fill_refinement(c, pending[p], false, block, position, slots, total, marked);
    return marked;
}

// Sets the refinement slots of a call: true for those `marked`, none for
// the rest.
inline void set_refinement_slots(Callable* c, Value* slots, int total, uint64_t marked) {
    for (int32_t r = 0; r < c->refinement_count; r++)
        if (c->refinements[r].slot < total)
            slots[c->refinements[r].slot] = (marked >> r) & 1 ? logic_value(true) : none_value();
}

inline Value call_with_slots(Callable* c, Value* slots, int total) {
    return c->is_native ? call_native(c, slots, total) : call_callable(c, slots, total);
}

// The refinements written after the positional arguments, which `slots`
// already holds, with those already `marked` (handed over by a path) kept.
// Fills their slots and makes the call.
__attribute__((noinline)) Value refinements_and_call(Callable* c, const Value& block,
                                                     int32_t& position, Value* slots, int total,
                                                     uint64_t marked) {
    int32_t length = block.series ? block.series->length : 0;
    while (c->refinement_count > 0 && position < length) {
        const Value& v = series_values(block.series)[position];
        if (v.type != Type::Refinement) break;
        int32_t found = -1;
        for (int32_t r = 0; r < c->refinement_count; r++)
            if (c->refinements[r].name == v.word.symbol && !((marked >> r) & 1)) found = r;
        if (found < 0) break;
        position++;
        fill_refinement(c, found, true, block, position, slots, total, marked);
    }
    set_refinement_slots(c, slots, total, marked);
    return call_callable(c, slots, total);
}

// The refinements a path handed over, as indices into the callable's
// refinements, in the path's order; names it does not have are left out.
// Taken before any argument is evaluated: a path evaluated among the
// arguments hands over refinements of its own.
int take_pending_refinements(const Callable* c, uint8_t* pending) {
    int count = 0;
    for (int p = 0; p < g_pending_refinement_count; p++) {
        for (int32_t r = 0; r < c->refinement_count; r++) {
            if (c->refinements[r].name == g_pending_refinements[p]) {
                pending[count++] = uint8_t(r);
                break;
            }
        }
    }
    g_pending_refinement_count = 0;
    return count;
}

}  // namespace

namespace {

// Any call: refinements handed over by a path, many slots, routines.
__attribute__((noinline)) Value gather_all_and_call(Callable* c, const Value& block,
                                                    int32_t& position) {
    uint8_t pending[k_max_pending_refinements];
    int pending_count = take_pending_refinements(c, pending);
    int total = c->slot_total;
    if (total <= k_small_call && !c->is_routine) {
        // A path with refinements to a short spec: the slots fit this frame.
        Value slots[k_small_call];
        gather_small_slots(c, block, position, slots, total);
        uint64_t marked =
            fill_pending_refinements(c, pending, pending_count, block, position, slots, total);
        if (refinement_follows(block, position))
            return refinements_and_call(c, block, position, slots, total, marked);
        set_refinement_slots(c, slots, total, marked);
        return call_with_slots(c, slots, total);
    }
    Value* slots = static_cast<Value*>(alloca(sizeof(Value) * size_t(total ? total : 1)));
    std::memset(static_cast<void*>(slots), 0, sizeof(Value) * size_t(total ? total : 1));
    for (int32_t i = 0; i < c->arg_count && i < total; i++)
        slots[i] = fetch_by_kind(c->args[i].kind, block, position);
    uint64_t marked =
        fill_pending_refinements(c, pending, pending_count, block, position, slots, total);
    return refinements_and_call(c, block, position, slots, total, marked);
}

}  // namespace

Value gather_and_call(Callable* c, const Value& block, int32_t& position) {
    if (c->is_native && is_do_or_make(c->native_index)) {
        g_pending_refinement_count = 0;
        return gather_special(c, block, position);
    }
    int total = c->slot_total;
    // The common case: no refinements handed over by a path and room enough
    // on this frame. Refinement slots stay none unless refinements follow
    // the arguments.
    if (g_pending_refinement_count == 0 && total <= k_small_call && !c->is_routine) {
        Value slots[k_small_call];
        gather_small_slots(c, block, position, slots, total);
        if (c->refinement_count > 0 && refinement_follows(block, position))
            return refinements_and_call(c, block, position, slots, total, 0);
        return call_with_slots(c, slots, total);
    }
    return gather_all_and_call(c, block, position);
}

namespace {

// Copies cells: one or two by hand (most frames are that short; the empty
// statement keeps the compiler from making the loop a library call), more
// by the library, which is quicker from a few cells on.
inline void copy_cells(Value* to, const Value* from, int32_t count) {
    if (count > 2) {
        std::memcpy(static_cast<void*>(to), from, sizeof(Value) * size_t(count));
        return;
    }
    for (int32_t i = 0; i < count; i++) {
        to[i] = from[i];
        asm volatile("");
    }
}

// Puts a function's frame back when its call ends, normally or by unwinding.
struct FrameRestore {
    Scope* scope;
    Value* saved;
    int32_t saved_count;
    Scope* previous;
    Callable* previous_function;
    ~FrameRestore() {
        int32_t kept = saved_count < scope->count ? saved_count : scope->count;
        copy_cells(scope->values, saved, kept);
        if (saved_count < scope->count) scope_truncate(scope, saved_count);
        g_current_scope = previous;
        g_current_function = previous_function;
    }
};

// Stores the slots of a call in the frame's entries of their names.
// Arguments, refinements and locals sit in the scope in spec order, so the
// entry at the running position is almost always the right one.
__attribute__((noinline)) void store_slots(Callable* c, Scope* s, Value* slots, int count) {
    int32_t position = 0;
    auto store = [&](Symbol* name, const Value& v) {
        if (position < s->count && s->names[position] == name) {
            s->values[position++] = v;
            return;
        }
        if (Value* slot = scope_find(s, name)) *slot = v;
    };
    for (int32_t i = 0; i < c->arg_count && i < count; i++) store(c->args[i].name, slots[i]);
    for (int32_t r = 0; r < c->refinement_count; r++) {
        const RefinementSpec& ref = c->refinements[r];
        store(ref.name, ref.slot < count ? slots[ref.slot] : none_value());
        for (int32_t a = 0; a < ref.arg_count; a++) {
            int32_t slot = ref.slot + 1 + a;
            store(c->refinement_args[ref.first_arg + a].name,
                  slot < count ? slots[slot] : none_value());
        }
    }
}

}  // namespace

Value call_callable(Callable* c, Value* slots, int count) {
    if (c->is_routine) {
        // Routines are called by the external-library layer's row; without
        // one a routine gives none.
        const TypeOps* ops = type_ops(Type::Routine);
        return ops && ops->call ? ops->call(c, slots, count) : none_value();
    }
    if (c->is_native) return call_native(c, slots, count);
    check_stack_depth();
    Scope* s = c->scope;
    if (!s) s = c->scope = scope_new(g_current_scope);
    Value* saved = static_cast<Value*>(alloca(sizeof(Value) * size_t(s->count ? s->count : 1)));
    copy_cells(saved, s->values, s->count);
    FrameRestore restore{s, saved, s->count, g_current_scope, g_current_function};
    g_current_function = c;
    // A frame made for this function holds its slots' names in the slots'
    // order: a full set of slots (none cut off by the slot limit) is copied
    // straight in.
    if (count == c->slot_total && s->function_frame && s->count >= count &&
        c->slot_total == c->arg_count + c->refinement_count + c->refinement_arg_total) {
        copy_cells(s->values, slots, count);
    } else {
        store_slots(c, s, slots, count);
    }
    g_current_scope = s;  // put back by `restore`
    Value result = do_block(c->body);
    if (g_pending_exit == ExitReturn) {
        g_pending_exit = ExitNone;
        result = g_return_slot;
    }
    return result;
}

}  // namespace kelvo
