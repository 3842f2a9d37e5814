// The molder: values to text.
//
// Two modes share one recursive writer. Mold writes source text that the
// scanner reads back to an equal value for most types; form writes the
// plain text a person reads (strings without quotes, blocks without
// brackets). Both append to a text series.
//
// The molder keeps global state: the current depth (which sets the
// indentation of object fields) and the lists of objects and of blocks
// being written, which cut cycles. A `MoldScope` guard saves that state
// when a container is entered and puts it back when the container is done,
// whether it finishes or an exception unwinds through it.
//
// A value that has no text of its own is written as `?`, and a value that
// holds itself is cut (`[...]`, `make object! [...]`). Nesting deeper than
// `k_max_mold_depth` (or than the host stack has room for) raises
// "stack-overflow": text cut there would read back as a different value,
// so `mold` and `save` refuse rather than change the data. Only the
// diagnostic `mold_text_cut` cuts deep nesting too. Either way neither a
// cycle nor a hostile structure can exhaust the host stack.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "core/raise.h"
#include "core/records.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/type_ops.h"
#include "text/stack_room.h"
#include "text/text.h"

namespace kelvo {

namespace {

constexpr int k_max_objects_in_progress = 64;
constexpr int k_max_mold_depth = 2500;
constexpr int64_t k_quoted_string_max = 50;
constexpr int k_datatype_form_max = 63;

// ---- molder state ---------------------------------------------------------------

struct MoldState {
    int depth = 0;
    int object_count = 0;
    Scope* objects[k_max_objects_in_progress] = {};
    int block_count = 0;
    Series* blocks[k_max_mold_depth] = {};
    bool cut_deep = false;  // a diagnostic mold: cut deep nesting instead of raising
};
MoldState g_mold;

// Restores the depth and both in-progress lists on every way out.
class MoldScope {
   public:
    MoldScope()
        : m_depth(g_mold.depth),
          m_object_count(g_mold.object_count),
          m_block_count(g_mold.block_count) {}
    ~MoldScope() {
        g_mold.depth = m_depth;
        g_mold.object_count = m_object_count;
        g_mold.block_count = m_block_count;
    }
    MoldScope(const MoldScope&) = delete;
    MoldScope& operator=(const MoldScope&) = delete;

