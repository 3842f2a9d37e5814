// library! values: opening shared libraries with dlopen, and `free`.
//
// `free` closes the library at once and marks its record closed; routines
// made from it keep the record and refuse to be called from then on
// ("cannot-open" with the library's name), so no call ever jumps into a
// library that is no longer mapped.
#include <dlfcn.h>

#include <cstring>
#include <string>

#include "core/gc.h"
#include "core/series.h"
#include "core/type_ops.h"
#include "eval/error.h"
#include "ffi/ffi.h"
#include "ffi/records.h"

namespace kelvo {

namespace {

constexpr size_t k_max_library_name = 511;

void* open_exactly(const std::string& name) {
    if (name.empty() || name.size() > k_max_library_name) return nullptr;
    return dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
}

// The shared library's usual file names, tried in order: the name as
// given; then, for a name without a ".", the name with ".so" and the name
// with "lib" before its last path component and ".so" after it.
void* open_by_name(const char* text) {
    std::string name = text;
    if (void* handle = open_exactly(name)) return handle;
    if (name.find('.') != std::string::npos) return nullptr;
    if (void* handle = open_exactly(name + ".so")) return handle;
    size_t base = name.rfind('/');
    base = base == std::string::npos ? 0 : base + 1;
    return open_exactly(name.substr(0, base) + "lib" + name.substr(base) + ".so");
}

void mold_library(Series* out, const Value&, bool) {
    series_append_text(out, "library");
}

const TypeOps k_library_row = [] {
    TypeOps ops;
    ops.mold = mold_library;
    return ops;
}();

}  // namespace

Value load_library(const char* name) {
    void* handle = open_by_name(name);
    if (!handle) raise_error("cannot-open", name);
    auto* record = gc_new<LibraryRecord>();
    record->handle = handle;
    size_t length = std::strlen(name);
    char* copy = static_cast<char*>(gc_alloc_bytes(length + 1));
    std::memcpy(copy, name, length + 1);
    record->name = copy;
    return library_value(record);
}

void register_library_type() {
    register_type_ops(Type::Library, &k_library_row);
}

// `free value`: closes a library! (once; a second `free` does nothing).
// Anything else is left alone. The result is none.
void native_free(Value& result, Value* args, int) {
    result = none_value();
    LibraryRecord* record = as_library(args[0]);
    if (!record || !record->handle) return;
    dlclose(record->handle);
    record->handle = nullptr;
}

}  // namespace kelvo
