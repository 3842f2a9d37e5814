// Series primitives. See series.h for the invariants.
#include "core/series.h"

#include <cstring>
#include <new>

#include "core/gc.h"

namespace kelvo {

namespace {

size_t storage_bytes(SeriesKind kind, int64_t capacity) {
    switch (kind) {
        case SeriesKind::Values: return size_t(capacity) * sizeof(Value);
        case SeriesKind::Text: return size_t(capacity) + 1;
        default: return size_t(capacity);
    }
}

void* allocate_storage(SeriesKind kind, int64_t capacity) {
    size_t bytes = storage_bytes(kind, capacity);
    return kind == SeriesKind::Values ? gc_alloc(bytes) : gc_alloc_bytes(bytes);
}

void terminate(Series* s) {
    if (s->kind == SeriesKind::Text) series_bytes(s)[s->length] = 0;
}

}  // namespace

// Storage of up to this many bytes comes in one allocation with the header.
constexpr size_t k_joined_storage_max = 64;

Series* series_new(SeriesKind kind, int32_t capacity) {
    if (capacity < 1) capacity = 1;
    size_t bytes = storage_bytes(kind, capacity);
    if (bytes <= k_joined_storage_max) {
        // A small series (a formed number, a word's text, a short block)
        // costs one allocation: its first storage follows the header, and
        // growth moves the elements to storage of their own.
        return series_place(gc_alloc(sizeof(Series) + bytes), kind, capacity);
    }
    Series* s = gc_new<Series>();
    s->data = allocate_storage(kind, capacity);
    s->kind = kind;
    s->capacity = capacity;
    if (kind == SeriesKind::Text) series_bytes(s)[0] = 0;
    return s;
}

size_t series_placed_bytes(SeriesKind kind, int32_t capacity) {
    if (capacity < 1) capacity = 1;
    return (sizeof(Series) + storage_bytes(kind, capacity) + 7) & ~size_t(7);
}

Series* series_place(void* memory, SeriesKind kind, int32_t capacity) {
    if (capacity < 1) capacity = 1;
    auto* block = static_cast<uint8_t*>(memory);
    Series* s = new (block) Series();
    s->data = block + sizeof(Series);
    s->kind = kind;
    s->capacity = capacity;
    return s;
}

// The storage moves to a block twice as large (or more, to fit `needed`).
// Every byte of the new block is written once: the elements by the copy, a
// value series' room past them with zeros (so the collector, which scans the
// whole block, finds no stale pointers there), a text's terminator; bytes
// of other room are left as they come.
void series_grow(Series* s, int64_t needed) {
    if (s->capacity >= needed) return;
    // Lengths are 32-bit: a series that would pass that is out of memory.
    if (needed > INT32_MAX - 1) gc_out_of_memory(size_t(needed) * size_t(element_size(s)));
    int64_t c = s->capacity;
    while (c < needed) c *= 2;
    if (c > INT32_MAX - 1) c = INT32_MAX - 1;
    size_t used = storage_bytes(s->kind, s->length);
    size_t bytes = storage_bytes(s->kind, c);
    void* fresh;
    if (s->kind == SeriesKind::Values) {
        fresh = gc_alloc_uncleared(bytes);
        std::memcpy(fresh, s->data, used);
        std::memset(static_cast<uint8_t*>(fresh) + used, 0, bytes - used);
    } else {
        fresh = gc_alloc_bytes(bytes);
        std::memcpy(fresh, s->data, used);
    }
    s->data = fresh;
    s->capacity = int32_t(c);
    terminate(s);
}

void series_append_bytes(Series* s, const void* bytes, int64_t count) {
    if (count <= 0) return;
    series_ensure(s, int64_t(s->length) + count);
    std::memcpy(series_bytes(s) + s->length, bytes, size_t(count));
    s->length += int32_t(count);
    terminate(s);
}

void series_append_text(Series* s, const char* text) {
    series_append_bytes(s, text, int64_t(std::strlen(text)));
}

namespace {

void reserve_lines(LineTable* t, int32_t needed) {
    if (t->capacity >= needed) return;
    int32_t c = t->capacity ? t->capacity : 8;
    while (c < needed) c = c > INT32_MAX / 2 ? INT32_MAX : c * 2;
    auto* fresh = static_cast<int32_t*>(gc_alloc_bytes(sizeof(int32_t) * size_t(c)));
    if (t->count) std::memcpy(fresh, t->lines, sizeof(int32_t) * size_t(t->count));
    t->lines = fresh;
    t->capacity = c;
}

// Inserted values have no known line; removed ones take theirs along.
void shift_lines(Series* s, int32_t position, int32_t inserted, int32_t removed) {
    LineTable* t = s->lines;
    if (!t || position >= t->count) return;
    if (inserted > 0) {
        reserve_lines(t, t->count + inserted);
        std::memmove(t->lines + position + inserted, t->lines + position,
                     sizeof(int32_t) * size_t(t->count - position));
        std::memset(t->lines + position, 0, sizeof(int32_t) * size_t(inserted));
        t->count += inserted;
        return;
    }
    int32_t k = removed < t->count - position ? removed : t->count - position;
    std::memmove(t->lines + position, t->lines + position + k,
                 sizeof(int32_t) * size_t(t->count - position - k));
    t->count -= k;
}

}  // namespace

void series_note_line(Series* s, int32_t position, const char* source, int32_t line) {
    if (!s->lines) {
        s->lines = gc_new<LineTable>();
        s->lines->source = source;
    }
    LineTable* t = s->lines;
    if (position != t->count) return;
    reserve_lines(t, t->count + 1);
    t->lines[t->count++] = line;
}

int32_t series_line_at(const Series* s, int32_t position) {
    const LineTable* t = s ? s->lines : nullptr;
    return t && position >= 0 && position < t->count ? t->lines[position] : 0;
}

void series_insert_span(Series* s, int32_t position, const void* items, int32_t count) {
    if (count <= 0) return;
    if (position < 0) position = 0;
    if (position > s->length) position = s->length;
    shift_lines(s, position, count, 0);
    series_ensure(s, int64_t(s->length) + count);
    int size = element_size(s);
    uint8_t* base = series_bytes(s);
    std::memmove(base + size_t(position + count) * size, base + size_t(position) * size,
                 size_t(s->length - position) * size);
    std::memcpy(base + size_t(position) * size, items, size_t(count) * size);
    s->length += count;
    terminate(s);
}

void series_insert_value(Series* s, int32_t position, const Value& v) {
    Value copy = v;  // `v` may live inside this series' storage
    series_insert_span(s, position, &copy, 1);
}

void series_insert_byte(Series* s, int32_t position, uint8_t b) {
    series_insert_span(s, position, &b, 1);
}

int32_t series_remove(Series* s, int32_t position, int32_t count) {
    if (position < 0) position = 0;
    if (position > s->length) return position;
    int32_t k = count < s->length - position ? count : s->length - position;
    if (k <= 0) return position;
    shift_lines(s, position, 0, k);
    int size = element_size(s);
    uint8_t* base = series_bytes(s);
    std::memmove(base + size_t(position) * size, base + size_t(position + k) * size,
                 size_t(s->length - position - k) * size);
    s->length -= k;
    if (s->kind == SeriesKind::Values)  // let the collector drop what the tail held
        std::memset(series_values(s) + s->length, 0, size_t(k) * sizeof(Value));
    terminate(s);
    return s->length;
}

void series_set_length(Series* s, int32_t length) {
    if (length < 0) length = 0;
    series_ensure(s, length);
    if (s->kind == SeriesKind::Values && length > s->length)
        std::memset(series_values(s) + s->length, 0, size_t(length - s->length) * sizeof(Value));
    s->length = length;
    if (s->lines && s->lines->count > length) s->lines->count = length;
    terminate(s);
}

Series* series_copy(Series* s, int32_t from, int32_t count) {
    if (from < 0) from = 0;
    if (from > s->length) from = s->length;
    if (count > s->length - from) count = s->length - from;
    if (count < 0) count = 0;
    Series* fresh = series_new(s->kind, count);
    std::memcpy(fresh->data, series_bytes(s) + size_t(from) * element_size(s),
                size_t(count) * element_size(s));
    fresh->length = count;
    terminate(fresh);
    if (s->lines && from < s->lines->count) {
        int32_t known = s->lines->count - from < count ? s->lines->count - from : count;
        for (int32_t i = 0; i < known; i++)
            series_note_line(fresh, i, s->lines->source, s->lines->lines[from + i]);
    }
    return fresh;
}

}  // namespace kelvo
