// Construction and conversion: `make`, `to`, the per-type `to-*`
// converters, `charset` and `complement`.
//
// Conversions never fail for an unsuitable argument: each target type has a
// fixed default (0, 0.0, none, an empty value) or passes its argument through
// unchanged. The few errors raised here are listed where they happen
// ("invalid-arg" for unreadable integer text and broken date blocks,
// "out-of-range" for tuple blocks longer than ten values, and the external
// library constructors).
//
// Where a conversion needs a value's text it uses the formed text (the
// molder in form mode); where it reads text as values it goes through
// `load_text`. Results that are "unchanged" share the argument's series;
// every other series result is freshly allocated.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "core/type_ops.h"
#include "natives/native.h"

namespace kelvo {

namespace {

// ---- numbers ----------------------------------------------------------------

// Doubles outside the int64 range (and NaN) have no integer value in C++;
// the conversions here saturate (decimal_to_int64) so no input is undefined.
int64_t round_half_away(double d) {
    return decimal_to_int64(std::round(d));
}

// A whole number taken from an integer, a decimal (rounded) or a char code;
// any other value counts as 0.
int64_t whole_number(const Value& v) {
    switch (v.type) {
        case Type::Integer: return v.integer;
        case Type::Decimal: return round_half_away(v.decimal);
        case Type::Char: return v.ch;
        default: return 0;
    }
}

uint8_t clamp_byte(int64_t n) {
    return uint8_t(std::clamp<int64_t>(n, 0, 255));
}

// Capacity hints from scripts (`make string! 10`) only pre-size storage,
// which grows on demand anyway; a cap keeps absurd hints from exhausting
// memory.
int32_t capacity_hint(const Value& v, int32_t fallback) {
    if (v.type != Type::Integer || v.integer < 1) return fallback;
    return int32_t(std::min<int64_t>(v.integer, 1 << 20));
}

// ---- text -------------------------------------------------------------------

struct TextSpan {
    const char* text;
    int32_t length;
};

// The bytes of a text or binary value from its position.
TextSpan text_at(const Value& v) {
    if (!v.series) return {"", 0};
    return {series_text(v.series) + clamped_index(v), remaining_length(v)};
}

// A new text series holding the formed text of `v`.
Series* formed_series(const Value& v) {
    Series* s = series_new(SeriesKind::Text, 32);
    mold_into(s, v, false);
    return s;
}

Value formed_as(Type t, const Value& v) {
    return series_value(t, formed_series(v));
}

Value text_copy_as(Type t, const Value& text) {
    TextSpan span = text_at(text);
    return make_string(span.text, size_t(span.length), t);
}

// Reads a base-10 integer as the C library does (leading white space, an
// optional sign, digits; out-of-range values saturate). Advances `cursor`
// past it and returns false, leaving `cursor` alone, when no digit is there.
bool read_integer(const char*& cursor, int64_t& out) {
    char* end = nullptr;
    long long n = std::strtoll(cursor, &end, 10);
    if (end == cursor) return false;
    out = n;
    cursor = end;
    return true;
}

// Reads a base-10 decimal number: white space, sign, digits with an optional
// point and exponent. Written out by hand (rather than strtod) so that the
// process locale cannot change the decimal point and so that hexadecimal,
// "inf" and "nan" spellings are not numbers here.
bool read_decimal(const char* cursor, double& out) {
    while (std::isspace(static_cast<unsigned char>(*cursor))) cursor++;
    bool negative = false;
    if (*cursor == '+' || *cursor == '-') negative = *cursor++ == '-';
    const char* start = cursor;
    int digits = 0;
    bool whole_nonzero = false;
    for (; std::isdigit(static_cast<unsigned char>(*cursor)); cursor++, digits++)
        whole_nonzero |= *cursor != '0';
    if (*cursor == '.')
        for (cursor++; std::isdigit(static_cast<unsigned char>(*cursor)); cursor++) digits++;
    if (digits == 0) return false;
    bool exponent_negative = false;
    if (*cursor == 'e' || *cursor == 'E') {
        const char* e = cursor + 1;
        if (*e == '+' || *e == '-') exponent_negative = *e++ == '-';
        if (std::isdigit(static_cast<unsigned char>(*e))) {
            while (std::isdigit(static_cast<unsigned char>(*e))) e++;
            cursor = e;
        } else {
            exponent_negative = false;
        }
    }
    double d = 0.0;
    auto [end, error] = std::from_chars(start, cursor, d);
    (void)end;
    if (error == std::errc::result_out_of_range)
        d = exponent_negative || !whole_nonzero ? 0.0 : HUGE_VAL;
    out = negative ? -d : d;
    return true;
}

// ---- bitsets ----------------------------------------------------------------

constexpr int32_t k_bitset_bytes = 32;

Value new_bitset() {
    Series* s = series_new(SeriesKind::Bytes, k_bitset_bytes);
    std::memset(series_bytes(s), 0, k_bitset_bytes);
    s->length = k_bitset_bytes;
    return series_value(Type::Bitset, s);
}

void bitset_set(Series* bits, unsigned code) {
    if (code < 256) series_bytes(bits)[code / 8] |= uint8_t(1u << (code % 8));
}

// Text given to `make bitset!` and string elements of a charset block set
// the bits of their ASCII characters only.
void bitset_add_ascii(Series* bits, const Value& text) {
    TextSpan span = text_at(text);
    for (int32_t i = 0; i < span.length; i++) {
        auto code = static_cast<unsigned char>(span.text[i]);
        if (code < 128) bitset_set(bits, code);
    }
}

bool is_range_dash(const Value& v) {
    return v.type == Type::Word && std::strcmp(v.word.symbol->name, "-") == 0;
}

unsigned first_letter(const Value& word) {
    return static_cast<unsigned char>(word.word.symbol->name[0]);
}

// Applies a charset block, walked from the head of its series: chars,
// strings, binaries and bitsets add their bits, and `a - z` (three words)
// adds the range between the first letters of its end words.
void bitset_add_block(Series* bits, const Value& block) {
    Series* s = block.series;
    if (!s) return;
    for (int32_t i = 0; i < s->length; i++) {
        const Value& v = series_values(s)[i];
        switch (v.type) {
            case Type::Char: bitset_set(bits, v.ch); break;
            case Type::String: bitset_add_ascii(bits, v); break;
            case Type::Binary:
                for (int32_t j = 0; j < v.series->length; j++)
                    bitset_set(bits, series_bytes(v.series)[j]);
                break;
            case Type::Bitset:
                for (int32_t j = 0; j < std::min(v.series->length, k_bitset_bytes); j++)
                    series_bytes(bits)[j] |= series_bytes(v.series)[j];
                break;
            case Type::Word: {
                if (i + 2 >= s->length) break;
                const Value& dash = series_values(s)[i + 1];
                const Value& last = series_values(s)[i + 2];
                if (!is_range_dash(dash) || last.type != Type::Word) break;
                for (unsigned c = first_letter(v); c != 0 && c <= first_letter(last); c++)
                    bitset_set(bits, c);
                i += 2;
                break;
            }
            default: break;
        }
    }
}

Value charset_of(const Value& chars) {
    Value bits = new_bitset();
    if (chars.type == Type::Block) bitset_add_block(bits.series, chars);
    return bits;
}

// ---- dates and times --------------------------------------------------------

// The first value of the loaded text when it has type `t`, else none.
Value first_loaded_as(Type t, const Value& text) {
    TextSpan span = text_at(text);
    Value block = load_text(span.text, size_t(span.length));
    if (!block.series || block.series->length == 0) return none_value();
    const Value& first = series_values(block.series)[0];
    return first.type == t ? first : none_value();
}

// Day counts beyond this (some three billion years) would overflow the
// calendar arithmetic that turns day numbers into years and back; no date a
// script can mean is near it, so larger counts are held at the limit.
constexpr int64_t k_day_limit = int64_t(1) << 40;

// A date from [day month year], [year month day], optionally followed by a
// time of day and a zone; counted from the block's position. Raises
// "invalid-arg" "date" when the block breaks a rule.
Value date_from_block(const Value& block) {
    int32_t count = remaining_length(block);
    const Value* v = count > 0 ? series_at(block.series, clamped_index(block)) : nullptr;
    if (count < 3 || count > 5) raise_error("invalid-arg", "date");
    int64_t a = whole_number(v[0]), month = whole_number(v[1]), c = whole_number(v[2]);
    if (month < 1 || month > 12) raise_error("invalid-arg", "date");
    int64_t year = a > 99 ? a : c;
    // Days roll over into later months, within the calendar's safe range.
    int64_t day = std::clamp<int64_t>(a > 99 ? c : a, -k_day_limit, k_day_limit);
    if (year < 0 || year > 9999) raise_error("invalid-arg", "date");
    int64_t seconds = 0;
    int32_t zone = 0;
    if (count >= 4) {
        if (v[3].type != Type::Time) raise_error("invalid-arg", "date");
        seconds = v[3].time.seconds;
    }
    if (count == 5) {
        if (v[4].type != Type::Time) raise_error("invalid-arg", "date");
        zone = int32_t(std::clamp<int64_t>(v[4].time.seconds / 60, INT32_MIN, INT32_MAX));
    }
    return date_value(days_from_civil(year, month, day), seconds, 0, zone, count >= 4);
}

Value epoch_date() {
    return date_value(0, 0, 0, 0, false);
}

// ---- conversions, one per target type ---------------------------------------

Value to_integer(const Value& v) {
    switch (v.type) {
        case Type::Integer: return v;
        case Type::Logic: return integer_value(v.logic ? 1 : 0);
        case Type::Decimal: return integer_value(decimal_to_int64(v.decimal));
        case Type::Char: return integer_value(v.ch);
        case Type::Pair: return integer_value(v.pair.x);
        case Type::Time: return integer_value(v.time.seconds);
        case Type::Money: return integer_value(v.money / 10000);
        case Type::String: {
            const char* cursor = text_at(v).text;
            int64_t n = 0;
            if (!read_integer(cursor, n)) raise_error("invalid-arg", "to-integer", text_at(v).text);
            return integer_value(n);
        }
        default: return integer_value(0);
    }
}

Value to_decimal(const Value& v) {
    switch (v.type) {
        case Type::Decimal: return v;
        case Type::Integer: return decimal_value(double(v.integer));
        case Type::String: {
            double d = 0.0;
            read_decimal(text_at(v).text, d);
            return decimal_value(d);
        }
        case Type::Time: return decimal_value(double(v.time.seconds) + v.time.nanos / 1e9);
        case Type::Money: return decimal_value(double(v.money) / 10000.0);
        default: return decimal_value(0.0);
    }
}

Value to_char(const Value& v) {
    switch (v.type) {
        case Type::Char: return v;
        case Type::Integer: return char_value(uint8_t(v.integer & 0xFF));
        case Type::String: {
            TextSpan span = text_at(v);
            return char_value(span.length > 0 ? uint8_t(span.text[0]) : 0);
        }
        default: return char_value(0);
    }
}

// Four bytes of the low 32 bits, most significant first; a last byte of 255
// makes the three-component colour form.
Value tuple_of_word32(int64_t n) {
    auto u = uint32_t(uint64_t(n));
    return make_tuple(uint8_t(u >> 24), uint8_t(u >> 16), uint8_t(u >> 8), uint8_t(u));
}

Value tuple_from_binary(const Value& v) {
    uint8_t bytes[4] = {0, 0, 0, 0};
    int32_t length = v.series ? v.series->length : 0;
    std::memcpy(bytes, v.series ? series_bytes(v.series) : bytes, size_t(std::min(length, 4)));
    return tuple_value(bytes, length >= 4 ? 4 : 3);
}

Value tuple_from_block(const Value& v) {
    int32_t count = remaining_length(v);
    if (count > k_tuple_max) raise_error("out-of-range", "11");
    uint8_t bytes[k_tuple_max] = {};
    const Value* items = count > 0 ? series_at(v.series, clamped_index(v)) : nullptr;
    for (int32_t i = 0; i < count; i++) bytes[i] = clamp_byte(whole_number(items[i]));
    return tuple_value(bytes, count);
}

Value tuple_from_text(const Value& v) {
    uint8_t bytes[k_tuple_max] = {};
    int count = 0;
    const char* cursor = text_at(v).text;
    int64_t n = 0;
    while (count < k_tuple_max && read_integer(cursor, n)) {
        bytes[count++] = clamp_byte(n);
        if (*cursor != '.') break;
        cursor++;
    }
    return tuple_value(bytes, count);
}

Value to_tuple(const Value& v) {
    switch (v.type) {
        case Type::Tuple: return v;
        case Type::Integer:
        case Type::Decimal:
        case Type::Char: return tuple_of_word32(whole_number(v));
        case Type::Pair: return make_tuple(uint8_t(v.pair.x), uint8_t(v.pair.y), 0, 255);
        case Type::Binary: return tuple_from_binary(v);
        case Type::Block:
        case Type::Paren: return tuple_from_block(v);
        case Type::String: return tuple_from_text(v);
        default: return make_tuple(0, 0, 0, 0);
    }
}

Value pair_from_text(const Value& v) {
    const char* cursor = text_at(v).text;
    int64_t x = 0, y = 0;
    read_integer(cursor, x);
    if (*cursor == 'x' || *cursor == 'X') {
        cursor++;
        read_integer(cursor, y);
    } else {
        y = x;
    }
    return pair_value(x, y);
}

Value to_pair(const Value& v) {
    switch (v.type) {
        case Type::Pair: return v;
        case Type::Integer:
        case Type::Decimal:
        case Type::Char: {
            int64_t n = whole_number(v);
            return pair_value(n, n);
        }
        case Type::Block:
        case Type::Paren: {
            int32_t count = remaining_length(v);
            if (count == 0) return pair_value(0, 0);
            const Value* items = series_at(v.series, clamped_index(v));
            int64_t x = whole_number(items[0]);
            return pair_value(x, count > 1 ? whole_number(items[1]) : x);
        }
        case Type::String: return pair_from_text(v);
        case Type::Tuple: return pair_value(v.tuple[0], v.tuple[1]);
        default: return pair_value(0, 0);
    }
}

Value to_binary(const Value& v) {
    switch (v.type) {
        case Type::Binary: return v;
        case Type::String: {
            TextSpan span = text_at(v);
            return make_binary(reinterpret_cast<const uint8_t*>(span.text), size_t(span.length));
        }
        case Type::Char: return make_binary(&v.ch, 1);
        case Type::Tuple: return make_binary(v.tuple, size_t(tuple_length(v)));
        default: {
            Series* text = formed_series(v);
            return make_binary(series_bytes(text), size_t(text->length));
        }
    }
}

Value block_holding(const Value& v, Type t) {
    Value block = make_block(1, t);
    series_append_value(block.series, v);
    return block;
}

Value to_block(const Value& v) {
    switch (v.type) {
        case Type::Block: return v;
        case Type::String: {
            TextSpan span = text_at(v);
            Value block = load_text(span.text, size_t(span.length));
            if (block.series) block.series->loaded = 0;
            return block;
        }
        case Type::Binary: {
            Series* s = v.series;
            return load_text(s ? series_text(s) : "", s ? size_t(s->length) : 0);
        }
        default: return block_holding(v, Type::Block);
    }
}

Value to_paren(const Value& v) {
    if (is_block_type(v.type)) return series_value(Type::Paren, v.series, v.index);
    return block_holding(v, Type::Paren);
}

// Any word type converts by spelling; text by its characters from the
// position; everything else by its formed text. A word keeps its binding.
Value to_word_type(Type t, const Value& v) {
    if (is_word_type(v.type)) return word_value(t, v.word.symbol, v.word.binding);
    if (t == Type::Word && v.type == Type::String) {
        TextSpan span = text_at(v);
        return make_word(t, span.text, size_t(span.length));
    }
    Series* text = formed_series(v);
    return make_word(t, series_text(text), size_t(text->length));
}

// "a/b/3" becomes the path a/b/3: all-digit pieces are integers, other
// pieces words, empty pieces are dropped.
Value path_from_text(Type t, const Value& v) {
    Value path = make_block(4, t);
    TextSpan span = text_at(v);
    const char* end = span.text + span.length;
    for (const char* piece = span.text; piece < end;) {
        const char* stop = std::find(piece, end, '/');
        if (stop > piece) {
            bool digits = std::all_of(piece, stop, [](char c) { return c >= '0' && c <= '9'; });
            if (digits) {
                int64_t n = 0;
                if (std::from_chars(piece, stop, n).ec == std::errc::result_out_of_range)
                    n = std::numeric_limits<int64_t>::max();  // saturate as text reading does
                series_append_value(path.series, integer_value(n));
            } else {
                series_append_value(path.series,
                                    make_word(Type::Word, piece, size_t(stop - piece)));
            }
        }
        piece = stop + 1;
    }
    return path;
}

Value to_path_type(Type t, const Value& v) {
    // Paths convert among themselves like blocks do, so `to path! 'a/b`
    // keeps its elements.
    if (is_value_series_type(v.type)) {
        Series* copy = series_copy(v.series, clamped_index(v), remaining_length(v));
        return series_value(t, copy);
    }
    if (v.type == Type::String) return path_from_text(t, v);
    Value path = make_block(1, t);
    if (is_word_type(v.type))
        series_append_value(path.series, word_value(Type::Word, v.word.symbol, v.word.binding));
    return path;
}

Value to_datatype(const Value& v) {
    // A datatype converts to itself (its formed text lacks the `!` the name
    // lookup below needs).
    if (v.type == Type::Datatype) return v;
    Series* text = formed_series(v);
    std::string_view name(series_text(text), size_t(text->length));
    if (Value* found = scope_find_chain(g_current_scope, intern(name)))
        if (found->type == Type::Datatype) return *found;
    for (int id = 0; id <= int(Type::Bitset); id++) {
        std::string_view candidate = type_name(id);
        if (candidate.size() == name.size() &&
            std::equal(name.begin(), name.end(), candidate.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            }))
            return datatype_value(Type(id));
    }
    return datatype_value(Type::None);
}

Value to_time(const Value& v) {
    switch (v.type) {
        case Type::Time: return v;
        case Type::String: {
            Value t = first_loaded_as(Type::Time, v);
            return is_none(t) ? time_value(0, 0) : t;
        }
        case Type::Integer: return time_value(v.integer, 0);
        case Type::Decimal: {
            if (!std::isfinite(v.decimal)) return time_value(0, 0);
            double whole = std::floor(v.decimal);
            int64_t nanos = round_half_away((v.decimal - whole) * 1e9);
            int64_t seconds = decimal_to_int64(whole);
            if (nanos >= 1000000000) seconds++, nanos = 0;  // a fraction that rounds up to a second
            return time_value(seconds, int32_t(nanos));
        }
        default: return time_value(0, 0);
    }
}

Value to_date(const Value& v) {
    switch (v.type) {
        case Type::Date: return v;
        case Type::String: {
            Value d = first_loaded_as(Type::Date, v);
            return is_none(d) ? epoch_date() : d;
        }
        case Type::Integer:
            return date_value(std::clamp<int64_t>(v.integer, -k_day_limit, k_day_limit), 0, 0, 0,
                              false);
        case Type::Block:
        case Type::Paren: return date_from_block(v);
        default: return epoch_date();
    }
}

Value to_money(const Value& v) {
    switch (v.type) {
        case Type::Money: return v;
        case Type::Integer: return money_value(int64_t(uint64_t(v.integer) * 10000u));
        case Type::Decimal: {
            // Whole cents; amounts beyond the money range saturate instead of
            // wrapping round to a wrong sign.
            constexpr int64_t k_cent_limit = std::numeric_limits<int64_t>::max() / 100;
            return money_value(
                std::clamp(round_half_away(v.decimal * 100), -k_cent_limit, k_cent_limit) * 100);
        }
        default: return money_value(0);
    }
}

// Every series produced for `to` is fresh except where the source already has
// the target type; `object!` and `image!` go to their own subsystems.
Value convert(Type t, const Value& v) {
    switch (t) {
        case Type::Logic: return v.type == Type::Logic ? v : logic_value(is_true(v));
        case Type::Integer: return to_integer(v);
        case Type::Decimal: return to_decimal(v);
        case Type::Char: return to_char(v);
        case Type::Tuple: return to_tuple(v);
        case Type::Pair: return to_pair(v);
        case Type::String: return v.type == Type::String ? v : formed_as(Type::String, v);
        case Type::Binary: return to_binary(v);
        case Type::Block: return to_block(v);
        case Type::Paren: return to_paren(v);
        case Type::Word:
        case Type::SetWord:
        case Type::GetWord:
        case Type::LitWord:
        case Type::Refinement: return to_word_type(t, v);
        case Type::Path:
        case Type::SetPath:
        case Type::GetPath:
        case Type::LitPath: return to_path_type(t, v);
        case Type::File:
            if (v.type == Type::File) return v;
            return v.type == Type::String ? text_copy_as(Type::File, v) : formed_as(Type::File, v);
        case Type::Url:
        case Type::Email: return v.type == t ? v : formed_as(t, v);
        case Type::Issue:
        case Type::Tag: return formed_as(t, v);
        case Type::Object:
            return make_object(g_current_scope, v.type == Type::Block ? v : make_block(1));
        case Type::Datatype: return to_datatype(v);
        case Type::Time: return to_time(v);
        case Type::Date: return to_date(v);
        case Type::Money: return to_money(v);
        case Type::Bitset: return v.type == Type::Bitset ? v : charset_of(v);
        default:
            // A type owned by a layer converts through its row; without a
            // conversion the value comes back unchanged.
            if (const TypeOps* ops = type_ops(t); ops && ops->to) return ops->to(v);
            return v;
    }
}

// ---- make -------------------------------------------------------------------

Value empty_series(Type t, SeriesKind kind, int32_t capacity) {
    return series_value(t, series_new(kind, capacity));
}

Value make_time(const Value& spec) {
    if (spec.type == Type::Time) return spec;
    if (spec.type != Type::Block || remaining_length(spec) < 3) return time_value(0, 0);
    const Value* v = series_at(spec.series, clamped_index(spec));
    // Later values (a fraction of a second in some scripts) are not read.
    // Integer arithmetic wraps, here as everywhere.
    uint64_t seconds = uint64_t(whole_number(v[0])) * 3600u + uint64_t(whole_number(v[1])) * 60u +
                       uint64_t(whole_number(v[2]));
    return time_value(int64_t(seconds), 0);
}

Value make_bitset(const Value& spec) {
    Value bits = new_bitset();
    if (spec.type == Type::String) bitset_add_ascii(bits.series, spec);
    if (spec.type == Type::Block) bitset_add_block(bits.series, spec);
    return bits;
}

// `make function!` gets spec and body, and optionally a value the first
// argument starts out with.
Value make_function_from(const Value* args, int count) {
    Value spec = count > 1 ? args[1] : make_block(1);
    Value body = count > 2 ? args[2] : make_block(1);
    Value fn = make_function(spec, body);
    if (count > 3 && !is_unset(args[3]) && fn.callable && fn.callable->arg_count > 0 &&
        fn.callable->scope)
        scope_set(fn.callable->scope, fn.callable->args[0].name, args[3]);
    return fn;
}

// `make` of a type owned by a layer goes to its row. Without one, routine!
// and struct! raise "invalid-arg" (there is nothing they could be made
// from) and the others give the datatype back.
Value make_layer_type(Type t, const Value* args, int count) {
    if (const TypeOps* ops = type_ops(t); ops && ops->make) return ops->make(args, count);
    if (t == Type::Routine || t == Type::Struct) raise_error("invalid-arg", type_name(t));
    return args[0];
}

Value make_from_datatype(Type t, const Value* args, int count) {
    Value spec = count > 1 ? args[1] : none_value();
    switch (t) {
        case Type::Integer: return spec.type == Type::Integer ? spec : integer_value(0);
        case Type::Decimal: return spec.type == Type::Decimal ? spec : decimal_value(0.0);
        case Type::Tuple: return to_tuple(spec);
        case Type::Pair: return to_pair(spec);
        case Type::String:
            if (spec.type == Type::Integer)
                return empty_series(Type::String, SeriesKind::Text, capacity_hint(spec, 32));
            return formed_as(Type::String, spec);
        case Type::Binary:
            if (spec.type == Type::Binary) return spec;
            if (spec.type == Type::String) return to_binary(spec);
            return empty_series(Type::Binary, SeriesKind::Bytes, capacity_hint(spec, 8));
        case Type::Block:
            if (spec.type == Type::Block) return spec;
            if (spec.type == Type::Integer) return make_block(capacity_hint(spec, 8));
            return block_holding(spec, Type::Block);
        case Type::Word:
        case Type::SetWord:
        case Type::GetWord:
        case Type::LitWord:
        case Type::Refinement:
            if (spec.type == Type::String) {
                TextSpan span = text_at(spec);
                return make_word(t, span.text, size_t(span.length));
            }
            return to_word_type(t, spec);
        case Type::File:
            return spec.type == Type::String ? text_copy_as(Type::File, spec)
                                             : formed_as(Type::File, spec);
        case Type::Object: return make_object(g_current_scope, spec);
        case Type::Function: return make_function_from(args, count);
        case Type::Time: return make_time(spec);
        case Type::Date:
            if (spec.type == Type::Date) return spec;
            return is_block_type(spec.type) ? date_from_block(spec) : epoch_date();
        case Type::Bitset: return make_bitset(spec);
        default: return make_layer_type(t, args, count);
    }
}

// `make` from an example value rather than a datatype.
Value make_from_example(const Value& example, const Value& spec) {
    switch (example.type) {
        case Type::Object: return make_object_from(example, spec);
        case Type::Block:
        case Type::Paren: return make_block(capacity_hint(spec, 1), example.type);
        case Type::String:
            return empty_series(Type::String, SeriesKind::Text, capacity_hint(spec, 1));
        case Type::Binary:
            return empty_series(Type::Binary, SeriesKind::Bytes, capacity_hint(spec, 1));
        default: return example;
    }
}

Value make_from_slots(const Value* args, int count) {
    if (count < 1) return none_value();
    if (args[0].type == Type::Datatype)
        return make_from_datatype(Type(args[0].datatype), args, count);
    return make_from_example(args[0], count > 1 ? args[1] : none_value());
}

// ---- natives ----------------------------------------------------------------

void native_to(Value& result, Value* args, int) {
    result = args[0].type == Type::Datatype ? to_value(Type(args[0].datatype), args[1]) : args[1];
}

void native_make(Value& result, Value* args, int count) {
    result = make_from_slots(args, count);
}

template <Type T>
void native_to_type(Value& result, Value* args, int) {
    result = to_value(T, args[0]);
}

void native_charset(Value& result, Value* args, int) {
    result = charset_of(args[0]);
}

void native_complement(Value& result, Value* args, int) {
    const Value& v = args[0];
    switch (v.type) {
        case Type::Integer: result = integer_value(~v.integer); break;
        case Type::Logic: result = logic_value(!v.logic); break;
        case Type::Bitset: {
            result = new_bitset();
            for (int32_t i = 0; i < std::min(v.series->length, k_bitset_bytes); i++)
                series_bytes(result.series)[i] = uint8_t(~series_bytes(v.series)[i]);
            break;
        }
        default: result = v; break;
    }
}

const NativeEntry k_rows[] = {
    {"to", "type spec", native_to},
    {"make", "type spec", native_make},
    {"charset", "chars", native_charset},
    {"complement", "value", native_complement},
    {"to-logic", "value", native_to_type<Type::Logic>},
    {"to-integer", "value", native_to_type<Type::Integer>},
    {"to-decimal", "value", native_to_type<Type::Decimal>},
    {"to-char", "value", native_to_type<Type::Char>},
    {"to-tuple", "value", native_to_type<Type::Tuple>},
    {"to-pair", "value", native_to_type<Type::Pair>},
    {"to-string", "value", native_to_type<Type::String>},
    {"to-binary", "value", native_to_type<Type::Binary>},
    {"to-block", "value", native_to_type<Type::Block>},
    {"to-word", "value", native_to_type<Type::Word>},
    {"to-file", "value", native_to_type<Type::File>},
    {"to-refinement", "value", native_to_type<Type::Refinement>},
    {"to-get-word", "value", native_to_type<Type::GetWord>},
    {"to-set-word", "value", native_to_type<Type::SetWord>},
    {"to-lit-word", "value", native_to_type<Type::LitWord>},
    {"to-bitset", "value", native_to_type<Type::Bitset>},
    {"to-paren", "value", native_to_type<Type::Paren>},
    {"to-object", "value", native_to_type<Type::Object>},
    {"to-issue", "value", native_to_type<Type::Issue>},
    {"to-tag", "value", native_to_type<Type::Tag>},
    {"to-url", "value", native_to_type<Type::Url>},
    {"to-email", "value", native_to_type<Type::Email>},
    {"to-money", "value", native_to_type<Type::Money>},
    {"to-time", "value", native_to_type<Type::Time>},
    {"to-date", "value", native_to_type<Type::Date>},
    {"to-datatype", "value", native_to_type<Type::Datatype>},
    {"to-lit-path", "value", native_to_type<Type::LitPath>},
    {"to-get-path", "value", native_to_type<Type::GetPath>},
    {"to-set-path", "value", native_to_type<Type::SetPath>},
    {"to-path", "value", native_to_type<Type::Path>},
    {"to-hash", "value", native_to_type<Type::Block>},
    {"to-list", "value", native_to_type<Type::Block>},
    {"to-map", "value", native_to_type<Type::Block>},
    {"to-typeset", "value", native_to_type<Type::Block>},
};

}  // namespace

Value to_value(Type t, const Value& v) {
    return convert(t, v);
}

Value make_value(const Value& type, const Value& spec) {
    const Value args[2] = {type, spec};
    return make_from_slots(args, 2);
}

KELVO_NATIVE_GROUP(construct, k_rows)

}  // namespace kelvo
