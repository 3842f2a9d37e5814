// The value cell.
//
// Every datum of the language lives in one fixed-size cell, `Value`, which is
// copied by value wherever it goes: arguments, results, block elements and
// scope slots. The cell carries a type id, a few bytes of per-type header
// (`extra`, `flags`, `index`) and a 24-byte payload union.
//
// Invariants a caller relies on:
// - A cell whose bytes are all zero is `none`. Every constructor clears the
//   whole cell before it fills it, so unused payload bytes are always zero and
//   two cells of a scalar type can be compared field by field.
// - Types whose data does not fit in the cell (series, objects, functions,
//   images, errors, external records) hold a pointer. Copying such a cell
//   shares what it points to: appending through one copy of a string shows
//   through every copy. Nothing is copied implicitly.
// - All pointed-to storage comes from the garbage collector (see gc.h), so a
//   cell owns nothing and never needs to be released.
// - `index` is the position inside the series for series types (0 = head);
//   it may lie anywhere from 0 to the series length, and natives clamp it.
// - Words carry their interned `Symbol` and an optional binding `Scope`; an
//   empty binding means "look me up from the current scope".
//
// The layout is for 64-bit pointers: the cell is 32 bytes. `error!` keeps its
// many fields in a boxed `ErrorRecord` so the cell stays small.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kelvo {

struct Series;
struct Symbol;
struct Scope;
struct Callable;
struct ErrorRecord;
struct ImageBuffer;

enum class Type : uint8_t {
    None = 0,
    Unset = 1,
    Logic = 2,
    Integer = 3,
    Decimal = 4,
    Char = 5,
    Tuple = 6,
    Pair = 7,
    String = 8,
    Binary = 9,
    Block = 10,
    Word = 11,
    SetWord = 12,
    GetWord = 13,
    LitWord = 14,
    Refinement = 15,
    Paren = 16,
    Path = 17,
    File = 18,
    Url = 19,
    Email = 20,
    Issue = 21,
    Tag = 22,
    Object = 23,
    Function = 24,
    Native = 25,
    Op = 26,
    Datatype = 27,
    Error = 28,
    Time = 29,
    Date = 30,
    Money = 31,
    Image = 32,
    Vector = 33,
    Bitset = 34,
    SetPath = 35,
    GetPath = 36,
    LitPath = 37,
    Library = 38,
    Routine = 39,
    Struct = 40,
    Port = 41,  // only ever the payload of a datatype! value
};

constexpr int k_type_count = 42;
constexpr int k_tuple_max = 10;
constexpr uint8_t k_date_has_time = 1;  // bit in Value::flags of a date!

struct Value {
    Type type;
    uint8_t extra;  // tuple!: component count (3 to 10; 0 reads as 3)
    uint8_t flags;  // date!: k_date_has_time
    uint8_t reserved;
    int32_t index;  // series types: position within the series
    union {
        int32_t logic;
        int64_t integer;
        double decimal;
        uint8_t ch;
        uint8_t tuple[k_tuple_max];
        struct {
            int64_t x, y;
        } pair;
        Series* series;  // every series type and bitset!
        struct {
            Symbol* symbol;
            Scope* binding;
        } word;
        Scope* object;
        Callable* callable;  // function!, native!, routine!
        int32_t datatype;
        ErrorRecord* error;
        struct {
            int64_t seconds;
            int32_t nanos;
        } time;
        struct {
            int64_t day;      // days since 1970-01-01, proleptic Gregorian
            int64_t seconds;  // seconds into the day
            int32_t nanos;
            int32_t zone;  // offset in minutes
        } date;
        int64_t money;  // amount times 10 000
        ImageBuffer* image;
        void* external;  // library!, struct!: the external-library record
        uint8_t bytes[24];
    };
};

static_assert(sizeof(Value) == 32, "the value cell is 32 bytes");

// ---- type tests ------------------------------------------------------------

inline bool is_word_type(Type t) {
    return t >= Type::Word && t <= Type::Refinement;
}
inline bool is_text_type(Type t) {
    return t == Type::String || (t >= Type::File && t <= Type::Tag);
}
inline bool is_block_type(Type t) {  // block! and paren!
    return t == Type::Block || t == Type::Paren;
}
inline bool is_path_type(Type t) {
    return t == Type::Path || t == Type::SetPath || t == Type::GetPath || t == Type::LitPath;
}
// Series of Value cells: blocks, parens and the four path types.
inline bool is_value_series_type(Type t) {
    return is_block_type(t) || is_path_type(t);
}
// Anything whose payload is a Series pointer (bitsets included).
inline bool has_series(Type t) {
    return is_text_type(t) || t == Type::Binary || is_value_series_type(t) || t == Type::Bitset;
}
// The language's notion of a series: strings, binaries, blocks, parens,
// files, urls, emails, issues, tags and images (not paths, not bitsets).
bool is_series_type(Type t);
inline bool is_function_type(Type t) {
    return t == Type::Function || t == Type::Native || t == Type::Routine;
}

