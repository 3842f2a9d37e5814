// Natives of the series group: moving through series, reading and changing
// their elements, and copying them.
//
// A series value is a shared `Series` plus a position. Navigation natives
// keep the position within 0..length; every other native clamps the position
// it is given (a series may have been shortened through another value since
// the position was taken). Only `copy` makes a new series; everything else
// edits the one the value points to, so the change shows through every value
// that shares it.
//
// Edits that insert an element range read their source before they open the
// gap in the target. When the source is the target itself (`insert s s`),
// the range is first copied into fresh collector memory, because opening the
// gap moves or reallocates the storage the source points into.
//
// Series lengths are 32-bit. An edit that would make a series longer than
// that raises "no-memory" instead of wrapping the length around.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "core/type_ops.h"
#include "natives/native.h"
#include "natives/series_support.h"

namespace kelvo {

namespace {

constexpr int64_t k_max_series_length = INT32_MAX - 1;

bool is_byte_series_type(Type t) {
    return is_text_type(t) || t == Type::Binary;
}

// Types whose elements the edit natives change: text types, binary! and
// block! (paren! only where a native says so).
bool is_editable_type(Type t) {
    return is_byte_series_type(t) || t == Type::Block;
}

bool series_backed(const Value& v) {
    return is_positioned_series(v);
}

// A value of a layer's type seen from its first element.
Value at_head(const Value& v) {
    Value head = v;
    head.index = 0;
    return head;
}

// Length of a series value's whole series. A type owned by a layer (an
// image counts pixels) tells its length through its row.
int32_t whole_length(const Value& v) {
    if (is_positioned_series(v)) return v.series ? v.series->length : 0;
    if (const TypeOps* ops = type_ops(v.type); ops && ops->length)
        return int32_t(std::clamp<int64_t>(ops->length(at_head(v)), 0, INT32_MAX));
    return v.series ? v.series->length : 0;
}

int32_t clamp_position(int64_t position, int32_t length) {
    if (position < 0) return 0;
    return position > length ? length : int32_t(position);
}

Value at_position(const Value& v, int64_t position) {
    Value moved = v;
    moved.index = clamp_position(position, whole_length(v));
    return moved;
}

// An offset or index argument: an integer's low 32 bits, a logic as 1 or 0,
// a decimal truncated toward zero.
int64_t offset_of(const Value& v) {
    switch (v.type) {
        case Type::Integer: return int32_t(uint32_t(uint64_t(v.integer)));
        case Type::Logic: return v.logic ? 1 : 0;
        case Type::Decimal: return truncate_to_int32(v.decimal);
        default: return 0;
    }
}

// The element number that `pick` reads from its index argument: an integer,
// or a logic (true is 1, false is 2); 0 when there is none.
int64_t pick_index(const Value& v) {
    switch (v.type) {
        case Type::Integer: return v.integer;
        case Type::Logic: return v.logic ? 1 : 2;
        case Type::Decimal:
            return std::isnan(v.decimal) || std::fabs(v.decimal) > 1e18 ? 0 : int64_t(v.decimal);
        default: return 0;
    }
}

void check_room(const Series* s, int64_t extra) {
    if (extra > k_max_series_length - s->length) raise_error("no-memory");
}

// Opens room for `count` elements at `position` by moving the tail up; the
// caller fills the gap before anything else reads the series.
void open_gap(Series* s, int32_t position, int64_t count) {
    if (count <= 0) return;
    check_room(s, count);
    series_ensure(s, s->length + count);
    int size = element_size(s);
    uint8_t* base = series_bytes(s);
    if (position < s->length)
        std::memmove(base + size_t(position + count) * size, base + size_t(position) * size,
                     size_t(s->length - position) * size);
    s->length += int32_t(count);
    if (s->kind == SeriesKind::Text) base[s->length] = 0;
}

// The number of elements `count` copies of `length` elements make, raising
// "no-memory" when they could not fit into `s`.
int64_t repeated_total(const Series* s, int64_t length, int64_t count) {
    if (length <= 0 || count <= 0) return 0;
    if (count > k_max_series_length / length) raise_error("no-memory");
    check_room(s, length * count);
    return length * count;
}

// Inserts `count` copies of `length` elements at `position`; returns the
// position just after them.
int32_t insert_repeated(Series* s, int32_t position, const void* items, int32_t length,
                        int64_t count) {
    int64_t total = repeated_total(s, length, count);
    if (total == 0) return position;
    open_gap(s, position, total);
    if (total == 1) {  // one cell or byte, as most appends put in
        if (s->kind == SeriesKind::Values)
            series_values(s)[position] = *static_cast<const Value*>(items);
        else
            series_bytes(s)[position] = *static_cast<const uint8_t*>(items);
        return position + 1;
    }
    size_t chunk = size_t(length) * element_size(s);
    uint8_t* out = series_bytes(s) + size_t(position) * element_size(s);
    for (int64_t i = 0; i < count; i++, out += chunk) std::memcpy(out, items, chunk);
    return position + int32_t(total);
}

// ---- the text that a byte series receives -------------------------------------

struct ByteSpan {
    const uint8_t* data;
    int64_t length;
};

ByteSpan series_span(const Value& v) {
    int32_t from = clamped_index(v);
    return {series_bytes(v.series) + from, int64_t(v.series->length - from)};
}

ByteSpan formed_span(const Value& v) {
    Value text = mold_value(v, false);
    return {series_bytes(text.series), int64_t(text.series->length)};
}

// Room for what a scalar gives a byte series without a string of its own:
// a char's byte, a number's formed text.
struct Scratch {
    char text[k_number_text_max];
};

ByteSpan scalar_span(const Value& v, Scratch& scratch) {
    if (v.type == Type::Char) {
        scratch.text[0] = char(v.ch);
        return {reinterpret_cast<const uint8_t*>(scratch.text), 1};
    }
    if (v.type == Type::Integer || v.type == Type::Decimal)
        return {reinterpret_cast<const uint8_t*>(scratch.text),
                int64_t(number_text(scratch.text, v))};
    return formed_span(v);
}

// What a text target receives for `v`: a text value's characters from its
// position, a char its byte, anything else its formed text (a number's is
// written into `scratch`).
ByteSpan text_of(const Value& v, Scratch& scratch) {
    if (is_text_type(v.type) && v.series) return series_span(v);
    return scalar_span(v, scratch);
}

// What a binary target receives: binary, string, file, url, email and tag
// values give their bytes from their position, a char its code, anything
// else (an issue included) its formed text.
ByteSpan bytes_of(const Value& v, Scratch& scratch) {
    switch (v.type) {
        case Type::Binary:
        case Type::String:
        case Type::File:
        case Type::Url:
        case Type::Email:
        case Type::Tag:
            if (v.series) return series_span(v);
            break;
        default: break;
    }
    return scalar_span(v, scratch);
}

// The formed texts of a block's elements from its position, with nothing
// between them.
std::string joined_text_of(const Value& block) {
    std::string text;
    if (!block.series) return text;
    for (int32_t i = clamped_index(block); i < block.series->length; i++) {
        Scratch scratch;
        ByteSpan piece = text_of(series_values(block.series)[i], scratch);
        text.append(reinterpret_cast<const char*>(piece.data), size_t(piece.length));
    }
    return text;
}

bool points_into(Series* s, const uint8_t* bytes) {
    const uint8_t* base = series_bytes(s);
    return bytes >= base && bytes <= base + s->capacity;
}

// Inserts bytes into a byte series, copying them first when they live in
// that same series (the gap would move them).
int32_t insert_bytes(Series* s, int32_t position, ByteSpan bytes, int64_t count) {
    if (bytes.length > k_max_series_length) raise_error("no-memory");
    if (points_into(s, bytes.data)) {
        std::string copy(reinterpret_cast<const char*>(bytes.data), size_t(bytes.length));
        return insert_repeated(s, position, copy.data(), int32_t(copy.size()), count);
    }
    return insert_repeated(s, position, bytes.data, int32_t(bytes.length), count);
}

// The cells a block target receives: a block's elements from its position
// (unless `only`), else the value itself. A range of the target's own series
// is copied so that opening the gap cannot move it.
struct CellSpan {
    const Value* cells;
    int32_t length;
};

CellSpan cells_of(const Value& v, bool only, const Series* target, Value& single) {
    if (v.type == Type::Block && !only && v.series) {
        int32_t from = clamped_index(v);
        int32_t length = v.series->length - from;
        if (v.series == target) {
            Series* copy = series_copy(v.series, from, length);
            return {series_values(copy), length};
        }
        return {series_values(v.series) + from, length};
    }
    single = v;
    return {&single, 1};
}

// ---- /part and /dup ---------------------------------------------------------------

// The repetition count of /dup: its integer (below 0 taken as 0), else 1.
int64_t dup_count(Value* args) {
    if (!has_refinement(args, "dup")) return 1;
    Value count = refinement_arg(args, "dup");
    if (count.type != Type::Integer) return 1;
    return count.integer < 0 ? 0 : count.integer;
}

// ---- navigation -------------------------------------------------------------------

void native_head(Value& result, Value* args, int) {
    result = is_series_type(args[0].type) ? at_position(args[0], 0) : args[0];
}

void native_tail(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = is_series_type(s.type) ? at_position(s, whole_length(s)) : s;
}

void native_next(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = is_series_type(s.type) ? at_position(s, int64_t(s.index) + 1) : s;
}

void native_back(Value& result, Value* args, int) {
    const Value& s = args[0];
    if (!is_series_type(s.type)) {
        result = s;
        return;
    }
    result = at_position(s, int64_t(clamp_position(s.index, whole_length(s))) - 1);
}

void native_skip(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = is_series_type(s.type) ? at_position(s, int64_t(s.index) + offset_of(args[1])) : s;
}

void native_at(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = is_series_type(s.type) ? at_position(s, offset_of(args[1]) - 1) : s;
}

void native_index_q(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = integer_value(is_series_type(s.type) ? int64_t(s.index) + 1 : 1);
}

void native_head_q(Value& result, Value* args, int) {
    result = logic_value(is_series_type(args[0].type) && args[0].index <= 0);
}

void native_tail_q(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = logic_value(!is_series_type(s.type) || s.index >= whole_length(s));
}

void native_empty_q(Value& result, Value* args, int) {
    const Value& s = args[0];
    result = logic_value(is_series_type(s.type) ? whole_length(s) == 0 : s.type == Type::None);
}

void native_length_q(Value& result, Value* args, int) {
    const Value& v = args[0];
    int64_t n = 1;
    switch (v.type) {
        case Type::Tuple: n = tuple_length(v); break;
        case Type::Object: n = v.object ? v.object->count : 0; break;
        case Type::Function:
        case Type::Native:
        case Type::Op: n = 2; break;
        default:
            if (series_backed(v))
                n = int64_t(v.series->length) - v.index;
            else if (const TypeOps* ops = type_ops(v.type); ops && ops->length)
                n = whole_length(v);
            break;
    }
    result = integer_value(n);
}

// ---- element access ---------------------------------------------------------------

enum class Access { First, Ordinal, Pick };

// Elements of a type owned by a layer come from its row: `pick` counts from
// the first element, the ordinals from the position. Without a row a struct!
// is its own first element.
Value layer_element(const Value& v, int64_t n, Access how) {
    if (const TypeOps* ops = type_ops(v.type); ops && ops->pick) {
        Value out;
        return ops->pick(how == Access::Pick ? at_head(v) : v, n, out) ? out : none_value();
    }
    if (v.type == Type::Struct) return n == 1 ? v : none_value();
    return how == Access::First ? v : none_value();
}

Value time_part(const Value& t, int64_t n) {
    int64_t seconds = t.time.seconds;
    switch (n) {
        case 1: return integer_value(seconds / 3600);
        case 2: return integer_value(seconds % 3600 / 60);
        case 3: return decimal_value(double(seconds % 60) + t.time.nanos / 1e9);
        default: return none_value();
    }
}

Value date_part(const Value& d, int64_t n) {
    int64_t year;
    int month, day;
    civil_from_days(d.date.day, year, month, day);
    switch (n) {
        case 1: return integer_value(year);
        case 2: return integer_value(month);
        case 3: return integer_value(day);
        default: return none_value();
    }
}

bool is_self_name(Symbol* name) {
    static Symbol* const self = intern("self");
    return same_name(name, self);
}

// `first`, `second` and `third` of an object: its words, its values, and
// its set-word/value pairs (`self` is listed only among the words).
Value object_part(const Value& object, int64_t n) {
    Scope* scope = object.object;
    if (!scope || n < 1 || n > 3) return none_value();
    Value block = make_block(scope->count * (n == 3 ? 2 : 1) + 1);
    Series* out = block.series;
    if (n == 1) series_append_value(out, word_value(Type::Word, intern("self"), scope));
    if (n == 2) series_append_value(out, object);
    for (int32_t i = 0; i < scope->count; i++) {
        Symbol* name = scope->names[i];
        if (is_self_name(name)) continue;
        if (n == 1) series_append_value(out, word_value(Type::Word, name, scope));
        if (n == 3) series_append_value(out, word_value(Type::SetWord, name, scope));
        if (n >= 2) series_append_value(out, scope->values[i]);
    }
    return block;
}

Value callable_part(const Value& v, int64_t n) {
    Callable* c = v.callable;
    if (!c) return none_value();
    switch (n) {
        case 1: return v.type == Type::Function ? c->spec : v;
        case 2: return c->body;
        case 3: return c->spec;
        default: return none_value();
    }
}

// Element n (1-based, counted from the position) of a value, or none.
Value element_at(const Value& v, int64_t n, Access how) {
    if (n < 1) return none_value();
    if (series_backed(v)) {
        if (v.type == Type::Paren && how == Access::Ordinal && n > 1) return none_value();
        if (n > remaining_length(v)) return none_value();
        int64_t at = int64_t(clamped_index(v)) + n - 1;
        if (is_text_type(v.type)) return char_value(series_bytes(v.series)[at]);
        if (v.type == Type::Binary) return integer_value(series_bytes(v.series)[at]);
        return series_values(v.series)[at];
    }
    switch (v.type) {
        case Type::Tuple:
            return n <= tuple_length(v) ? integer_value(v.tuple[n - 1]) : none_value();
        case Type::Pair:
            return n == 1   ? integer_value(v.pair.x)
                   : n == 2 ? integer_value(v.pair.y)
                            : none_value();
        case Type::Time: return time_part(v, n);
        case Type::Date: return date_part(v, n);
        case Type::Object: return how == Access::Pick ? none_value() : object_part(v, n);
        case Type::Function:
        case Type::Native:
        case Type::Op:
        case Type::Routine: return callable_part(v, n);
        default: return layer_element(v, n, how);
    }
}

bool at_tail(const Value& v) {
    return series_backed(v) && v.index >= v.series->length;
}

template <int N>
void native_ordinal(Value& result, Value* args, int) {
    const Value& v = args[0];
    if (N == 1 && at_tail(v)) raise_error("past-end");
    result = element_at(v, N, N == 1 ? Access::First : Access::Ordinal);
}

constexpr NativeHandler native_first = native_ordinal<1>;
constexpr NativeHandler native_second = native_ordinal<2>;
constexpr NativeHandler native_third = native_ordinal<3>;
constexpr NativeHandler native_fourth = native_ordinal<4>;
constexpr NativeHandler native_fifth = native_ordinal<5>;
constexpr NativeHandler native_sixth = native_ordinal<6>;
constexpr NativeHandler native_seventh = native_ordinal<7>;
constexpr NativeHandler native_eighth = native_ordinal<8>;
constexpr NativeHandler native_ninth = native_ordinal<9>;
constexpr NativeHandler native_tenth = native_ordinal<10>;

void native_last(Value& result, Value* args, int) {
    const Value& v = args[0];
    result = none_value();
    if (v.type == Type::Tuple) {
        result = integer_value(v.tuple[tuple_length(v) - 1]);
        return;
    }
    if (!series_backed(v) || at_tail(v)) return;
    int32_t last = v.series->length - 1;
    if (is_text_type(v.type))
        result = char_value(series_bytes(v.series)[last]);
    else if (v.type == Type::Binary)
        result = integer_value(series_bytes(v.series)[last]);
    else
        result = series_values(v.series)[last];
}

void native_pick(Value& result, Value* args, int) {
    const Value& v = args[0];
    const Value& index = args[1];
    // The commonest picks: an integer index into a string or a block.
    if ((v.type == Type::String || v.type == Type::Block) && index.type == Type::Integer &&
        v.series) {
        Series* s = v.series;
        int32_t from = clamped_index(v);
        int64_t n = index.integer;
        if (n < 1 || n > s->length - from)
            result = none_value();
        else if (v.type == Type::String)
            result = char_value(series_bytes(s)[from + n - 1]);
        else
            result = series_values(s)[from + n - 1];
        return;
    }
    if (v.type == Type::Object) {
        Value* field = nullptr;
        if (is_word_type(index.type) && v.object) field = scope_find(v.object, index.word.symbol);
        result = field ? *field : none_value();
        return;
    }
    result = element_at(v, pick_index(index), Access::Pick);
}

// ---- poke -----------------------------------------------------------------------

// The byte that `data` puts into a text or binary series: a char's code, an
// integer's low 8 bits, else the first byte of its formed text.
bool byte_for(const Value& data, uint8_t& byte) {
    if (data.type == Type::Char) {
        byte = data.ch;
        return true;
    }
    if (data.type == Type::Integer) {
        byte = uint8_t(data.integer);
        return true;
    }
    ByteSpan text = formed_span(data);
    if (text.length == 0) return false;
    byte = text.data[0];
    return true;
}

int64_t whole_number(const Value& v, bool& ok) {
    ok = true;
    if (v.type == Type::Integer) return v.integer;
    if (v.type == Type::Decimal && std::fabs(v.decimal) < 9e18) return int64_t(v.decimal);
    ok = false;
    return 0;
}

// Scalars cannot change in place: `poke` answers a changed copy of them.
Value poked_scalar(const Value& v, int64_t n, const Value& data) {
    bool ok;
    int64_t number = whole_number(data, ok);
    switch (v.type) {
        case Type::Pair: {
            if (!ok || n < 1 || n > 2) return none_value();
            Value copy = v;
            (n == 1 ? copy.pair.x : copy.pair.y) = number;
            return copy;
        }
        case Type::Tuple: {
            if (data.type != Type::Integer || n < 1 || n > tuple_length(v)) return none_value();
            Value copy = v;
            copy.tuple[n - 1] = uint8_t(data.integer);
            return copy;
        }
        case Type::Time: {
            if (!ok || n < 1 || n > 3) return none_value();
            int64_t s = v.time.seconds, hours = s / 3600, minutes = s % 3600 / 60, seconds = s % 60;
            int32_t nanos = v.time.nanos;
            if (n == 1) hours = number;
            if (n == 2) minutes = number;
            if (n == 3) {
                seconds = number;
                nanos = 0;
                if (data.type == Type::Decimal)
                    nanos = int32_t(std::llround((data.decimal - double(number)) * 1e9));
            }
            // Integer arithmetic wraps rather than overflowing. The fraction
            // carries into the seconds so that both keep the sign of the whole
            // time, as every other time value has them.
            uint64_t total = uint64_t(hours) * 3600 + uint64_t(minutes) * 60 + uint64_t(seconds);
            constexpr int32_t k_second = 1000000000;
            if (nanos >= k_second) total += 1, nanos -= k_second;
            if (nanos <= -k_second) total -= 1, nanos += k_second;
            if (int64_t(total) > 0 && nanos < 0) total -= 1, nanos += k_second;
            if (int64_t(total) < 0 && nanos > 0) total += 1, nanos -= k_second;
            return time_value(int64_t(total), nanos);
        }
        case Type::Date: {
            if (data.type != Type::Integer || n < 1 || n > 3) return none_value();
            int64_t year;
            int month, day;
            civil_from_days(v.date.day, year, month, day);
            int64_t parts[3] = {year, month, day};
            parts[n - 1] = data.integer;
            if (parts[0] < -1000000 || parts[0] > 1000000 || parts[1] < -1000000 ||
                parts[1] > 1000000 || parts[2] < -100000000 || parts[2] > 100000000)
                return none_value();
            Value copy = v;
            copy.date.day = days_from_civil(parts[0], parts[1], parts[2]);
            return copy;
        }
        default: return none_value();
    }
}

void native_poke(Value& result, Value* args, int) {
    const Value& v = args[0];
    const Value& index = args[1];
    const Value& data = args[2];
    result = none_value();
    if (is_block_type(v.type) && v.series) {
        int64_t n = pick_index(index);
        if (n < 1 || n > remaining_length(v)) return;
        series_values(v.series)[clamped_index(v) + n - 1] = data;
        result = data;
        return;
    }
    if (is_byte_series_type(v.type) && v.series) {
        int64_t n = index.type == Type::Logic ? index.logic : pick_index(index);
        uint8_t byte;
        if (n < 1 || n > remaining_length(v) || !byte_for(data, byte)) return;
        series_bytes(v.series)[clamped_index(v) + n - 1] = byte;
        result = data;
        return;
    }
    if (const TypeOps* ops = type_ops(v.type); ops && ops->poke) {
        // Counted from the first element, whatever the position.
        result = ops->poke(at_head(v), pick_index(index), data) ? data : none_value();
        return;
    }
    result = poked_scalar(v, pick_index(index), data);
}

// ---- insert, append, change -------------------------------------------------------

// Inserts `v` into `target` at its position, `count` times. Returns the
// target just after what was inserted (a binary: at the insertion point).
Value insert_into(const Value& target, const Value& v, bool only, int64_t count) {
    if (!target.series) return target;
    Series* s = target.series;
    int32_t position = clamped_index(target);
    if (is_block_type(target.type)) {
        Value single;
        CellSpan cells = cells_of(v, only, s, single);
        return series_value(target.type, s,
                            insert_repeated(s, position, cells.cells, cells.length, count));
    }
    Scratch scratch;
    if (is_text_type(target.type)) {
        if (v.type == Type::Block) {
            std::string text = joined_text_of(v);
            ByteSpan bytes{reinterpret_cast<const uint8_t*>(text.data()), int64_t(text.size())};
            return series_value(target.type, s, insert_bytes(s, position, bytes, count));
        }
        return series_value(target.type, s, insert_bytes(s, position, text_of(v, scratch), count));
    }
    if (target.type == Type::Binary) {
        insert_bytes(s, position, bytes_of(v, scratch), count);
        return series_value(target.type, s, position);
    }
    return target;
}

void native_insert(Value& result, Value* args, int) {
    const Value& target = args[0];
    if (target.type == Type::Object) {
        // An object is a port here; without the port layer it is left alone.
        auto port_insert = host_services().port_insert;
        result = port_insert ? port_insert(target, args[1]) : target;
        return;
    }
    if (!is_editable_type(target.type) && target.type != Type::Paren) {
        const TypeOps* ops = type_ops(target.type);
        result = ops && ops->insert ? ops->insert(target, args[1], false) : target;
        return;
    }
    result = insert_into(target, args[1], has_refinement(args, "only"), dup_count(args));
}

// Everything `append` puts in other than by its shortcuts: `v` goes in at
// the tail as `insert` would put it there.
void append_general(const Value& target, const Value& v, Value* args) {
    Value at_tail = target;
    at_tail.index = target.series->length;
    // /only changes only what a block target receives of a block.
    bool only = v.type == Type::Block && is_block_type(target.type) && has_refinement(args, "only");
    insert_into(at_tail, v, only, 1);
}

// `append` as a running system has it: the value goes in exactly as `insert`
// would put it at the tail (a block into text gives its elements' texts with
// nothing between them; /only inserts a block as one value), and the result
// is the series at its head.
void native_append(Value& result, Value* args, int) {
    const Value& target = args[0];
    const Value& v = args[1];
    Series* s = target.series;
    // The commonest appends: a char, a text (another series) or a number to
    // a string, one value to a block.
    if (target.type == Type::String && s) {
        if (v.type == Type::Char) {
            check_room(s, 1);
            series_append_byte(s, v.ch);
        } else if (is_text_type(v.type) && v.series && v.series != s) {
            int32_t from = clamped_index(v);
            int64_t length = v.series->length - from;
            check_room(s, length);
            series_append_bytes(s, series_bytes(v.series) + from, length);
        } else if (v.type == Type::Integer || v.type == Type::Decimal) {
            Scratch scratch;
            size_t length = number_text(scratch.text, v);
            check_room(s, int64_t(length));
            series_append_bytes(s, scratch.text, int64_t(length));
        } else {
            append_general(target, v, args);
        }
        result = target;
        result.index = 0;
        return;
    }
    if (target.type == Type::Block && s && v.type != Type::Block) {
        check_room(s, 1);
        series_append_value(s, v);
        result = target;
        result.index = 0;
        return;
    }
    result = target;
    if (!s || (!is_editable_type(target.type) && target.type != Type::Paren)) {
        if (const TypeOps* ops = type_ops(target.type); ops && ops->insert)
            result = ops->insert(target, v, true);
        return;
    }
    result.index = 0;
    append_general(target, v, args);
}

// How many elements `change` replaces: 1, or what /part says (never below 0).
int64_t change_count(const Value& target, Value* args) {
    if (!has_refinement(args, "part")) return 1;
    int64_t n = part_count(target, refinement_arg(args, "part"));
    return n < 0 ? 0 : n;
}

void native_change(Value& result, Value* args, int) {
    const Value& target = args[0];
    const Value& v = args[1];
    result = target;
    if (!target.series || !(is_block_type(target.type) || is_text_type(target.type))) return;
    Series* s = target.series;
    int32_t position = clamped_index(target);
    int64_t replaced = change_count(target, args);
    if (is_block_type(target.type)) {
        int64_t count = dup_count(args);
        if (count <= 0) return;
        Value single;
        CellSpan cells = cells_of(v, has_refinement(args, "only"), s, single);
        // Each repetition replaces the next `replaced` elements, so all of
        // them together replace one run of the original elements. Nothing is
        // removed when the new elements could not be inserted.
        repeated_total(s, cells.length, count);
        int64_t removed =
            replaced > 0 && count > INT32_MAX / replaced ? INT32_MAX : replaced * count;
        series_remove(s, position, removed > INT32_MAX ? INT32_MAX : int32_t(removed));
        result = series_value(target.type, s,
                              insert_repeated(s, position, cells.cells, cells.length, count));
        return;
    }
    std::string text;
    Scratch scratch;
    ByteSpan bytes;
    if (v.type == Type::Block) {
        text = joined_text_of(v);
        bytes = {reinterpret_cast<const uint8_t*>(text.data()), int64_t(text.size())};
    } else {
        bytes = text_of(v, scratch);
        if (points_into(s, bytes.data)) {  // the removal below would move them
            text.assign(reinterpret_cast<const char*>(bytes.data), size_t(bytes.length));
            bytes = {reinterpret_cast<const uint8_t*>(text.data()), int64_t(text.size())};
        }
    }
    repeated_total(s, bytes.length, 1);
    series_remove(s, position, replaced > INT32_MAX ? INT32_MAX : int32_t(replaced));
    result = series_value(target.type, s, insert_bytes(s, position, bytes, 1));
}

// ---- remove, clear, reverse ---------------------------------------------------------

void native_remove(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = target;
    if (!target.series || !is_editable_type(target.type)) return;
    int64_t count =
        has_refinement(args, "part") ? part_count(target, refinement_arg(args, "part")) : 1;
    if (count <= 0) return;
    series_remove(target.series, target.index, count > INT32_MAX ? INT32_MAX : int32_t(count));
}

void native_clear(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = target;
    if (!target.series || !is_editable_type(target.type)) return;
    if (target.index < target.series->length)
        series_set_length(target.series, clamped_index(target));
}

// How many elements `reverse/part` turns round. A series range ends the part
// at the range's position, whichever series the range belongs to; other
// ranges count as for the other natives.
int32_t reverse_length(const Value& target, const Value& range) {
    if (!is_positioned_series(range)) return part_length(target, range);
    Value end = target;
    end.index = range.index;
    return part_length(target, end);
}

void native_reverse(Value& result, Value* args, int) {
    const Value& v = args[0];
    result = v;
    if (v.type == Type::Pair) {
        result = pair_value(v.pair.y, v.pair.x);
        return;
    }
    if (!v.series || !is_editable_type(v.type)) return;
    int32_t from = clamped_index(v);
    int32_t count = remaining_length(v);
    if (has_refinement(args, "part")) count = reverse_length(v, refinement_arg(args, "part"));
    if (v.type == Type::Block) {
        Value* cells = series_values(v.series) + from;
        for (int32_t i = 0, j = count - 1; i < j; i++, j--) std::swap(cells[i], cells[j]);
    } else {
        uint8_t* bytes = series_bytes(v.series) + from;
        for (int32_t i = 0, j = count - 1; i < j; i++, j--) std::swap(bytes[i], bytes[j]);
    }
}

// ---- copy -----------------------------------------------------------------------

Value copy_object(const Value& v) {
    Scope* source = v.object;
    if (!source) return v;
    Scope* fresh = scope_new(source->parent, source->count > 16 ? source->count : 16);
    Value copy = object_value(fresh);
    for (int32_t i = 0; i < source->count; i++) {
        // The copy's own `self` names the copy, not the object it came from.
        bool own_self = is_self_name(source->names[i]) && source->values[i].type == Type::Object &&
                        source->values[i].object == source;
        scope_append(fresh, source->names[i], own_self ? copy : source->values[i]);
    }
    return copy;
}

Value copy_value(const Value& v, bool has_part, const Value& part, bool deep);

Value copy_series(const Value& v, bool has_part, const Value& part, bool deep) {
    int32_t count = has_part ? part_length(v, part) : remaining_length(v);
    Series* fresh = series_copy(v.series, clamped_index(v), count);
    if (deep && fresh->kind == SeriesKind::Values) {
        Value none = none_value();
        for (int32_t i = 0; i < fresh->length; i++) {
            Value& cell = series_values(fresh)[i];
            cell = copy_value(cell, false, none, false);
        }
    }
    return series_value(v.type, fresh);
}

Value copy_value(const Value& v, bool has_part, const Value& part, bool deep) {
    if (v.type == Type::Object) return copy_object(v);
    if (series_backed(v)) return copy_series(v, has_part, part, deep);
    if (const TypeOps* ops = type_ops(v.type); ops && ops->copy) return ops->copy(v, deep);
    return v;
}

void native_copy(Value& result, Value* args, int) {
    result = copy_value(args[0], has_refinement(args, "part"), refinement_arg(args, "part"),
                        has_refinement(args, "deep"));
}

// ---- aliasing converters and line markers ---------------------------------------------

void native_as_string(Value& result, Value* args, int) {
    const Value& v = args[0];
    result = v;
    if (v.type != Type::Binary || !v.series) return;
    Series* s = v.series;
    if (s->kind != SeriesKind::Text) {
        // Text storage keeps a zero after the last byte. The series is shared,
        // so it becomes a text series in place; as binary it reads the same.
        uint8_t* storage = static_cast<uint8_t*>(gc_alloc_bytes(size_t(s->capacity) + 1));
        std::memcpy(storage, s->data, size_t(s->length));
        storage[s->length] = 0;
        s->data = storage;
        s->kind = SeriesKind::Text;
    }
    result = series_value(Type::String, s);
}

void native_as_binary(Value& result, Value* args, int) {
    const Value& v = args[0];
    result = v.type == Type::String && v.series ? series_value(Type::Binary, v.series) : v;
}

void native_new_line(Value& result, Value* args, int) {
    result = args[0];
}

void native_new_line_q(Value& result, Value*, int) {
    result = logic_value(false);
}

const NativeEntry k_rows[] = {
    {"first", "series", native_first},
    {"second", "series", native_second},
    {"third", "series", native_third},
    {"fourth", "series", native_fourth},
    {"fifth", "series", native_fifth},
    {"sixth", "series", native_sixth},
    {"seventh", "series", native_seventh},
    {"eighth", "series", native_eighth},
    {"ninth", "series", native_ninth},
    {"tenth", "series", native_tenth},
    {"last", "series", native_last},
    {"length?", "series", native_length_q},
    {"pick", "series index", native_pick},
    {"poke", "value index data", native_poke},
    {"head", "series", native_head},
    {"tail", "series", native_tail},
    {"next", "series", native_next},
    {"back", "series", native_back},
    {"skip", "series offset", native_skip},
    {"at", "series index", native_at},
    {"index?", "series /xy", native_index_q},
    {"head?", "series", native_head_q},
    {"tail?", "series", native_tail_q},
    {"empty?", "series", native_empty_q},
    {"append", "series value /only", native_append},
    {"insert", "series value /part range /only /dup count", native_insert},
    {"change", "series value /part range /only /dup count", native_change},
    {"remove", "series /part range", native_remove},
    {"clear", "series", native_clear},
    {"reverse", "value /part range", native_reverse},
    {"copy", "value /part range /deep", native_copy},
    {"as-string", "string", native_as_string},
    {"as-binary", "string", native_as_binary},
    {"new-line", "block value /all /skip size", native_new_line},
    {"new-line?", "block", native_new_line_q},
};

}  // namespace

Value series_insert_into(const Value& target, const Value& v, bool only) {
    return insert_into(target, v, only, 1);
}

KELVO_NATIVE_GROUP(series, k_rows)

}  // namespace kelvo
