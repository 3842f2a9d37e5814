// What every natives file needs: the native interface (eval/native.h) and
// the routines the natives groups share with each other and with the layers
// above.
#pragma once

#include "eval/native.h"

namespace kelvo {

// ---- shared routines owned by the groups ------------------------------------

// Arithmetic of the six arithmetic actions (arith.cpp).
enum class ArithOp { Add, Subtract, Multiply, Divide, Remainder, Power };
Value arith_values(ArithOp op, const Value& a, const Value& b);
// Order of two values: negative, zero or positive (arith.cpp). Text compares
// ignoring ASCII case unless `case_sensitive`.
int compare_values(const Value& a, const Value& b, bool case_sensitive = false);
// A date's instant in seconds from 1970-01-01 00:00 UTC, exact: a date's day
// count may reach far past the seconds 64 bits hold (arith.cpp).
__int128 date_instant(const Value& d);

// `insert` into a series value at its position (series.cpp): a block's
// elements one by one unless `only`; the result is the series just after
// what went in (a binary: at the insertion point).
Value series_insert_into(const Value& target, const Value& v, bool only);

// Equality as `equal?` sees it, and strict equality (search.cpp).
bool values_equal(const Value& a, const Value& b, bool strict = false);
// The looser match of searching (`find`, `select`, path word selectors).
bool values_match(const Value& a, const Value& b, bool case_sensitive = false);

// A converted copy of `v` as type `t`, the heart of `to` (construct.cpp);
// `make_value` is the heart of `make`.
Value to_value(Type t, const Value& v);
Value make_value(const Value& type, const Value& spec);

// A new object whose scope has `parent`, filled by evaluating `spec` (objects.cpp).
Value make_object(Scope* parent, const Value& spec);
// `make prototype spec`: a new object starting from a copy of the prototype's
// fields, then filled from `spec` like make_object (objects.cpp).
Value make_object_from(const Value& prototype, const Value& spec);

}  // namespace kelvo
