// Natives of the search group: equality, searching, ordering and sets.
//
// Two routines carry every comparison of this group and of the rest of the
// system: `values_equal`, exact equality (case-significant text, 1 = 1.0
// unless strict), and `values_match`, the looser match of searching and set
// membership (a datatype matches values of that type, chars and strings
// compare ignoring ASCII case). Ordering is `compare_values` (arith.cpp),
// with the text comparisons of `sort` done here without allocating.
//
// `sort` orders record numbers of a snapshot of the region and writes the
// sorted elements back only once sorting is done, so a comparator that
// raises an error (or edits the block) leaves the block holding exactly the
// elements it had. With a comparator it is a stable merge sort, which reads
// only in-range indices, so a comparator that answers inconsistently cannot
// make it read outside the region either. Without one, each record gets a
// 64-bit key (an integer's value, a text's first eight bytes) that orders
// it against records of its type; blocks whose keys are all of one type are
// sorted on those keys alone, texts compared in full only where keys tie.
//
// The set natives keep a hash index of the block they test membership
// against, so unions and intersections of large blocks stay linear. The hash
// is coarse on purpose (it folds case and maps 1 and 1.0 together) so that
// any two values that match also hash alike; the real test is still
// `values_match` or `values_equal`.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/type_ops.h"
#include "natives/native.h"
#include "natives/series_support.h"

