// struct! values: type words, C layout, field access, molding.
//
// A struct is declared by a block of field names each followed by a type
// block: `[a [char] b [int] c [double]]`. Fields are laid out at their C
// alignment (see records.h), so that declaration is 16 bytes with `b` at 4
// and `c` at 8, as a C compiler lays out the same structure.
//
// String fields own a NUL-terminated copy of the text they were given; the
// field's bytes hold the copy's address, which is what C reads. Reading a
// string field reads the address in the bytes, so a string a C function
// stored there is seen too. A struct-pointer field refers to another struct
// without owning it.
//
// Declarations come from scripts and may be cyclic or share sub-blocks, so
// laying out a spec stops with "invalid-arg" "struct!" past a nesting depth,
// a total number of fields visited, or a total size.
#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/type_ops.h"
#include "eval/error.h"
#include "ffi/records.h"
#include "text/stack_room.h"
#include "text/text.h"

namespace kelvo {

namespace {

// Limits on laying out a script's spec: 33 nesting levels (depths 0 to 32), 1 << 20 fields counted
// across all levels of one layout, and 1 << 28 bytes of running offset.
constexpr int k_max_nesting = 32;
constexpr int64_t k_max_fields_visited = 1 << 20;
constexpr uint64_t k_max_struct_size = uint64_t(1) << 28;

// One spelling a spec may use for a C type, with the code it maps to.
struct TypeWord {
    const char* word;
    CType code;
};

// Searched in order by `type_code`, ignoring case, so "INT" and "Int" both give Int32; a spelling
// not listed gives CType::None, which lays out like an integer field.
const TypeWord k_type_words[] = {
    {"integer!", CType::Int32}, {"integer", CType::Int32},   {"int", CType::Int32},
    {"int32", CType::Int32},    {"word", CType::Int32},      {"long", CType::Long},
    {"int64", CType::Long},     {"pointer", CType::Pointer}, {"char!", CType::Int8},
    {"char", CType::Int8},      {"byte", CType::Int8},       {"int8", CType::Int8},
    {"logic!", CType::Logic},   {"logic", CType::Logic},     {"bool", CType::Logic},
    {"boolean", CType::Logic},  {"string!", CType::String},  {"string", CType::String},
    {"file!", CType::String},   {"c-string", CType::String}, {"struct!", CType::Struct},
    {"struct", CType::Struct},  {"decimal!", CType::Double}, {"decimal", CType::Double},
    {"float", CType::Double},   {"double", CType::Double},   {"pair!", CType::Pair},
    {"pair", CType::Pair},
};

// A field's kind with its size and alignment in bytes.
struct FieldShape {
    FieldKind kind;
    uint32_t size;
    uint32_t align;
};

// Integer, logic, char, double, long and pointer follow the C sizes on x86-64; a pair is two
// 32-bit ints (8 bytes, aligned to 4); string and struct fields hold an 8-byte address. `lay_out`
// replaces the struct shape with an Inline one when a nested spec follows.
FieldShape shape_of(CType code) {
    switch (code) {
        case CType::Int8: return {FieldKind::Char, 1, 1};
        case CType::Logic: return {FieldKind::Logic, 4, 4};
        case CType::String: return {FieldKind::String, 8, 8};
        case CType::Struct: return {FieldKind::StructPointer, 8, 8};
        case CType::Double: return {FieldKind::Decimal, 8, 8};
        case CType::Pair: return {FieldKind::Pair, 8, 4};
        case CType::Long:
        case CType::Pointer: return {FieldKind::Long, 8, 8};
        default: return {FieldKind::Integer, 4, 4};
    }
}

// The two kinds whose bytes hold an address that `restore_pointers` puts back.
bool is_pointer_kind(FieldKind kind) {
    return kind == FieldKind::String || kind == FieldKind::StructPointer;
}

// The next multiple of `align` at or above `n`, e.g. round_up(9, 8) = 16 and round_up(8, 8) = 8;
// `align` is at least 1 here.
uint64_t round_up(uint64_t n, uint32_t align) {
    return (n + align - 1) / align * align;
}

// A field is a word or lit-word followed by a block; a word without a block after it is skipped,
// and a block is never a word, so the counting loop and the laying-out loop agree.
bool declares_field(const Value* items, int32_t i, int32_t length) {
    return (items[i].type == Type::Word || items[i].type == Type::LitWord) && i + 1 < length &&
           items[i + 1].type == Type::Block;
}

[[noreturn]] void bad_spec() {
    raise_error("invalid-arg", "struct!");
}

// Lays out the fields of `spec` without allocating their data. The fields
// visited across every nesting level count against `budget`.
StructRecord* lay_out(const Value& spec, int depth, int64_t& budget) {
    // Checked again at each nested level, so a spec that reaches itself stops at the depth limit.
    if (spec.type != Type::Block || !spec.series || depth > k_max_nesting) bad_spec();
    Series* s = spec.series;
    const Value* items = series_values(s);
    int32_t length = s->length;
    int32_t from = clamped_index(spec);
    int32_t count = 0;
    for (int32_t i = from; i < length; i++)
        if (declares_field(items, i, length)) count++;
    // The budget is shared by reference with nested calls, so a spec that uses the same sub-block
    // many times is stopped by the total of fields visited.
    budget -= count;
    if (budget < 0) bad_spec();

    StructRecord* record = gc_new<StructRecord>();
    record->fields = gc_array<StructField>(size_t(count));
    record->align = 1;
    std::vector<uint32_t> inline_pointers;
    uint64_t offset = 0;
    for (int32_t i = from; i < length; i++) {
        if (!declares_field(items, i, length)) continue;
        const Value& type_block = items[i + 1];
        int32_t type_at = clamped_index(type_block);
        int32_t type_length = type_block.series->length;
        const Value* type_items = series_values(type_block.series);
        const char* text = type_at < type_length ? type_text_of(type_items[type_at]) : nullptr;
        CType code = text ? type_code(text) : CType::None;
        FieldShape shape = shape_of(code);
        StructField& field = record->fields[record->field_count++];
        field.name = items[i].word.symbol;
        field.type_text = text;
        StructRecord* nested = nullptr;
        // Only `[struct [...]]`, a block right after the struct type word, nests inline; a bare
        // `struct` type stays an 8-byte pointer field.
        if (code == CType::Struct && type_at + 1 < type_length &&
            type_items[type_at + 1].type == Type::Block) {
            // Laid out before this field's offset is chosen, because the nested size and alignment
            // decide it.
            nested = lay_out(type_items[type_at + 1], depth + 1, budget);
            shape = {FieldKind::Inline, nested->size, nested->align};
            field.inline_starts_with_pointer = nested->starts_with_pointer;
        }
        field.kind = shape.kind;
        offset = round_up(offset, shape.align);
        field.offset = uint32_t(offset);
        if (nested) {
            // Address slots of the nested struct are recorded at offsets relative to this record,
            // including its own inline ones, so they are found however deep the nesting goes.
            for (int f = 0; f < nested->field_count; f++)
                if (is_pointer_kind(nested->fields[f].kind))
                    inline_pointers.push_back(field.offset + nested->fields[f].offset);
            for (int p = 0; p < nested->inline_pointer_count; p++)
                inline_pointers.push_back(field.offset + nested->inline_pointer_offsets[p]);
        }
        field.size = shape.size;
        offset += shape.size;
        // Checked after each field so the running offset never passes 1 << 28 before the final
        // rounding.
        if (offset > k_max_struct_size) bad_spec();
        record->align = std::max(record->align, shape.align);
        // For `[p [string] n [int8]]`, `p` sits at 0 and makes the struct start with a pointer,
        // `n` sits at 8, the offset reaches 9 and the size rounds up to 16. A field of size zero
        // also lands at offset 0, so the last field placed there decides.
        if (field.offset == 0)
            record->starts_with_pointer =
                is_pointer_kind(field.kind) ||
                (field.kind == FieldKind::Inline && field.inline_starts_with_pointer);
        i++;
    }
    // Rounding to the largest alignment lets an array of this struct, or a parent that inlines it,
    // keep every field aligned.
    record->size = uint32_t(round_up(offset, record->align));
    record->inline_pointer_count = int32_t(inline_pointers.size());
    // At least one slot is allocated even when no inline address exists.
    record->inline_pointer_offsets = static_cast<uint32_t*>(
        gc_alloc_bytes(sizeof(uint32_t) * (inline_pointers.size() ? inline_pointers.size() : 1)));
    std::copy(inline_pointers.begin(), inline_pointers.end(), record->inline_pointer_offsets);
    return record;
}

// Linear search; with duplicate names the first field of that name is the one read and written.
int find_field(const StructRecord* record, const Symbol* name) {
    for (int i = 0; i < record->field_count; i++)
        if (same_name(record->fields[i].name, name)) return i;
    return -1;
}

// Keeps the low 32 bits, so 4294967297 is stored as 1 and 4294967295 is read back as -1.
int32_t low32(int64_t n) {
    return int32_t(uint32_t(uint64_t(n)));
}

// The whole number an integer field stores for a value.
int64_t field_integer(const Value& v) {
    switch (v.type) {
        case Type::Integer: return v.integer;
        case Type::Logic: return v.logic ? 1 : 0;
        case Type::Decimal: return truncate_double(v.decimal);
        case Type::Char: return v.ch;
        default: return 0;
    }
}

// A NUL-terminated copy of a string field's new text, in collector memory.
char* owned_text(const Value& v) {
    const char* text = "";
    size_t length = 0;
    if (is_text_type(v.type) && v.series) {
        text = series_text(v.series) + clamped_index(v);
        length = size_t(remaining_length(v));
    } else {
        text = form_text(v);
        length = std::strlen(text);
    }
    char* copy = static_cast<char*>(gc_alloc_bytes(length + 1));
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

// Writes `address` into the field's bytes, where C reads it, and keeps `owned` in the per-field
// slot that `read_field` and `restore_pointers` use.
void store_pointer(StructRecord* record, int i, void* owned, void* address) {
    record->owned[i] = owned;
    std::memcpy(record->data + record->fields[i].offset, &address, sizeof address);
}

void write_field(StructRecord* record, int i, const Value& v) {
    const StructField& field = record->fields[i];
    uint8_t* at = record->data + field.offset;
    switch (field.kind) {
        // Any value is tested with `is_true`, and the flag is stored as a 4-byte int holding 0 or
        // 1.
        case FieldKind::Logic: {
            int32_t flag = is_true(v) ? 1 : 0;
            std::memcpy(at, &flag, 4);
            return;
        }
        case FieldKind::Integer: {
            int32_t n = low32(field_integer(v));
            std::memcpy(at, &n, 4);
            return;
        }
        case FieldKind::Long: {
            int64_t n = field_integer(v);
            std::memcpy(at, &n, 8);
            return;
        }
        case FieldKind::Inline: {
            // Written as an integer into its first bytes, unless those hold
            // an address: a number there would reach C as a wild pointer.
            if (field.inline_starts_with_pointer) return;
            int32_t n = low32(field_integer(v));
            std::memcpy(at, &n, std::min<size_t>(4, field.size));
            return;
        }
        case FieldKind::Decimal: {
            double d = v.type == Type::Decimal   ? v.decimal
                       : v.type == Type::Integer ? double(v.integer)
                                                 : 0.0;
            std::memcpy(at, &d, 8);
            return;
        }
        // An integer keeps its low byte, so 300 stores 44; other types store 0.
        case FieldKind::Char:
            *at = v.type == Type::Char ? v.ch : v.type == Type::Integer ? uint8_t(v.integer) : 0;
            return;
        // Only a pair writes its coordinates, each cut to 32 bits; anything else writes 0x0.
        case FieldKind::Pair: {
            int32_t xy[2] = {0, 0};
            if (v.type == Type::Pair) xy[0] = low32(v.pair.x), xy[1] = low32(v.pair.y);
            std::memcpy(at, xy, 8);
            return;
        }
        case FieldKind::String: {
            // A none value stores a null address and drops the owned copy; anything else gets a
            // fresh copy.
            char* text = v.type == Type::None ? nullptr : owned_text(v);
            store_pointer(record, i, text, text);
            return;
        }
        // A value that is not a struct leaves the field as it was.
        case FieldKind::StructPointer:
            if (StructRecord* target = as_struct(v)) store_pointer(record, i, target, target->data);
            return;
    }
}

Value read_field(const StructRecord* record, int i) {
    const StructField& field = record->fields[i];
    const uint8_t* at = record->data + field.offset;
    int32_t n32 = 0;
    switch (field.kind) {
        // A logic field reads true for any nonzero int, including one C wrote.
        case FieldKind::Logic: std::memcpy(&n32, at, 4); return logic_value(n32 != 0);
        case FieldKind::Integer: std::memcpy(&n32, at, 4); return integer_value(n32);
        // Reads at most the first four bytes of the nested struct, fewer when it is smaller.
        case FieldKind::Inline:
            std::memcpy(&n32, at, std::min<size_t>(4, field.size));
            return integer_value(n32);
        case FieldKind::Long: {
            int64_t n;
            std::memcpy(&n, at, 8);
            return integer_value(n);
        }
        case FieldKind::Decimal: {
            double d;
            std::memcpy(&d, at, 8);
            return decimal_value(d);
        }
        case FieldKind::Char: return char_value(*at);
        case FieldKind::Pair: {
            int32_t xy[2];
            std::memcpy(xy, at, 8);
            return pair_value(xy[0], xy[1]);
        }
        // The address comes from the bytes, so text that C stored there is read, and a null
        // address gives none.
        case FieldKind::String: {
            const char* text;
            std::memcpy(&text, at, sizeof text);
            return text ? make_string(text) : none_value();
        }
        // Unlike a string field, the target comes from the owned slot and not from the bytes.
        case FieldKind::StructPointer: {
            auto* target = static_cast<StructRecord*>(record->owned[i]);
            return target ? struct_value(target) : none_value();
        }
    }
    return none_value();
}

// Pointer fields hold only addresses the layer stored: after raw bytes come
// in from a script, they are put back.
void restore_pointers(StructRecord* record) {
    // Raw bytes may have overwritten every slot, so each pointer field gets back the address the
    // layer stored: a string its owned copy, a struct pointer its target's data.
    for (int i = 0; i < record->field_count; i++) {
        const StructField& field = record->fields[i];
        if (field.kind == FieldKind::String)
            store_pointer(record, i, record->owned[i], record->owned[i]);
        else if (field.kind == FieldKind::StructPointer)
            store_pointer(
                record, i, record->owned[i],
                record->owned[i] ? static_cast<StructRecord*>(record->owned[i])->data : nullptr);
    }
    // Inline address slots have no owner on record, so they are zeroed.
    for (int p = 0; p < record->inline_pointer_count; p++)
        std::memset(record->data + record->inline_pointer_offsets[p], 0, sizeof(void*));
}

// An empty spec gives size 0; one zeroed byte is allocated so `data` is never null, while `size`
// stays 0.
StructRecord* allocate(const Value& spec) {
    int64_t budget = k_max_fields_visited;
    StructRecord* record = lay_out(spec, 0, budget);
    record->data = static_cast<uint8_t*>(gc_alloc_bytes(record->size ? record->size : 1));
    std::memset(record->data, 0, record->size ? record->size : 1);
    record->owned = gc_array<void*>(size_t(record->field_count));
    return record;
}

// A block fills fields in order from its position; extra values are ignored and missing ones leave
// zeros. A binary is taken only when its remaining length equals the struct size exactly, and any
// other init leaves the struct zeroed.
void initialise(StructRecord* record, const Value& init) {
    if (init.type == Type::Block && init.series) {
        const Value* items = series_values(init.series) + clamped_index(init);
        int32_t count = std::min<int32_t>(remaining_length(init), record->field_count);
        for (int32_t i = 0; i < count; i++) write_field(record, i, items[i]);
    } else if (init.type == Type::Binary && init.series &&
               uint64_t(remaining_length(init)) == record->size) {
        std::memcpy(record->data, series_bytes(init.series) + clamped_index(init), record->size);
        restore_pointers(record);
    }
}

// ---- the struct! row ----------------------------------------------------------

StructRecord* g_molding[64];
// `g_molding` holds the records whose mold is in progress, innermost last; a struct reached again
// through a struct-pointer field, more than 64 levels, or low stack ends as "make struct! [...]".
int g_molding_count = 0;

// Pushes on construction and pops on destruction, so the entry is removed even when molding a
// field raises an error.
struct MoldingEntry {
    explicit MoldingEntry(StructRecord* record) { g_molding[g_molding_count++] = record; }
    ~MoldingEntry() { g_molding_count--; }
};

void put(Series* out, const char* text) {
    series_append_text(out, text);
}

// The output is the spec rebuilt from the stored type texts, followed by the field values molded
// in order.
void mold_struct_value(Series* out, const Value& v, bool) {
    StructRecord* record = as_struct(v);
    bool cut =
        !record || g_molding_count >= 64 || stack_room_low() ||
        std::find(g_molding, g_molding + g_molding_count, record) != g_molding + g_molding_count;
    if (cut) {
        put(out, "make struct! [...]");
        return;
    }
    MoldingEntry entry(record);
    put(out, "make struct! [");
    for (int i = 0; i < record->field_count; i++) {
        const StructField& field = record->fields[i];
        if (i) put(out, " ");
        put(out, field.name->name);
        put(out, " [");
        put(out, field.type_text ? field.type_text : "integer!");
        put(out, "]");
    }
    put(out, "] [");
    for (int i = 0; i < record->field_count; i++) {
        if (i) put(out, " ");
        mold_into(out, read_field(record, i), true);
    }
    put(out, "]");
}

// One entry per field: its name as a word, or its current value from `read_field`.
Value field_block(const StructRecord* record, bool values) {
    Value block = make_block(record->field_count);
    for (int i = 0; i < record->field_count; i++)
        series_append_value(block.series, values ? read_field(record, i)
                                                 : word_value(Type::Word, record->fields[i].name));
    return block;
}

// False hands a non-struct or a non-word selector back to the caller; an unknown field name raises
// "no-field".
bool select_field(const Value& v, const Value& selector, Value& out) {
    StructRecord* record = as_struct(v);
    if (!record || selector.type != Type::Word) return false;
    int i = find_field(record, selector.word.symbol);
    if (i < 0) raise_error("no-field", selector.word.symbol->name);
    out = read_field(record, i);
    return true;
}

bool assign_field(Value& target, const Value& selector, const Value& value) {
    StructRecord* record = as_struct(target);
    // Assignment accepts any word type as the selector, while selection accepts only a plain word.
    if (!record || !is_word_type(selector.type)) return false;
    int i = find_field(record, selector.word.symbol);
    if (i < 0) raise_error("no-field", selector.word.symbol->name);
    write_field(record, i, value);
    return true;
}

// `first`, `second` and `third`: the field names, the field values, the bytes.
bool pick_part(const Value& v, int64_t n, Value& out) {
    StructRecord* record = as_struct(v);
    if (!record) return false;
    // Any other index returns false.
    switch (n) {
        case 1: out = field_block(record, false); return true;
        case 2: out = field_block(record, true); return true;
        case 3: out = make_binary(record->data, record->size); return true;
        default: return false;
    }
}

// The spec is the second argument and the optional init the third; without a third, none leaves
// the struct zeroed.
Value make_from_row(const Value* args, int count) {
    if (count < 2) bad_spec();
    return make_struct(args[1], count > 2 ? args[2] : none_value());
}

const TypeOps k_struct_row = [] {
    TypeOps ops;
    ops.mold = mold_struct_value;
    ops.select = select_field;
    ops.assign = assign_field;
    ops.pick = pick_part;
    ops.make = make_from_row;
    return ops;
}();

}  // namespace

// Returns the first match in the table.
CType type_code(const char* text) {
    for (const TypeWord& entry : k_type_words)
        if (strcasecmp(entry.word, text) == 0) return entry.code;
    return CType::None;
}

const char* type_text_of(const Value& v) {
    switch (v.type) {
        case Type::String: {
            // The copy runs from the string's position to its end and carries its own NUL, so it
            // stays valid while the spec string changes.
            const char* text = series_text(v.series) + clamped_index(v);
            size_t length = size_t(remaining_length(v));
            char* copy = static_cast<char*>(gc_alloc_bytes(length + 1));
            std::memcpy(copy, text, length);
            copy[length] = 0;
            return copy;
        }
        case Type::Word:
        case Type::LitWord: return v.word.symbol->name;
        case Type::Datatype: return type_name(v.datatype);
        case Type::Struct: return "struct!";
        default: return nullptr;
    }
}

int64_t truncate_double(double d) {
    if (std::isnan(d)) return 0;
    // The literal rounds to 2^63 as a double, so 2^63 and above saturate, e.g. 1e19 gives
    // INT64_MAX; -2.7 truncates to -2.
    if (d >= 9223372036854775807.0) return INT64_MAX;
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return int64_t(d);
}

// The record is laid out, zero-filled and then filled from `init`.
Value make_struct(const Value& spec, const Value& init) {
    StructRecord* record = allocate(spec);
    initialise(record, init);
    return struct_value(record);
}

// No init, so every field reads as zero, none or false until bytes are copied in.
StructRecord* struct_from_spec(const Value& spec) {
    return allocate(spec);
}

// The bytes come from C as they are, addresses included, without `restore_pointers`.
void struct_copy_in(StructRecord* record, const void* from) {
    std::memcpy(record->data, from, record->size);
}

void register_struct_type() {
    register_type_ops(Type::Struct, &k_struct_row);
}

// The molder's entry for struct! values.
void mold_struct(Series* target, const Value& value) {
    // The flag passed in is ignored by `mold_struct_value`.
    mold_struct_value(target, value, false);
}

}  // namespace kelvo
