// Arithmetic and the scalar datatypes.
//
// Two routines carry all the arithmetic and ordering of the language:
// `arith_values` decides, from the pair of datatypes and the operator, what
// a sum, difference, product, quotient, remainder or power is, and
// `compare_values` orders two values. The natives here (the six arithmetic
// actions, sign and rounding, the mathematical functions, the random
// generator, the number and logic predicates, shifting, the comparisons,
// `maximum`/`minimum`, the clock and the case conversions) are thin handlers
// over those two routines and a few helpers.
//
// Invariants:
// - Inputs are never changed; every result is a fresh cell.
// - Integer arithmetic wraps in 64-bit two's complement and never reports an
//   overflow. Every double that becomes an integer goes through
//   `clamp_to_int64`, so out-of-range and NaN values give a defined result
//   instead of undefined behaviour.
// - Tuples keep unused component bytes zero in the cell; a tuple shorter
//   than four components nevertheless reads 255 in its fourth position
//   (`tuple_byte`), which is how colours without an alpha channel combine
//   with colours that have one.
// - Only "cannot-use" and "divide-by-zero" are raised by the arithmetic.
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>

#include "core/type_ops.h"
#include "natives/native.h"

namespace kelvo {

namespace {

constexpr int64_t k_nanos_per_second = 1000000000;
constexpr int64_t k_seconds_per_day = 86400;
constexpr double k_pi = 3.141592653589793;
constexpr double k_ln2 = 0.6931471805599453;

// ---- numeric helpers ---------------------------------------------------------

// A double as a 64-bit integer, truncated toward zero; values outside the
// range saturate and NaN gives 0.
int64_t clamp_to_int64(long double d) {
    if (std::isnan(d)) return 0;
    if (d >= 9223372036854775808.0L) return std::numeric_limits<int64_t>::max();
    if (d < -9223372036854775808.0L) return std::numeric_limits<int64_t>::min();
    return int64_t(d);
}

// The nearest integer, halves away from zero.
int64_t round_half_away(long double d) {
    return clamp_to_int64(std::round(d));
}

int64_t wrap_add(int64_t a, int64_t b) {
    return int64_t(uint64_t(a) + uint64_t(b));
}
int64_t wrap_sub(int64_t a, int64_t b) {
    return int64_t(uint64_t(a) - uint64_t(b));
}
int64_t wrap_mul(int64_t a, int64_t b) {
    return int64_t(uint64_t(a) * uint64_t(b));
}
int64_t wrap_neg(int64_t a) {
    return int64_t(0 - uint64_t(a));
}

// Truncating division and remainder without the one overflowing case
// (the most negative integer divided by -1 wraps to itself).
int64_t wrap_div(int64_t a, int64_t b) {
    return b == -1 ? wrap_neg(a) : a / b;
}
int64_t wrap_rem(int64_t a, int64_t b) {
    return b == -1 ? 0 : a % b;
}

int64_t floor_div(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) q--;
    return q;
}
int64_t floor_mod(int64_t a, int64_t b) {
    return a - floor_div(a, b) * b;
}

bool is_number(const Value& v) {
    return v.type == Type::Integer || v.type == Type::Decimal;
}
double number_of(const Value& v) {
    return v.type == Type::Integer ? double(v.integer) : v.decimal;
}
// The same, in extended precision: every 64-bit integer converts exactly.
long double exact_number_of(const Value& v) {
    return v.type == Type::Integer ? (long double)v.integer : (long double)v.decimal;
}

// An amount (a pair component, a count of nanoseconds or of ten-thousandths,
// a tuple byte) times or divided by a number, before truncation or rounding.
// A decimal works in double precision, so the result is the one its written
// digits promise: 10 * 0.3 is exactly 3.0 there, whereas the extended product
// 2.99999999999999988898 would truncate to 2. An integer works in extended
// precision, where every 64-bit integer is exact.
long double scale_amount(int64_t amount, const Value& number, bool divide) {
    if (number.type == Type::Integer) {
        long double n = (long double)number.integer;
        return divide ? (long double)amount / n : (long double)amount * n;
    }
    double d = number.decimal;
    return divide ? double(amount) / d : double(amount) * d;
}

int64_t total_ns(const Value& t) {
    return wrap_add(wrap_mul(t.time.seconds, k_nanos_per_second), t.time.nanos);
}
Value split_ns(int64_t n) {
    return time_value(n / k_nanos_per_second, int32_t(n % k_nanos_per_second));
}

uint8_t clamp_byte(int64_t n) {
    return n < 0 ? 0 : n > 255 ? 255 : uint8_t(n);
}
uint8_t clamp_byte(long double d) {
    if (std::isnan(d)) return 0;
    return d < 0 ? 0 : d > 255 ? 255 : uint8_t(d);
}

// Component i of a tuple as arithmetic sees it: beyond its length a tuple
// reads 255 in the fourth position (the implied opaque alpha) and 0 elsewhere.
int tuple_byte(const Value& t, int i) {
    if (i < tuple_length(t)) return t.tuple[i];
    return i == 3 ? 255 : 0;
}

const char* op_name(ArithOp op) {
    switch (op) {
        case ArithOp::Add: return "add";
        case ArithOp::Subtract: return "subtract";
        case ArithOp::Multiply: return "multiply";
        case ArithOp::Divide: return "divide";
        case ArithOp::Remainder: return "remainder";
        case ArithOp::Power: return "power";
    }
    return "?";
}

[[noreturn]] void cannot_use(ArithOp op, const Value& culprit) {
    raise_error("cannot-use", op_name(op), type_name(culprit.type));
}
[[noreturn]] void divide_by_zero() {
    raise_error("divide-by-zero");
}

// ---- arithmetic by datatype --------------------------------------------------

Value integer_arith(ArithOp op, int64_t a, int64_t b) {
    switch (op) {
        case ArithOp::Add: return integer_value(wrap_add(a, b));
        case ArithOp::Subtract: return integer_value(wrap_sub(a, b));
        case ArithOp::Multiply: return integer_value(wrap_mul(a, b));
        case ArithOp::Divide:
            if (b == 0) divide_by_zero();
            if (wrap_rem(a, b) == 0) return integer_value(wrap_div(a, b));
            return decimal_value(double(a) / double(b));
        case ArithOp::Remainder:
            if (b == 0) divide_by_zero();
            return integer_value(wrap_rem(a, b));
        case ArithOp::Power: return decimal_value(std::pow(double(a), double(b)));
    }
    return none_value();
}

Value decimal_arith(ArithOp op, double a, double b) {
    switch (op) {
        case ArithOp::Add: return decimal_value(a + b);
        case ArithOp::Subtract: return decimal_value(a - b);
        case ArithOp::Multiply: return decimal_value(a * b);
        case ArithOp::Divide:
            if (b == 0.0) divide_by_zero();
            return decimal_value(a / b);
        case ArithOp::Remainder: return decimal_value(std::fmod(a, b));
        case ArithOp::Power: return decimal_value(std::pow(a, b));
    }
    return none_value();
}

Value tuple_tuple_arith(ArithOp op, const Value& a, const Value& b) {
    int length = std::max(tuple_length(a), tuple_length(b));
    if (length > k_tuple_max) length = k_tuple_max;
    uint8_t out[k_tuple_max] = {};
    for (int i = 0; i < length; i++) {
        int x = tuple_byte(a, i), y = tuple_byte(b, i);
        switch (op) {
            case ArithOp::Add: out[i] = clamp_byte(int64_t(x + y)); break;
            case ArithOp::Subtract: out[i] = clamp_byte(int64_t(x - y)); break;
            case ArithOp::Multiply: out[i] = clamp_byte(int64_t(x * y)); break;
            case ArithOp::Divide: out[i] = y == 0 ? 0 : uint8_t(x / y); break;
            case ArithOp::Remainder: out[i] = y == 0 ? 0 : uint8_t(x % y); break;
            case ArithOp::Power: out[i] = 0; break;
        }
    }
    return tuple_value(out, length);
}

Value tuple_number_arith(ArithOp op, const Value& a, const Value& b) {
    double d = number_of(b);
    int64_t n = b.type == Type::Integer ? b.integer : clamp_to_int64(d);
    // A byte plus, minus or times anything beyond +-256 saturates the same way
    // as +-256 does, so the factor can be narrowed before multiplying.
    int64_t small = n < -256 ? -256 : n > 256 ? 256 : n;
    int length = tuple_length(a);
    uint8_t out[k_tuple_max] = {};
    for (int i = 0; i < length; i++) {
        int64_t x = a.tuple[i];
        switch (op) {
            case ArithOp::Add: out[i] = clamp_byte(x + small); break;
            case ArithOp::Subtract: out[i] = clamp_byte(x - small); break;
            case ArithOp::Multiply: out[i] = clamp_byte(x * small); break;
            case ArithOp::Divide:
                out[i] = d == 0.0 ? 0 : clamp_byte((long double)std::floor(double(x) / d));
                break;
            case ArithOp::Remainder: out[i] = n == 0 ? 0 : uint8_t(x % n); break;
            case ArithOp::Power: out[i] = uint8_t(x); break;
        }
    }
    return tuple_value(out, length);
}

// number * tuple scales each component and rounds, unlike tuple * number.
Value number_times_tuple(const Value& number, const Value& t) {
    int length = tuple_length(t);
    uint8_t out[k_tuple_max] = {};
    for (int i = 0; i < length; i++) {
        int64_t scaled = round_half_away(scale_amount(t.tuple[i], number, false));
        out[i] = clamp_byte(scaled);
    }
    return tuple_value(out, length);
}

Value pair_arith(ArithOp op, const Value& a, const Value& b) {
    if (b.type == Type::Pair) {
        switch (op) {
            case ArithOp::Add:
                return pair_value(wrap_add(a.pair.x, b.pair.x), wrap_add(a.pair.y, b.pair.y));
            case ArithOp::Subtract:
                return pair_value(wrap_sub(a.pair.x, b.pair.x), wrap_sub(a.pair.y, b.pair.y));
            case ArithOp::Multiply:
                return pair_value(wrap_mul(a.pair.x, b.pair.x), wrap_mul(a.pair.y, b.pair.y));
            case ArithOp::Divide:
                if (b.pair.x == 0 || b.pair.y == 0) divide_by_zero();
                return pair_value(wrap_div(a.pair.x, b.pair.x), wrap_div(a.pair.y, b.pair.y));
            default: cannot_use(op, a);
        }
    }
    if (!is_number(b)) cannot_use(op, a);
    double d = number_of(b);
    switch (op) {
        case ArithOp::Add:
        case ArithOp::Subtract: {
            int64_t n = round_half_away(d);
            if (op == ArithOp::Subtract) n = wrap_neg(n);
            return pair_value(wrap_add(a.pair.x, n), wrap_add(a.pair.y, n));
        }
        case ArithOp::Multiply:
        case ArithOp::Divide: {
            bool divide = op == ArithOp::Divide;
            // An integer product that fits 64 bits is what the long double
            // product gives too (64-bit mantissa): take it without the x87.
            int64_t x, y;
            if (!divide && b.type == Type::Integer &&
                !__builtin_mul_overflow(a.pair.x, b.integer, &x) &&
                !__builtin_mul_overflow(a.pair.y, b.integer, &y))
                return pair_value(x, y);
            if (divide && d == 0.0) divide_by_zero();
            return pair_value(clamp_to_int64(scale_amount(a.pair.x, b, divide)),
                              clamp_to_int64(scale_amount(a.pair.y, b, divide)));
        }
        default: cannot_use(op, a);
    }
}

// A number as a money amount: its count of ten-thousandths.
int64_t money_raw_of(const Value& number) {
    return round_half_away(scale_amount(10000, number, false));
}

Value money_number_arith(ArithOp op, int64_t raw, const Value& number) {
    switch (op) {
        case ArithOp::Add: return money_value(wrap_add(raw, money_raw_of(number)));
        case ArithOp::Subtract: return money_value(wrap_sub(raw, money_raw_of(number)));
        case ArithOp::Multiply:
            return money_value(round_half_away(scale_amount(raw, number, false)));
        case ArithOp::Divide:
            if (number_of(number) == 0.0) divide_by_zero();
            return money_value(round_half_away(scale_amount(raw, number, true)));
        default: cannot_use(op, number);
    }
}

Value money_arith(ArithOp op, const Value& a, const Value& b) {
    if (b.type == Type::Money) {
        switch (op) {
            case ArithOp::Add: return money_value(wrap_add(a.money, b.money));
            case ArithOp::Subtract: return money_value(wrap_sub(a.money, b.money));
            case ArithOp::Divide:
                if (b.money == 0) divide_by_zero();
                return decimal_value(double(a.money) / double(b.money));
            default: cannot_use(op, b);
        }
    }
    if (!is_number(b)) cannot_use(op, b);
    return money_number_arith(op, a.money, b);
}

Value time_number_arith(ArithOp op, const Value& t, const Value& number) {
    switch (op) {
        case ArithOp::Add:
        case ArithOp::Subtract: {
            int64_t n = round_half_away(number_of(number));
            Value r = t;
            r.time.seconds =
                op == ArithOp::Add ? wrap_add(t.time.seconds, n) : wrap_sub(t.time.seconds, n);
            // The seconds may have changed sign under the nanoseconds
            // (0:00:00.5 - 1 is -1 and +500000000); move one second across so
            // both parts carry the sign of the whole, as every other time
            // result does, and equal times hold equal parts.
            if (r.time.seconds < 0 && r.time.nanos > 0) {
                r.time.seconds += 1;
                r.time.nanos -= int32_t(k_nanos_per_second);
            } else if (r.time.seconds > 0 && r.time.nanos < 0) {
                r.time.seconds -= 1;
                r.time.nanos += int32_t(k_nanos_per_second);
            }
            return r;
        }
        case ArithOp::Multiply:
            return split_ns(round_half_away(scale_amount(total_ns(t), number, false)));
        case ArithOp::Divide:
            if (number_of(number) == 0.0) divide_by_zero();
            return split_ns(clamp_to_int64(std::floor(scale_amount(total_ns(t), number, true))));
        default: cannot_use(op, number);
    }
}

Value date_plus_time(ArithOp op, const Value& date, const Value& time) {
    if (!(date.flags & k_date_has_time)) cannot_use(op, date);
    int64_t s = op == ArithOp::Add ? wrap_add(date.date.seconds, time.time.seconds)
                                   : wrap_sub(date.date.seconds, time.time.seconds);
    Value r = date;
    r.date.day = wrap_add(date.date.day, floor_div(s, k_seconds_per_day));
    r.date.seconds = floor_mod(s, k_seconds_per_day);
    return r;
}

Value date_plus_days(const Value& date, int64_t days) {
    Value r = date;
    r.date.day = wrap_add(date.date.day, days);
    return r;
}

Value time_arith(ArithOp op, const Value& a, const Value& b) {
    if (b.type == Type::Time) {
        int64_t x = total_ns(a), y = total_ns(b);
        switch (op) {
            case ArithOp::Add: return split_ns(wrap_add(x, y));
            case ArithOp::Subtract: return split_ns(wrap_sub(x, y));
            case ArithOp::Divide:
                if (y == 0) divide_by_zero();
                return integer_value(wrap_div(x, y));
            default: cannot_use(op, b);
        }
    }
    if (b.type == Type::Date && op == ArithOp::Add) return date_plus_time(op, b, a);
    if (!is_number(b)) cannot_use(op, b);
    return time_number_arith(op, a, b);
}

Value date_arith(ArithOp op, const Value& a, const Value& b) {
    if (b.type == Type::Integer && op == ArithOp::Add) return date_plus_days(a, b.integer);
    if (b.type == Type::Integer && op == ArithOp::Subtract)
        return date_plus_days(a, wrap_neg(b.integer));
    if (b.type == Type::Date && op == ArithOp::Subtract)
        return integer_value(wrap_sub(a.date.day, b.date.day));
    if (b.type == Type::Time && (op == ArithOp::Add || op == ArithOp::Subtract))
        return date_plus_time(op, a, b);
    cannot_use(op, b);
}

// A number on the left: the integer/decimal rows, then the mirrored rows
// of the scalar types that accept a number first.
Value number_arith(ArithOp op, const Value& a, const Value& b) {
    if (a.type == Type::Integer && b.type == Type::Integer)
        return integer_arith(op, a.integer, b.integer);
    if (is_number(b)) return decimal_arith(op, number_of(a), number_of(b));
    switch (b.type) {
        case Type::Tuple:
            if (op == ArithOp::Multiply) return number_times_tuple(a, b);
            break;
        case Type::Pair:
            if (op == ArithOp::Add || op == ArithOp::Multiply) return pair_arith(op, b, a);
            break;
        case Type::Money:
            if (op == ArithOp::Multiply)
                return money_value(round_half_away(scale_amount(b.money, a, false)));
            if (op == ArithOp::Add) return money_value(wrap_add(money_raw_of(a), b.money));
            if (op == ArithOp::Subtract) return money_value(wrap_sub(money_raw_of(a), b.money));
            break;
        case Type::Time:
            if (op == ArithOp::Add || op == ArithOp::Multiply) return time_number_arith(op, b, a);
            break;
        case Type::Date:
            if (op == ArithOp::Add && a.type == Type::Integer) return date_plus_days(b, a.integer);
            break;
        default: break;
    }
    cannot_use(op, b);
}

}  // namespace

