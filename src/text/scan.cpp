// The scanner: source text to values.
//
// This file is the only place that knows the literal syntax of the
// datatypes. It reads one value at a time from a cursor (`scan_value`) and
// reads whole texts into blocks (`scan_text`); blocks and parens recurse.
//
// Invariants a caller relies on:
// - Scanning never fails on a literal. Every byte sequence becomes some
//   value; a malformed literal falls back to a simpler reading (a word, an
//   integer followed by more values, an issue), and an unclosed string,
//   binary, block or paren is closed by the end of the text. The one error
//   is nesting (below).
// - The text ends at `end` or at its first zero byte, whichever comes first,
//   and no byte at or past `end` is ever read. NUL therefore carries the
//   delimiter bit in the class table, so every token loop stops at it.
// - Work is one pass over the text: every search ahead is either bounded
//   (the `^(name)` escape looks at most 15 bytes ahead) or cached (the `>`
//   that closes a tag), so no input makes scanning quadratic.
// - Nesting is bounded: a bracket more than `k_max_nesting` levels deep
//   raises "invalid" (a syntax error), and one met when the host stack is
//   nearly used up raises "stack-overflow". Either way the text is refused
//   whole rather than read as a flatter block than it says, and a hostile
//   text cannot overflow the host stack.
// - Words are interned straight from the text, without a per-token heap
//   allocation; names are cut at `k_max_name` bytes.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "core/raise.h"
#include "core/series.h"
#include "core/symbol.h"
#include "text/stack_room.h"
#include "text/text.h"

