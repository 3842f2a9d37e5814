// The external-library layer: library!, routine! and struct! values.
//
// A script opens a shared library with `load/library`, declares functions
// of it with `make routine!` and calls them like any function; struct!
// values are blocks of memory laid out as this platform's C compiler lays
// out a structure, passed to C by pointer. The layer registers the rows of
// the three types and the `free` native; the rest of the interpreter reaches
// it only through those rows and the services declared here.
#pragma once

#include "core/value.h"

namespace kelvo {

struct Callable;

// Fills the type rows of library!, routine! and struct!. Called once at
// boot, before any script runs.
void register_ffi_layer();

// `load/library name`: the shared library opened by `name`, trying the name
// as given and, for a name without a ".", the name with ".so" and then
// "lib" + name + ".so". Raises "cannot-open" with the name when none loads.
Value load_library(const char* name);

// Runs a routine! with its argument slots (missing slots count as none).
Value call_routine(Callable* routine, Value* slots, int count);

}  // namespace kelvo