namespace kelvo {

namespace {

// Nesting depth of block comparisons; a block that holds itself would
// otherwise recurse until the host stack runs out.
constexpr int k_max_compare_depth = 10000;
int g_compare_depth = 0;

struct DepthGuard {
    DepthGuard() {
        if (++g_compare_depth > k_max_compare_depth) {
            g_compare_depth = 0;
            raise_error("stack-overflow");
        }
    }
    ~DepthGuard() {
        if (g_compare_depth > 0) g_compare_depth--;
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
};

struct ByteRange {
    const uint8_t* data;
    int64_t length;
};

ByteRange bytes_from_position(const Value& v) {
    if (!v.series) return {nullptr, 0};
    int32_t from = clamped_index(v);
    return {series_bytes(v.series) + from, int64_t(v.series->length - from)};
}

bool same_bytes(const Value& a, const Value& b) {
    ByteRange x = bytes_from_position(a), y = bytes_from_position(b);
    return x.length == y.length &&
           (x.length == 0 || std::memcmp(x.data, y.data, size_t(x.length)) == 0);
}

bool same_folded_bytes(const uint8_t* x, const uint8_t* y, int64_t length) {
    for (int64_t i = 0; i < length; i++)
        if (fold_byte(x[i]) != fold_byte(y[i])) return false;
    return true;
}

bool blocks_equal(const Value& a, const Value& b, bool strict) {
    int32_t length = remaining_length(a);
    if (length != remaining_length(b)) return false;
    if (length == 0) return true;
    if (a.series == b.series && clamped_index(a) == clamped_index(b)) return true;
    DepthGuard guard;
    const Value* x = series_values(a.series) + clamped_index(a);
    const Value* y = series_values(b.series) + clamped_index(b);
    for (int32_t i = 0; i < length; i++)
        if (!values_equal(x[i], y[i], strict)) return false;
    return true;
}

uint64_t first_payload_word(const Value& v) {
    uint64_t word;
    std::memcpy(&word, v.bytes, sizeof word);
    return word;
}

}  // namespace

bool values_equal(const Value& a, const Value& b, bool strict) {
    if (a.type != b.type) {
        if (strict) return false;
        if (a.type == Type::Integer && b.type == Type::Decimal)
            return double(a.integer) == b.decimal;
        if (a.type == Type::Decimal && b.type == Type::Integer)
            return a.decimal == double(b.integer);
        return false;
    }
    switch (a.type) {
        case Type::None:
        case Type::Unset: return true;
        case Type::Integer: return a.integer == b.integer;
        case Type::Money: return a.money == b.money;
        case Type::Decimal: return a.decimal == b.decimal;
        case Type::Char: return a.ch == b.ch;
        case Type::Tuple:
            return tuple_length(a) == tuple_length(b) &&
                   std::memcmp(a.tuple, b.tuple, size_t(tuple_length(a))) == 0;
        case Type::Pair: return a.pair.x == b.pair.x && a.pair.y == b.pair.y;
        case Type::String:
        case Type::Binary:
        case Type::File:
        case Type::Url:
        case Type::Email:
        case Type::Issue:
        case Type::Tag: return same_bytes(a, b);
        case Type::Block:
        case Type::Paren: return blocks_equal(a, b, strict);
        case Type::Word:
        case Type::SetWord:
        case Type::GetWord:
        case Type::LitWord:
        case Type::Refinement: return same_name(a.word.symbol, b.word.symbol);
        case Type::Time: return a.time.seconds == b.time.seconds && a.time.nanos == b.time.nanos;
        case Type::Date: return date_instant(a) == date_instant(b);
        default:
            // A type owned by a layer compares through its row. Otherwise
            // logic flags, datatype ids, and the identity of objects,
            // functions, images, bitsets, paths and every other pointed-to
            // record.
            if (const TypeOps* ops = type_ops(a.type); ops && ops->equal)
                return ops->equal(a, b, strict);
            return first_payload_word(a) == first_payload_word(b);
    }
}

bool values_match(const Value& a, const Value& v, bool case_sensitive) {
    if (v.type == Type::Datatype)
        return int(a.type) == v.datatype || (a.type == Type::Datatype && a.datatype == v.datatype);
    if (!case_sensitive) {
        if (a.type == Type::Char && v.type == Type::Char) return fold_byte(a.ch) == fold_byte(v.ch);
        if (a.type == Type::String && v.type == Type::String) {
            ByteRange x = bytes_from_position(a), y = bytes_from_position(v);
            return x.length == y.length && same_folded_bytes(x.data, y.data, x.length);
        }
    }
    return values_equal(a, v, false);
}

namespace {

// ---- equality natives -----------------------------------------------------------------

void native_equal_q(Value& result, Value* args, int) {
    const Value& a = args[0];
    const Value& b = args[1];
    // Chars and integers, what loops compare most, without the general switch.
    if (a.type == b.type && (a.type == Type::Char || a.type == Type::Integer)) {
        result = logic_value(a.type == Type::Char ? a.ch == b.ch : a.integer == b.integer);
        return;
    }
    result = logic_value(values_equal(a, b, false));
}

void native_not_equal_q(Value& result, Value* args, int) {
    result = logic_value(!values_equal(args[0], args[1], false));
}

bool strictly_equal(const Value& a, const Value& b) {
    return a.type == b.type && values_equal(a, b, true);
}

void native_strict_equal_q(Value& result, Value* args, int) {
    result = logic_value(strictly_equal(args[0], args[1]));
}

void native_strict_not_equal_q(Value& result, Value* args, int) {
    result = logic_value(!strictly_equal(args[0], args[1]));
}

void native_same_q(Value& result, Value* args, int) {
    const Value& a = args[0];
    const Value& b = args[1];
    if (is_positioned_series(a) && is_positioned_series(b)) {
        result = logic_value(a.series == b.series && a.index == b.index);
        return;
    }
    result = logic_value(values_equal(a, b, true));
}

// ---- find and select ----------------------------------------------------------------

struct FindOptions {
    bool case_sensitive = false;
    bool any = false;
    bool match = false;  // only the starting position is tried
    bool tail = false;   // answer the position after the match
    bool last = false;
    bool reverse = false;
    uint8_t run_wildcard = '*';
    uint8_t one_wildcard = '?';
    bool has_part = false;
    Value part = none_value();
};

FindOptions find_options(Value* args, bool with_direction_refinements) {
    FindOptions o;
    o.case_sensitive = has_refinement(args, "case");
    o.any = has_refinement(args, "any");
    if (has_refinement(args, "with")) {
        o.any = true;
        Value wild = refinement_arg(args, "with");
        if (is_text_type(wild.type) && remaining_length(wild) > 0) {
            ByteRange w = bytes_from_position(wild);
            o.run_wildcard = w.data[0];
            if (w.length > 1) o.one_wildcard = w.data[1];
        }
    }
    o.has_part = has_refinement(args, "part");
    if (o.has_part) o.part = refinement_arg(args, "part");
    if (with_direction_refinements) {
        o.match = has_refinement(args, "match");
        o.tail = has_refinement(args, "tail") || o.match;
        o.last = has_refinement(args, "last");
        o.reverse = has_refinement(args, "reverse");
    }
    return o;
}

bool bitset_has(const Series* bits, uint8_t c) {
    int byte = c >> 3;
    return bits && byte < bits->length &&
           (series_bytes(const_cast<Series*>(bits))[byte] >> (c & 7)) & 1;
}

// Wildcard match of `pattern` against the start of `text`: the length of
// text it covered, or -1. A run wildcard first takes nothing; on a later
// mismatch the comparison goes back to just after it and lets it take one
// more character.
int64_t wildcard_match(const uint8_t* text, int64_t text_length, ByteRange pattern,
                       const FindOptions& o) {
    int64_t t = 0, p = 0, star_p = -1, star_t = 0;
    while (p < pattern.length) {
        uint8_t pc = pattern.data[p];
        if (pc == o.run_wildcard) {
            star_p = p++;
            star_t = t;
            continue;
        }
        if (t < text_length && (pc == o.one_wildcard || pc == text[t] ||
                                (!o.case_sensitive && fold_byte(pc) == fold_byte(text[t])))) {
            t++;
            p++;
            continue;
        }
        if (star_p < 0 || star_t >= text_length) return -1;
        t = ++star_t;
        p = star_p + 1;
    }
    return t;
}

bool bytes_match_at(const uint8_t* text, ByteRange pattern, bool case_sensitive) {
    if (case_sensitive) return std::memcmp(text, pattern.data, size_t(pattern.length)) == 0;
    return same_folded_bytes(text, pattern.data, pattern.length);
}

// Offset of the first occurrence of `pattern` in `text`, or -1. Case-blind
// search runs memchr over both spellings of the first letter.
int64_t find_bytes(const uint8_t* text, int64_t length, ByteRange pattern, bool case_sensitive) {
    if (pattern.length == 0) return 0;
    if (pattern.length > length) return -1;
    if (case_sensitive) {
        const void* hit = memmem(text, size_t(length), pattern.data, size_t(pattern.length));
        return hit ? static_cast<const uint8_t*>(hit) - text : -1;
    }
    uint8_t lower = fold_byte(pattern.data[0]);
    uint8_t upper = lower >= 'a' && lower <= 'z' ? uint8_t(lower - 32) : lower;
    const uint8_t* end = text + (length - pattern.length) + 1;  // one past the last start
    ByteRange rest{pattern.data + 1, pattern.length - 1};
    // Each pass looks for the lower-case first byte, then for the upper-case
    // one only up to that hit, so every byte is scanned a bounded number of
    // times however the two spellings are spread.
    for (const uint8_t* from = text; from < end;) {
        const uint8_t* hit =
            static_cast<const uint8_t*>(std::memchr(from, lower, size_t(end - from)));
        if (upper != lower) {
            const uint8_t* limit = hit ? hit : end;
            if (const void* up = std::memchr(from, upper, size_t(limit - from)))
                hit = static_cast<const uint8_t*>(up);
        }
        if (!hit) return -1;
        if (same_folded_bytes(hit + 1, rest.data, rest.length)) return hit - text;
        from = hit + 1;
    }
    return -1;
}

// What a text series is searched for.
enum class TextPatternKind { None, Bytes, Char, Bitset, AnyChar };

struct TextPattern {
    TextPatternKind kind = TextPatternKind::None;
    ByteRange bytes{nullptr, 0};
    uint8_t ch = 0;
    const Series* bits = nullptr;
};

TextPattern text_pattern(const Value& v) {
    TextPattern p;
    if (v.type == Type::Bitset) {
        p.kind = TextPatternKind::Bitset;
        p.bits = v.series;
    } else if (is_text_type(v.type)) {
        p.kind = TextPatternKind::Bytes;
        p.bytes = bytes_from_position(v);
    } else if (v.type == Type::Char) {
        p.kind = TextPatternKind::Char;
        p.ch = v.ch;
    } else if (v.type == Type::Datatype && v.datatype == int(Type::Char)) {
        p.kind = TextPatternKind::AnyChar;  // every character is a char!
    }
    return p;
}

// Length of the match of `p` at `text` (which has `length` bytes before the
// region's end), or -1.
int64_t text_match_at(const uint8_t* text, int64_t length, const TextPattern& p,
                      const FindOptions& o) {
    switch (p.kind) {
        case TextPatternKind::Bitset: return length > 0 && bitset_has(p.bits, text[0]) ? 1 : -1;
        case TextPatternKind::Char:
            if (length < 1) return -1;
            return text[0] == p.ch || (!o.case_sensitive && fold_byte(text[0]) == fold_byte(p.ch))
                       ? 1
                       : -1;
        case TextPatternKind::AnyChar: return length > 0 ? 1 : -1;
        case TextPatternKind::Bytes:
            if (p.bytes.length > length) return -1;
            return bytes_match_at(text, p.bytes, o.case_sensitive) ? p.bytes.length : -1;
        default: return -1;
    }
}

// The shortest text a pattern can match, used to place the first start of
// a backward search.
int64_t minimum_match_length(const TextPattern& p) {
    return p.kind == TextPatternKind::Bytes ? p.bytes.length : 1;
}

struct Region {
    int32_t start;  // the series' position
    int32_t end;    // one past the last element searched
};

Region search_region(const Value& series, const FindOptions& o) {
    Region r{clamped_index(series), series.series->length};
    if (o.has_part) r.end = r.start + part_length(series, o.part);
    return r;
}

struct Found {
    int64_t at = -1;
    int64_t length = 0;
};

// Tries the start positions in the order the options ask for and answers
// the first that `match_at` accepts. `match_at(i, end)` gives the match
// length at i within [i, end), or -1.
template <typename MatchAt>
Found search_starts(const Region& region, int64_t minimum, const FindOptions& o, MatchAt match_at) {
    Found found;
    auto attempt = [&](int64_t i, int64_t end) {
        int64_t n = match_at(i, end);
        if (n < 0) return false;
        found.at = i;
        found.length = n;
        return true;
    };
    if (o.reverse) {  // the region before the position, backwards
        for (int64_t i = region.start - minimum; i >= 0; i--)
            if (attempt(i, region.start)) break;
    } else if (o.match) {
        attempt(region.start, region.end);
    } else if (o.last) {
        for (int64_t i = region.end - minimum; i >= region.start; i--)
            if (attempt(i, region.end)) break;
    } else {
        for (int64_t i = region.start; i + minimum <= region.end; i++)
            if (attempt(i, region.end)) break;
    }
    return found;
}

// A wildcard search. The pattern splits at its first run wildcard into a
// fixed-width head (plain characters and one-character wildcards) and the
// rest. Whether the rest matches from a text position p is monotone in p:
// when it matches from p it matches from every earlier position too, since
// its leading run wildcard takes the extra characters. One binary search
// therefore finds the last position the rest may start from, and each start
// position costs no more than comparing the head, so no search tries the
// whole pattern at every start (which would take quadratic time).
Found find_wildcard(const uint8_t* text, const Region& region, ByteRange pattern,
                    const FindOptions& o) {
    int64_t head = 0;
    while (head < pattern.length && pattern.data[head] != o.run_wildcard) head++;
    bool has_run = head < pattern.length;
    // The start positions allowed, and the end every match keeps within.
    int64_t lowest = region.start, highest = region.end - head, end = region.end;
    if (o.reverse) {  // the region before the position, backwards
        lowest = 0;
        end = region.start;
        highest = region.start - head;
    } else if (o.match) {
        highest = std::min(highest, lowest);
    }
    if (has_run) {
        ByteRange rest{pattern.data + head, pattern.length - head};
        auto rest_matches = [&](int64_t p) {
            return wildcard_match(text + p, end - p, rest, o) >= 0;
        };
        int64_t first = lowest + head, last = end;
        if (first > end || !rest_matches(first)) return {};
        while (first < last) {
            int64_t middle = first + (last - first + 1) / 2;
            if (rest_matches(middle))
                first = middle;
            else
                last = middle - 1;
        }
        highest = std::min(highest, first - head);
    }
    auto head_matches = [&](int64_t i) {
        for (int64_t k = 0; k < head; k++) {
            uint8_t pc = pattern.data[k], tc = text[i + k];
            if (pc != o.one_wildcard && pc != tc &&
                (o.case_sensitive || fold_byte(pc) != fold_byte(tc)))
                return false;
        }
        return true;
    };
    auto found_at = [&](int64_t i) {
        return Found{i, has_run ? wildcard_match(text + i, end - i, pattern, o) : head};
    };
    if (o.reverse || (o.last && !o.match)) {
        for (int64_t i = highest; i >= lowest; i--)
            if (head_matches(i)) return found_at(i);
    } else {
        for (int64_t i = lowest; i <= highest; i++)
            if (head_matches(i)) return found_at(i);
    }
    return {};
}

Found find_in_text(const Value& series, const Value& value, const FindOptions& o) {
    TextPattern p = text_pattern(value);
    if (p.kind == TextPatternKind::None) return {};
    Region region = search_region(series, o);
    const uint8_t* text = series_bytes(series.series);
    bool literal = p.kind == TextPatternKind::Bytes && !o.any;
    if (literal && !o.reverse && !o.match && !o.last) {
        int64_t at =
            find_bytes(text + region.start, region.end - region.start, p.bytes, o.case_sensitive);
        if (at < 0) return {};
        return {region.start + at, p.bytes.length};
    }
    if (p.kind == TextPatternKind::Bytes && o.any) return find_wildcard(text, region, p.bytes, o);
    return search_starts(region, minimum_match_length(p), o, [&](int64_t i, int64_t end) {
        return text_match_at(text + i, end - i, p, o);
    });
}

Found find_in_binary(const Value& series, const Value& value, const FindOptions& o) {
    if (value.type != Type::Bitset) return {};
    return find_in_text(series, value, o);
}

Found find_in_block(const Value& series, const Value& value, const FindOptions& o) {
    const Value* pattern = &value;
    int64_t pattern_length = 1;
    if (value.type == Type::Block) {
        pattern = value.series ? series_values(value.series) + clamped_index(value) : nullptr;
        pattern_length = remaining_length(value);
    }
    Region region = search_region(series, o);
    const Value* cells = series_values(series.series);
    if (is_word_type(value.type)) {
        // A word, the most common thing sought in code: the same kind of
        // word with the same name, whatever the case.
        Type type = value.type;
        const Symbol* name = value.word.symbol->folded;
        return search_starts(region, 1, o, [&](int64_t i, int64_t end) -> int64_t {
            if (i + 1 > end) return -1;
            return cells[i].type == type && cells[i].word.symbol->folded == name ? 1 : -1;
        });
    }
    return search_starts(region, pattern_length, o, [&](int64_t i, int64_t end) -> int64_t {
        if (i + pattern_length > end) return -1;
        for (int64_t k = 0; k < pattern_length; k++)
            if (!values_match(cells[i + k], pattern[k], o.case_sensitive)) return -1;
        return pattern_length;
    });
}

// The series at the match (or just after it), or none.
Value find_value(const Value& series, const Value& value, const FindOptions& o) {
    if (!is_positioned_series(series)) return none_value();
    Found found;
    if (is_block_type(series.type))
        found = find_in_block(series, value, o);
    else if (series.type == Type::Binary)
        found = find_in_binary(series, value, o);
    else
        found = find_in_text(series, value, o);
    if (found.at < 0) return none_value();
    return series_value(series.type, series.series,
                        int32_t(found.at + (o.tail ? found.length : 0)));
}

void native_find(Value& result, Value* args, int) {
    result = find_value(args[0], args[1], find_options(args, true));
}

void native_select(Value& result, Value* args, int) {
    const Value& series = args[0];
    result = none_value();
    if (series.type == Type::Object) {
        if (!series.object || !is_word_type(args[1].type)) return;
        if (Value* field = scope_find(series.object, args[1].word.symbol)) result = *field;
        return;
    }
    FindOptions o = find_options(args, false);
    o.tail = true;
    Value at = find_value(series, args[1], o);
    if (at.type == Type::None || at.index >= at.series->length) return;
    if (at.type == Type::String)
        result = char_value(series_bytes(at.series)[at.index]);
    else if (is_block_type(at.type))
        result = series_values(at.series)[at.index];
}

// ---- sort -------------------------------------------------------------------------

int sign_of(int64_t n) {
    return n < 0 ? -1 : n > 0 ? 1 : 0;
}

int compare_text_bytes(const Value& a, const Value& b, bool case_sensitive) {
    ByteRange x = bytes_from_position(a), y = bytes_from_position(b);
    int64_t common = x.length < y.length ? x.length : y.length;
    for (int64_t i = 0; i < common; i++) {
        uint8_t p = x.data[i], q = y.data[i];
        if (!case_sensitive) {
            p = fold_byte(p);
            q = fold_byte(q);
        }
        if (p != q) return p < q ? -1 : 1;
    }
    return sign_of(x.length - y.length);
}

bool is_sort_text_type(Type t) {
    return is_text_type(t) || t == Type::Binary;
}

// The first eight bytes of a text value (folded unless the order is
// case-sensitive), big-endian, zeros past its end. Where the keys of two
// values of one text type differ, they order the values exactly as
// `compare_text_bytes` does: the first differing byte of the keys is the
// first differing byte of the texts, or a byte of the longer text against
// the zero that pads the shorter one (which the texts' lengths decide the
// same way). Equal keys say nothing: the texts are compared in full.
uint64_t text_prefix_key(const Value& v, bool case_sensitive) {
    ByteRange r = bytes_from_position(v);
    uint64_t key = 0;
    if (r.length >= 8) {
        uint8_t bytes[8];
        std::memcpy(bytes, r.data, 8);
        for (uint8_t b : bytes) key = key << 8 | b;
    } else {
        for (int64_t i = 0; i < 8; i++) key = key << 8 | (i < r.length ? r.data[i] : 0);
    }
    if (case_sensitive) return key;
    // Folds all eight bytes at once: a byte gets 0x20 added when it lies in
    // 'A'..'Z', found from the carries of adding to its low seven bits (which
    // never carry into the next byte); bytes of 0x80 and up stay as they are.
    constexpr uint64_t ones = 0x0101010101010101ull;
    uint64_t low = key & (0x7f * ones);
    uint64_t from_a = low + (0x80 - 'A') * ones;
    uint64_t past_z = low + (0x80 - 'Z' - 1) * ones;
    uint64_t upper = from_a & ~past_z & ~key & (0x80 * ones);
    return key | upper >> 2;
}

struct SortOrder {
    bool case_sensitive = false;
    bool all = false;
    bool reverse = false;
    Callable* comparator = nullptr;
    Value* slots = nullptr;  // collector memory: the comparator's argument slots
    int slot_count = 0;
    // Set when the comparator breaks out or returns from an outer function:
    // the sort stops asking it and leaves the block as it was.
    mutable bool abandoned = false;

