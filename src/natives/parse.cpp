// Natives of the parse group: the parse dialect.
//
// `parse` matches a string!, binary! or block! against a rule block. The
// matcher is a recursive-descent backtracking engine over two cursors: an
// absolute position in the input series and a position in the rule block
// being matched. Each sub-block, and each word naming a block, is matched
// from the head of its own series.
//
// Invariants the functions below keep:
// - `match_element` either succeeds, leaving the input cursor after what it
//   consumed, or fails and leaves the input cursor where it found it. Where
//   the rule cursor goes after an element never depends on the input: it is
//   `skip_element`, computed from the shape of the rules alone.
// - Backtracking only moves cursors. Words set by marks, `copy` and `set`,
//   and whatever paren actions did, stay as they are.
// - Paren actions may change the input or the rule block under the matcher,
//   so lengths are re-read at every use, positions are clamped to the input,
//   and rule cells are copied out of their series before they are used.
// - Matching allocates nothing per character: only `copy`, marks and split
//   mode make new values.
// - Every rule nesting level passes `check_stack_depth`, so a rule that
//   recurses without end raises "stack-overflow" instead of crashing.
#include <cstring>

#include "natives/native.h"

namespace kelvo {

namespace {

enum class Keyword : uint8_t {
    NotKeyword,
    End,
    None,
    Skip,
    Some,
    Any,
    Opt,
    To,
    Thru,
    Copy,
    Set,
    Not,
    And,
    Into,
    Bar,
};

struct KeywordName {
    const char* spelling;
    Keyword keyword;
};

constexpr KeywordName k_keyword_names[] = {
    {"end", Keyword::End},   {"none", Keyword::None}, {"skip", Keyword::Skip},
    {"some", Keyword::Some}, {"any", Keyword::Any},   {"opt", Keyword::Opt},
    {"to", Keyword::To},     {"thru", Keyword::Thru}, {"copy", Keyword::Copy},
    {"set", Keyword::Set},   {"not", Keyword::Not},   {"and", Keyword::And},
    {"into", Keyword::Into}, {"|", Keyword::Bar},
};

// Keywords are spelled exactly (case matters), so they are compared by
// interned symbol rather than by folded name. Every rule element is asked
// whether it is a keyword, so the symbols sit in a small open-addressed
// table indexed by the symbol's own hash. Most words asked about are not
// keywords (the rules' own words, `letter`, `digit`), and such a word's
// search ends at the first empty slot: the table is kept sparse so that
// nearly every one is answered by its first probe.
struct KeywordTable {
    static constexpr uint32_t k_slots = 256;  // a power of two, many times the keyword count
    Symbol* symbols[k_slots] = {};
    Keyword keywords[k_slots] = {};

