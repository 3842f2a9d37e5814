// Text and values: the scanner turns text into values, the molder turns
// values back into text, and load/save/do work on script files.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/value.h"

namespace kelvo {

struct Series;

// ---- scanner ----------------------------------------------------------------
// Reads every value of the text into a new block. Malformed literals fall
// back to simpler readings; scanning stops at a zero byte. Nesting past the
// scanner's limit raises "invalid" (the host stack running low,
// "stack-overflow").
Value scan_text(const char* text, size_t length);
// The same, remembering for every block it makes the line each value started
// on (counting from `first_line`) and the source's name, which must outlive
// the blocks.
Value scan_text(const char* text, size_t length, const char* source, int32_t first_line);
Value scan_text(const char* text);
// True when the end of the text closes a block, paren, brace string or hex
// binary that the text opened: the console reads more lines before loading
// such a text. Raises as scan_text does.
bool text_left_open(const char* text, size_t length);
// Reads one value; returns unset at the end of the text or at `]`/`)`.
Value scan_value(const char*& cursor, const char* end);

// Value of a character of the standard base-64 alphabet, or -1.
inline int base64_digit(int c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// Appends the base-2, base-16 or base-64 (any other `base`) text of the
// bytes to the text series.
void enbase_into(Series* target, const uint8_t* bytes, int64_t length, int base);

// ---- molder -----------------------------------------------------------------
// Nesting past the molder's limit raises "stack-overflow".
Value mold_value(const Value& v, bool mold);
void mold_into(Series* target, const Value& v, bool mold);
// Room for the text of any integer or decimal.
constexpr size_t k_number_text_max = 40;
// The text an integer or a decimal forms to (and molds to), written into
// `buffer` without allocating; returns its length, 0 for any other value.
size_t number_text(char (&buffer)[k_number_text_max], const Value& v);
// Form-mode text of a value (zero-terminated, in collector memory).
const char* form_text(const Value& v);
// Molded text (zero-terminated).
const char* mold_text(const Value& v);
// Molded text for diagnostics (traces, error reports): never raises, and
// nesting past the molder's limit is cut to `[...]`.
const char* mold_text_cut(const Value& v);

// ---- script files -------------------------------------------------------------
// Scans text into a block and takes off a `KELVO [header]`; when `header` is
// given it receives the header block (or none).
// With a `source` name, the blocks remember the lines their values came from
// (see `LineTable`), counting from `first_line`.
Value load_text(const char* text, size_t length, Value* header = nullptr,
                const char* source = nullptr, int32_t first_line = 1);

}  // namespace kelvo
