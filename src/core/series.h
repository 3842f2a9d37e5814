// Series storage.
//
// Every series value (strings and the other text types, binaries, blocks,
// parens, paths, bitsets) points to a `Series`: a growable array of bytes,
// of zero-terminated text bytes, or of `Value` cells. Series are shared,
// never copied implicitly: only natives that say so (`copy`, `make`, the
// converters) allocate a new one.
//
// Invariants: 0 <= length <= capacity, capacity >= 1; a text series keeps a
// zero byte at `length` after every primitive edit, so its data can be handed
// to routines that want a C string (as long as it holds no zero of its own).
// Growth doubles the capacity, so n appends cost amortised O(n).
//
// The primitives do no range checks beyond clamping: range errors are raised
// by natives and the evaluator, never here.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace kelvo {

enum class SeriesKind : int32_t { Bytes = 3, Text = 5, Values = 10 };

// Where the values of a scanned block came from, for error reports: the
// source's name ("--do", "console" or a file path) and, for each position
// below `count`, the line its value started on (0: not known). The scanner
// fills it for blocks it reads from a named source; `series_copy` copies the
// part it copies; inserts and removals keep it in step. The value cells
// themselves carry nothing.
struct LineTable {
    const char* source;
    int32_t count;
    int32_t capacity;
    int32_t* lines;
};

struct Series {
    SeriesKind kind;
    int32_t length;
    int32_t capacity;
    int32_t loaded;  // 1 on the top-level block `load` builds from text
    void* data;
    LineTable* lines;  // null unless scanned from a named source
};

Series* series_new(SeriesKind kind, int32_t capacity);
// A series whose storage follows its header in memory the caller provides,
// for callers that make many series at once and take the memory for them in
// a few large allocations: `series_placed_bytes` is the room one takes
// (a multiple of 8), and `series_place` makes it at `memory`, which must be
// zeroed collector memory of that size. The series is used like any other;
// growth moves its elements to storage of their own.
size_t series_placed_bytes(SeriesKind kind, int32_t capacity);
Series* series_place(void* memory, SeriesKind kind, int32_t capacity);
void series_grow(Series* s, int64_t needed);
inline void series_ensure(Series* s, int64_t needed) {
    if (s->capacity < needed) series_grow(s, needed);
}

inline Value* series_values(Series* s) {
    return static_cast<Value*>(s->data);
}
inline uint8_t* series_bytes(Series* s) {
    return static_cast<uint8_t*>(s->data);
}
inline char* series_text(Series* s) {
    return static_cast<char*>(s->data);
}
inline Value* series_at(Series* s, int32_t position) {
    return series_values(s) + position;
}

// One cell or byte at the tail: inline, since the natives and the scanner
// append one at a time in their loops. A cell that lives in the series' own
// storage is copied before growth moves it.
inline int32_t series_append_value(Series* s, const Value& v) {
    if (s->length >= s->capacity) [[unlikely]] {
        Value copy = v;
        series_grow(s, int64_t(s->length) + 1);
        series_values(s)[s->length] = copy;
        return s->length++;
    }
    series_values(s)[s->length] = v;
    return s->length++;
}
inline void series_append_byte(Series* s, uint8_t b) {
    if (s->length >= s->capacity) [[unlikely]]
        series_grow(s, int64_t(s->length) + 1);
    uint8_t* bytes = series_bytes(s);
    bytes[s->length++] = b;
    if (s->kind == SeriesKind::Text) bytes[s->length] = 0;
}
void series_append_bytes(Series* s, const void* bytes, int64_t count);
void series_append_text(Series* s, const char* text);
void series_insert_value(Series* s, int32_t position, const Value& v);
void series_insert_byte(Series* s, int32_t position, uint8_t b);
// Inserts `count` elements (bytes or cells, by kind) at a clamped position.
void series_insert_span(Series* s, int32_t position, const void* items, int32_t count);
int32_t series_remove(Series* s, int32_t position, int32_t count);
// Sets the length (never above capacity after ensuring it); re-terminates text.
void series_set_length(Series* s, int32_t length);
// Element size in bytes for the series' kind.
inline int element_size(const Series* s) {
    return s->kind == SeriesKind::Values ? int(sizeof(Value)) : 1;
}
// A new series of the same kind holding elements [from, from + count).
Series* series_copy(Series* s, int32_t from, int32_t count);

// Records that the value at `position` (the next one the table lacks)
// started on `line` of `source`.
void series_note_line(Series* s, int32_t position, const char* source, int32_t line);
// The line the value at `position` started on, or 0 when it is not known.
int32_t series_line_at(const Series* s, int32_t position);

// Convenience for values: the series and clamped index/length of a series value.
inline Series* value_series(const Value& v) {
    return v.series;
}
inline int32_t clamped_index(const Value& v) {
    if (!v.series) return 0;
    int32_t i = v.index;
    if (i < 0) return 0;
    return i > v.series->length ? v.series->length : i;
}
// Elements from the index to the tail.
inline int32_t remaining_length(const Value& v) {
    return v.series ? v.series->length - clamped_index(v) : 0;
}

}  // namespace kelvo