namespace kelvo {

namespace {

constexpr int k_max_nesting = 2000;
constexpr int64_t k_max_name = 510;  // words, refinements, whole path tokens
constexpr int64_t k_max_url = 499;   // longer tokens are never urls or emails
constexpr int64_t k_max_file = 510;
constexpr int64_t k_max_issue = 60;
constexpr int64_t k_max_construction = 30;
constexpr int k_max_escape_name = 14;

// ---- character classes ---------------------------------------------------------

enum : uint8_t {
    k_space = 1,      // tab, line feed, carriage return, space
    k_delimiter = 2,  // space class, `"[](){};` and the end of text (NUL)
    k_token_end = 4,  // delimiter class and `}`
    k_hex = 8,
    k_letter = 16,
    k_digit = 32,
    k_text_stop = 64,   // bytes a quoted string must look at: `"`, `^`, NUL
    k_brace_stop = 128  // bytes a brace string must look at: `{`, `}`, `^`, NUL
};

struct ClassTable {
    uint8_t bits[256] = {};
    constexpr ClassTable() {
        for (int c : {'\t', '\n', '\r', ' '}) bits[c] |= k_space | k_delimiter | k_token_end;
        for (int c : {'"', '[', ']', '(', ')', '{', '}', ';', '\0'})
            bits[c] |= k_delimiter | k_token_end;
        bits[int('}')] |= k_token_end;
        for (int c = '0'; c <= '9'; c++) bits[c] |= k_digit | k_hex;
        for (int c = 'a'; c <= 'z'; c++) bits[c] |= k_letter;
        for (int c = 'A'; c <= 'Z'; c++) bits[c] |= k_letter;
        for (int c = 'a'; c <= 'f'; c++) bits[c] |= k_hex;
        for (int c = 'A'; c <= 'F'; c++) bits[c] |= k_hex;
        for (int c : {'"', '^', '\0'}) bits[c] |= k_text_stop;
        for (int c : {'{', '}', '^', '\0'}) bits[c] |= k_brace_stop;
    }
};
constexpr ClassTable k_classes;

inline bool has_class(int c, uint8_t bit) {
    return (k_classes.bits[uint8_t(c)] & bit) != 0;
}
inline bool is_delimiter(int c) {
    return has_class(c, k_delimiter);
}
inline bool is_digit(int c) {
    return c >= '0' && c <= '9';
}
inline int hex_value(int c) {
    if (c <= '9') return c - '0';
    return (c | 0x20) - 'a' + 10;
}
inline int lower_ascii(int c) {
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

// The state of one scan: where the text ends, and the answer of the last
// search for a tag's closing `>`, which serves every `<` before that `>`.
struct Scanner {
    const char* end;
    const char* tag_search_from = nullptr;
    const char* tag_close = nullptr;
    // Line tracking, only when the text has a source name: `line` is the
    // line `counted` is on, and the cursor only moves forward.
    const char* source = nullptr;
    const char* counted = nullptr;
    int32_t line = 0;

    int32_t line_at(const char* p) {
        for (; counted < p; ++counted)
            if (*counted == '\n') ++line;
        return line;
    }
    // Records the line of the value just appended to `block`, which started at `start_line`.
    void note_line(const Value& block, int32_t start_line) const {
        if (source) series_note_line(block.series, block.series->length - 1, source, start_line);
    }

    // Set when the end of the text closed a block, paren, brace string or
    // hex binary that the text had opened.
    mutable bool closed_by_end = false;

    // The byte `offset` places after `p`, or 0 past the end of the text.
    // Callers look past a byte only when it was not 0.
    int at(const char* p, int64_t offset = 0) const {
        return offset < end - p ? uint8_t(p[offset]) : 0;
    }
    bool at_end(const char* p) const { return at(p) == 0; }
};

// The first `byte` in [from, end) before any zero byte, or null.
const char* find_byte(const Scanner& sc, const char* from, char byte) {
    if (from >= sc.end) return nullptr;
    size_t span = size_t(sc.end - from);
    const char* found = static_cast<const char*>(std::memchr(from, byte, span));
    const char* zero =
        static_cast<const char*>(std::memchr(from, 0, found ? size_t(found - from) : span));
    return zero ? nullptr : found;
}

// End of the run of bytes from `p` that lack every bit of `stop`.
const char* run_until(const Scanner& sc, const char* p, uint8_t stop) {
    while (p < sc.end && !has_class(*p, stop)) ++p;
    return p;
}

// ---- space and comments ----------------------------------------------------------

void skip_space(const Scanner& sc, const char*& p) {
    for (;;) {
        while (p < sc.end && has_class(*p, k_space)) ++p;
        if (sc.at(p) != ';') return;
        while (p < sc.end && *p && *p != '\n') ++p;
    }
}

// ---- numbers ---------------------------------------------------------------------

// Optional sign and decimal digits, saturating at the 64-bit limits. Moves
// the cursor only when at least one digit was read.
int64_t read_integer(const Scanner& sc, const char*& p) {
    const char* q = p;
    bool negative = false;
    if (sc.at(q) == '+' || sc.at(q) == '-') negative = *q++ == '-';
    if (!is_digit(sc.at(q))) return 0;
    uint64_t magnitude = 0;
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    bool saturated = false;
    for (; is_digit(sc.at(q)); ++q) {
        unsigned digit = unsigned(*q - '0');
        if (saturated || magnitude > (limit - digit) / 10) {
            saturated = true;
            continue;
        }
        magnitude = magnitude * 10 + digit;
    }
    p = q;
    if (saturated) return negative ? INT64_MIN : INT64_MAX;
    return negative ? int64_t(0 - magnitude) : int64_t(magnitude);
}

// A decimal number: optional white space (only where `allow_space`), an
// optional sign, digits with an optional `.` and fraction (at least one digit
// in all), an optional exponent. Moves the cursor past it and returns true
// when one was read; leaves the cursor alone otherwise.
bool read_decimal(const Scanner& sc, const char*& p, double& out, bool allow_space = false) {
    const char* q = p;
    if (allow_space)
        while (q < sc.end && (has_class(*q, k_space) || *q == '\v' || *q == '\f')) ++q;
    bool negative = false;
    if (sc.at(q) == '+' || sc.at(q) == '-') negative = *q++ == '-';
    const char* number = q;
    int digits = 0;
    for (; is_digit(sc.at(q)); ++q) digits++;
    if (sc.at(q) == '.') {
        ++q;
        for (; is_digit(sc.at(q)); ++q) digits++;
    }
    if (digits == 0) return false;
    if (lower_ascii(sc.at(q)) == 'e') {
        const char* e = q + 1;
        if (sc.at(e) == '+' || sc.at(e) == '-') ++e;
        if (is_digit(sc.at(e))) {
            while (is_digit(sc.at(e))) ++e;
            q = e;
        }
    }
    double value = 0;
    auto [stop, error] = std::from_chars(number, q, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Overflow and underflow: the C library knows infinity and zero.
        std::string copy(number, q);
        value = std::strtod(copy.c_str(), nullptr);
    } else if (error != std::errc() || stop != q) {
        return false;
    }
    out = negative ? -value : value;
    p = q;
    return true;
}

// Rounds half away from zero, saturating at the 64-bit limits (NaN is 0).
int64_t round_to_int64(double d) {
    if (std::isnan(d)) return 0;
    d = std::round(d);
    if (d >= 9.2233720368547758e18) return INT64_MAX;
    if (d <= -9.2233720368547758e18) return INT64_MIN;
    return int64_t(d);
}

// Field values of dates are clamped far beyond any calendar use so that the
// day-number arithmetic cannot overflow.
int64_t clamp_field(int64_t v) {
    constexpr int64_t k_limit = int64_t(1) << 40;
    return std::clamp(v, -k_limit, k_limit);
}

// Nanoseconds of a fraction of a second, kept within one second. Digits
// past the ninth are cut off; the half-micro-nanosecond added first keeps a
// fraction of exactly nine digits from losing its last one to the binary
// fraction just below it (.256789012 is 256789011.99999997 nanoseconds).
int32_t fraction_nanos(double fraction) {
    double nanos = std::trunc(fraction * 1e9 + 5e-7);
    if (!(nanos >= 0)) return 0;
    return nanos > 999999999.0 ? 999999999 : int32_t(nanos);
}

// An optional `.fraction` of a second at the cursor.
double read_fraction(const Scanner& sc, const char*& p) {
    double fraction = 0;
    if (sc.at(p) == '.') read_decimal(sc, p, fraction);
    return fraction;
}

// `s` is the token start; the cursor stands on the `:` after the hours.
Value scan_time(const Scanner& sc, const char* s, const char*& p) {
    const char* q = s;
    int64_t hours = read_integer(sc, q);
    ++q;  // the `:`
    int64_t minutes = read_integer(sc, q);
    int64_t seconds = 0;
    if (sc.at(q) == ':') {
        ++q;
        seconds = read_integer(sc, q);
    }
    double fraction = read_fraction(sc, q);
    int a = lower_ascii(sc.at(q));
    if ((a == 'a' || a == 'p') && lower_ascii(sc.at(q, 1)) == 'm') {
        q += 2;
        if (a == 'a' && hours == 12) hours = 0;
        if (a == 'p' && hours < 12) hours += 12;
    }
    p = q;
    // The seconds are computed in 32-bit arithmetic (wrapping) and widened.
    uint32_t total = uint32_t(hours) * 3600u + uint32_t(minutes) * 60u + uint32_t(seconds);
    return time_value(int32_t(total), fraction_nanos(fraction));
}

constexpr const char* k_month_prefixes[12] = {"jan", "feb", "mar", "apr", "may", "jun",
                                              "jul", "aug", "sep", "oct", "nov", "dec"};

// Month number (1 to 12) of the three bytes at `p`, or 0.
int month_at(const Scanner& sc, const char* p) {
    int a = lower_ascii(sc.at(p));
    if (a == 0) return 0;
    int b = lower_ascii(sc.at(p, 1));
    if (b == 0) return 0;
    int c = lower_ascii(sc.at(p, 2));
    for (int i = 0; i < 12; i++)
        if (k_month_prefixes[i][0] == a && k_month_prefixes[i][1] == b &&
            k_month_prefixes[i][2] == c)
            return i + 1;
    return 0;
}

// The time of day and zone that may follow a date.
void scan_date_tail(const Scanner& sc, const char*& p, Value& date) {
    if ((sc.at(p) == '/' || sc.at(p) == 'T') && is_digit(sc.at(p, 1))) {
        ++p;
        int64_t hours = read_integer(sc, p), minutes = 0, seconds = 0;
        if (sc.at(p) == ':') {
            ++p;
            minutes = read_integer(sc, p);
            if (sc.at(p) == ':') {
                ++p;
                seconds = read_integer(sc, p);
            }
        }
        double fraction = read_fraction(sc, p);
        date.date.seconds =
            int64_t(uint64_t(hours) * 3600u + uint64_t(minutes) * 60u + uint64_t(seconds));
        date.date.nanos = fraction_nanos(fraction);
        date.flags = k_date_has_time;
    }
    int sign = sc.at(p);
    if ((sign == '+' || sign == '-') && is_digit(sc.at(p, 1))) {
        ++p;
        int64_t hours = read_integer(sc, p), minutes = 0;
        if (sc.at(p) == ':') {
            ++p;
            minutes = read_integer(sc, p);
        }
        int64_t zone = int64_t(uint64_t(hours) * 60u + uint64_t(minutes));
        date.date.zone = int32_t(sign == '-' ? 0 - uint32_t(zone) : uint32_t(zone));
    } else if (sc.at(p) == 'Z' || sc.at(p) == 'z') {
        ++p;
    }
}

// A date at `s`; `separator` is the `-` or `/` after the leading digits.
// Returns false (cursor untouched) when the text is not a date.
bool scan_date(const Scanner& sc, const char* s, const char* separator, const char*& p,
               Value& out) {
    const char* q = s;
    int64_t year, month, day;
    if (has_class(sc.at(separator, 1), k_letter)) {
        day = read_integer(sc, q);
        month = month_at(sc, separator + 1);
        if (month == 0) return false;
        q = separator + 4;
        year = 0;
        if (sc.at(q) == '-' || sc.at(q) == '/') {
            ++q;
            year = read_integer(sc, q);
        }
    } else {
        year = read_integer(sc, q);
        q = separator + 1;
        month = read_integer(sc, q);
        if (sc.at(q) != '-') return false;
        ++q;
        day = read_integer(sc, q);
    }
    out = date_value(days_from_civil(clamp_field(year), clamp_field(month), clamp_field(day)), 0, 0,
                     0, false);
    scan_date_tail(sc, q, out);
    p = q;
    return true;
}

Value scan_tuple(const Scanner& sc, const char* s, const char*& p) {
    uint8_t components[k_tuple_max] = {};
    int count = 0;
    const char* q = s;
    // A sign with no digits after it (`-.5.6`) opens a first component of 0.
    if ((sc.at(q) == '+' || sc.at(q) == '-') && !is_digit(sc.at(q, 1))) ++q;
    for (;;) {
        int64_t n = read_integer(sc, q);
        if (count < k_tuple_max) components[count++] = uint8_t(std::clamp<int64_t>(n, 0, 255));
        if (sc.at(q) != '.') break;
        ++q;
        // Only the end of the text stops a dot from opening a component;
        // before anything else it opens one worth 0 (`[1.2.3.]` is 1.2.3.0).
        if (sc.at_end(q)) break;
    }
    p = q;
    return tuple_value(components, count);
}

// The number forms: time, date, tuple, decimal, pair, integer.
Value scan_number(const Scanner& sc, const char*& p) {
    const char* s = p;
    const char* digits = s;
    if (sc.at(digits) == '+' || sc.at(digits) == '-') ++digits;
    const char* after = digits;
    while (is_digit(sc.at(after))) ++after;
    bool have_digits = after > digits;
    int next = sc.at(after);

    if (have_digits && next == ':') return scan_time(sc, s, p);
    if (have_digits && (next == '-' || next == '/') &&
        (has_class(sc.at(after, 1), k_letter) || is_digit(sc.at(after, 1)))) {
        Value date = none_value();
        if (scan_date(sc, s, after, p, date)) return date;
    }
    // The leading digits may be missing: `.5.6` is the tuple 0.5.6.
    if (next == '.' && is_digit(sc.at(after, 1))) {
        const char* more = after + 1;
        while (is_digit(sc.at(more))) ++more;
        if (sc.at(more) == '.') return scan_tuple(sc, s, p);
    }
    bool exponent =
        lower_ascii(next) == 'e' &&
        (is_digit(sc.at(after, 1)) ||
         ((sc.at(after, 1) == '+' || sc.at(after, 1) == '-') && is_digit(sc.at(after, 2))));
    if (!have_digits || next == '.' || exponent) {
        double d = 0;
        read_decimal(sc, p, d);
        return decimal_value(d);
    }
    if (lower_ascii(next) == 'x') {
        const char* q = after + 1;
        double sign = 1;
        if (sc.at(q) == '+' || sc.at(q) == '-') sign = *q++ == '-' ? -1 : 1;
        if (is_digit(sc.at(q)) || sc.at(q) == '.') {
            const char* x_text = s;
            int64_t x = read_integer(sc, x_text);
            double y = 0;
            read_decimal(sc, q, y);
            p = q;
            return pair_value(x, round_to_int64(sign * y));
        }
    }
    return integer_value(read_integer(sc, p));
}

// ---- strings and characters --------------------------------------------------------

struct EscapeName {
    const char* name;
    uint8_t byte;
};
constexpr EscapeName k_escape_names[] = {
    {"null", 0}, {"back", 8},  {"tab", 9},    {"line", 10}, {"page", 12},
    {"esc", 27}, {"del", 127}, {"space", 32}, {"cr", 13},
};

// `^(...)` with the cursor after the `(`: the named or hexadecimal
// character, or -1 when the text between the parentheses is neither.
int scan_named_escape(const Scanner& sc, const char*& p) {
    const char* close = p;
    while (close < sc.end && close - p <= k_max_escape_name && *close && *close != ')') ++close;
    if (sc.at(close) != ')') return -1;
    size_t length = size_t(close - p);
    if (length < 1 || length > size_t(k_max_escape_name)) return -1;
    bool all_hex = true;
    uint64_t value = 0;
    for (const char* q = p; q < close; ++q) {
        if (!has_class(*q, k_hex)) {
            all_hex = false;
            break;
        }
        value = value * 16 + uint64_t(hex_value(*q));
    }
    int result = -1;
    if (all_hex) {
        result = int(value & 0xFF);
    } else {
        for (const EscapeName& entry : k_escape_names) {
            if (std::strlen(entry.name) != length) continue;
            bool same = true;
            for (size_t i = 0; i < length && same; i++) same = lower_ascii(p[i]) == entry.name[i];
            if (same) {
                result = entry.byte;
                break;
            }
        }
    }
    if (result >= 0) p = close + 1;
    return result;
}

// One character of a string, char or brace-string body, with `^` escapes
// resolved. Returns -1 for a `^` that is the last byte of the text.
int scan_escape(const Scanner& sc, const char*& p) {
    int c = sc.at(p);
    if (c == 0) return -1;
    ++p;
    if (c != '^') return c;
    int e = sc.at(p);
    if (e == 0) return -1;
    ++p;
    switch (e) {
        case '"': return '"';
        case '-': return '\t';
        case '/': return '\n';
        case '^': return '^';
        case '{': return '{';
        case '}': return '}';
        case '~': return 127;
        case '(': {
            int named = scan_named_escape(sc, p);
            return named >= 0 ? named : '(';
        }
        default: break;
    }
    if (e >= '@' && e <= '_') return e - 64;
    if (e >= 'a' && e <= 'z') return e - 96;
    return e;
}

// A quoted string; the cursor is after the opening `"`.
Value scan_quoted_string(const Scanner& sc, const char*& p) {
    Series* s = series_new(SeriesKind::Text, 32);
    for (;;) {
        const char* run = run_until(sc, p, k_text_stop);
        if (run > p) series_append_bytes(s, p, run - p);
        p = run;
        int c = sc.at(p);
        if (c == 0) break;
        if (c == '"') {
            ++p;
            break;
        }
        int escaped = scan_escape(sc, p);
        if (escaped < 0) break;
        series_append_byte(s, uint8_t(escaped));
    }
    return series_value(Type::String, s);
}

// A brace string; the cursor is after the opening `{`. Unescaped braces
// nest and belong to the string, except the one that closes it.
Value scan_brace_string(const Scanner& sc, const char*& p) {
    Series* s = series_new(SeriesKind::Text, 32);
    int64_t depth = 1;
    for (;;) {
        const char* run = run_until(sc, p, k_brace_stop);
        if (run > p) series_append_bytes(s, p, run - p);
        p = run;
        int c = sc.at(p);
        if (c == 0) {
            sc.closed_by_end = true;
            break;
        }
        if (c == '{' || c == '}') {
            ++p;
            depth += c == '{' ? 1 : -1;
            if (depth == 0) break;
            series_append_byte(s, uint8_t(c));
            continue;
        }
        int escaped = scan_escape(sc, p);
        if (escaped < 0) break;
        series_append_byte(s, uint8_t(escaped));
    }
    return series_value(Type::String, s);
}

// `#"`: the cursor is after the quote.
Value scan_char(const Scanner& sc, const char*& p) {
    if (sc.at(p) == '"') {
        ++p;
        return char_value(0);
    }
    int c = scan_escape(sc, p);
    if (sc.at(p) == '"') ++p;
    return char_value(c < 0 ? 0 : uint8_t(c));
}

// ---- binaries, issues, constructions, files ---------------------------------------------

// `#{`: the cursor is after the brace.
Value scan_hex_binary(const Scanner& sc, const char*& p) {
    Series* s = series_new(SeriesKind::Bytes, 16);
    for (;;) {
        int c = sc.at(p);
        if (c == 0) {
            sc.closed_by_end = true;
            break;
        }
        ++p;
        if (c == '}') break;
        if (!has_class(c, k_hex)) continue;
        int byte = hex_value(c);
        if (has_class(sc.at(p), k_hex)) byte = byte * 16 + hex_value(*p++);
        series_append_byte(s, uint8_t(byte));
    }
    return series_value(Type::Binary, s);
}

// `64#`: the cursor is after the `#`.
Value scan_base64_binary(const Scanner& sc, const char*& p) {
    Series* s = series_new(SeriesKind::Bytes, 64);
    if (sc.at(p) == '{' || sc.at(p) == '"') ++p;
    uint32_t bits = 0;
    int bit_count = 0;
    for (;;) {
        int c = sc.at(p);
        if (c == 0) break;
        ++p;
        if (c == '}' || c == '"') break;
        int v = base64_digit(c);
        if (v < 0) continue;
        bits = (bits << 6) | uint32_t(v);
        bit_count += 6;
        if (bit_count >= 8) {
            bit_count -= 8;
            series_append_byte(s, uint8_t(bits >> bit_count));
        }
    }
    return series_value(Type::Binary, s);
}

// `#[`: the cursor is after the bracket.
Value scan_construction(const Scanner& sc, const char*& p) {
    const char* start = p;
    while (p - start < k_max_construction && !sc.at_end(p) && *p != ']') ++p;
    std::string_view text(start, size_t(p - start));
    if (sc.at(p) == ']') ++p;
    if (text == "none") return none_value();
    if (text == "true") return logic_value(true);
    if (text == "false") return logic_value(false);
    if (text == "unset") return unset_value();
    Value issue = make_string(text.data(), text.size(), Type::Issue);
    return issue;
}

// `#` otherwise: the cursor is after the `#`. Six hexadecimal digits are a
// colour tuple.
Value scan_issue(const Scanner& sc, const char*& p) {
    const char* start = p;
    while (p - start < k_max_issue && !is_delimiter(sc.at(p))) ++p;
    size_t length = size_t(p - start);
    if (length == 6 && std::all_of(start, p, [](char c) { return has_class(c, k_hex); })) {
        auto pair_at = [start](int i) {
            return uint8_t(hex_value(start[i]) * 16 + hex_value(start[i + 1]));
        };
        return make_tuple(pair_at(0), pair_at(2), pair_at(4), 255);
    }
    Series* s = series_new(SeriesKind::Text, 8);
    series_append_bytes(s, start, int64_t(length));
    return series_value(Type::Issue, s);
}

// `%`: the cursor is after the `%`.
Value scan_file(const Scanner& sc, const char*& p) {
    const char* start = p;
    while (p - start < k_max_file && !has_class(sc.at(p), k_token_end)) ++p;
    return make_string(start, size_t(p - start), Type::File);
}

// ---- words, paths, urls, tags ---------------------------------------------------

const char* token_end(const Scanner& sc, const char* p) {
    return run_until(sc, p, k_token_end);
}

Value word_of(Type kind, std::string_view name) {
    return word_value(kind, intern(name));
}

// Every integer-looking piece of a path is an integer; `:x` and `'x` are
// get- and lit-words; anything else is a word of the whole piece.
Value scan_path_segment(std::string_view piece) {
    if (!piece.empty() && piece[0] == ':') return word_of(Type::GetWord, piece.substr(1));
    if (!piece.empty() && piece[0] == '\'') {
        if (piece.size() == 1) return word_of(Type::Word, piece);
        return word_of(Type::LitWord, piece.substr(1));
    }
    size_t first_digit = !piece.empty() && (piece[0] == '+' || piece[0] == '-') ? 1 : 0;
    bool integer =
        piece.size() > first_digit && std::all_of(piece.begin() + long(first_digit), piece.end(),
                                                  [](char c) { return is_digit(c); });
    if (integer) {
        Scanner sc{piece.data() + piece.size()};
        const char* q = piece.data();
        return integer_value(read_integer(sc, q));
    }
    return word_of(Type::Word, piece);
}

Value scan_path(Type type, std::string_view name) {
    Value path = make_block(8, type);
    size_t start = 0;
    bool first = true;
    while (start <= name.size()) {
        size_t slash = name.find('/', start);
        if (slash == std::string_view::npos) slash = name.size();
        std::string_view piece = name.substr(start, slash - start);
        if (first || !piece.empty()) series_append_value(path.series, scan_path_segment(piece));
        first = false;
        start = slash + 1;
    }
    return path;
}

// The word forms for the token [t, t_end); the cursor moves past the whole
// token even when the name is cut.
Value scan_word_token(const char* t, const char* t_end, const char*& p) {
    p = t_end;
    std::string_view token(t, size_t(std::min<int64_t>(t_end - t, k_max_name)));
    if (token.empty()) {  // a `}` that no other form took
        ++p;
        return none_value();
    }
    enum class Prefix { None, Lit, Get } prefix = Prefix::None;
    std::string_view name = token;
    Type kind = Type::Word;
    if (token[0] == '\'') {
        if (token.size() == 1) return word_of(Type::Word, token);
        prefix = Prefix::Lit;
        kind = Type::LitWord;
        name = token.substr(1);
    } else if (token[0] == ':' && !(token.size() > 1 && token[1] == ':')) {
        if (token.size() == 1) return word_of(Type::Word, token);
        prefix = Prefix::Get;
        kind = Type::GetWord;
        name = token.substr(1);
    }
    if (prefix != Prefix::None) {
        if (!name.empty() && name.back() == ':') {
            name.remove_suffix(1);
            kind = Type::SetWord;
        }
    } else if (name.size() > 1 && name.back() == ':') {
        name.remove_suffix(1);
        kind = Type::SetWord;
    } else if (name.size() > 1 && name[0] == '/') {
        if (has_class(name[1], k_letter) || name[1] == '_')
            return word_of(Type::Refinement, name.substr(1));
        return word_of(Type::Word, name);
    }
    if (!name.empty() && name[0] != '/' && name.find('/') != std::string_view::npos) {
        Type path_type = prefix == Prefix::Lit   ? Type::LitPath
                         : prefix == Prefix::Get ? Type::GetPath
                         : kind == Type::SetWord ? Type::SetPath
                                                 : Type::Path;
        return scan_path(path_type, name);
    }
    return word_of(kind, name);
}

// A token that starts with a letter: url when it holds `://`, email when it
// holds `@`, else the word forms.
Value scan_letter_token(const Scanner& sc, const char*& p) {
    const char* t_end = token_end(sc, p);
    std::string_view token(p, size_t(t_end - p));
    if (int64_t(token.size()) <= k_max_url) {
        Type type = token.find("://") != std::string_view::npos ? Type::Url
                    : token.find('@') != std::string_view::npos ? Type::Email
                                                                : Type::None;
        if (type != Type::None) {
            p = t_end;
            return make_string(token.data(), token.size(), type);
        }
    }
    return scan_word_token(p, t_end, p);
}

// `<`: a tag when a plausible first byte follows and a `>` closes it
// somewhere later; otherwise the word forms (`<`, `<=`, `<>`).
Value scan_angle(Scanner& sc, const char*& p) {
    int next = sc.at(p, 1);
    bool may_open = next != 0 && next != '=' && next != '>' && next != ' ' && next != '\t' &&
                    next != '\n' && next != '\v' && next != '\f' && next != '\r';
    if (may_open) {
        const char* from = p + 1;
        bool cached = sc.tag_search_from && sc.tag_search_from <= from &&
                      (!sc.tag_close || sc.tag_close >= from);
        if (!cached) {
            sc.tag_search_from = from;
            sc.tag_close = find_byte(sc, from, '>');
        }
        if (const char* close = sc.tag_close) {
            Value tag = make_string(from, size_t(close - from), Type::Tag);
            p = close + 1;
            return tag;
        }
    }
    return scan_word_token(p, token_end(sc, p), p);
}

// The ten-thousandths of a plain decimal number (sign, digits, a point and
// digits; no exponent) between `from` and `to`, rounded half away from zero
// and saturating at the 64-bit limits, worked out digit by digit. False for
// any other form.
bool exact_ten_thousandths(const char* from, const char* to, int64_t& out) {
    while (from < to && !is_digit(*from) && *from != '+' && *from != '-' && *from != '.') from++;
    bool negative = from < to && *from == '-';
    if (from < to && (*from == '+' || *from == '-')) from++;
    uint64_t whole = 0;
    bool overflow = false;
    for (; from < to && is_digit(*from); from++) {
        if (whole > (UINT64_MAX - 9) / 10) overflow = true;
        whole = whole * 10 + uint64_t(*from - '0');
    }
    uint64_t fraction = 0;
    int places = 0;
    bool round_up = false;
    if (from < to && *from == '.') {
        for (from++; from < to && is_digit(*from); from++, places++) {
            if (places < 4) fraction = fraction * 10 + uint64_t(*from - '0');
            if (places == 4) round_up = *from >= '5';
        }
    }
    if (from != to) return false;
    for (; places < 4; places++) fraction *= 10;
    const uint64_t limit = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    uint64_t magnitude = 0;
    if (overflow || whole > (limit - fraction) / 10000) {
        magnitude = limit;
    } else {
        magnitude = whole * 10000 + fraction;
        if (round_up && magnitude < limit) magnitude++;
    }
    out = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
    return true;
}

// `$`: money when a decimal number follows, else the word forms. A plain
// decimal is worked out from its digits: through a double, an amount with
// cents near a hundred billion already came out a ten-thousandth low, and
// the text money is written as read back a cent off. A number with an
// exponent goes through a double.
Value scan_money(const Scanner& sc, const char*& p) {
    const char* q = p + 1;
    double amount = 0;
    if (read_decimal(sc, q, amount, true)) {
        int64_t ten_thousandths = 0;
        if (!exact_ten_thousandths(p + 1, q, ten_thousandths))
            ten_thousandths = round_to_int64(amount * 10000.0);
        p = q;
        return money_value(ten_thousandths);
    }
    return scan_word_token(p, token_end(sc, p), p);
}

// `-$` or `+$`: the form in which negative money is molded (`-$1.50`)
// reads back as money; without a number after it, the word forms apply.
Value scan_signed_money(const Scanner& sc, const char*& p) {
    const char* q = p + 1;
    Value money = scan_money(sc, q);
    if (money.type != Type::Money) return scan_word_token(p, token_end(sc, p), p);
    if (*p == '-') money.money = money.money == INT64_MIN ? INT64_MAX : -money.money;
    p = q;
    return money;
}

// ---- values and blocks ---------------------------------------------------------------

Value scan_one(Scanner& sc, const char*& p, int depth);

// A block or paren whose opening bracket is behind the cursor; its
// elements sit at `depth`.
Value scan_block(Scanner& sc, const char*& p, Type type, int depth) {
    // Deeper nesting is refused rather than cut, so that no text loads as
    // something other than what it says.
    if (depth > k_max_nesting) {
        std::string limit = "more than " + std::to_string(k_max_nesting) + " levels deep";
        raise_error("invalid", "nesting", limit.c_str());
    }
    if (stack_room_low()) raise_error("stack-overflow");
    const int close = type == Type::Block ? ']' : ')';
    Value block = make_block(8, type);
    for (;;) {
        skip_space(sc, p);
        int c = sc.at(p);
        if (c == 0) {
            sc.closed_by_end = true;
            break;
        }
        if (c == close) {
            ++p;
            break;
        }
        int32_t line = sc.source ? sc.line_at(p) : 0;
        Value v = scan_one(sc, p, depth);
        if (v.type == Type::Unset) {
            if (sc.at(p) == close) ++p;
            break;
        }
        series_append_value(block.series, v);
        sc.note_line(block, line);
    }
    return block;
}

Value scan_one(Scanner& sc, const char*& p, int depth) {
    skip_space(sc, p);
    int c = sc.at(p);
    int c1 = sc.at(p, 1);
    switch (c) {
        case 0: return unset_value();
        case '"': ++p; return scan_quoted_string(sc, p);
        case '{': ++p; return scan_brace_string(sc, p);
        case '[': ++p; return scan_block(sc, p, Type::Block, depth + 1);
        case '(': ++p; return scan_block(sc, p, Type::Paren, depth + 1);
        case ']':
        case ')': ++p; return unset_value();
        case '%': ++p; return scan_file(sc, p);
        case '<': return scan_angle(sc, p);
        case '$': return scan_money(sc, p);
        case '#':
            ++p;
            if (c1 == '"' || c1 == '{' || c1 == '[') ++p;
            if (c1 == '"') return scan_char(sc, p);
            if (c1 == '{') return scan_hex_binary(sc, p);
            if (c1 == '[') return scan_construction(sc, p);
            return scan_issue(sc, p);
        default: break;
    }
    if (c == '6' && c1 == '4' && sc.at(p, 2) == '#') {
        p += 3;
        return scan_base64_binary(sc, p);
    }
    if (has_class(c, k_letter)) return scan_letter_token(sc, p);
    bool sign = c == '+' || c == '-';
    if (sign && c1 == '$') return scan_signed_money(sc, p);
    if (is_digit(c) || (sign && is_digit(c1)) || (c == '.' && is_digit(c1)) ||
        (sign && c1 == '.' && is_digit(sc.at(p, 2))))
        return scan_number(sc, p);
    return scan_word_token(p, token_end(sc, p), p);
}

}  // namespace

Value scan_value(const char*& cursor, const char* end) {
    Scanner sc{end};
    return scan_one(sc, cursor, 0);
}

bool text_left_open(const char* text, size_t length) {
    Scanner sc{text + length};
    const char* p = text;
    while (scan_one(sc, p, 0).type != Type::Unset) {
    }
    return sc.closed_by_end;
}

Value scan_text(const char* text, size_t length, const char* source, int32_t first_line) {
    Value block = make_block(8);
    if (!text) return block;
    Scanner sc{text + length};
    sc.source = source;
    sc.counted = text;
    sc.line = first_line;
    const char* p = text;
    for (;;) {
        skip_space(sc, p);
        int32_t line = source ? sc.line_at(p) : 0;
        Value v = scan_one(sc, p, 0);
        if (v.type == Type::Unset) break;
        series_append_value(block.series, v);
        sc.note_line(block, line);
    }
    return block;
}

Value scan_text(const char* text, size_t length) {
    return scan_text(text, length, nullptr, 0);
}

Value scan_text(const char* text) {
    return scan_text(text, text ? std::strlen(text) : 0);
}

}  // namespace kelvo