Value arith_values(ArithOp op, const Value& a, const Value& b) {
    // The common case first: two integers.
    if (a.type == Type::Integer && b.type == Type::Integer)
        return integer_arith(op, a.integer, b.integer);
    switch (a.type) {
        case Type::Integer:
        case Type::Decimal: return number_arith(op, a, b);
        case Type::Tuple:
            if (b.type == Type::Tuple) return tuple_tuple_arith(op, a, b);
            if (is_number(b)) return tuple_number_arith(op, a, b);
            cannot_use(op, a);
        case Type::Pair: return pair_arith(op, a, b);
        case Type::Char:
            if (b.type == Type::Integer && (op == ArithOp::Add || op == ArithOp::Subtract)) {
                uint64_t code = op == ArithOp::Add ? uint64_t(a.ch) + uint64_t(b.integer)
                                                   : uint64_t(a.ch) - uint64_t(b.integer);
                return char_value(uint8_t(code & 0xFF));
            }
            cannot_use(op, a);
        case Type::Money: return money_arith(op, a, b);
        case Type::Time: return time_arith(op, a, b);
        case Type::Date: return date_arith(op, a, b);
        default: cannot_use(op, a);
    }
}

// ---- ordering ----------------------------------------------------------------

namespace {

template <typename T>
int order_of(T a, T b) {
    return a < b ? -1 : b < a ? 1 : 0;
}

// The leading signed number of a scalar, used to order a decimal against
// values of other types; false for types that have none.
bool leading_number(const Value& v, long double& out) {
    switch (v.type) {
        case Type::None:
        case Type::Unset: out = 0; return true;
        case Type::Logic: out = v.logic ? 1 : 0; return true;
        case Type::Char: out = v.ch; return true;
        case Type::Tuple: {
            uint64_t bits = 0;
            for (int i = 7; i >= 0; i--) bits = (bits << 8) | uint64_t(tuple_byte(v, i));
            out = (long double)int64_t(bits);
            return true;
        }
        case Type::Pair: out = (long double)v.pair.x; return true;
        case Type::Datatype: out = v.datatype; return true;
        case Type::Time: out = (long double)v.time.seconds; return true;
        case Type::Date: out = (long double)v.date.day; return true;
        case Type::Money: out = (long double)v.money; return true;
        default: return false;
    }
}

int lower_byte(int c) {
    return (c >= 'A' && c <= 'Z') ? c + 32 : c;
}

int compare_bytes(const uint8_t* a, int64_t alen, const uint8_t* b, int64_t blen,
                  bool case_sensitive) {
    int64_t n = std::min(alen, blen);
    for (int64_t i = 0; i < n; i++) {
        int x = a[i], y = b[i];
        if (!case_sensitive) x = lower_byte(x), y = lower_byte(y);
        if (x != y) return x < y ? -1 : 1;
    }
    return order_of(alen, blen);
}

long double time_seconds(const Value& t) {
    return (long double)t.time.seconds + (long double)t.time.nanos / 1e9L;
}

}  // namespace