    int compare(const Value& a, const Value& b) const {
        if (abandoned) return 0;
        int order = comparator ? call_comparator(a, b) : default_compare(a, b);
        if (g_pending_exit != ExitNone) abandoned = true;
        return reverse ? -order : order;
    }

    int default_compare(const Value& a, const Value& b) const {
        if (a.type != b.type) {
            if (all) return sign_of(int(a.type) - int(b.type));
        } else if (a.type == Type::Integer) {
            return a.integer < b.integer ? -1 : a.integer > b.integer ? 1 : 0;
        } else if (is_sort_text_type(a.type)) {
            return compare_text_bytes(a, b, case_sensitive);
        }
        return sign_of(compare_values(a, b, case_sensitive));
    }

    int call_comparator(const Value& a, const Value& b) const {
        for (int i = 0; i < slot_count; i++) clear_value(slots[i]);
        slots[0] = a;
        slots[1] = b;
        Value answer = call_callable(comparator, slots, slot_count);
        switch (answer.type) {
            case Type::Integer: return sign_of(answer.integer);
            case Type::Decimal: return answer.decimal < 0 ? -1 : answer.decimal > 0 ? 1 : 0;
            case Type::Logic: return answer.logic ? 1 : -1;
            default: return 0;
        }
    }
};

// Stable bottom-up merge sort of `order`; `after(a, b)` is true when element
// a must come after element b.
template <typename Element, typename After>
void merge_sort(std::vector<Element>& order, After after) {
    size_t n = order.size();
    std::vector<Element> scratch(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t left = 0; left < n; left += 2 * width) {
            size_t mid = std::min(left + width, n), right = std::min(left + 2 * width, n);
            size_t i = left, j = mid, k = left;
            while (i < mid && j < right)
                scratch[k++] = after(order[i], order[j]) ? order[j++] : order[i++];
            while (i < mid) scratch[k++] = order[i++];
            while (j < right) scratch[k++] = order[j++];
        }
        order.swap(scratch);
    }
}

// A record of a sort without a comparator, with a 64-bit key that orders
// it against a record whose key value has the same type: for an integer the
// integer itself (with the sign bit flipped, so the keys order as unsigned
// numbers), for a text its prefix key. The sort reads these instead of the
// cells, going to the values only for texts whose prefixes tie and for
// values of different or other types.
struct SortEntry {
    enum Kind : uint8_t { Other, Integer, Text };
    uint64_t key;
    int32_t record;
    Type type;
    Kind kind;
};

SortEntry sort_entry(const Value& v, int32_t record, bool case_sensitive) {
    SortEntry e{0, record, v.type, SortEntry::Other};
    if (v.type == Type::Integer) {
        e.kind = SortEntry::Integer;
        e.key = uint64_t(v.integer) ^ (uint64_t(1) << 63);
    } else if (is_sort_text_type(v.type)) {
        e.kind = SortEntry::Text;
        e.key = text_prefix_key(v, case_sensitive);
    }
    return e;
}

// Small sorts compare; larger ones sort by the bytes of the keys.
constexpr size_t k_radix_sort_from = 256;

// Orders `entries` by key, ascending or descending, keeping entries with
// equal keys in the order they had. From `k_radix_sort_from` entries on, a
// least-significant-digit-first radix sort on 11-bit digits, which passes
// over the entries once for each digit that is not the same in all of them.
void sort_by_keys(std::vector<SortEntry>& entries, bool descending) {
    size_t n = entries.size();
    if (n < k_radix_sort_from) {
        std::stable_sort(entries.begin(), entries.end(),
                         [&](const SortEntry& a, const SortEntry& b) {
                             return descending ? a.key > b.key : a.key < b.key;
                         });
        return;
    }
    constexpr int bits = 11, digits = (64 + bits - 1) / bits, buckets = 1 << bits;
    auto digit = [](uint64_t key, int d) { return size_t(key >> (bits * d) & (buckets - 1)); };
    std::vector<uint32_t> counts(size_t(digits) * buckets);
    for (const SortEntry& e : entries)
        for (int d = 0; d < digits; d++) counts[size_t(d) * buckets + digit(e.key, d)]++;
    std::vector<SortEntry> scratch(n);
    for (int d = 0; d < digits; d++) {
        uint32_t* slots = &counts[size_t(d) * buckets];
        if (slots[digit(entries[0].key, d)] == n) continue;  // one value of this digit for all
        uint32_t next = 0;
        for (int i = 0; i < buckets; i++) {
            uint32_t& slot = slots[descending ? buckets - 1 - i : i];
            uint32_t count = slot;
            slot = next;
            next += count;
        }
        for (const SortEntry& e : entries) scratch[slots[digit(e.key, d)]++] = e;
        entries.swap(scratch);
    }
}

// Calls `each(first, last)` on every run of more than one entry with equal
// keys in sorted `entries`.
template <typename Each>
void for_each_tie(std::vector<SortEntry>& entries, Each each) {
    size_t n = entries.size();
    for (size_t i = 0; i < n;) {
        size_t j = i + 1;
        while (j < n && entries[j].key == entries[i].key) j++;
        if (j - i > 1) each(entries.data() + i, entries.data() + j);
        i = j;
    }
}

int32_t record_of(int32_t record) {
    return record;
}
int32_t record_of(const SortEntry& e) {
    return e.record;
}

// Writes the records of `cells` into `out` in the order `order` gives.
template <typename Element>
void write_records(Value* out, const Value* cells, const std::vector<Element>& order,
                   int32_t record_size) {
    if (record_size == 1) {
        for (size_t r = 0; r < order.size(); r++) out[r] = cells[record_of(order[r])];
        return;
    }
    for (size_t r = 0; r < order.size(); r++)
        std::memcpy(out + r * size_t(record_size),
                    cells + size_t(record_of(order[r])) * record_size,
                    sizeof(Value) * size_t(record_size));
}

void native_sort(Value& result, Value* args, int) {
    const Value& series = args[0];
    result = series;
    if (!is_block_type(series.type) || !series.series) return;
    Series* s = series.series;
    int32_t start = clamped_index(series);
    int32_t count = remaining_length(series);
    if (has_refinement(args, "part")) count = part_length(series, refinement_arg(args, "part"));

    SortOrder order;
    order.case_sensitive = has_refinement(args, "case");
    order.all = has_refinement(args, "all");
    order.reverse = has_refinement(args, "reverse");
    int32_t record_size = 1;
    if (has_refinement(args, "skip")) {
        Value size = refinement_arg(args, "skip");
        if (size.type == Type::Integer && size.integer >= 2)
            record_size = size.integer > INT32_MAX ? INT32_MAX : int32_t(size.integer);
    }
    int32_t key = 0;  // the value of each record the order looks at
    if (has_refinement(args, "compare")) {
        Value comparator = refinement_arg(args, "compare");
        if ((comparator.type == Type::Function || comparator.type == Type::Native) &&
            comparator.callable) {
            order.comparator = comparator.callable;
            order.slot_count =
                comparator.callable->slot_total > 2 ? comparator.callable->slot_total : 2;
            order.slots = gc_array<Value>(size_t(order.slot_count));
        } else if (comparator.type == Type::Integer && record_size > 1) {
            int64_t k = comparator.integer <= 0 ? 0 : comparator.integer - 1;
            key = int32_t(k >= record_size ? record_size - 1 : k);
        }
    }

    int32_t records = count / record_size;
    if (records < 2) return;
    if (order.comparator) {
        // A comparator may change the block: sorting reads a snapshot that
        // the collector sees, and the block changes only once sorting is done.
        const Value* cells = series_values(series_copy(s, start, records * record_size));
        std::vector<int32_t> permutation(static_cast<size_t>(records));
        for (int32_t i = 0; i < records; i++) permutation[size_t(i)] = i;
        merge_sort(permutation, [&](int32_t a, int32_t b) {
            return order.compare(cells[a * record_size + key], cells[b * record_size + key]) > 0;
        });
        if (order.abandoned) return;
        if (s->length < start + records * record_size) return;  // the comparator cut the block
        write_records(series_values(s) + start, cells, permutation, record_size);
        return;
    }
    // Without one nothing but this sort touches the block until it is done,
    // and every value stays in the block as long as the copy holds it.
    std::vector<Value> copy(series_values(s) + start,
                            series_values(s) + start + size_t(records) * record_size);
    const Value* cells = copy.data();
    std::vector<SortEntry> entries(static_cast<size_t>(records));
    for (int32_t r = 0; r < records; r++)
        entries[size_t(r)] = sort_entry(cells[r * record_size + key], r, order.case_sensitive);
    bool reverse = order.reverse;
    auto cell = [&](const SortEntry& e) -> const Value& {
        return cells[e.record * record_size + key];
    };
    // Keys of one type are ordered by their entries alone, texts in full
    // only where their prefixes tie.
    bool uniform = entries[0].kind != SortEntry::Other;
    for (const SortEntry& e : entries)
        if (e.type != entries[0].type) uniform = false;
    if (uniform) {
        sort_by_keys(entries, reverse);
        if (entries[0].kind == SortEntry::Text) {
            bool case_sensitive = order.case_sensitive;
            for_each_tie(entries, [&](SortEntry* first, SortEntry* last) {
                std::stable_sort(first, last, [&](const SortEntry& a, const SortEntry& b) {
                    int c = compare_text_bytes(cell(a), cell(b), case_sensitive);
                    return reverse ? c > 0 : c < 0;
                });
            });
        }
    } else {
        // Values of different types need not be ordered consistently, and
        // another stable algorithm could then give another order: these
        // take the bottom-up merge sort that a comparator takes too.
        merge_sort(entries, [&](const SortEntry& a, const SortEntry& b) {
            if (a.type == b.type && a.kind != SortEntry::Other) {
                if (a.key != b.key) return reverse ? a.key < b.key : a.key > b.key;
                if (a.kind == SortEntry::Integer) return false;
            }
            return order.compare(cell(a), cell(b)) > 0;
        });
    }
    if (order.abandoned) return;
    write_records(series_values(s) + start, cells, entries, record_size);
}

// ---- sets ---------------------------------------------------------------------------

uint64_t mix(uint64_t h, uint64_t x) {
    h ^= x + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

uint64_t hash_bytes_folded(ByteRange r) {
    uint64_t h = 1469598103934665603ull;
    for (int64_t i = 0; i < r.length; i++) h = (h ^ fold_byte(r.data[i])) * 1099511628211ull;
    return h;
}

uint64_t hash_double(double d) {
    if (d == 0) d = 0;  // -0.0 equals 0.0
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return mix(0x51ed, bits);
}

// Spreads every input bit over the whole word, so that masking off the low
// bits gives a good bucket even for doubles of small integers (whose low
// bits are all zero).
uint64_t finish_hash(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 33;
    return h;
}

uint64_t raw_match_hash(const Value& v, bool nested = false);

// A hash under which values that match (or are equal) always collide.
uint64_t match_hash(const Value& v) {
    return finish_hash(raw_match_hash(v));
}

// Blocks hash their length and their first few elements (a block inside
// them only by its length), so that sets of equally long blocks still spread
// over the table without the hash walking deep or cyclic structures.
constexpr int32_t k_hashed_elements = 8;

uint64_t block_hash(uint64_t h, const Value& v, bool nested) {
    int32_t length = remaining_length(v);
    h = mix(h, uint64_t(length));
    if (nested || !v.series) return h;
    const Value* cells = series_values(v.series) + clamped_index(v);
    for (int32_t i = 0; i < length && i < k_hashed_elements; i++)
        h = mix(h, raw_match_hash(cells[i], true));
    return h;
}

uint64_t raw_match_hash(const Value& v, bool nested) {
    uint64_t h = uint64_t(v.type) * 0x100000001b3ull;
    switch (v.type) {
        case Type::Integer: return hash_double(double(v.integer));
        case Type::Decimal: return hash_double(v.decimal);
        case Type::None:
        case Type::Unset: return h;
        case Type::Char: return mix(h, fold_byte(v.ch));
        case Type::Tuple: return mix(h, hash_bytes_folded({v.tuple, tuple_length(v)}));
        case Type::Pair: return mix(mix(h, uint64_t(v.pair.x)), uint64_t(v.pair.y));
        case Type::String:
        case Type::Binary:
        case Type::File:
        case Type::Url:
        case Type::Email:
        case Type::Issue:
        case Type::Tag: return mix(h, hash_bytes_folded(bytes_from_position(v)));
        case Type::Block:
        case Type::Paren: return block_hash(h, v, nested);
        case Type::Word:
        case Type::SetWord:
        case Type::GetWord:
        case Type::LitWord:
        case Type::Refinement: return mix(h, reinterpret_cast<uintptr_t>(v.word.symbol->folded));
        case Type::Time: return mix(mix(h, uint64_t(v.time.seconds)), uint64_t(v.time.nanos));
        case Type::Date: {
            __int128 instant = date_instant(v);
            return mix(h, uint64_t(instant) ^ uint64_t(instant >> 64));
        }
        default:
            if (const TypeOps* ops = type_ops(v.type); ops && ops->hash)
                return mix(h, ops->hash(v));
            return mix(h, first_payload_word(v));
    }
}

// Which equality a membership test uses: the match of searching, or the
// exact equality `unique` keeps first occurrences by.
enum class Membership { Match, Equal };

// A hash index over the elements of one block, answering "does some element
// match this value?". Positions are kept, not values: the block (collector
// memory) holds the values.
class MemberIndex {
   public:
    MemberIndex(Series* block, Membership how) : m_block(block), m_how(how) { grow(64); }

    void add(int32_t position) {
        if ((m_count + 1) * 2 > int64_t(m_slots.size())) grow(m_slots.size() * 2);
        const Value& element = series_values(m_block)[position];
        insert(position, match_hash(element));
        m_types |= type_bit(int(element.type));
        m_count++;
    }

    // Adds every element of the block from `from`.
    void add_all(int32_t from) {
        for (int32_t i = from; i < m_block->length; i++) add(i);
    }

    bool contains(const Value& v) const {
        // A datatype matches every element of its type, whatever their
        // hashes; datatype elements equal to it are found through the table.
        if (v.type == Type::Datatype && m_how == Membership::Match &&
            (m_types & type_bit(v.datatype)))
            return true;
        uint64_t h = match_hash(v);
        size_t mask = m_slots.size() - 1;
        for (size_t i = size_t(h) & mask;; i = (i + 1) & mask) {
            const Slot& slot = m_slots[i];
            if (slot.position < 0) return false;
            if (slot.hash == h && member_is(series_values(m_block)[slot.position], v)) return true;
        }
    }

   private:
    struct Slot {
        int32_t position = -1;
        uint64_t hash = 0;
    };

    bool member_is(const Value& element, const Value& v) const {
        return m_how == Membership::Match ? values_match(element, v, false)
                                          : values_equal(element, v, false);
    }

    static uint64_t type_bit(int type) { return type >= 0 && type < 64 ? uint64_t(1) << type : 0; }

    void insert(int32_t position, uint64_t h) {
        size_t mask = m_slots.size() - 1;
        size_t i = size_t(h) & mask;
        while (m_slots[i].position >= 0) i = (i + 1) & mask;
        m_slots[i] = Slot{position, h};
    }

    void grow(size_t size) {
        std::vector<Slot> old;
        old.swap(m_slots);
        m_slots.assign(size, Slot{});
        for (const Slot& slot : old)
            if (slot.position >= 0) insert(slot.position, slot.hash);
    }

    Series* m_block;
    Membership m_how;
    std::vector<Slot> m_slots;
    int64_t m_count = 0;
    uint64_t m_types = 0;  // bit n: some element has type id n
};

Value bitset_combine(const Value& a, const Value& b, uint8_t (*op)(uint8_t, uint8_t)) {
    Series* bits = series_new(SeriesKind::Bytes, 32);
    series_set_length(bits, 32);
    for (int32_t i = 0; i < 32; i++) {
        uint8_t x = a.series && i < a.series->length ? series_bytes(a.series)[i] : 0;
        uint8_t y = b.series && i < b.series->length ? series_bytes(b.series)[i] : 0;
        series_bytes(bits)[i] = op(x, y);
    }
    return series_value(Type::Bitset, bits);
}

bool both_blocks(const Value& a, const Value& b) {
    return a.type == Type::Block && b.type == Type::Block && a.series && b.series;
}

bool both_bitsets(const Value& a, const Value& b) {
    return a.type == Type::Bitset && b.type == Type::Bitset;
}

// Appends to `out` the elements of `from` (from its head) that pass `keep`,
// each only when `out` holds nothing matching it yet (when `distinct`).
template <typename Keep>
void gather(Value& out, MemberIndex* out_index, const Value& from, Keep keep) {
    Series* source = from.series;
    for (int32_t i = 0; i < source->length; i++) {
        const Value& v = series_values(source)[i];
        if (!keep(v)) continue;
        if (out_index && out_index->contains(v)) continue;
        int32_t at = series_append_value(out.series, v);
        if (out_index) out_index->add(at);
    }
}

void native_unique(Value& result, Value* args, int) {
    const Value& set = args[0];
    result = set;
    if (set.type != Type::Block || !set.series) return;
    Value out = make_block(remaining_length(set) + 1);
    MemberIndex kept(out.series, Membership::Equal);
    Series* source = set.series;
    for (int32_t i = clamped_index(set); i < source->length; i++) {
        const Value& v = series_values(source)[i];
        if (kept.contains(v)) continue;
        kept.add(series_append_value(out.series, v));
    }
    result = out;
}

void native_union(Value& result, Value* args, int) {
    const Value& a = args[0];
    const Value& b = args[1];
    result = a;
    if (both_bitsets(a, b)) {
        result = bitset_combine(a, b, [](uint8_t x, uint8_t y) { return uint8_t(x | y); });
        return;
    }
    if (!both_blocks(a, b)) return;
    Value out = make_block(a.series->length + b.series->length + 1);
    MemberIndex members(out.series, Membership::Match);
    auto all = [](const Value&) { return true; };
    gather(out, &members, a, all);
    gather(out, &members, b, all);
    result = out;
}

// intersect (keep members of set2) and exclude (keep non-members).
void keep_by_membership(Value& result, Value* args, bool keep_members) {
    const Value& a = args[0];
    const Value& b = args[1];
    result = a;
    if (!both_blocks(a, b)) return;
    MemberIndex members(b.series, Membership::Match);
    members.add_all(0);
    Value out = make_block(a.series->length + 1);
    gather(out, nullptr, a, [&](const Value& v) { return members.contains(v) == keep_members; });
    result = out;
}

void native_intersect(Value& result, Value* args, int) {
    if (both_bitsets(args[0], args[1])) {
        result =
            bitset_combine(args[0], args[1], [](uint8_t x, uint8_t y) { return uint8_t(x & y); });
        return;
    }
    keep_by_membership(result, args, true);
}

void native_exclude(Value& result, Value* args, int) {
    if (both_bitsets(args[0], args[1])) {
        result =
            bitset_combine(args[0], args[1], [](uint8_t x, uint8_t y) { return uint8_t(x & ~y); });
        return;
    }
    keep_by_membership(result, args, false);
}

void native_difference(Value& result, Value* args, int) {
    const Value& a = args[0];
    const Value& b = args[1];
    result = a;
    if (both_bitsets(a, b)) {
        result = bitset_combine(a, b, [](uint8_t x, uint8_t y) { return uint8_t(x ^ y); });
        return;
    }
    if (!both_blocks(a, b)) return;
    MemberIndex in_a(a.series, Membership::Match);
    in_a.add_all(0);
    MemberIndex in_b(b.series, Membership::Match);
    in_b.add_all(0);
    Value out = make_block(a.series->length + b.series->length + 1);
    MemberIndex members(out.series, Membership::Match);
    gather(out, &members, a, [&](const Value& v) { return !in_b.contains(v); });
    gather(out, &members, b, [&](const Value& v) { return !in_a.contains(v); });
    result = out;
}

// ---- replace --------------------------------------------------------------------------

// A new block of the series' elements (from its head) in which every element
// equal to `search` is replaced by `replacement`.
void native_replace(Value& result, Value* args, int) {
    const Value& series = args[0];
    result = series;
    if (series.type != Type::Block || !series.series) return;
    Series* source = series.series;
    Value out = make_block(source->length + 1);
    for (int32_t i = 0; i < source->length; i++) {
        const Value& v = series_values(source)[i];
        series_append_value(out.series, values_equal(v, args[1], false) ? args[2] : v);
    }
    result = out;
}

// ---- trim -------------------------------------------------------------------------------

bool is_blank(uint8_t c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool is_indent(uint8_t c) {
    return c == ' ' || c == '\t';
}

// Drops leading lines made only of spaces, tabs and carriage returns, then
// removes from every line up to as many leading spaces and tabs as begin the
// first remaining line.
std::string trim_auto(const uint8_t* text, int64_t length) {
    int64_t begin = 0;
    for (int64_t i = 0; i < length; i++) {
        if (text[i] == '\n') {
            begin = i + 1;
            continue;
        }
        if (!is_indent(text[i]) && text[i] != '\r') break;
    }
    // A text that holds only blank lines keeps what follows its last line feed.
    int64_t indent = 0;
    while (begin + indent < length && is_indent(text[begin + indent])) indent++;
    std::string out;
    bool line_start = true;
    int64_t skipped = 0;
    for (int64_t i = begin; i < length; i++) {
        uint8_t c = text[i];
        if (line_start && skipped < indent && is_indent(c)) {
            skipped++;
            continue;
        }
        line_start = false;
        out.push_back(char(c));
        if (c == '\n') {
            line_start = true;
            skipped = 0;
        }
    }
    return out;
}

std::string trim_lines(const uint8_t* text, int64_t length) {
    std::string out;
    bool pending_space = false;
    for (int64_t i = 0; i < length; i++) {
        if (is_blank(text[i])) {
            pending_space = !out.empty();
            continue;
        }
        if (pending_space) out.push_back(' ');
        pending_space = false;
        out.push_back(char(text[i]));
    }
    return out;
}

void native_trim(Value& result, Value* args, int) {
    const Value& series = args[0];
    result = series;
    if (series.type != Type::String || !series.series) return;
    ByteRange r = bytes_from_position(series);
    const uint8_t* text = r.data;
    int64_t length = r.length;
    bool with = has_refinement(args, "with");
    std::string out;
    if (with || has_refinement(args, "all")) {
        bool removed[256] = {};
        for (uint8_t c : {' ', '\t', '\r', '\n'}) removed[c] = true;
        if (with) {
            Value extra = refinement_arg(args, "with");
            if (extra.type == Type::Char) removed[extra.ch] = true;
            if (is_text_type(extra.type)) {
                ByteRange chars = bytes_from_position(extra);
                for (int64_t i = 0; i < chars.length; i++) removed[chars.data[i]] = true;
            }
        }
        for (int64_t i = 0; i < length; i++)
            if (!removed[text[i]]) out.push_back(char(text[i]));
    } else if (has_refinement(args, "auto")) {
        out = trim_auto(text, length);
    } else if (!has_refinement(args, "lines")) {
        bool head = has_refinement(args, "head"), tail = has_refinement(args, "tail");
        if (!head && !tail) head = tail = true;
        int64_t begin = 0, end = length;
        if (head)
            while (begin < end && is_blank(text[begin])) begin++;
        if (tail)
            while (end > begin && is_blank(text[end - 1])) end--;
        out.assign(reinterpret_cast<const char*>(text + begin), size_t(end - begin));
    } else {
        out = trim_lines(text, length);
    }
    result = make_string(out.data(), out.size());
}

// ---- split ----------------------------------------------------------------------------

void native_split(Value& result, Value* args, int) {
    const Value& series = args[0];
    const Value& delimiter = args[1];
    Value out = make_block();
    result = out;
    if (series.type != Type::String || !series.series) return;
    uint8_t cut = ' ';
    if (delimiter.type == Type::Char) cut = delimiter.ch;
    if (delimiter.type == Type::String && remaining_length(delimiter) > 0)
        cut = bytes_from_position(delimiter).data[0];
    ByteRange r = bytes_from_position(series);
    int64_t piece = 0;
    for (int64_t i = 0; i <= r.length; i++) {
        if (i < r.length && r.data[i] != cut) continue;
        series_append_value(out.series, make_string(reinterpret_cast<const char*>(r.data + piece),
                                                    size_t(i - piece)));
        piece = i + 1;
    }
}

// ---- minimum-of, maximum-of, entab, detab ----------------------------------------------------

// The first element that no later element beats, and its position. For
// values that order totally this is the first occurrence of the extreme.
void extreme_of(Value& result, const Value& series, int beats) {
    Value out = make_block();
    result = out;
    if (!is_block_type(series.type) || !series.series || series.series->length == 0) return;
    const Value* cells = series_values(series.series);
    int32_t best = 0;
    for (int32_t i = 1; i < series.series->length; i++)
        if (sign_of(compare_values(cells[i], cells[best])) == beats) best = i;
    series_append_value(out.series, series_values(series.series)[best]);
    series_append_value(out.series, integer_value(int64_t(best) + 1));
}

void native_minimum_of(Value& result, Value* args, int) {
    extreme_of(result, args[0], -1);
}

void native_maximum_of(Value& result, Value* args, int) {
    extreme_of(result, args[0], 1);
}

void native_entab(Value& result, Value* args, int) {
    result = args[0];
}

const NativeEntry k_rows[] = {
    {"equal?", "value1 value2", native_equal_q},
    {"not-equal?", "value1 value2", native_not_equal_q},
    {"same?", "value1 value2", native_same_q},
    {"strict-equal?", "value1 value2", native_strict_equal_q},
    {"strict-not-equal?", "value1 value2", native_strict_not_equal_q},
    {"find",
     "series value /part range /only /case /any /with wild /skip size /match /tail /last /reverse",
     native_find},
    {"select", "series value /part range /only /case /any /with wild /skip size", native_select},
    {"sort", "series /case /skip size /compare comparator /part length /all /reverse", native_sort},
    {"unique", "set /case /skip size", native_unique},
    {"union", "set1 set2 /case /skip size", native_union},
    {"intersect", "set1 set2 /case /skip size", native_intersect},
    {"difference", "set1 set2 /case /skip size", native_difference},
    {"exclude", "set1 set2 /case /skip size", native_exclude},
    {"replace", "series search replace", native_replace},
    {"trim", "series /head /tail /auto /lines /all /with str", native_trim},
    {"split", "series delimiter", native_split},
    {"minimum-of", "series /skip size /case", native_minimum_of},
    {"maximum-of", "series /skip size /case", native_maximum_of},
    {"entab", "string /size number", native_entab},
    {"detab", "string /size number", native_entab},
};

}  // namespace

KELVO_NATIVE_GROUP(search, k_rows)

}  // namespace kelvo
