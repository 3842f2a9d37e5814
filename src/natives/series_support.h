// Helpers shared by the series and search natives: ASCII case folding and
// the reading of /part ranges.
#pragma once

#include <cstdint>

#include "core/series.h"
#include "core/value.h"

namespace kelvo {

// Text comparisons that ignore case fold ASCII letters only: a character is
// one byte with no encoding.
inline uint8_t fold_byte(uint8_t c) {
    return c >= 'A' && c <= 'Z' ? uint8_t(c + 32) : c;
}

// A decimal truncated toward zero into the 32-bit range (NaN gives 0).
inline int64_t truncate_to_int32(double d) {
    if (d != d) return 0;
    if (d > INT32_MAX) return INT32_MAX;
    if (d < INT32_MIN) return INT32_MIN;
    return int64_t(d);
}

// A value that refers to a position in a byte or value series that the
// series natives walk (text types, binary!, block!, paren!).
inline bool is_positioned_series(const Value& v) {
    return v.series && (is_text_type(v.type) || v.type == Type::Binary || is_block_type(v.type));
}

// The element count a /part range stands for, counted from `target`'s
// position: an integer as given (a decimal truncated, a logic 1 or 0); a
// position in the same series the distance to it; a position in another
// series that series' remaining length. Any other range stands for nothing.
inline int64_t part_count(const Value& target, const Value& range) {
    switch (range.type) {
        case Type::Integer: return range.integer;
        case Type::Decimal: return truncate_to_int32(range.decimal);
        case Type::Logic: return range.logic ? 1 : 0;
        default: break;
    }
    if (!is_positioned_series(range)) return 0;
    if (range.series == target.series) return int64_t(range.index) - clamped_index(target);
    return int64_t(range.series->length) - range.index;
}

// `part_count` cut to what remains from the target's position, never below 0.
inline int32_t part_length(const Value& target, const Value& range) {
    int64_t n = part_count(target, range);
    int32_t remaining = remaining_length(target);
    if (n < 0) return 0;
    return n > remaining ? remaining : int32_t(n);
}

}  // namespace kelvo