   private:
    int m_depth;
    int m_object_count;
    int m_block_count;
};

// ---- small writers ---------------------------------------------------------------

void put(Series* out, std::string_view text) {
    series_append_bytes(out, text.data(), int64_t(text.size()));
}
void put(Series* out, char c) {
    series_append_byte(out, uint8_t(c));
}

// The decimal digits of `n` (with its sign) into `buffer`; returns their count.
// An integer's text (at most 20 bytes) at `buffer`, which has room for 24.
size_t integer_text(char* buffer, int64_t n) {
    return size_t(std::to_chars(buffer, buffer + 24, n).ptr - buffer);
}

void put_integer(Series* out, int64_t n) {
    char buffer[24];
    put(out, std::string_view(buffer, integer_text(buffer, n)));
}

// `n` zero padded to `width` characters, sign included ("%02d" and friends).
void put_padded(Series* out, int64_t n, int width) {
    char buffer[24];
    uint64_t magnitude = n < 0 ? 0 - uint64_t(n) : uint64_t(n);
    auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    int digits = int(result.ptr - buffer);
    if (n < 0) {
        put(out, '-');
        width--;
    }
    for (int i = digits; i < width; i++) put(out, '0');
    put(out, std::string_view(buffer, size_t(digits)));
}

void put_spaces(Series* out, int64_t count) {
    for (int64_t i = 0; i < count; i++) put(out, ' ');
}

void put_symbol(Series* out, const Symbol* symbol) {
    if (!symbol) {
        put(out, '?');
        return;
    }
    put(out, std::string_view(symbol->name, size_t(symbol->length)));
}

// "%.15g", with ".0" added to whole numbers and the exponent written with
// a sign and at least three digits (1e20 is 1e+020), into `buffer`; returns
// the text's length.
constexpr size_t k_decimal_text_max = k_number_text_max;
size_t decimal_text(char (&buffer)[k_decimal_text_max], double d) {
    if (std::isnan(d)) {
        std::memcpy(buffer, "nan", 3);
        return 3;
    }
    // The shortest text of 15 significant digits and a three-digit exponent
    // fits in 24 bytes, so the room after it takes the ".0" or the padding.
    auto result = std::to_chars(buffer, buffer + 32, d, std::chars_format::general, 15);
    std::string_view text(buffer, size_t(result.ptr - buffer));
    size_t e = text.find('e');
    if (e == std::string_view::npos) {
        if (text.find_first_of(".ni") != std::string_view::npos) return text.size();
        std::memcpy(buffer + text.size(), ".0", 2);
        return text.size() + 2;
    }
    size_t digits_at = e + 1;
    char sign = '+';
    if (digits_at < text.size() && (text[digits_at] == '+' || text[digits_at] == '-'))
        sign = text[digits_at++];
    size_t digits = text.size() - digits_at;
    size_t zeros = digits < 3 ? 3 - digits : 0;
    std::memmove(buffer + e + 2 + zeros, buffer + digits_at, digits);
    buffer[e + 1] = sign;
    std::memset(buffer + e + 2, '0', zeros);
    return e + 2 + zeros + digits;
}

void put_decimal(Series* out, double d) {
    char buffer[k_decimal_text_max];
    put(out, std::string_view(buffer, decimal_text(buffer, d)));
}

// ---- escaping ----------------------------------------------------------------------

inline bool needs_escape(uint8_t c) {
    return c < 32 || c == '^' || c == 127;
}

void put_escaped_byte(Series* out, uint8_t c) {
    switch (c) {
        case '^': put(out, "^^"); return;
        case '\n': put(out, "^/"); return;
        case '\t': put(out, "^-"); return;
        case 127: put(out, "^~"); return;
        default: break;
    }
    if (c < 32) {
        put(out, '^');
        put(out, char(c + 64));
        return;
    }
    put(out, char(c));
}

void put_escaped(Series* out, const uint8_t* bytes, int64_t length) {
    int64_t run = 0;
    for (int64_t i = 0; i < length; i++) {
        if (!needs_escape(bytes[i])) continue;
        series_append_bytes(out, bytes + run, i - run);
        put_escaped_byte(out, bytes[i]);
        run = i + 1;
    }
    series_append_bytes(out, bytes + run, length - run);
}

// The bytes of a text or binary value from its index.
struct Bytes {
    const uint8_t* data;
    int64_t length;
};
Bytes bytes_from_index(const Value& v) {
    if (!v.series || !v.series->data) return {nullptr, 0};
    return {series_bytes(v.series) + clamped_index(v), remaining_length(v)};
}

// A string in mold mode: quoted and escaped when it is short, holds no `"`
// and at most two line feeds; otherwise in braces with its line feeds and
// quotes as they are.
void mold_string(Series* out, const Value& v) {
    Bytes text = bytes_from_index(v);
    int64_t quotes = 0, line_feeds = 0, opens = 0, closes = 0;
    // Braces read back only when every `}` closes an earlier `{`; a text
    // like "}{" has equal counts but must be escaped all the same.
    int64_t nesting = 0;
    bool balanced = true;
    for (int64_t i = 0; i < text.length; i++) {
        switch (text.data[i]) {
            case '"': quotes++; break;
            case '\n': line_feeds++; break;
            case '{':
                opens++;
                nesting++;
                break;
            case '}':
                closes++;
                if (--nesting < 0) balanced = false;
                break;
            default: break;
        }
    }
    if (text.length <= k_quoted_string_max && quotes == 0 && line_feeds <= 2) {
        put(out, '"');
        put_escaped(out, text.data, text.length);
        put(out, '"');
        return;
    }
    bool escape_braces = opens != closes || !balanced;
    put(out, '{');
    int64_t run = 0;
    for (int64_t i = 0; i < text.length; i++) {
        uint8_t c = text.data[i];
        bool escape = c == '^' || c == 0 || (escape_braces && (c == '{' || c == '}'));
        if (!escape) continue;
        series_append_bytes(out, text.data + run, i - run);
        // A zero byte would end the text it is read back from.
        put(out, c == 0 ? "^@" : c == '^' ? "^^" : c == '{' ? "^{" : "^}");
        run = i + 1;
    }
    series_append_bytes(out, text.data + run, text.length - run);
    put(out, '}');
}

// ---- binary ------------------------------------------------------------------------

Value* field_of(const Value* object, const char* name) {
    if (!object || object->type != Type::Object || !object->object) return nullptr;
    return scope_find(object->object, intern(name));
}

// `system/options/binary-base`, or 16 when any step of that path is missing.
int binary_base() {
    if (!g_root_scope) return 16;
    static Symbol* const system_name = intern("system");
    Value* system = scope_find(g_root_scope, system_name);
    Value* base = field_of(field_of(system, "options"), "binary-base");
    if (!base || base->type != Type::Integer) return 16;
    return int(base->integer);
}

void mold_binary(Series* out, const Value& v) {
    Bytes bytes = bytes_from_index(v);
    int base = binary_base();
    if (base != 2 && base != 64) {
        static constexpr char k_hex[] = "0123456789ABCDEF";
        put(out, "#{");
        for (int64_t i = 0; i < bytes.length; i++) {
            put(out, k_hex[bytes.data[i] >> 4]);
            put(out, k_hex[bytes.data[i] & 15]);
        }
        put(out, '}');
        return;
    }
    Series* encoded = series_new(SeriesKind::Text, 64);
    enbase_into(encoded, bytes.data, bytes.length, base);
    std::string_view text(series_text(encoded), size_t(encoded->length));
    if (base == 64 && text.size() > 64) {
        put(out, "64#{\n");
        for (size_t at = 0; at < text.size(); at += 64) {
            put(out, text.substr(at, 64));
            put(out, '\n');
        }
        put(out, '}');
        return;
    }
    put_integer(out, base);
    put(out, "#{");
    put(out, text);
    put(out, '}');
}

// ---- time and date ----------------------------------------------------------------

// "." and the nanoseconds as nine digits without trailing zeros.
// Callers pass a positive count; a count past nine digits keeps its first nine.
void put_nanos(Series* out, int32_t nanos) {
    char number[16];
    int count = int(std::to_chars(number, number + sizeof number, nanos).ptr - number);
    char digits[9];
    int pad = count < 9 ? 9 - count : 0;
    for (int i = 0; i < 9; i++) digits[i] = i < pad ? '0' : number[i - pad];
    int length = 9;
    while (length > 1 && digits[length - 1] == '0') length--;
    put(out, '.');
    put(out, std::string_view(digits, size_t(length)));
}

// A time is written as a sign and the magnitude of its whole length.
// Arithmetic leaves the nanoseconds of a negative time negative too
// (-1.5 seconds is -1 and -500000000), while a time made from a decimal
// keeps them positive (-0.5 seconds is -1 and +500000000); taking the sign
// of the total writes both as what they are, -0:00:01.5 and -0:00:00.5.
void mold_time(Series* out, const Value& v) {
    constexpr __int128 k_nanos_per_second = 1000000000;
    __int128 total = __int128(v.time.seconds) * k_nanos_per_second + v.time.nanos;
    if (total < 0) {
        put(out, '-');
        total = -total;
    }
    uint64_t magnitude = uint64_t(total / k_nanos_per_second);
    int32_t nanos = int32_t(total % k_nanos_per_second);
    if (magnitude == 0 && nanos == 0) {
        put(out, "0:00");
        return;
    }
    uint64_t h = magnitude / 3600, m = magnitude % 3600 / 60, s = magnitude % 60;
    put_integer(out, int64_t(h));
    put(out, ':');
    put_padded(out, int64_t(m), 2);
    if (s != 0 || nanos != 0) {
        put(out, ':');
        put_padded(out, int64_t(s), 2);
    }
    if (nanos > 0) put_nanos(out, nanos);
}

constexpr const char* k_month_names[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

void mold_date(Series* out, const Value& v) {
    int64_t year;
    int month, day;
    civil_from_days(v.date.day, year, month, day);
    put_integer(out, day);
    put(out, '-');
    put(out, k_month_names[std::clamp(month, 1, 12) - 1]);
    put(out, '-');
    put_padded(out, year, 4);
    if (!(v.flags & k_date_has_time)) return;
    int64_t seconds = v.date.seconds;
    int64_t h = seconds / 3600, m = seconds % 3600 / 60, s = seconds % 60;
    put(out, '/');
    put_integer(out, h);
    put(out, ':');
    put_padded(out, m, 2);
    if (v.date.nanos > 0 || s >= 1) {
        put(out, ':');
        put_padded(out, s, 2);
    }
    if (v.date.nanos > 0) put_nanos(out, v.date.nanos);
    if (v.date.zone != 0) {
        int64_t zone = v.date.zone;
        put(out, zone < 0 ? '-' : '+');
        if (zone < 0) zone = -zone;
        put_integer(out, zone / 60);
        put(out, ':');
        put_padded(out, zone % 60, 2);
    }
}

void mold_money(Series* out, const Value& v) {
    uint64_t magnitude = uint64_t(v.money);
    if (v.money < 0) {
        put(out, '-');
        magnitude = 0 - magnitude;
    }
    put(out, '$');
    put_integer(out, int64_t(magnitude / 10000));
    put(out, '.');
    put_padded(out, int64_t(magnitude % 10000 / 100), 2);
}

// ---- words and paths ------------------------------------------------------------------

void mold_path(Series* out, const Value& v) {
    switch (v.type) {
        case Type::GetPath: put(out, ':'); break;
        case Type::LitPath: put(out, '\''); break;
        default: break;
    }
    Series* s = v.series;
    int32_t length = s ? s->length : 0;
    for (int32_t i = 0; i < length; i++) {
        if (i > 0) put(out, '/');
        const Value& element = *series_at(s, i);
        if (element.type == Type::Integer)
            put_integer(out, element.integer);
        else if (is_word_type(element.type))
            put_symbol(out, element.word.symbol);
        else
            put(out, '?');
    }
    if (v.type == Type::SetPath) put(out, ':');
}

void mold_word(Series* out, const Value& v) {
    switch (v.type) {
        case Type::GetWord: put(out, ':'); break;
        case Type::LitWord: put(out, '\''); break;
        case Type::Refinement: put(out, '/'); break;
        default: break;
    }
    put_symbol(out, v.word.symbol);
    if (v.type == Type::SetWord) put(out, ':');
}

// ---- containers ---------------------------------------------------------------------

// Whether a container entered now would go past the molder's depth limit
// or the host stack. Cut text would load back as a different value, so
// this raises "stack-overflow", except in a diagnostic mold, which may cut.
bool too_deep() {
    if (g_mold.block_count < k_max_mold_depth && g_mold.depth < k_max_mold_depth &&
        !stack_room_low())
        return false;
    if (!g_mold.cut_deep) raise_error("stack-overflow");
    return true;
}

bool block_in_progress(const Series* s) {
    for (int i = 0; i < g_mold.block_count; i++)
        if (g_mold.blocks[i] == s) return true;
    return false;
}

// Blocks and parens: elements from the index, one level deeper, separated
// by single spaces. A block that holds itself, or one nested deeper than
// the molder goes, is written as `...` inside its brackets.
void mold_block(Series* out, const Value& v, bool mold) {
    bool paren = v.type == Type::Paren;
    bool brackets = paren || mold;
    if (brackets) put(out, paren ? '(' : '[');
    Series* s = v.series;
    if (s && (block_in_progress(s) || too_deep())) {
        put(out, "...");
    } else if (s) {
        MoldScope scope;
        g_mold.blocks[g_mold.block_count++] = s;
        int depth = g_mold.depth;
        for (int32_t i = clamped_index(v); i < s->length; i++) {
            if (i > clamped_index(v)) put(out, ' ');
            g_mold.depth = depth + 1;
            mold_into(out, *series_at(s, i), mold);
        }
        if (mold && !paren && s->loaded) put(out, '\n');
    }
    if (brackets) put(out, paren ? ')' : ']');
}

bool object_in_progress(const Scope* scope) {
    for (int i = 0; i < g_mold.object_count; i++)
        if (g_mold.objects[i] == scope) return true;
    return false;
}

// "make object! [", then each field but `self` on its own line indented by
// four spaces per level, then "]" at the object's own indentation.
void mold_object(Series* out, const Value& v, bool mold) {
    Scope* scope = v.object;
    if (!scope || object_in_progress(scope) || too_deep()) {
        put(out, "make object! [...]");
        return;
    }
    MoldScope guard;
    if (g_mold.object_count < k_max_objects_in_progress)
        g_mold.objects[g_mold.object_count++] = scope;
    int depth = g_mold.depth;
    put(out, "make object! [");
    for (int32_t i = 0; i < scope->count; i++) {
        const Symbol* name = scope->names[i];
        if (name && std::strcmp(name->name, "self") == 0) continue;
        put(out, '\n');
        put_spaces(out, 4 * int64_t(depth + 1));
        put_symbol(out, name);
        put(out, ": ");
        g_mold.depth = depth + 1;
        Value field = scope->values[i];
        if (field.type == Type::Word) field.type = Type::LitWord;  // reads back as the same word
        mold_into(out, field, mold);
    }
    put(out, '\n');
    put_spaces(out, 4 * int64_t(depth));
    put(out, ']');
}

void mold_function(Series* out, const Value& v) {
    Callable* c = v.callable;
    if (!c) {
        put(out, "?function");
        return;
    }
    put(out, "func ");
    mold_into(out, c->spec, true);
    mold_into(out, c->body, true);
}

// The readable text of an error: its id and the arguments it has. The
// error made by the `error` native (code 0) has none.
void mold_error(Series* out, const Value& v) {
    put(out, "make error! \"");
    const ErrorRecord* e = v.error;
    if (e && e->code != 0) {
        put(out, e->id ? e->id : "error");
        for (const char* arg : e->args) {
            if (!arg) continue;
            put(out, ' ');
            put(out, arg);
        }
    }
    put(out, '"');
}

void mold_bitset(Series* out, const Value& v) {
    static constexpr char k_hex[] = "0123456789ABCDEF";
    put(out, "make bitset! #{\n");
    Series* s = v.series;
    int32_t length = s ? std::min<int32_t>(s->length, 32) : 0;
    for (int32_t i = 0; i < length; i++) {
        uint8_t b = series_bytes(s)[i];
        put(out, k_hex[b >> 4]);
        put(out, k_hex[b & 15]);
    }
    put(out, "\n}");
}

void mold_text_type(Series* out, const Value& v, bool mold) {
    Bytes text = bytes_from_index(v);
    if (v.type == Type::String) {
        if (mold)
            mold_string(out, v);
        else
            series_append_bytes(out, text.data, text.length);
        return;
    }
    if (v.type == Type::Tag) {
        put(out, '<');
        if (mold)
            put_escaped(out, text.data, text.length);
        else
            series_append_bytes(out, text.data, text.length);
        put(out, '>');
        return;
    }
    if (!mold) {
        series_append_bytes(out, text.data, text.length);
        return;
    }
    if (v.type == Type::File) put(out, '%');
    if (v.type == Type::Issue) put(out, '#');
    put_escaped(out, text.data, text.length);
}

void mold_char(Series* out, const Value& v, bool mold) {
    if (!mold) {
        put(out, char(v.ch));
        return;
    }
    put(out, "#\"");
    if (v.ch == '"')
        put(out, "^\"");
    else
        put_escaped_byte(out, v.ch);
    put(out, '"');
}

void mold_datatype(Series* out, const Value& v, bool mold) {
    std::string_view name = type_name(int(v.datatype));
    if (!mold) {
        if (!name.empty() && name.back() == '!') name.remove_suffix(1);
        name = name.substr(0, k_datatype_form_max);
    }
    put(out, name);
}

void mold_tuple(Series* out, const Value& v) {
    int count = std::min(tuple_length(v), k_tuple_max);
    for (int i = 0; i < count; i++) {
        if (i > 0) put(out, '.');
        put_integer(out, v.tuple[i]);
    }
}

// Types owned by a layer mold through their row; without one a library!
// and a routine! write their type's name and anything else a "?".
void mold_layer_type(Series* out, const Value& v, bool mold) {
    if (const TypeOps* ops = type_ops(v.type); ops && ops->mold) {
        ops->mold(out, v, !mold);
        return;
    }
    if (v.type == Type::Library)
        put(out, "library");
    else if (v.type == Type::Routine)
        put(out, "routine");
    else
        put(out, '?');
}

}  // namespace

void mold_into(Series* out, const Value& v, bool mold) {
    switch (v.type) {
        case Type::None: put(out, "none"); return;
        case Type::Unset: put(out, "unset"); return;
        case Type::Logic: put(out, v.logic ? "true" : "false"); return;
        case Type::Integer: put_integer(out, v.integer); return;
        case Type::Decimal: put_decimal(out, v.decimal); return;
        case Type::Char: mold_char(out, v, mold); return;
        case Type::Tuple: mold_tuple(out, v); return;
        case Type::Pair:
            put_integer(out, v.pair.x);
            put(out, 'x');
            put_integer(out, v.pair.y);
            return;
        case Type::String:
        case Type::File:
        case Type::Url:
        case Type::Email:
        case Type::Issue:
        case Type::Tag: mold_text_type(out, v, mold); return;
        case Type::Binary: mold_binary(out, v); return;
        case Type::Block:
        case Type::Paren: mold_block(out, v, mold); return;
        case Type::Word:
        case Type::SetWord:
        case Type::GetWord:
        case Type::LitWord:
        case Type::Refinement: mold_word(out, v); return;
        case Type::Path:
        case Type::SetPath:
        case Type::GetPath:
        case Type::LitPath: mold_path(out, v); return;
        case Type::Object: mold_object(out, v, mold); return;
        case Type::Function: mold_function(out, v); return;
        case Type::Native: put(out, "?native"); return;
        case Type::Datatype: mold_datatype(out, v, mold); return;
        case Type::Error: mold_error(out, v); return;
        case Type::Time: mold_time(out, v); return;
        case Type::Date: mold_date(out, v); return;
        case Type::Money: mold_money(out, v); return;
        case Type::Bitset: mold_bitset(out, v); return;
        default: mold_layer_type(out, v, mold); return;
    }
}

size_t number_text(char (&buffer)[k_number_text_max], const Value& v) {
    if (v.type == Type::Integer) return integer_text(buffer, v.integer);
    if (v.type == Type::Decimal) return decimal_text(buffer, v.decimal);
    return 0;
}

Value mold_value(const Value& v, bool mold) {
    // Numbers are written once and take a string of their own length,
    // which for any integer shares one allocation with its header.
    if (v.type == Type::Integer || v.type == Type::Decimal) {
        char buffer[k_number_text_max];
        size_t length = number_text(buffer, v);
        Series* s = series_new(SeriesKind::Text, int32_t(length));
        std::memcpy(series_bytes(s), buffer, length);
        s->length = int32_t(length);
        series_bytes(s)[length] = 0;
        return series_value(Type::String, s);
    }
    MoldScope guard;
    if (g_mold.depth == 0) {
        g_mold.object_count = 0;
        g_mold.block_count = 0;
    }
    Series* out = series_new(SeriesKind::Text, 32);
    mold_into(out, v, mold);
    return series_value(Type::String, out);
}

const char* form_text(const Value& v) {
    return series_text(mold_value(v, false).series);
}

const char* mold_text(const Value& v) {
    return series_text(mold_value(v, true).series);
}

const char* mold_text_cut(const Value& v) {
    bool outer = g_mold.cut_deep;
    g_mold.cut_deep = true;
    Value text = mold_value(v, true);
    g_mold.cut_deep = outer;
    return series_text(text.series);
}

}  // namespace kelvo
