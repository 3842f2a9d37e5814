// Records behind library!, routine! and struct! values, shared by the files
// of the external-library layer.
//
// Every record lives in collector memory and is reached from the value cell
// (`Value::external` for libraries and structs, `Callable::routine` for
// routines), so it lives as long as a value refers to it.
//
// Layout rules of a struct: each field sits at the next offset that is a
// multiple of its C alignment, and the total size is rounded up to the
// largest alignment of its fields, exactly as the C compiler of this
// platform lays out the same declaration. A struct therefore can be handed
// to any C function that takes a pointer to the matching C structure.
//
// Pointer fields (strings and struct pointers) only ever hold addresses the
// layer put there itself or that C code wrote: bytes copied in from a script
// never land in them, so the layer never hands C a pointer it made up.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace kelvo {

struct Symbol;

// C types that signature and field type words name. `Long` and `Pointer`
// are 64-bit integers on this platform.
enum class CType : uint8_t {
    None,
    Int32,
    Int8,
    Logic,
    String,
    Struct,
    Double,
    Pair,
    Long,
    Pointer
};

// The type code of a spec element's type text (matched ignoring case).
CType type_code(const char* text);
// The type text of a spec element, or null when it has none: a string's
// text from its position, a word's spelling, a datatype's name, "struct!"
// for a struct! value.
const char* type_text_of(const Value& v);

struct LibraryRecord {
    void* handle;  // null once `free` has closed it
    const char* name;
};

// `Inline` is a nested struct laid out inside its parent; scripts reach it
// as an integer in its first (up to four) bytes.
enum class FieldKind : uint8_t {
    Integer,
    Long,
    Char,
    Logic,
    Decimal,
    Pair,
    String,
    StructPointer,
    Inline,
};

struct StructField {
    Symbol* name;
    const char* type_text;  // as written in the spec; null reads as "integer!"
    FieldKind kind;
    uint32_t offset;
    uint32_t size;
    bool inline_starts_with_pointer;  // an Inline field whose first bytes are an address
};

struct StructRecord {
    int32_t field_count;
    StructField* fields;
    uint8_t* data;  // `size` bytes (at least 1), zero-filled at creation
    void** owned;   // per field: the owned string copy or the StructRecord pointed to
    uint32_t size;
    uint32_t align;  // the largest field alignment, for nesting
    bool starts_with_pointer;
    // Offsets of the address slots inside inline nested fields, which no
    // script value can reach but raw bytes could fill.
    int32_t inline_pointer_count;
    uint32_t* inline_pointer_offsets;
};

constexpr int k_routine_max_args = 16;

struct RoutineInfo {
    LibraryRecord* library;
    const char* name;
    void* entry;
    int32_t arg_count;
    CType arg_types[k_routine_max_args];
    CType result;
    StructRecord* result_template;  // for a struct result declared with a spec
};

// A cell of one of this layer's types pointing to its record.
inline Value external_value(Type t, void* record) {
    Value v = none_value();
    v.type = t;
    v.external = record;
    return v;
}
inline Value library_value(LibraryRecord* record) {
    return external_value(Type::Library, record);
}
inline LibraryRecord* as_library(const Value& v) {
    return v.type == Type::Library ? static_cast<LibraryRecord*>(v.external) : nullptr;
}
inline Value struct_value(StructRecord* record) {
    return external_value(Type::Struct, record);
}
inline StructRecord* as_struct(const Value& v) {
    return v.type == Type::Struct ? static_cast<StructRecord*>(v.external) : nullptr;
}

// `make struct! spec init`: raises "invalid-arg" "struct!" for a spec that
// is not a block, or one too large or too deeply nested to lay out.
Value make_struct(const Value& spec, const Value& init);
// The struct made from `spec` alone, as a routine's result template.
StructRecord* struct_from_spec(const Value& spec);
// Copies `record->size` bytes from C memory at `from` into the struct, as a
// struct result of a routine does.
void struct_copy_in(StructRecord* record, const void* from);

// A double truncated toward zero; NaN gives 0 and values beyond the 64-bit
// range saturate, so no input is undefined.
int64_t truncate_double(double d);

// `free value` (library.cpp).
void native_free(Value& result, Value* args, int count);

// Layer rows (one file each).
void register_library_type();
void register_routine_type();
void register_struct_type();

}  // namespace kelvo