    KeywordTable() {
        for (const KeywordName& name : k_keyword_names) {
            Symbol* symbol = intern(name.spelling);
            uint32_t slot = symbol->hash & (k_slots - 1);
            while (symbols[slot]) slot = (slot + 1) & (k_slots - 1);
            symbols[slot] = symbol;
            keywords[slot] = name.keyword;
        }
    }
    Keyword find(const Symbol* symbol) const {
        for (uint32_t slot = symbol->hash & (k_slots - 1); symbols[slot];
             slot = (slot + 1) & (k_slots - 1))
            if (symbols[slot] == symbol) return keywords[slot];
        return Keyword::NotKeyword;
    }
};

// Built by the first `parse`, before any rule is looked at; symbols live for
// the whole run, so the table never goes stale.
const KeywordTable* g_keyword_table = nullptr;

inline Keyword keyword_of(const Value& v) {
    return v.type == Type::Word ? g_keyword_table->find(v.word.symbol) : Keyword::NotKeyword;
}

uint8_t lower_ascii(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? uint8_t(c + 32) : c;
}

bool bytes_equal(const uint8_t* a, const uint8_t* b, int32_t length, bool case_sensitive) {
    if (case_sensitive) return std::memcmp(a, b, size_t(length)) == 0;
    for (int32_t i = 0; i < length; i++)
        if (lower_ascii(a[i]) != lower_ascii(b[i])) return false;
    return true;
}

bool bitset_has(const Value& bitset, uint8_t c) {
    Series* bits = bitset.series;
    if (!bits || c / 8 >= bits->length) return false;
    return (series_bytes(bits)[c / 8] >> (c % 8)) & 1;
}

bool is_white(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// One input being matched, with the mode flags of the run.
struct Matcher {
    Series* input;
    Type input_type;
    bool is_block;        // the input holds value cells
    bool case_sensitive;  // /case
    bool all;             // /all
    bool skips_white;     // text input without /all

    int32_t tail() const { return input->length; }
    const uint8_t* bytes() const { return series_bytes(input); }
    const Value* values() const { return series_values(input); }
    void skip_white(int32_t& pos) const {
        if (!skips_white) return;
        while (pos < tail() && is_white(bytes()[pos])) pos++;
    }
};

Matcher make_matcher(const Value& input, bool case_sensitive, bool all) {
    Matcher m;
    m.input = input.series;
    m.input_type = input.type;
    m.is_block = input.series->kind == SeriesKind::Values;
    m.case_sensitive = case_sensitive;
    m.all = all;
    m.skips_white = !m.is_block && !all;
    return m;
}

bool can_parse(const Value& v) {
    return v.series && (v.type == Type::String || v.type == Type::Binary || v.type == Type::Block);
}

bool match_rules(const Matcher& m, Series* rules, int32_t& pos);
bool match_element(const Matcher& m, Series* rules, int32_t r, int32_t& pos);

// The rule cell at `r`, copied out (an action may move the series' storage),
// or none past the end.
Value rule_at(Series* rules, int32_t r) {
    return r >= 0 && r < rules->length ? series_values(rules)[r] : none_value();
}

// Position just after the element at `r` and all its operands: a leading
// count, `copy`/`set` with their word, and the operand of every keyword that
// takes one, repeatedly, up to and including a plain element.
int32_t skip_element(Series* rules, int32_t r) {
    while (r < rules->length) {
        Value v = series_values(rules)[r];
        if (v.type == Type::Integer) {
            r++;
            continue;
        }
        switch (keyword_of(v)) {
            case Keyword::Copy:
            case Keyword::Set: r += 2; continue;
            case Keyword::To:
            case Keyword::Thru:
            case Keyword::Into:
            case Keyword::Some:
            case Keyword::Any:
            case Keyword::Opt:
            case Keyword::Not:
            case Keyword::And: r++; continue;
            case Keyword::Bar:  // a missing operand: the bar still ends the alternative
                return r;
            default: return r + 1;
        }
    }
    return r;
}

// ---- literal matches -------------------------------------------------------------

bool match_text_literal(const Matcher& m, const Value& v, int32_t& pos) {
    int32_t tail = m.tail();
    switch (v.type) {
        case Type::Char: {
            if (pos >= tail) return false;
            uint8_t c = m.bytes()[pos];
            bool same = m.case_sensitive ? c == v.ch : lower_ascii(c) == lower_ascii(v.ch);
            if (same) pos++;
            return same;
        }
        case Type::Bitset:
            if (pos >= tail || !bitset_has(v, m.bytes()[pos])) return false;
            pos++;
            return true;
        case Type::String: {
            int32_t length = remaining_length(v);
            if (length == 0) return true;
            if (pos > tail - length) return false;
            const uint8_t* text = series_bytes(v.series) + clamped_index(v);
            if (!bytes_equal(m.bytes() + pos, text, length, m.case_sensitive)) return false;
            pos += length;
            return true;
        }
        default: return false;
    }
}

bool text_values_equal(const Value& a, const Value& b, bool case_sensitive) {
    int32_t length = remaining_length(a);
    if (length != remaining_length(b)) return false;
    if (length == 0) return true;
    return bytes_equal(series_bytes(a.series) + clamped_index(a),
                       series_bytes(b.series) + clamped_index(b), length, case_sensitive);
}

bool block_item_matches(const Matcher& m, const Value& item, const Value& v) {
    if (is_word_type(v.type))
        return is_word_type(item.type) && same_name(item.word.symbol, v.word.symbol);
    if (v.type == Type::String && item.type == Type::String)
        return text_values_equal(item, v, m.case_sensitive);
    if (v.type == Type::Char && item.type == Type::Char)
        return m.case_sensitive ? item.ch == v.ch : lower_ascii(item.ch) == lower_ascii(v.ch);
    return values_equal(item, v);
}

bool match_literal(const Matcher& m, const Value& v, int32_t& pos) {
    if (!m.is_block) return match_text_literal(m, v, pos);
    if (pos >= m.tail()) return false;
    Value item = m.values()[pos];
    if (!block_item_matches(m, item, v)) return false;
    pos++;
    return true;
}

// A datatype element: one value of that type in a block (id 0 takes any
// value); in text, integer!, char! and none! stand for any one character.
bool match_datatype(const Matcher& m, int32_t type_id, int32_t& pos) {
    if (pos >= m.tail()) return false;
    if (m.is_block) {
        if (type_id != 0 && int32_t(m.values()[pos].type) != type_id) return false;
    } else if (type_id != int32_t(Type::Integer) && type_id != int32_t(Type::Char) &&
               type_id != 0) {
        return false;
    }
    pos++;
    return true;
}

// ---- keywords -------------------------------------------------------------------

// The block an `into` operand names: a block, or a word holding one.
Series* rule_block_of(const Value& v) {
    if (v.type == Type::Block) return v.series;
    if (v.type == Type::Word && keyword_of(v) == Keyword::NotKeyword) {
        Value* slot = lookup_word(v);
        if (slot && slot->type == Type::Block) return slot->series;
    }
    return nullptr;
}

// `copy`/`set` write their word the way a mark does.
const Value& target_word(Series* rules, int32_t r, Value& holder) {
    holder = rule_at(rules, r);
    if (!is_word_type(holder.type) || holder.type == Type::Refinement)
        raise_error("invalid-arg", "set");
    return holder;
}

Value copy_of_input(const Matcher& m, int32_t from, int32_t to) {
    if (to > m.tail()) to = m.tail();
    if (to <= from) return none_value();
    if (m.is_block) return series_value(Type::Block, series_copy(m.input, from, to - from));
    Type t = m.input_type == Type::Binary ? Type::Binary : Type::String;
    if (t == Type::String)
        return make_string(reinterpret_cast<const char*>(m.bytes() + from), size_t(to - from));
    return make_binary(m.bytes() + from, size_t(to - from));
}

// The char, string or bitset an element stands for, written in the rules
// or held by a word that is not a keyword. Matching such an element runs no
// code, so loops over it may resolve it once and match the literal directly.
bool plain_literal(const Value& element, Value& literal) {
    literal = element;
    if (element.type == Type::Word) {
        if (keyword_of(element) != Keyword::NotKeyword) return false;
        Value* slot = lookup_word(element);
        if (!slot) return false;
        literal = *slot;
    }
    return literal.type == Type::Char || literal.type == Type::String ||
           literal.type == Type::Bitset;
}

// First position from `pos` where a plain literal matches in text input,
// or -1. Only positions whose byte could begin a match are tried.
int32_t find_text_literal(const Matcher& m, const Value& literal, int32_t pos) {
    if (literal.type == Type::Bitset) {
        for (; pos < m.tail(); pos++)
            if (bitset_has(literal, m.bytes()[pos])) return pos;
        return -1;
    }
    if (literal.type == Type::String && remaining_length(literal) == 0)
        return pos <= m.tail() ? pos : -1;
    uint8_t first = literal.type == Type::Char
                        ? literal.ch
                        : series_bytes(literal.series)[clamped_index(literal)];
    uint8_t first_lower = lower_ascii(first);
    for (; pos < m.tail(); pos++) {
        uint8_t c = m.bytes()[pos];
        if (c != first && (m.case_sensitive || lower_ascii(c) != first_lower)) continue;
        int32_t probe = pos;
        if (match_text_literal(m, literal, probe)) return pos;
    }
    return -1;
}

// First position from `pos` where a plain literal matches, or -1.
int32_t find_literal(const Matcher& m, const Value& literal, int32_t pos) {
    if (!m.is_block) return find_text_literal(m, literal, pos);
    for (; pos < m.tail(); pos++) {
        int32_t probe = pos;
        if (match_literal(m, literal, probe)) return pos;
    }
    return -1;
}

bool match_to(const Matcher& m, Series* rules, int32_t operand, int32_t& pos, bool thru) {
    if (operand >= rules->length) return false;
    Value v = rule_at(rules, operand);
    if (keyword_of(v) == Keyword::End) {
        pos = m.tail();
        return true;
    }
    Value literal;
    if (plain_literal(v, literal)) {
        int32_t found = find_literal(m, literal, pos);
        if (found < 0) return false;
        pos = found;
        if (thru) match_literal(m, literal, pos);
        return true;
    }
    // Each start tried takes a pass from the loop budget: nested `to` and
    // `thru` over sub-rules multiply like nested loops.
    for (int32_t start = pos; start <= m.tail() && take_loop_pass(); start++) {
        int32_t after = start;
        if (match_element(m, rules, operand, after)) {
            pos = thru ? after : start;
            return true;
        }
    }
    return false;
}

// `some`, `any` and `opt`: as many repetitions as succeed (at most one for
// `opt`); a repetition that does not move the cursor ends the loop.
bool match_repeat(const Matcher& m, Series* rules, int32_t operand, int32_t& pos, Keyword kind) {
    Value literal;
    bool plain = plain_literal(rule_at(rules, operand), literal);
    int32_t count = 0;
    if (plain && !m.is_block && literal.type == Type::Bitset) {
        // A charset over text, as tokenizers use it: the same passes as the
        // general loop below, with the byte tested in place.
        while (take_loop_pass()) {
            m.skip_white(pos);
            if (pos >= m.tail() || !bitset_has(literal, m.bytes()[pos])) break;
            pos++;
            count++;
            if (kind == Keyword::Opt) break;
        }
        return count > 0 || kind != Keyword::Some;
    }
    while (take_loop_pass()) {
        m.skip_white(pos);
        int32_t before = pos;
        if (!(plain ? match_literal(m, literal, pos) : match_element(m, rules, operand, pos)))
            break;
        count++;
        if (pos == before || kind == Keyword::Opt) break;
    }
    return count > 0 || kind != Keyword::Some;
}

bool match_into(const Matcher& m, Series* rules, int32_t operand, int32_t& pos) {
    Series* inner_rules = rule_block_of(rule_at(rules, operand));
    if (!inner_rules || pos >= m.tail() || !m.is_block) return false;
    Value item = m.values()[pos];
    if (item.type != Type::String && item.type != Type::Binary && !is_block_type(item.type))
        return false;
    if (!item.series) return false;
    Matcher inner = make_matcher(item, m.case_sensitive, m.all);
    int32_t inner_pos = clamped_index(item);
    if (!match_rules(inner, inner_rules, inner_pos) || inner_pos < inner.tail()) return false;
    pos++;
    return true;
}

bool match_keyword(const Matcher& m, Keyword keyword, Series* rules, int32_t r, int32_t& pos) {
    switch (keyword) {
        case Keyword::End: return pos >= m.tail();
        case Keyword::None: return true;
        case Keyword::Skip:
            if (pos >= m.tail()) return false;
            pos++;
            return true;
        case Keyword::Some:
        case Keyword::Any:
        case Keyword::Opt: return match_repeat(m, rules, r + 1, pos, keyword);
        case Keyword::To:
        case Keyword::Thru: return match_to(m, rules, r + 1, pos, keyword == Keyword::Thru);
        case Keyword::Copy:
        case Keyword::Set: {
            if (keyword == Keyword::Set && !m.is_block) raise_error("invalid-arg", "set");
            Value holder;
            const Value& word = target_word(rules, r + 1, holder);
            int32_t start = pos;
            if (!match_element(m, rules, r + 2, pos)) return false;
            if (keyword == Keyword::Copy)
                assign_set_word(word, copy_of_input(m, start, pos));
            else
                assign_set_word(word, start < m.tail() ? m.values()[start] : none_value());
            return true;
        }
        case Keyword::Not:
        case Keyword::And: {
            int32_t probe = pos;
            bool matched = match_element(m, rules, r + 1, probe);
            return keyword == Keyword::Not ? !matched : matched;
        }
        case Keyword::Into: return match_into(m, rules, r + 1, pos);
        default: return false;
    }
}

// ---- elements and alternatives ---------------------------------------------------

// A word that is not a keyword: a sub-rule when it holds a block, a literal
// of the value it holds for the literal-like types, else a literal of itself.
bool match_word(const Matcher& m, const Value& word, int32_t& pos) {
    Value* slot = lookup_word(word);
    Value held = slot ? *slot : none_value();
    switch (held.type) {
        case Type::Block: return match_rules(m, held.series, pos);
        case Type::Datatype: return match_datatype(m, held.datatype, pos);
        case Type::Char:
        case Type::String:
        case Type::Bitset:
        case Type::Word:
        case Type::LitWord: return match_literal(m, held, pos);
        default: return match_literal(m, word, pos);
    }
}

void run_action(const Matcher& m, const Value& paren, int32_t& pos) {
    Value block = paren;
    block.type = Type::Block;
    do_block(block);
    if (pos > m.tail()) pos = m.tail();
}

// Repeats the element after a count exactly `count` times.
bool match_count(const Matcher& m, Series* rules, int32_t operand, int64_t count, int32_t& pos) {
    int32_t start = pos;
    for (int64_t i = 0; i < count; i++) {
        m.skip_white(pos);
        if (!take_loop_pass() || !match_element(m, rules, operand, pos)) {
            pos = start;
            return false;
        }
    }
    return true;
}

bool match_element(const Matcher& m, Series* rules, int32_t r, int32_t& pos) {
    check_stack_depth();
    if (r >= rules->length) return false;
    Value v = series_values(rules)[r];
    int32_t start = pos;
    bool matched;
    switch (v.type) {
        case Type::Integer: return v.integer <= 0 || match_count(m, rules, r + 1, v.integer, pos);
        case Type::SetWord:
            assign_set_word(v, series_value(m.input_type, m.input, pos));
            return true;
        case Type::Paren: run_action(m, v, pos); return true;
        case Type::Block: return match_rules(m, v.series, pos);
        case Type::Datatype: return match_datatype(m, v.datatype, pos);
        case Type::Word: {
            Keyword keyword = keyword_of(v);
            matched = keyword == Keyword::NotKeyword ? match_word(m, v, pos)
                                                     : match_keyword(m, keyword, rules, r, pos);
            break;
        }
        default: return match_literal(m, v, pos);
    }
    if (!matched) pos = start;
    return matched;
}

bool is_bar(Series* rules, int32_t r) {
    return r < rules->length && keyword_of(series_values(rules)[r]) == Keyword::Bar;
}

// Matches a rule block from its head: its alternatives in turn, each from
// the input position the block started at.
bool match_rules(const Matcher& m, Series* rules, int32_t& pos) {
    check_stack_depth();
    if (!rules) return false;
    int32_t start = pos;
    int32_t r = 0;
    for (;;) {
        bool matched = true;
        while (r < rules->length && !is_bar(rules, r)) {
            m.skip_white(pos);
            int32_t next = skip_element(rules, r);
            if (!match_element(m, rules, r, pos)) {
                matched = false;
                break;
            }
            r = next;
        }
        if (matched) return true;
        pos = start;
        while (r < rules->length && !is_bar(rules, r)) r++;
        if (r >= rules->length) return false;
        r++;
    }
}

// ---- split mode ----------------------------------------------------------------

// Cuts text at every exact occurrence of the delimiter; the pieces are
// always strings, one more than there were delimiters.
Value split_text(const Value& input, const uint8_t* delimiter, int32_t delimiter_length) {
    Value result = make_block();
    if (delimiter_length == 0) {
        series_append_value(result.series, input);
        return result;
    }
    const uint8_t* bytes = series_bytes(input.series);
    int32_t tail = input.series->length;
    int32_t piece = clamped_index(input);
    for (int32_t pos = piece; pos <= tail - delimiter_length;) {
        const void* hit =
            std::memchr(bytes + pos, delimiter[0], size_t(tail - delimiter_length - pos + 1));
        if (!hit) break;
        pos = int32_t(static_cast<const uint8_t*>(hit) - bytes);
        if (std::memcmp(bytes + pos, delimiter, size_t(delimiter_length)) != 0) {
            pos++;
            continue;
        }
        series_append_value(result.series, make_string(reinterpret_cast<const char*>(bytes + piece),
                                                       size_t(pos - piece)));
        pos += delimiter_length;
        piece = pos;
    }
    series_append_value(result.series, make_string(reinterpret_cast<const char*>(bytes + piece),
                                                   size_t(tail - piece)));
    return result;
}

void native_parse(Value& result, Value* args, int) {
    const Value& input = args[0];
    const Value& rules = args[1];
    bool all = has_refinement(args, "all");
    result = logic_value(false);
    if (!can_parse(input)) return;
    if (!g_keyword_table) g_keyword_table = new KeywordTable();

    if (rules.type == Type::Block) {
        if (!rules.series) return;
        Matcher m = make_matcher(input, has_refinement(args, "case"), all);
        int32_t pos = clamped_index(input);
        bool matched = match_rules(m, rules.series, pos);
        result = logic_value(matched && pos >= m.tail());
        return;
    }
    if (!all || input.type == Type::Block) return;
    if (rules.type == Type::Char) {
        result = split_text(input, &rules.ch, 1);
    } else if ((rules.type == Type::String || rules.type == Type::Binary) && rules.series) {
        result = split_text(input, series_bytes(rules.series) + clamped_index(rules),
                            remaining_length(rules));
    }
}

const NativeEntry k_rows[] = {
    {"parse", "input rules /all /case", native_parse},
};

}  // namespace

KELVO_NATIVE_GROUP(parse, k_rows)

}  // namespace kelvo