__int128 date_instant(const Value& d) {
    return __int128(d.date.day) * k_seconds_per_day + d.date.seconds - __int128(d.date.zone) * 60;
}

int compare_values(const Value& a, const Value& b, bool case_sensitive) {
    if (a.type == Type::Integer && b.type == Type::Integer) return order_of(a.integer, b.integer);
    if (is_number(a) && is_number(b)) return order_of(exact_number_of(a), exact_number_of(b));
    long double other;
    if (a.type == Type::Decimal && leading_number(b, other))
        return order_of((long double)a.decimal, other);
    if (b.type == Type::Decimal && leading_number(a, other))
        return order_of(other, (long double)b.decimal);
    if (is_word_type(a.type) && is_word_type(b.type)) {
        const Symbol* x = a.word.symbol;
        const Symbol* y = b.word.symbol;
        return compare_bytes(reinterpret_cast<const uint8_t*>(x->name), x->length,
                             reinterpret_cast<const uint8_t*>(y->name), y->length, false);
    }
    if (a.type != b.type) return 0;
    switch (a.type) {
        case Type::Char: return order_of(a.ch, b.ch);
        case Type::Pair:
            if (a.pair.x != b.pair.x) return order_of(a.pair.x, b.pair.x);
            return order_of(a.pair.y, b.pair.y);
        case Type::Tuple: {
            int length = std::max(tuple_length(a), tuple_length(b));
            for (int i = 0; i < length; i++) {
                int x = tuple_byte(a, i), y = tuple_byte(b, i);
                if (x != y) return x < y ? -1 : 1;
            }
            return 0;
        }
        case Type::Date: return order_of(date_instant(a), date_instant(b));
        case Type::Time: return order_of(time_seconds(a), time_seconds(b));
        case Type::Money: return order_of(a.money, b.money);
        case Type::String: {
            // The whole texts, from the head of each series.
            Series* x = a.series;
            Series* y = b.series;
            if (!x || !y) return order_of(x != nullptr, y != nullptr);
            return compare_bytes(series_bytes(x), x->length, series_bytes(y), y->length,
                                 case_sensitive);
        }
        default:
            if (const TypeOps* ops = type_ops(a.type); ops && ops->compare)
                return ops->compare(a, b);
            return 0;
    }
}

