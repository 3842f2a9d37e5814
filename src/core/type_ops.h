// Type rows and host services: how layers above the core plug in.
//
// Behaviour that depends on a value's type lives in the core's own code for
// the core's types (numbers, series, words, objects, functions). Types owned
// by a layer above (images, libraries, routines, structs, events, ...) get a
// row of operations here instead, filled by that layer when it registers.
// The core, the molder, the evaluator and the natives consult the row and
// never name a layer's functions. A row left empty, or an operation left
// null, is the documented fallback of that operation for the type (mold
// writes the type's name or "?", paths fault, equality is identity, `to`
// gives its argument back, `make` gives the datatype back or, for routine!
// and struct!, raises "invalid-arg"), so a build without a layer behaves the
// same as a layer that has nothing to say. A higher layer may extend a lower
// layer's row by registering a copy of it with more operations filled in
// (the row of image! gets `to` from the Zare layer that renders faces).
//
// Layers register from the init function of their descriptor (`Layer`,
// natives/native.h), which boot calls before any script runs.
//
// Host services that are not tied to one type (URL schemes, shared
// libraries, ports) are looked up the same way: by name in a table that the
// owning layer fills at registration.
//
// Rows and services are registered once, at boot, before any script runs;
// after that they are read-only, so lookups need no locking and cost one
// indexed load.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace kelvo {

struct Series;
struct Callable;

struct TypeOps {
    // Writes the molded (`form` false) or formed (`form` true) text of v.
    void (*mold)(Series* out, const Value& v, bool form) = nullptr;

    // Path selection `v/selector`. True with `out` set; false when the
    // selector does not apply. The evaluator then reports the selector: an
    // integer as "out-of-range", a word as "no-field", anything else as
    // "invalid-path".
    bool (*select)(const Value& v, const Value& selector, Value& out) = nullptr;
    // Set-path `target/selector: value`, changing `target` (the cell that
    // holds the value) in place where the type is a scalar. True when stored.
    bool (*assign)(Value& target, const Value& selector, const Value& value) = nullptr;

    // Equality (`strict` for strict-equal?), order (negative, zero,
    // positive) and the hash that set natives use. Equal values must hash
    // equal.
    bool (*equal)(const Value& a, const Value& b, bool strict) = nullptr;
    int (*compare)(const Value& a, const Value& b) = nullptr;
    uint64_t (*hash)(const Value& v) = nullptr;

    // Series-like access for types that act as a series or a port.
    // `length` counts from the value's position; `pick` and `poke` take a
    // 1-based element number counted from the position. The core hands
    // `pick`/`poke` a value moved to its head (those count from the first
    // element) and the ordinals (`first`, ...) the value as it is.
    int64_t (*length)(const Value& v) = nullptr;
    bool (*pick)(const Value& v, int64_t n, Value& out) = nullptr;
    bool (*poke)(const Value& v, int64_t n, const Value& data) = nullptr;
    // `insert`/`append` of `data` into `target`; the result is the native's.
    Value (*insert)(const Value& target, const Value& data, bool append) = nullptr;
    Value (*copy)(const Value& v, bool deep) = nullptr;

    // `make <type> args...`: args[0] is the datatype as given to make,
    // args[1] the spec, further slots what the native received (for
    // `make routine! spec library name`, the library and the name).
    Value (*make)(const Value* args, int count) = nullptr;
    // `to <type> v`: v converted to this type; v itself when the row has no
    // conversion for it.
    Value (*to)(const Value& v) = nullptr;

    // Calling a value of this type that the evaluator runs as a callable
    // (routine!): the argument slots as the callable's spec lays them out.
    Value (*call)(Callable* c, Value* args, int count) = nullptr;

    // File contents: `load` offers the bytes of a file, binary! or web
    // resource to every row's `decode` in type order before reading them as
    // script text; the first value of the row's type wins, none declines.
    Value (*decode)(const uint8_t* bytes, int64_t length) = nullptr;
    // `save` of a value of this type to the host path `path`: true when the
    // row wrote the file in its own format (`requested` is set by the
    // format refinement of save, e.g. /png), false to leave the value to the
    // plain molded save.
    bool (*save)(const char* path, const Value& v, bool requested) = nullptr;
};

// Fills the row of type t. Called by a layer's registration; a second call
// for the same type replaces the row.
void register_type_ops(Type t, const TypeOps* ops);
// The row of type t, or null when no layer registered one.
const TypeOps* type_ops(Type t);
// The first value a registered row decodes from the bytes, or none.
Value decode_content(const uint8_t* bytes, int64_t length);

// A URL scheme served by a layer: read, write, existence and directory
// tests of `read`, `write`, `exists?`, `dir?` on url! values. Any pointer may
// be null (the operation then fails as an unknown scheme does).
struct SchemeOps {
    // refinements: binary, lines
    Value (*read)(const char* url, bool binary, bool lines) = nullptr;
    bool (*write)(const char* url, const uint8_t* bytes, int64_t length, bool append) = nullptr;
    bool (*exists)(const char* url) = nullptr;
    bool (*is_directory)(const char* url) = nullptr;
};

// Registers the scheme (lower-case name without the colon, "http").
void register_scheme(const char* name, const SchemeOps* ops);
// The scheme's row, matched ignoring case; null for an unknown scheme.
const SchemeOps* scheme_ops(const char* name, int64_t length);
// The row of the scheme a URL text starts with (the text before its first
// colon); null when the text has no scheme or the scheme is unknown.
const SchemeOps* url_scheme_ops(const char* url, int64_t length);

// Services of layers above the core that belong to no one type. Each
// pointer may be null: the layer is absent and the caller answers with the
// documented failure of that service.
struct HostServices {
    // `load/library name`: a library! value for the shared library, raising
    // "cannot-open" when it cannot be loaded.
    Value (*load_library)(const char* name) = nullptr;
    // `insert port data` where the target is an object! (a port); the
    // result is the native's. Absent: the object comes back unchanged.
    Value (*port_insert)(const Value& port, const Value& data) = nullptr;
};

// The services table every layer fills its own entries of at registration.
HostServices& host_services();

}  // namespace kelvo