// Name of a datatype with its `!`, for ids 0 to 41.
const char* type_name(Type t);
const char* type_name(int id);

// ---- constructors ----------------------------------------------------------

inline void clear_value(Value& v) {
    std::memset(&v, 0, sizeof v);
}
// A cell made of its header word (type id in the low byte, the other header
// bytes zero) and its three payload words, written as two 16-byte stores:
// cells are copied 16 bytes at a time, and a copy that reads back a cell
// written byte- and word-wise cannot take the stored data directly.
static_assert(std::endian::native == std::endian::little, "cell_of lays out words little-endian");
inline Value cell_of(Type t, uint64_t p0, uint64_t p1 = 0, uint64_t p2 = 0) {
    Value v;
#if defined(__SSE2__)
    __m128i low = _mm_set_epi64x(static_cast<long long>(p0), static_cast<long long>(t));
    __m128i high = _mm_set_epi64x(static_cast<long long>(p2), static_cast<long long>(p1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&v), low);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&v) + 1, high);
#else
    const uint64_t words[4] = {uint64_t(t), p0, p1, p2};
    std::memcpy(&v, words, sizeof v);
#endif
    return v;
}
inline uint64_t bits_of(double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}
inline Value none_value() {
    return cell_of(Type::None, 0);
}
inline Value unset_value() {
    return cell_of(Type::Unset, 0);
}
inline Value logic_value(bool flag) {
    return cell_of(Type::Logic, flag ? 1 : 0);
}
inline Value integer_value(int64_t n) {
    return cell_of(Type::Integer, uint64_t(n));
}
inline Value decimal_value(double d) {
    return cell_of(Type::Decimal, bits_of(d));
}
// A decimal cut toward zero to a 64-bit integer: past the range it gives the
// nearer end, and NaN gives 0 (a plain conversion would be undefined there).
inline int64_t decimal_to_int64(double d) {
    if (d != d) return 0;
    if (d >= 9223372036854775808.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return int64_t(d);
}
inline Value char_value(uint8_t c) {
    return cell_of(Type::Char, c);
}
inline Value pair_value(int64_t x, int64_t y) {
    return cell_of(Type::Pair, uint64_t(x), uint64_t(y));
}
inline Value money_value(int64_t ten_thousandths) {
    return cell_of(Type::Money, uint64_t(ten_thousandths));
}
inline Value time_value(int64_t seconds, int32_t nanos) {
    Value v = none_value();
    v.type = Type::Time;
    v.time.seconds = seconds;
    v.time.nanos = nanos;
    return v;
}
inline Value datatype_value(Type t) {
    Value v = none_value();
    v.type = Type::Datatype;
    v.datatype = static_cast<int32_t>(t);
    return v;
}
// A colour-style tuple: three components when `d` is 255, else four.
Value make_tuple(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
// A tuple of `count` components (clamped to 3..10).
Value tuple_value(const uint8_t* components, int count);
inline int tuple_length(const Value& v) {
    return v.extra == 0 ? 3 : v.extra;
}

Value date_value(int64_t day, int64_t seconds, int32_t nanos, int32_t zone, bool has_time);

// Series-backed values: `make_series_value` wraps an existing series.
Value series_value(Type t, Series* s, int32_t index = 0);
Value make_string(const char* text);
Value make_string(const char* text, size_t length, Type t = Type::String);
Value make_binary(const uint8_t* bytes, size_t length);
Value make_block(int capacity = 8, Type t = Type::Block);

// Words are interned by exact spelling and created unbound.
Value make_word(Type t, const char* name);
Value make_word(Type t, const char* name, size_t length);
Value word_value(Type t, Symbol* symbol, Scope* binding = nullptr);

Value object_value(Scope* scope);
Value callable_value(Type t, Callable* c);

// ---- accessors -------------------------------------------------------------

// Truthiness: none and unset are false, logic is its flag, all else is true.
inline bool is_true(const Value& v) {
    if (v.type == Type::None || v.type == Type::Unset) return false;
    if (v.type == Type::Logic) return v.logic != 0;
    return true;
}
inline bool is_none(const Value& v) {
    return v.type == Type::None;
}
inline bool is_unset(const Value& v) {
    return v.type == Type::Unset;
}

// ---- calendar ---------------------------------------------------------------

int64_t days_from_civil(int64_t year, int64_t month, int64_t day);
void civil_from_days(int64_t days, int64_t& year, int& month, int& day);
// 1 for Monday to 7 for Sunday.
int weekday_of(int64_t days);

}  // namespace kelvo
