// Control natives: conditionals, loops, reduce/compose, collect/keep, use.
//
// Loops cooperate with the pending-exit mechanism: after each pass a pending
// break is reset and ends the loop, a pending return ends it and keeps
// unwinding. Every loop honours the pass cap of K2_LOOP_LIMIT and the loop
// budget.
#include <algorithm>
#include <cstring>

#include "natives/native.h"

namespace kelvo {

namespace {

// ---- shared pieces ---------------------------------------------------------------

// Evaluates a body argument; values other than blocks and parens are themselves.
Value run_body(const Value& body) {
    if (is_block_type(body.type)) return do_block(body);
    return body;
}

// After a loop pass: true when the loop must end.
bool loop_should_end() {
    if (g_pending_exit == ExitBreak) {
        g_pending_exit = ExitNone;
        return true;
    }
    return g_pending_exit == ExitReturn;
}

// Pass cap: true when `passes` passes have used up the limit, or the
// passes of all loops together the loop budget.
bool limit_reached(int64_t passes) {
    int64_t limit = loop_limit();
    return (limit != 0 && (limit < 0 || passes >= limit)) || !take_loop_pass();
}

// Loop words are assigned like `set`, but a new word lands in the current
// scope. In line: the loops call it on every pass, and the cached chain
// lookup usually finds the cell at once.
[[gnu::always_inline]] inline void set_loop_word(const Value& word, const Value& v) {
    if (!is_word_type(word.type)) return;
    Scope* start = word.word.binding ? word.word.binding : g_current_scope;
    if (Value* slot = scope_find_chain(start, word.word.symbol)) {
        *slot = v;
        return;
    }
    scope_append(start, word.word.symbol, v);
}

// Reducing one value: words and get-words give their values, lit-words the
// word, parens are evaluated, anything else is itself. Nothing is called.
Value reduce_one(const Value& v) {
    return eval_single(v);
}

Value branch_value(const Value& v) {
    if (is_block_type(v.type)) return do_block(v);
    return reduce_one(v);
}

// ---- conditionals ------------------------------------------------------------------

void native_if(Value& out, Value* args, int) {
    out = is_true(args[0]) ? run_body(args[1]) : none_value();
}

void native_either(Value& out, Value* args, int) {
    out = run_body(is_true(args[0]) ? args[1] : args[2]);
}

void native_unless(Value& out, Value* args, int) {
    out = is_true(args[0]) ? none_value() : run_body(args[1]);
}

void native_any(Value& out, Value* args, int) {
    const Value& block = args[0];
    if (!is_block_type(block.type)) {
        out = block;
        return;
    }
    int32_t position = 0;
    while (position < block.series->length) {
        Value v = eval_expr(block, position);
        if (is_true(v)) {
            out = v;
            return;
        }
    }
    out = none_value();
}

void native_all(Value& out, Value* args, int) {
    const Value& block = args[0];
    if (!is_block_type(block.type)) {
        out = block;
        return;
    }
    Value last = none_value();
    int32_t position = 0;
    while (position < block.series->length) {
        last = eval_expr(block, position);
        if (!is_true(last)) {
            out = none_value();
            return;
        }
    }
    out = last;
}

void native_case(Value& out, Value* args, int) {
    const Value& block = args[0];
    out = none_value();
    if (block.type != Type::Block) return;
    bool all = has_refinement(args, "all");
    int32_t position = 0;
    while (position < block.series->length) {
        Value condition = eval_expr(block, position);
        Value result;
        if (position < block.series->length) {
            Value branch = series_values(block.series)[position++];
            if (!is_true(condition)) continue;
            result = branch_value(branch);
        } else {
            if (!is_true(condition)) break;
            result = condition;
        }
        out = result;
        if (!all) return;
    }
}

// A word names a datatype spelled as the type's name, with or without its
// final `!`, in any case. The names are interned once, folded, so a match is
// a comparison of the word's folded symbol (switch tries it case by case).
bool datatype_matches_word(const Value& datatype, const Value& word) {
    static Symbol* full[k_type_count];
    static Symbol* trimmed[k_type_count];
    static bool made = false;
    if (!made) {
        for (int id = 0; id < k_type_count; id++) {
            std::string_view name = type_name(id);
            full[id] = intern(name)->folded;
            if (name.size() > 1) trimmed[id] = intern(name.substr(0, name.size() - 1))->folded;
        }
        made = true;
    }
    int id = int(datatype.datatype);
    if (id < 0 || id >= k_type_count) return false;
    Symbol* spelling = word.word.symbol->folded;
    return spelling == full[id] || (trimmed[id] && spelling == trimmed[id]);
}

bool switch_matches(const Value& a, const Value& b) {
    if (a.type == Type::Datatype && is_word_type(b.type) && b.type != Type::Refinement)
        return datatype_matches_word(a, b);
    if (b.type == Type::Datatype && is_word_type(a.type) && a.type != Type::Refinement)
        return datatype_matches_word(b, a);
    return values_equal(a, b);
}

void native_switch(Value& out, Value* args, int) {
    const Value& value = args[0];
    const Value& cases = args[1];
    out = none_value();
    if (cases.type != Type::Block) return;
    bool pending = false;
    Series* s = cases.series;
    for (int32_t i = 0; i < s->length; i++) {
        Value element = series_values(s)[i];
        if (is_block_type(element.type)) {
            if (pending) {
                out = do_block(element);
                return;
            }
            continue;
        }
        if (!pending && switch_matches(value, element)) pending = true;
    }
    if (has_refinement(args, "default")) out = branch_value(refinement_arg(args, "default"));
}

// ---- loops ---------------------------------------------------------------------------

// A loop's count or step: an integer, or a decimal cut toward zero (saturating
// at the ends of the 64-bit range); anything else counts as 0.
int64_t whole_count(const Value& v) {
    return v.type == Type::Integer   ? v.integer
           : v.type == Type::Decimal ? decimal_to_int64(v.decimal)
                                     : 0;
}

void native_loop(Value& out, Value* args, int) {
    out = none_value();
    int64_t count = whole_count(args[0]);
    for (int64_t pass = 0; pass < count; pass++) {
        if (limit_reached(pass)) break;
        out = run_body(args[1]);
        if (loop_should_end()) break;
    }
}

void native_repeat(Value& out, Value* args, int) {
    out = none_value();
    int64_t count = whole_count(args[1]);
    for (int64_t i = 1; i <= count; i++) {
        if (limit_reached(i - 1)) break;
        set_loop_word(args[0], integer_value(i));
        out = run_body(args[2]);
        if (loop_should_end()) break;
    }
}

void native_while(Value& out, Value* args, int) {
    out = none_value();
    for (int64_t pass = 0;; pass++) {
        Value condition = run_body(args[0]);
        if (g_pending_exit != ExitNone) return;  // a break in the condition ends us, unreset
        if (!is_true(condition)) return;
        if (limit_reached(pass)) return;
        out = run_body(args[1]);
        if (loop_should_end()) return;
    }
}

void native_until(Value& out, Value* args, int) {
    out = none_value();
    for (int64_t pass = 0;; pass++) {
        if (limit_reached(pass)) return;
        out = run_body(args[0]);
        if (loop_should_end()) return;
        if (is_true(out)) return;
    }
}

void native_forever(Value& out, Value* args, int) {
    out = none_value();
    for (int64_t pass = 0;; pass++) {
        if (limit_reached(pass)) return;
        out = run_body(args[0]);
        if (loop_should_end()) return;
    }
}

// The sign of a loop step: -1, 0 or 1. Steps that are not numbers, money or
// times are compared with 0.0.
int step_sign(const Value& bump) {
    switch (bump.type) {
        case Type::Integer: return (bump.integer > 0) - (bump.integer < 0);
        case Type::Decimal: return (bump.decimal > 0) - (bump.decimal < 0);
        case Type::Money: return (bump.money > 0) - (bump.money < 0);
        case Type::Time:
            if (bump.time.seconds != 0) return bump.time.seconds > 0 ? 1 : -1;
            return bump.time.nanos > 0;
        default: {
            int order = compare_values(bump, decimal_value(0.0));
            return (order > 0) - (order < 0);
        }
    }
}

// `for` over the positions of one series: the word is set to the series at
// each position from start's to end's, moved by the step.
void for_positions(Value& out, Value* args, int64_t cap) {
    const Value& start = args[1];
    const Value& end = args[2];
    if (start.series != end.series) raise_error("invalid-arg", "end");
    int64_t step = whole_count(args[3]);
    if (step == 0) step = 1;
    // Positions are 32-bit: a longer step leaves the series just the same,
    // and the sum below cannot overflow.
    step = std::clamp<int64_t>(step, -(int64_t(1) << 32), int64_t(1) << 32);
    int64_t position = start.index;
    for (int64_t pass = 0; pass < cap && take_loop_pass(); pass++) {
        if (step > 0 ? position > end.index : position < end.index) return;
        if (position < 0 || position > start.series->length) return;
        Value at = start;
        at.index = int32_t(position);
        set_loop_word(args[0], at);
        out = run_body(args[4]);
        if (loop_should_end()) return;
        position += step;
    }
}

void native_for(Value& out, Value* args, int) {
    out = none_value();
    Value current = args[1];
    const Value& end = args[2];
    if (current.type != end.type) raise_expect_arg("for", "end", type_name(current.type));
    int64_t limit = loop_limit();
    int64_t cap = limit == 0 ? 1000000 : limit;
    if (is_series_type(current.type)) {
        for_positions(out, args, cap);
        return;
    }
    Value bump = args[3];
    int sign = step_sign(bump);
    if (sign == 0) bump = integer_value(1);
    bool up = sign >= 0;
    for (int64_t pass = 0; pass < cap && take_loop_pass(); pass++) {
        int order = compare_values(current, end);
        if (up ? order > 0 : order < 0) return;
        set_loop_word(args[0], current);
        out = run_body(args[4]);
        if (loop_should_end()) return;
        current = arith_values(ArithOp::Add, current, bump);
    }
}

// The passes of `foreach` with its words in `word_list`: one char of a
// string to the first word per pass, or as many cells of a block as there
// are words (none past the tail).
void foreach_passes(Value& out, const Value* word_list, int word_count, Value* args) {
    Value data = args[1];
    bool text = data.type == Type::String;
    if (!text && !is_block_type(data.type)) return;
    int32_t position = clamped_index(data);
    for (int64_t pass = 0; position < data.series->length; pass++) {
        if (limit_reached(pass)) return;
        if (text) {
            set_loop_word(word_list[0], char_value(series_bytes(data.series)[position]));
            position++;
        } else if (word_count == 1) {
            set_loop_word(word_list[0], series_values(data.series)[position]);
            position++;
        } else {
            for (int w = 0; w < word_count; w++) {
                int32_t at = position + w;
                set_loop_word(word_list[w], at < data.series->length
                                                ? series_values(data.series)[at]
                                                : none_value());
            }
            position += word_count;
        }
        out = run_body(args[2]);
        if (loop_should_end()) return;
    }
}

void native_foreach(Value& out, Value* args, int) {
    out = none_value();
    const Value& words = args[0];
    if (words.type != Type::Block) {
        foreach_passes(out, &words, 1, args);
        return;
    }
    // The words of a block are read once, before the first pass.
    Value word_list[32];
    int word_count = 0;
    for (int32_t i = clamped_index(words); i < words.series->length && word_count < 32; i++)
        word_list[word_count++] = series_values(words.series)[i];
    if (word_count == 0) return;
    foreach_passes(out, word_list, word_count, args);
}

bool walkable(const Value& v) {
    return v.type == Type::String || v.type == Type::Binary || v.type == Type::Block;
}

void forall_walk(Value& out, const Value& word, int64_t step, const Value& body) {
    out = none_value();
    if (!is_word_type(word.type)) return;
    Value* cell = lookup_word(word);
    if (!cell) return;
    Value saved = *cell;
    struct PutBack {
        const Value& word;
        Value saved;
        ~PutBack() { set_loop_word(word, saved); }
    } put_back{word, saved};
    for (int64_t pass = 0;; pass++) {
        if (limit_reached(pass)) return;
        Value* v = lookup_word(word);
        if (!v || !walkable(*v) || v->index >= v->series->length) return;
        out = run_body(body);
        if (loop_should_end()) return;
        v = lookup_word(word);
        if (!v || !walkable(*v)) return;
        int64_t next = int64_t(clamped_index(*v)) + step;
        v->index = int32_t(next > v->series->length ? v->series->length : next);
    }
}

void native_forall(Value& out, Value* args, int) {
    forall_walk(out, args[0], 1, args[1]);
}

void native_forskip(Value& out, Value* args, int) {
    int64_t step = args[1].type == Type::Integer ? args[1].integer : 1;
    forall_walk(out, args[0], step < 1 ? 1 : step, args[2]);
}

void native_remove_each(Value& out, Value* args, int) {
    Value data = args[1];
    out = data;
    if (data.type != Type::Block) return;
    int32_t position = clamped_index(data);
    while (position < data.series->length) {
        set_loop_word(args[0], series_values(data.series)[position]);
        Value result = run_body(args[2]);
        if (g_pending_exit == ExitBreak) {
            g_pending_exit = ExitNone;
            break;
        }
        if (g_pending_exit == ExitReturn) break;
        if (is_true(result))
            series_remove(data.series, position, 1);
        else
            position++;
    }
    out = data;
    out.type = Type::Block;
}

// ---- assembling ----------------------------------------------------------------------

void native_reduce(Value& out, Value* args, int) {
    out = reduce_block(args[0]);
}

void native_compose(Value& out, Value* args, int) {
    const Value& v = args[0];
    if (!is_block_type(v.type)) {
        out = v;
        return;
    }
    Series* s = v.series;
    Value result = make_block(s->length + 1);
    for (int32_t i = 0; i < s->length; i++) {
        Value element = series_values(s)[i];
        if (element.type != Type::Paren) {
            series_append_value(result.series, element);
            continue;
        }
        Value r = do_block(element);
        if (r.type == Type::Block && remaining_length(r) == 1)
            series_append_value(result.series, series_values(r.series)[clamped_index(r)]);
        else
            series_append_value(result.series, r);
    }
    out = result;
}

// `collect` gathers into a new block, or with /into into the series given,
// at its position. `keep` inserts at the output's insertion point, which
// then moves past what went in: a block's values one by one, or with /only
// the block as one value.
void native_collect(Value& out, Value* args, int) {
    struct Restore {
        bool collecting;
        Value output;
        ~Restore() {
            g_eval.collecting = collecting;
            g_eval.collect_output = output;
            g_eval.collect_depth--;
        }
    } restore{g_eval.collecting, g_eval.collect_output};
    Value into = refinement_arg(args, "into");
    bool has_into =
        has_refinement(args, "into") && into.series &&
        (is_block_type(into.type) || is_text_type(into.type) || into.type == Type::Binary);
    g_eval.collect_depth++;
    g_eval.collecting = true;
    g_eval.collect_output = has_into ? into : make_block(16);
    run_body(args[0]);
    out = g_eval.collect_output;
    if (!has_into) out.index = 0;
}

void native_keep(Value& out, Value* args, int) {
    if (g_eval.collecting && g_eval.collect_output.series)
        g_eval.collect_output =
            series_insert_into(g_eval.collect_output, args[0], has_refinement(args, "only"));
    out = args[0];
}

void native_use(Value& out, Value* args, int) {
    Scope* scope = scope_new(g_current_scope);
    const Value& words = args[0];
    if (words.type == Type::Block) {
        for (int32_t i = 0; i < words.series->length; i++) {
            const Value& w = series_values(words.series)[i];
            if (w.type == Type::Word) scope_append(scope, w.word.symbol, unset_value());
        }
    } else if (words.type == Type::Word) {
        scope_append(scope, words.word.symbol, unset_value());
    }
    out = is_block_type(args[1].type) ? eval_block(args[1], scope) : args[1];
}

void native_comment(Value& out, Value*, int) {
    out = none_value();
}

void native_else(Value& out, Value* args, int count) {
    out = count > 0 ? args[0] : none_value();
}

const NativeEntry k_rows[] = {
    {"if", "condition then-block /else else-block", native_if},
    {"either", "condition true-block false-block", native_either},
    {"unless", "condition block", native_unless},
    {"any", "block", native_any},
    {"all", "block", native_all},
    {"case", "block /all", native_case},
    {"switch", "value cases /default default-case", native_switch},
    {"loop", "count block", native_loop},
    {"repeat", "'word value body", native_repeat},
    {"while", "cond-block body-block", native_while},
    {"until", "block", native_until},
    {"forever", "body", native_forever},
    {"for", "'word start end bump body", native_for},
    {"foreach", "'word data body", native_foreach},
    {"forall", "'word body", native_forall},
    {"forskip", "'word skip-num body", native_forskip},
    {"remove-each", "'word data body", native_remove_each},
    {"reduce", "value /only words", native_reduce},
    {"compose", "value /deep /only", native_compose},
    {"collect", "body /into output /only", native_collect},
    {"keep", "value /only", native_keep},
    {"use", "vars body", native_use},
    {"comment", "value", native_comment},
    {"else", "", native_else},
};

}  // namespace

KELVO_NATIVE_GROUP(control, k_rows)

}  // namespace kelvo
