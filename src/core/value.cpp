// Value constructors, type names and the calendar conversions.
#include "core/value.h"

#include <cstring>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"

namespace kelvo {

namespace {

// Indexed by the numeric value of `Type`, so the order of these names has to follow the enum, with
// one entry for each of the `k_type_count` ids.
const char* const k_type_names[k_type_count] = {
    "none!",     "unset!",      "logic!",    "integer!",  "decimal!", "char!",     "tuple!",
    "pair!",     "string!",     "binary!",   "block!",    "word!",    "set-word!", "get-word!",
    "lit-word!", "refinement!", "paren!",    "path!",     "file!",    "url!",      "email!",
    "issue!",    "tag!",        "object!",   "function!", "native!",  "op!",       "datatype!",
    "error!",    "time!",       "date!",     "money!",    "image!",   "vector!",   "bitset!",
    "set-path!", "get-path!",   "lit-path!", "library!",  "routine!", "struct!",   "port!",
};

}  // namespace

const char* type_name(int id) {
    // An id outside the table, negative included, gives "?" rather than reading past either end.
    if (id < 0 || id >= k_type_count) return "?";
    return k_type_names[id];
}
const char* type_name(Type t) {
    return type_name(int(t));
}

// This is narrower than `has_series`: it leaves out paths and bitsets, and it includes image!,
// whose payload is not a Series pointer.
bool is_series_type(Type t) {
    switch (t) {
        case Type::String:
        case Type::Binary:
        case Type::Block:
        case Type::Paren:
        case Type::File:
        case Type::Url:
        case Type::Email:
        case Type::Issue:
        case Type::Tag:
        case Type::Image: return true;
        default: return false;
    }
}

Value make_tuple(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
    Value v = none_value();
    v.type = Type::Tuple;
    v.tuple[0] = a;
    v.tuple[1] = b;
    v.tuple[2] = c;
    v.tuple[3] = d;
    // A fourth component of 255 means a three-component tuple: `extra` becomes 3 and the fourth
    // byte is zeroed, so make_tuple(1,2,3,255) and a plain 1.2.3 compare equal cell by cell.
    v.extra = d == 255 ? 3 : 4;
    if (d == 255) v.tuple[3] = 0;
    return v;
}

Value tuple_value(const uint8_t* components, int count) {
    // The count is clamped to 3..10 before the copy, so `components` must hold at least the
    // clamped count of bytes.
    if (count < 3) count = 3;
    if (count > k_tuple_max) count = k_tuple_max;
    Value v = none_value();
    v.type = Type::Tuple;
    v.extra = uint8_t(count);
    std::memcpy(v.tuple, components, size_t(count));
    return v;
}

Value date_value(int64_t day, int64_t seconds, int32_t nanos, int32_t zone, bool has_time) {
    Value v = none_value();
    v.type = Type::Date;
    v.date.day = day;
    v.date.seconds = seconds;
    v.date.nanos = nanos;
    v.date.zone = zone;
    v.flags = has_time ? k_date_has_time : 0;
    return v;
}

Value series_value(Type t, Series* s, int32_t index) {
    Value v = none_value();
    v.type = t;
    v.series = s;
    v.index = index;
    return v;
}

Value make_string(const char* text, size_t length, Type t) {
    // Text series start with room for at least 32 bytes, so short strings can grow a little
    // without reallocating.
    Series* s = series_new(SeriesKind::Text, int32_t(length < 32 ? 32 : length));
    series_append_bytes(s, text, int64_t(length));
    return series_value(t, s);
}

Value make_string(const char* text) {
    return make_string(text, std::strlen(text));
}

Value make_binary(const uint8_t* bytes, size_t length) {
    Series* s = series_new(SeriesKind::Bytes, int32_t(length));
    series_append_bytes(s, bytes, int64_t(length));
    return series_value(Type::Binary, s);
}

Value make_block(int capacity, Type t) {
    return series_value(t, series_new(SeriesKind::Values, capacity));
}

Value word_value(Type t, Symbol* symbol, Scope* binding) {
    Value v = none_value();
    v.type = t;
    v.word.symbol = symbol;
    v.word.binding = binding;
    return v;
}

Value make_word(Type t, const char* name, size_t length) {
    return word_value(t, intern(std::string_view(name, length)));
}

Value make_word(Type t, const char* name) {
    return make_word(t, name, std::strlen(name));
}

Value object_value(Scope* scope) {
    Value v = none_value();
    v.type = Type::Object;
    v.object = scope;
    return v;
}

Value callable_value(Type t, Callable* c) {
    Value v = none_value();
    v.type = t;
    v.callable = c;
    return v;
}

namespace {

// Calendar fields beyond about three billion years are held there, so the
// day arithmetic below can never overflow.
constexpr int64_t k_calendar_limit = int64_t(1) << 40;

int64_t calendar_clamp(int64_t v) {
    // This keeps every field within ±2^40, so the products and sums in the conversions below stay
    // well inside int64.
    return v > k_calendar_limit ? k_calendar_limit : v < -k_calendar_limit ? -k_calendar_limit : v;
}

}  // namespace

// Era-based civil calendar conversions on the proleptic Gregorian calendar,
// shifted so that 1970-01-01 is day 0. Out-of-range months and days roll over.
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    y = calendar_clamp(y);
    m = calendar_clamp(m);
    d = calendar_clamp(d);
    // Normalise the month first so that month 13 is January of the next year.
    int64_t m0 = m - 1;
    // Floor division moves whole years out of the month. For m=13, m0=12 adds one year and gives
    // m=1. For m=0, m0=-1 subtracts one year and gives m=12.
    y += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m = ((m0 % 12) + 12) % 12 + 1;
    // The computed year starts on 1 March, so January and February count as part of the previous
    // year.
    if (m <= 2) y -= 1;
    // Rounds toward negative infinity, so that years before 0 fall into the earlier 400-year era.
    int64_t era = (y >= 0 ? y : y - 399) / 400;
    int64_t yoe = y - era * 400;
    // Counts days from 1 March: March gives (459-457)/5=0, and January gives (153+1379)/5=306.
    int64_t doy = m > 2 ? (153 * m - 457) / 5 + d - 1 : (153 * m + 1379) / 5 + d - 1;
    int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Trace for 1970-01-01: y=1969, era=4, yoe=369, doy=306, doe=135080. Then 4*146097+135080 =
    // 719468, which the subtraction brings to 0.
    return era * 146097 + doe - 719468;
}

void civil_from_days(int64_t n, int64_t& year, int& month, int& day) {
    int64_t z = calendar_clamp(n) + 719468;
    int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    int64_t doe = z - era * 146097;
    // Removes the leap days inside the era before dividing by 365, which gives the year of the era
    // (0..399).
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    int64_t mp = (5 * doy + 2) / 153;
    day = int(doy - (153 * mp + 2) / 5 + 1);
    // `mp` counts months from March, so mp 0..9 are March to December and 10..11 are January and
    // February.
    month = int(mp < 10 ? mp + 3 : mp - 9);
    year = yoe + era * 400 + (month <= 2 ? 1 : 0);
}

int weekday_of(int64_t days) {
    // 1970-01-01 was a Thursday (4).
    int64_t w = ((days % 7) + 7 + 3) % 7;  // 0 = Monday; no overflow: |days % 7| < 7
    // Day 0 gives (0+7+3)%7=3, which returns 4, Thursday. Day -1 gives 2, which returns 3,
    // Wednesday.
    return int(w) + 1;
}

}  // namespace kelvo