namespace {

// ---- the arithmetic natives ------------------------------------------------

void native_add(Value& result, Value* args, int) {
    result = arith_values(ArithOp::Add, args[0], args[1]);
}
void native_subtract(Value& result, Value* args, int) {
    result = arith_values(ArithOp::Subtract, args[0], args[1]);
}
void native_multiply(Value& result, Value* args, int) {
    result = arith_values(ArithOp::Multiply, args[0], args[1]);
}
// The library's as-pair, (to integer! x) * 1x0 + (to integer! y) * 0x1,
// without evaluating it: the conversion always gives an integer (or raises),
// and the products and the sum then leave the two integers as they are.
void native_as_pair(Value& result, Value* args, int) {
    Value x = to_value(Type::Integer, args[0]);
    Value y = to_value(Type::Integer, args[1]);
    result = pair_value(x.integer, y.integer);
}
void native_divide(Value& result, Value* args, int) {
    result = arith_values(ArithOp::Divide, args[0], args[1]);
}
void native_remainder(Value& result, Value* args, int) {
    result = arith_values(ArithOp::Remainder, args[0], args[1]);
}
void native_power(Value& result, Value* args, int) {
    result = arith_values(ArithOp::Power, args[0], args[1]);
}

void native_negate(Value& result, Value* args, int) {
    Value v = args[0];
    switch (v.type) {
        case Type::Integer: v.integer = wrap_neg(v.integer); break;
        case Type::Decimal: v.decimal = -v.decimal; break;
        case Type::Pair:
            v.pair.x = wrap_neg(v.pair.x);
            v.pair.y = wrap_neg(v.pair.y);
            break;
        case Type::Time:
            v.time.seconds = wrap_neg(v.time.seconds);
            v.time.nanos = -v.time.nanos;
            break;
        case Type::Money: v.money = wrap_neg(v.money); break;
        default: break;
    }
    result = v;
}

// The sign of an amount: integers, decimals, money and times. False for any
// other value (and for a NaN decimal, which has no sign).
bool sign_of_amount(const Value& v, int& sign) {
    switch (v.type) {
        case Type::Integer: sign = order_of<int64_t>(v.integer, 0); return true;
        case Type::Decimal:
            if (std::isnan(v.decimal)) return false;
            sign = order_of(v.decimal, 0.0);
            return true;
        case Type::Money: sign = order_of<int64_t>(v.money, 0); return true;
        case Type::Time:
            sign = v.time.seconds != 0 ? order_of<int64_t>(v.time.seconds, 0)
                                       : order_of<int32_t>(v.time.nanos, 0);
            return true;
        default: return false;
    }
}

// Magnitude of integers, decimals, money, times and (per component) pairs;
// the most negative integer is its own magnitude. Other values pass through.
void native_absolute(Value& result, Value* args, int) {
    Value v = args[0];
    int sign = 0;
    if (v.type == Type::Pair) {
        if (v.pair.x < 0) v.pair.x = wrap_neg(v.pair.x);
        if (v.pair.y < 0) v.pair.y = wrap_neg(v.pair.y);
    } else if (v.type == Type::Decimal) {
        v.decimal = std::fabs(v.decimal);
    } else if (sign_of_amount(v, sign) && sign < 0) {
        native_negate(v, args, 1);
    }
    result = v;
}

// ---- round ------------------------------------------------------------------

// The magnitude a value stands for when rounding, in extended precision.
bool rounding_magnitude(const Value& v, long double& out) {
    switch (v.type) {
        case Type::Integer: out = (long double)v.integer; return true;
        case Type::Decimal: out = v.decimal; return true;
        case Type::Money: out = (long double)v.money / 10000.0L; return true;
        case Type::Time: out = time_seconds(v); return true;
        default: return false;
    }
}

// Rounds m to a whole number the way the refinements ask.
long double round_whole(long double m, Value* args) {
    if (has_refinement(args, "down")) return std::trunc(m);
    long double r = std::floor(m);
    if (has_refinement(args, "floor")) return r;
    if (has_refinement(args, "ceiling")) return std::ceil(m);
    long double f = m - r;
    if (f > 0.5L) return r + 1;
    if (f < 0.5L) return r;
    if (has_refinement(args, "even")) return std::fmod(r, 2.0L) == 0 ? r : r + 1;
    if (has_refinement(args, "half-down")) return m >= 0 ? r : r + 1;
    if (has_refinement(args, "half-ceiling")) return r + 1;
    return m >= 0 ? r + 1 : r;
}

void native_round(Value& result, Value* args, int) {
    const Value& n = args[0];
    long double value;
    if (!rounding_magnitude(n, value)) {
        result = n;
        return;
    }
    long double scale = 1;
    bool integer_result = true;
    if (has_refinement(args, "to")) {
        Value s = refinement_arg(args, "to");
        if (s.type == Type::Integer) {
            scale = (long double)s.integer;
        } else if (rounding_magnitude(s, scale)) {
            integer_result = false;
        }
    }
    if (scale == 0 || std::isnan(scale)) scale = 1;
    long double o = scale * round_whole(value / scale, args);
    if (n.type == Type::Money) {
        result = money_value(round_half_away(o * 10000.0L));
    } else if (n.type == Type::Time) {
        long double whole = std::floor(o);
        int64_t seconds = clamp_to_int64(whole);
        int64_t nanos = round_half_away((o - whole) * 1e9L);
        // A fraction that rounds up to a whole second carries into the seconds.
        if (nanos >= k_nanos_per_second) seconds = wrap_add(seconds, 1), nanos = 0;
        result = time_value(seconds, int32_t(nanos));
    } else if (integer_result) {
        result = integer_value(round_half_away(o));
    } else {
        result = decimal_value(double(o));
    }
}

// ---- mathematical functions -------------------------------------------------

double math_argument(const Value& v, const char* native, const char* argument = "value") {
    if (!is_number(v)) raise_expect_arg(native, argument, "integer! decimal!");
    return number_of(v);
}

// Trigonometry takes degrees unless /radians asks for radians.
double angle_argument(Value* args, const char* native) {
    double x = math_argument(args[0], native);
    return has_refinement(args, "radians") ? x : x * k_pi / 180.0;
}
Value angle_result(Value* args, double radians) {
    return decimal_value(has_refinement(args, "radians") ? radians : radians * 180.0 / k_pi);
}

void native_square_root(Value& result, Value* args, int) {
    result = decimal_value(std::sqrt(math_argument(args[0], "square-root")));
}
void native_exp(Value& result, Value* args, int) {
    result = decimal_value(std::exp(math_argument(args[0], "exp", "power")));
}
void native_log_e(Value& result, Value* args, int) {
    result = decimal_value(std::log(math_argument(args[0], "log-e")));
}
void native_log_10(Value& result, Value* args, int) {
    result = decimal_value(std::log10(math_argument(args[0], "log-10")));
}
void native_log_2(Value& result, Value* args, int) {
    result = decimal_value(std::log(math_argument(args[0], "log-2")) / k_ln2);
}
void native_sine(Value& result, Value* args, int) {
    result = decimal_value(std::sin(angle_argument(args, "sine")));
}
void native_cosine(Value& result, Value* args, int) {
    result = decimal_value(std::cos(angle_argument(args, "cosine")));
}
void native_tangent(Value& result, Value* args, int) {
    result = decimal_value(std::tan(angle_argument(args, "tangent")));
}
void native_arcsine(Value& result, Value* args, int) {
    result = angle_result(args, std::asin(math_argument(args[0], "arcsine")));
}
void native_arccosine(Value& result, Value* args, int) {
    result = angle_result(args, std::acos(math_argument(args[0], "arccosine")));
}
void native_arctangent(Value& result, Value* args, int) {
    result = angle_result(args, std::atan(math_argument(args[0], "arctangent")));
}

// ---- random -------------------------------------------------------------------

// A small linear congruential generator with 15-bit results. It is ours
// rather than the C library's so that a seed gives the same sequence on
// every machine; every run starts from the same seed.
uint32_t g_random_state = 1;

int64_t next_random() {
    g_random_state = g_random_state * 1103515245u + 12345u;
    return int64_t((g_random_state >> 16) & 0x7FFF);
}

int64_t random_up_to(int64_t n) {
    return n <= 0 ? 0 : next_random() % n + 1;
}

// An integer seeds with its low 32 bits. Any other value folds its whole
// payload, so that a date with a time of day (`random/seed now`) gives a new
// sequence every second rather than one per day.
void seed_random(const Value& v) {
    if (v.type == Type::Integer) {
        g_random_state = uint32_t(uint64_t(v.integer));
        return;
    }
    uint32_t seed = 0;
    for (size_t at = 0; at < sizeof v.bytes; at += sizeof seed) {
        uint32_t word;
        std::memcpy(&word, v.bytes + at, sizeof word);
        seed = seed * 31u + word;
    }
    g_random_state = seed;
}

void native_random(Value& result, Value* args, int) {
    Value v = args[0];
    if (has_refinement(args, "seed")) {
        seed_random(v);
        result = none_value();
        return;
    }
    switch (v.type) {
        case Type::Integer: v.integer = random_up_to(v.integer); break;
        case Type::Pair:
            v.pair.y = random_up_to(v.pair.y);
            v.pair.x = random_up_to(v.pair.x);
            break;
        case Type::Tuple:
            for (int i = 0; i < tuple_length(v); i++)
                if (v.tuple[i] != 0) v.tuple[i] = uint8_t(next_random() % v.tuple[i]);
            break;
        default: break;
    }
    result = v;
}

void native_random_seed(Value& result, Value* args, int) {
    seed_random(args[0]);
    result = none_value();
}

// ---- predicates and logic -----------------------------------------------------

void native_negative(Value& result, Value* args, int) {
    int sign = 0;
    result = logic_value(sign_of_amount(args[0], sign) && sign < 0);
}
void native_positive(Value& result, Value* args, int) {
    int sign = 0;
    result = logic_value(sign_of_amount(args[0], sign) && sign > 0);
}
void native_zero(Value& result, Value* args, int) {
    int sign = 1;
    result = logic_value(sign_of_amount(args[0], sign) && sign == 0);
}
void native_odd(Value& result, Value* args, int) {
    result = logic_value(args[0].type == Type::Integer && (args[0].integer & 1) != 0);
}
void native_even(Value& result, Value* args, int) {
    result = logic_value(args[0].type == Type::Integer && (args[0].integer & 1) == 0);
}

void native_not(Value& result, Value* args, int) {
    result = logic_value(!is_true(args[0]));
}
void native_and(Value& result, Value* args, int) {
    result = logic_value(is_true(args[0]) && is_true(args[1]));
}
void native_or(Value& result, Value* args, int) {
    result = logic_value(is_true(args[0]) || is_true(args[1]));
}
void native_xor(Value& result, Value* args, int) {
    result = logic_value(is_true(args[0]) != is_true(args[1]));
}

// Positive counts shift left, negative counts shift right, each modulo 64.
// A right shift fills with the sign bit, or with zeros under /logical.
void native_shift(Value& result, Value* args, int) {
    const Value& data = args[0];
    const Value& bits = args[1];
    if (data.type != Type::Integer || bits.type != Type::Integer) {
        result = data;
        return;
    }
    uint64_t n = uint64_t(data.integer);
    if (bits.integer >= 0) {
        result = integer_value(int64_t(n << (bits.integer % 64)));
        return;
    }
    // -(bits) mod 64 without negating the most negative integer.
    int count = int(uint64_t(0) - uint64_t(bits.integer)) % 64;
    if (has_refinement(args, "logical"))
        result = integer_value(int64_t(n >> count));
    else
        result = integer_value(data.integer >> count);
}

// ---- comparisons -----------------------------------------------------------------

void native_greater(Value& result, Value* args, int) {
    result = logic_value(compare_values(args[0], args[1], true) > 0);
}
void native_lesser(Value& result, Value* args, int) {
    result = logic_value(compare_values(args[0], args[1], true) < 0);
}
void native_greater_or_equal(Value& result, Value* args, int) {
    result = logic_value(compare_values(args[0], args[1], true) >= 0);
}
void native_lesser_or_equal(Value& result, Value* args, int) {
    result = logic_value(compare_values(args[0], args[1], true) <= 0);
}

// Pairs and tuples take the larger (smaller) of each component; any other
// two values are ordered whole, ties going to the first.
Value extreme_of(const Value& a, const Value& b, bool want_max) {
    if (a.type == Type::Pair && b.type == Type::Pair) {
        auto pick = [&](int64_t x, int64_t y) {
            return want_max ? std::max(x, y) : std::min(x, y);
        };
        return pair_value(pick(a.pair.x, b.pair.x), pick(a.pair.y, b.pair.y));
    }
    if (a.type == Type::Tuple && b.type == Type::Tuple) {
        int length = std::min(std::max(tuple_length(a), tuple_length(b)), k_tuple_max);
        uint8_t out[k_tuple_max] = {};
        for (int i = 0; i < length; i++) {
            int x = tuple_byte(a, i), y = tuple_byte(b, i);
            out[i] = uint8_t(want_max ? std::max(x, y) : std::min(x, y));
        }
        return tuple_value(out, length);
    }
    int order = compare_values(a, b, true);
    if (want_max) return order < 0 ? b : a;
    return order <= 0 ? a : b;
}

void native_maximum(Value& result, Value* args, int) {
    result = extreme_of(args[0], args[1], true);
}
void native_minimum(Value& result, Value* args, int) {
    result = extreme_of(args[0], args[1], false);
}

// ---- now --------------------------------------------------------------------------

int64_t instant_of(const std::tm& t) {
    return days_from_civil(t.tm_year + 1900, t.tm_mon + 1, t.tm_mday) * k_seconds_per_day +
           t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

void native_now(Value& result, Value* args, int) {
    std::time_t clock = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    bool use_utc = has_refinement(args, "utc");
    bool have_utc = gmtime_r(&clock, &utc) != nullptr;
    bool have_fields = use_utc ? have_utc : localtime_r(&clock, &local) != nullptr;
    std::tm fields = use_utc ? utc : local;
    int32_t zone = 0;
    if (!have_fields) {
        // The clock could not be broken down: 31 December 1899, midnight.
        fields = std::tm{};
        fields.tm_year = 0;
        fields.tm_mon = 0;
        fields.tm_mday = 0;
    } else if (!use_utc && have_utc) {
        zone = int32_t((instant_of(local) - instant_of(utc)) / 60);
    }
    int64_t year = fields.tm_year + 1900;
    int month = fields.tm_mon + 1;
    int day = fields.tm_mday;
    int64_t day_number = days_from_civil(year, month, day);
    int64_t seconds = fields.tm_hour * 3600 + fields.tm_min * 60 + fields.tm_sec;

    if (has_refinement(args, "year"))
        result = integer_value(year);
    else if (has_refinement(args, "month"))
        result = integer_value(month);
    else if (has_refinement(args, "day"))
        result = integer_value(day);
    else if (has_refinement(args, "weekday"))
        result = integer_value(weekday_of(day_number));
    else if (has_refinement(args, "yearday"))
        result = integer_value(day_number - days_from_civil(year, 1, 1) + 1);
    else if (has_refinement(args, "zone"))
        result = time_value(int64_t(zone) * 60, 0);
    else if (has_refinement(args, "time"))
        result = time_value(seconds, 0);
    else if (has_refinement(args, "date"))
        result = date_value(day_number, 0, 0, 0, false);
    else
        result = date_value(day_number, seconds, 0, zone, true);
}

// ---- case conversion --------------------------------------------------------------

// How many characters /part asks for: an integer, or the characters from a
// series range's position to its tail.
int64_t part_count(const Value& range) {
    if (range.type == Type::Integer) return range.integer;
    if (has_series(range.type)) return remaining_length(range);
    return 0;
}

void convert_case(Value& result, Value* args, int (*convert)(int)) {
    const Value& v = args[0];
    if (v.type == Type::Char) {
        result = char_value(uint8_t(convert(v.ch)));
        return;
    }
    if (v.type != Type::String || !v.series) {
        result = v;
        return;
    }
    int32_t from = clamped_index(v);
    int32_t length = remaining_length(v);
    Value copy = make_string(series_text(v.series) + from, size_t(length));
    int64_t count = length;
    if (has_refinement(args, "part")) {
        count = part_count(refinement_arg(args, "part"));
        if (count < 0) count = 0;
        if (count > length) count = length;
    }
    uint8_t* bytes = series_bytes(copy.series);
    for (int64_t i = 0; i < count; i++) bytes[i] = uint8_t(convert(bytes[i]));
    result = copy;
}

int ascii_upper(int c) {
    return (c >= 'a' && c <= 'z') ? c - 32 : c;
}
int ascii_lower(int c) {
    return lower_byte(c);
}

void native_uppercase(Value& result, Value* args, int) {
    convert_case(result, args, ascii_upper);
}
void native_lowercase(Value& result, Value* args, int) {
    convert_case(result, args, ascii_lower);
}

const NativeEntry k_rows[] = {
    {"add", "value1 value2", native_add},
    {"subtract", "value1 value2", native_subtract},
    {"multiply", "value1 value2", native_multiply},
    {"divide", "value1 value2", native_divide},
    {"as-pair", "x y", native_as_pair},
    {"remainder", "value1 value2", native_remainder},
    {"power", "number exponent", native_power},
    {"negate", "number", native_negate},
    {"absolute", "value", native_absolute},
    {"minimum", "value1 value2", native_minimum},
    {"maximum", "value1 value2", native_maximum},
    {"round", "n /even /down /half-down /floor /ceiling /half-ceiling /to scale", native_round},
    {"square-root", "value", native_square_root},
    {"exp", "power", native_exp},
    {"log-e", "value", native_log_e},
    {"log-10", "value", native_log_10},
    {"log-2", "value", native_log_2},
    {"sine", "value /radians", native_sine},
    {"cosine", "value /radians", native_cosine},
    {"tangent", "value /radians", native_tangent},
    {"random", "value /seed /secure /only", native_random},
    {"random/seed", "value", native_random_seed},
    {"even?", "number", native_even},
    {"odd?", "number", native_odd},
    {"zero?", "number", native_zero},
    {"positive?", "number", native_positive},
    {"negative?", "number", native_negative},
    {"lesser?", "value1 value2", native_lesser},
    {"greater?", "value1 value2", native_greater},
    {"lesser-or-equal?", "value1 value2", native_lesser_or_equal},
    {"greater-or-equal?", "value1 value2", native_greater_or_equal},
    {"not", "value", native_not},
    {"and~", "value1 value2", native_and},
    {"or~", "value1 value2", native_or},
    {"xor~", "value1 value2", native_xor},
    {"uppercase", "string /part range", native_uppercase},
    {"lowercase", "string /part range", native_lowercase},
    {"now", "/year /month /day /time /zone /date /weekday /yearday /precise /utc", native_now},
    {"shift", "data bits /left /logical /part length", native_shift},
    {"arccosine", "value /radians", native_arccosine},
    {"arcsine", "value /radians", native_arcsine},
    {"arctangent", "value /radians", native_arctangent},
};

}  // namespace

KELVO_NATIVE_GROUP(arith, k_rows)

}  // namespace kelvo
