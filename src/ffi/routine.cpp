// routine! values: declaring a C function's signature and calling it.
//
// Each type word of a signature names the C type it stands for on x86-64
// Linux: int32 and logic are `int`, int8 is `char`, double (also float and
// decimal) is `double`, long and int64 are `long`, pointer is an address in
// a `long`, string is `char*` and struct a pointer to the struct's bytes.
// pair and undeclared arguments pass an `int` 0, as they carry no C type.
// The call goes through libffi with the call interface prepared once, when
// the routine is made.
//
// Values handed to C stay reachable for the whole call: a string argument
// points into the string's own storage (text series keep a zero byte after
// their last character), and text formed for a non-string value is kept in
// a local cell until the call returns. C code may write into a string it
// was given, within the string's length.
#include <dlfcn.h>
#include <ffi.h>
#include <strings.h>

#include <cstring>

#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/type_ops.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "ffi/ffi.h"
#include "ffi/records.h"
#include "text/text.h"

namespace kelvo {

namespace {

// A routine's record with the libffi call interface it was prepared with.
struct PreparedRoutine {
    RoutineInfo info;
    ffi_cif cif;
    ffi_type* arg_ffi_types[k_routine_max_args];
};

ffi_type* ffi_type_of(CType code, bool result) {
    switch (code) {
        case CType::Int8: return &ffi_type_schar;
        case CType::Double: return &ffi_type_double;
        case CType::Long:
        case CType::Pointer: return &ffi_type_sint64;
        case CType::String:
        case CType::Struct: return &ffi_type_pointer;
        case CType::None: return result ? &ffi_type_void : &ffi_type_sint;
        default: return &ffi_type_sint;
    }
}

CType code_of_type_block(const Value& block) {
    if (!block.series || clamped_index(block) >= block.series->length) return CType::None;
    const char* text = type_text_of(series_values(block.series)[clamped_index(block)]);
    return text ? type_code(text) : CType::None;
}

bool is_return_word(const Value& v) {
    return v.type == Type::SetWord && strcasecmp(v.word.symbol->name, "return") == 0;
}

// Reads the argument names and types and the result type of `spec` into
// the routine and its callable.
void read_signature(PreparedRoutine* routine, Callable* c, const Value& spec) {
    RoutineInfo& info = routine->info;
    Series* s = spec.series;
    const Value* items = series_values(s);
    int32_t length = s->length;
    c->args = gc_array<Param>(k_routine_max_args);
    for (int32_t i = clamped_index(spec); i + 1 < length; i++) {
        const Value& item = items[i];
        const Value& type_block = items[i + 1];
        if (type_block.type != Type::Block) continue;
        if (item.type == Type::Word || item.type == Type::LitWord) {
            if (info.arg_count < k_routine_max_args) {
                info.arg_types[info.arg_count] = code_of_type_block(type_block);
                c->args[info.arg_count++] = Param{item.word.symbol, ParamKind::Evaluated};
            }
            i++;
        } else if (is_return_word(item)) {
            info.result = code_of_type_block(type_block);
            int32_t at = clamped_index(type_block);
            if (info.result == CType::Struct && at + 1 < type_block.series->length &&
                series_values(type_block.series)[at + 1].type == Type::Block)
                info.result_template = struct_from_spec(series_values(type_block.series)[at + 1]);
            i++;
        }
    }
    c->arg_count = info.arg_count;
    c->slot_total = info.arg_count;
}

// Storage for one converted argument; libffi reads it through a pointer.
union ArgumentSlot {
    int8_t int8;
    int32_t int32;
    int64_t int64;
    double decimal;
    const void* pointer;
};

int64_t whole_number(const Value& v) {
    switch (v.type) {
        case Type::Integer: return v.integer;
        case Type::Decimal: return truncate_double(v.decimal);
        case Type::Char: return v.ch;
        case Type::Logic: return v.logic ? 1 : 0;
        default: return 0;
    }
}

// The address of a string argument's text. Text formed for a value that is
// not a string is parked in `keep` so it outlives the call.
const char* text_argument(const Value& v, Value& keep) {
    if (is_text_type(v.type) && v.series) return series_text(v.series) + clamped_index(v);
    if (v.type == Type::None) return "";
    keep = mold_value(v, false);
    return series_text(keep.series);
}

const void* pointer_argument(const Value& v) {
    if (StructRecord* record = as_struct(v)) return record->data;
    if ((is_text_type(v.type) || v.type == Type::Binary) && v.series)
        return series_bytes(v.series) + clamped_index(v);
    return reinterpret_cast<const void*>(uintptr_t(whole_number(v)));
}

void convert_argument(CType code, const Value& v, ArgumentSlot& slot, Value& keep) {
    switch (code) {
        case CType::Int32:
        case CType::Logic: slot.int32 = int32_t(uint32_t(uint64_t(whole_number(v)))); return;
        case CType::Int8: slot.int8 = int8_t(uint8_t(uint64_t(whole_number(v)))); return;
        case CType::Long: slot.int64 = whole_number(v); return;
        case CType::Pointer: slot.pointer = pointer_argument(v); return;
        case CType::Double:
            slot.decimal = v.type == Type::Decimal   ? v.decimal
                           : v.type == Type::Integer ? double(v.integer)
                                                     : 0.0;
            return;
        case CType::String: slot.pointer = text_argument(v, keep); return;
        case CType::Struct: {
            StructRecord* record = as_struct(v);
            slot.pointer = record ? record->data : nullptr;
            return;
        }
        default: slot.int32 = 0; return;
    }
}

Value convert_result(const RoutineInfo& info, const ffi_arg& raw, double decimal,
                     const void* pointer) {
    switch (info.result) {
        case CType::None: return unset_value();
        case CType::Int8: return char_value(uint8_t(raw));
        case CType::Logic: return logic_value(uint32_t(raw) != 0);
        case CType::Double: return decimal_value(decimal);
        case CType::Long:
        case CType::Pointer: return integer_value(int64_t(raw));
        case CType::String:
            return pointer ? make_string(static_cast<const char*>(pointer)) : none_value();
        case CType::Struct:
            if (!info.result_template || !pointer) return none_value();
            struct_copy_in(info.result_template, pointer);
            return struct_value(info.result_template);
        default: return integer_value(int32_t(uint32_t(raw)));
    }
}

// `make routine! spec library name`.
Value make_routine_value(const Value& spec, const Value& library, const char* name) {
    LibraryRecord* record = as_library(library);
    if (!record) raise_error("invalid-arg", "library!");
    if (spec.type != Type::Block || !spec.series) raise_error("invalid-arg", "routine!");
    if (!record->handle) raise_error("cannot-open", record->name);
    dlerror();
    void* entry = dlsym(record->handle, name);
    if (!entry || dlerror()) raise_error("cannot-open", name);

    auto* routine = gc_new<PreparedRoutine>();
    RoutineInfo& info = routine->info;
    info.library = record;
    size_t length = std::strlen(name);
    char* copy = static_cast<char*>(gc_alloc_bytes(length + 1));
    std::memcpy(copy, name, length + 1);
    info.name = copy;
    info.entry = entry;

    Callable* c = gc_new<Callable>();
    c->is_routine = true;
    c->native_index = -1;
    c->spec = spec;
    c->name = intern(name);
    c->routine = &info;
    read_signature(routine, c, spec);
    for (int i = 0; i < info.arg_count; i++)
        routine->arg_ffi_types[i] = ffi_type_of(info.arg_types[i], false);
    if (ffi_prep_cif(&routine->cif, FFI_DEFAULT_ABI, unsigned(info.arg_count),
                     ffi_type_of(info.result, true), routine->arg_ffi_types) != FFI_OK)
        raise_error("invalid-arg", "routine!");
    return callable_value(Type::Routine, c);
}

Value make_from_row(const Value* args, int count) {
    if (count < 4 || args[2].type != Type::Library) raise_error("invalid-arg", "routine!");
    const Value& name = args[3];
    const char* text = form_text(name);
    if ((name.type == Type::String || name.type == Type::File) && name.series)
        text = series_text(name.series) + clamped_index(name);
    return make_routine_value(args[1], args[2], text);
}

void mold_routine(Series* out, const Value&, bool) {
    series_append_text(out, "routine");
}

const TypeOps k_routine_row = [] {
    TypeOps ops;
    ops.mold = mold_routine;
    ops.make = make_from_row;
    ops.call = call_routine;
    return ops;
}();

}  // namespace

Value call_routine(Callable* c, Value* slots, int count) {
    auto* routine = reinterpret_cast<PreparedRoutine*>(c->routine);
    if (!routine) return none_value();
    const RoutineInfo& info = routine->info;
    if (!info.library || !info.library->handle)
        raise_error("cannot-open", info.library ? info.library->name : info.name);

    ArgumentSlot storage[k_routine_max_args];
    void* addresses[k_routine_max_args];
    Value keep[k_routine_max_args];
    for (int i = 0; i < info.arg_count; i++) {
        Value given = i < count ? slots[i] : none_value();
        storage[i].int64 = 0;
        convert_argument(info.arg_types[i], given, storage[i], keep[i]);
        addresses[i] = &storage[i];
    }
    union {
        ffi_arg raw;
        double decimal;
        void* pointer;
    } result;
    result.raw = 0;
    ffi_call(&routine->cif, FFI_FN(info.entry), &result, addresses);
    Value converted = convert_result(info, result.raw, result.decimal, result.pointer);
    // The texts in `keep` must stay reachable until C has returned.
    asm volatile("" : : "r"(keep) : "memory");
    return converted;
}

void register_routine_type() {
    register_type_ops(Type::Routine, &k_routine_row);
}

// The constructor's entry for `make routine!`.
Value make_routine(const Value& spec, const Value& library, const char* name) {
    return make_routine_value(spec, library, name);
}

}  // namespace kelvo
