// Text metrics: the system's own character width model.
//
// Text is measured with fixed width tables instead of asking the window
// system, so the text natives give the same numbers with or without a
// display, and painting wraps and aligns text with the same numbers.
// Widths of a string are "packed": each character after the first counts
// two pixels less than alone (never below 0).
#include <algorithm>
#include <cctype>
#include <cstring>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "view/view_natives.h"
#include "view/zare.h"

namespace kelvo {

namespace {

// Base widths of the codes 32 .. 126, below size 20 and from size 20 on.
const uint8_t k_small_widths[95] = {
    5,  5,  6,  9,  9, 13, 10, 4,  6,  6,  7,  9,  5,  6,  5, 5,  9,  9, 9, 9,  9, 9,  9,  9,
    9,  9,  5,  5,  9, 9,  9,  9,  14, 10, 10, 11, 11, 10, 9, 11, 11, 5, 8, 10, 9, 12, 11, 11,
    10, 11, 11, 10, 9, 11, 10, 13, 10, 10, 9,  5,  5,  5,  8, 9,  6,  9, 9, 8,  9, 9,  5,  9,
    9,  5,  5,  8,  5, 12, 9,  9,  9,  9,  6,  8,  5,  9,  8, 11, 8,  8, 8, 6,  5, 6,  9};
const uint8_t k_large_widths[95] = {
    9,  10, 13, 15, 15, 23, 19, 8,  10, 10, 11, 16, 9,  10, 9,  9,  15, 15, 15, 15, 15, 15, 15, 15,
    15, 15, 10, 10, 16, 16, 16, 17, 25, 19, 19, 19, 19, 18, 17, 21, 19, 9,  15, 19, 17, 22, 19, 21,
    18, 21, 19, 18, 17, 19, 18, 25, 18, 18, 17, 10, 9,  10, 16, 15, 10, 15, 17, 15, 17, 15, 10, 17,
    17, 9,  9,  15, 9,  23, 17, 17, 17, 17, 11, 15, 10, 17, 15, 21, 15, 15, 14, 11, 9,  11, 16};

// Word values are read from their symbol name and text values from the value's position to the
// series end; any other type is never fixed. The text is lowercased before the search, so a name
// such as "Courier New" or "MONO" counts as fixed.
bool names_fixed_font(const Value& name) {
    if (!is_text_type(name.type) && !is_word_type(name.type)) return false;
    std::string text;
    if (is_word_type(name.type)) {
        text = name.word.symbol->name;
    } else if (Series* s = value_series(name)) {
        int32_t at = clamped_index(name);
        text.assign(series_text(s) + at, size_t(s->length - at));
    }
    for (char& c : text) c = char(std::tolower(static_cast<unsigned char>(c)));
    return text.find("courier") != std::string::npos || text.find("fixed") != std::string::npos ||
           text.find("mono") != std::string::npos;
}

// Defaults to an empty string with a zero count, so callers can loop over a missing or non-string
// text without a null check.
struct TextSpan {
    const char* chars = "";
    int64_t count = 0;
};

// The face text as a string from its position, or nothing.
TextSpan string_text(const Value& text) {
    TextSpan span;
    // Only a String gives characters here; other text types measure as empty.
    if (text.type != Type::String) return span;
    Series* s = value_series(text);
    if (!s) return span;
    int32_t at = clamped_index(text);
    span.chars = series_text(s) + at;
    span.count = s->length - at;
    return span;
}

// Both outputs are zeroed first, so when face_pair does not fill them the caller sees 0x0.
void pair_or_zero(const Value& object, const char* name, int64_t& x, int64_t& y) {
    x = y = 0;
    face_pair(object, name, x, y);
}

// para/origin plus font/offset.
void text_origin(const Value& face, int64_t& x, int64_t& y) {
    pair_or_zero(face_get(face, "para"), "origin", x, y);
    int64_t fx = 0, fy = 0;
    // For example, an origin of 2x2 and a font offset of 1x0 give 3x2.
    pair_or_zero(face_get(face, "font"), "offset", fx, fy);
    x += fx;
    y += fy;
}

// Adds each character's full width with no packing, unlike text_width. Caret and line widths use
// this sum, and so does the wrapped tail in size-text. The sum is capped at INT32_MAX.
int single_width_sum(const char* chars, int64_t count, const TextFont& font) {
    int64_t sum = 0;
    for (int64_t i = 0; i < count; i++) sum += char_width(static_cast<uint8_t>(chars[i]), font);
    return int(std::min<int64_t>(sum, INT32_MAX));
}

// Returns a copy of the string value whose index is set to the given index, clamped into 0 ..
// series length; a missing series clamps every index to 0.
Value position_string(const Value& text, int64_t index) {
    Value copy = text;
    Series* s = value_series(text);
    int64_t length = s ? s->length : 0;
    copy.index = int32_t(std::clamp<int64_t>(index, 0, length));
    return copy;
}

}  // namespace

// Without a font object the face measures at size 12, proportional. A size is used only when it is
// a positive integer, and it is capped at 100000 so the width arithmetic stays in range. Whether
// the font is fixed comes from font/name alone.
TextFont text_font_of(const Value& face) {
    TextFont font{12, false};
    Value f = face_get(face, "font");
    if (!is_object(f)) return font;
    Value size = face_get(f, "size");
    if (size.type == Type::Integer && size.integer > 0)
        font.size = int(std::min<int64_t>(size.integer, 100000));
    font.fixed = names_fixed_font(face_get(f, "name"));
    return font;
}

// A fixed font gives every byte 7/12 of the size, rounded half up, so size 12 gives (84 + 6) / 12
// = 7. Proportional sizes below 20 scale the small table by size/12. From 20 on, the large table
// is scaled by size/24. Bytes outside 32 .. 126, including those of 127 and up, use 6 or 14
// instead: at size 12 that is (72 + 6) / 12 = 6, and at size 24 it is (336 + 12) / 24 = 14.
int char_width(int c, const TextFont& font) {
    int64_t s = font.size;
    if (font.fixed) return int((7 * s + 6) / 12);
    bool printable = c >= 32 && c <= 126;
    if (s < 20) return int(((printable ? k_small_widths[c - 32] : 6) * s + 6) / 12);
    return int(((printable ? k_large_widths[c - 32] : 14) * s + 12) / 24);
}

// The first character counts its full width and each later one two pixels less, never below 0.
// Three characters of width 7 give 7 + 5 + 5 = 17.
int text_width(const char* text, int64_t count, const TextFont& font) {
    int64_t width = 0;
    for (int64_t i = 0; i < count; i++) {
        int w = char_width(static_cast<uint8_t>(text[i]), font);
        width += i == 0 ? w : std::max(w - 2, 0);
    }
    return int(std::min<int64_t>(width, INT32_MAX));
}

// Size 12 gives (168 + 6) / 12 = 14, and size 20 gives (540 + 12) / 24 = 23.
int line_height(const TextFont& font) {
    int64_t s = font.size;
    return int(s < 20 ? (14 * s + 6) / 12 : (27 * s + 12) / 24);
}

// Walks the text once and keeps t, the width of the current line. A newline closes the line. A tab
// jumps t to the next tab stop. The first character of a line counts full width and later ones
// count packed. The result is the widest line by the line height times the line count.
void native_size_text(Value& result, Value* args, int) {
    const Value& face = args[0];
    TextSpan text = string_text(face_get(face, "text"));
    TextFont font = text_font_of(face);
    int64_t height = line_height(font);
    Value para = face_get(face, "para");
    int64_t tab = 40;
    Value tabs = face_get(para, "tabs");
    // Tab stops fall every 40 pixels unless para/tabs holds a positive integer.
    if (tabs.type == Type::Integer && tabs.integer > 0) tab = tabs.integer;
    bool wrapping = false;
    int64_t wrap_width = 0;
    Value wrap = face_get(para, "wrap?");
    int64_t size_x = 0, size_y = 0;
    // Wrapping needs para/wrap? to be a true logic and the face size to be wider than 8; otherwise
    // lines break only at newlines.
    if (wrap.type == Type::Logic && wrap.logic && face_pair(face, "size", size_x, size_y) &&
        size_x > 8) {
        int64_t ox, oy, mx, my;
        pair_or_zero(para, "origin", ox, oy);
        pair_or_zero(para, "margin", mx, my);
        wrapping = true;
        // A size of 200 with origin x 2 and margin x 2 wraps at 196. The floor of 16 keeps a tiny
        // face from wrapping at every character.
        wrap_width = std::max<int64_t>(size_x - ox - mx, 16);
    }
    int64_t t = 0, widest = 0, lines = 1;
    for (int64_t i = 0; i < text.count; i++) {
        uint8_t c = static_cast<uint8_t>(text.chars[i]);
        if (c == '\n') {
            widest = std::max(widest, t);
            t = 0;
            lines++;
            continue;
        }
        if (c == '\t') {
            // With tab 40, t = 45 moves to 80 and t = 0 moves to 40.
            t = tab * (t / tab + 1);
            continue;
        }
        int64_t w = char_width(c, font);
        // A character at the start of a line counts its full width. This also holds after a wrap
        // that left t at 0.
        if (t <= 0) {
            t += w;
            continue;
        }
        int64_t packed = std::max<int64_t>(w - 2, 0);
        int64_t next = t + packed;
        // On overflow the search goes back from the previous character toward the text start for
        // the nearest space. The characters after that space move to the new line.
        if (wrapping && next > wrap_width) {
            int64_t space = -1;
            for (int64_t j = i - 1; j >= 0; j--)
                if (text.chars[j] == ' ') {
                    space = j;
                    break;
                }
            if (space >= 0) {
                int64_t moved = single_width_sum(text.chars + space + 1, i - space - 1, font);
                // The old line loses the moved characters, measured at their full widths.
                widest = std::max(widest, t - moved);
                // The new line holds the moved characters plus the current character at its packed
                // width.
                t = moved + packed;
            } else {
                // With no space to break at, the line ends before this character, which opens the
                // new line at its packed width.
                widest = std::max(widest, t);
                t = packed;
            }
            lines++;
        } else {
            t = next;
        }
    }
    // Empty text still reports one line, so its height is one line height.
    if (text.count == 0) lines = 1;
    result = pair_value(std::max(widest, t), height * lines);
}

void native_offset_to_caret(Value& result, Value* args, int) {
    const Value& face = args[0];
    Value text = face_get(face, "text");
    // A face without string text returns that text value unchanged.
    if (text.type != Type::String) {
        result = text;
        return;
    }
    TextFont font = text_font_of(face);
    int64_t height = line_height(font);
    int64_t x = 0, y = 0;
    if (args[1].type == Type::Pair) {
        x = args[1].pair.x;
        y = args[1].pair.y;
    }
    int64_t ox, oy;
    text_origin(face, ox, oy);
    x -= ox;
    y -= oy;
    int64_t line = std::max<int64_t>(y, 0) / height;
    TextSpan span = string_text(text);
    int64_t i = 0;
    // When the text has fewer lines than asked, i stops at the end of the text.
    for (int64_t skipped = 0; skipped < line && i < span.count; i++)
        if (span.chars[i] == '\n') skipped++;
    int64_t sum = 0;
    while (i < span.count && span.chars[i] != '\n') {
        int w = char_width(static_cast<uint8_t>(span.chars[i]), font);
        if (x < sum + w / 2) break;
        sum += w;
        i++;
    }
    result = position_string(text, i);
}

// Maps a string position to a point. The offset is a position in the same series, taken relative
// to the text's own position, or a 1-based integer, so 3 means caret 2. Any other offset returns
// just the origin. x is the full-width sum from the line start to the caret, and y is the count of
// newlines before the caret times the line height, both plus the origin.
void native_caret_to_offset(Value& result, Value* args, int) {
    const Value& face = args[0];
    Value text = face_get(face, "text");
    if (text.type != Type::String) {
        result = pair_value(0, 0);
        return;
    }
    TextFont font = text_font_of(face);
    int64_t ox, oy;
    text_origin(face, ox, oy);
    const Value& offset = args[1];
    int64_t caret;
    if (offset.type == Type::String && value_series(offset) == value_series(text))
        caret = int64_t(offset.index) - clamped_index(text);
    else if (offset.type == Type::Integer)
        caret = offset.integer - 1;
    else {
        result = pair_value(ox, oy);
        return;
    }
    TextSpan span = string_text(text);
    // Clamping keeps the caret inside the text, so a position past the end lands after the last
    // character.
    caret = std::clamp<int64_t>(caret, 0, span.count);
    int64_t line = 0, line_start = 0;
    for (int64_t i = 0; i < caret; i++)
        if (span.chars[i] == '\n') {
            line++;
            line_start = i + 1;
        }
    int64_t x = single_width_sum(span.chars + line_start, caret - line_start, font);
    result = pair_value(x + ox, line * line_height(font) + oy);
}

// Writes start, num-chars, offset and size for one line into the info object and always returns
// none. A decimal line is truncated and capped at 1e15. A line number past the last newline
// reports the last line, because last_start then stays at the start of that line.
void native_textinfo(Value& result, Value* args, int) {
    result = none_value();
    const Value& face = args[0];
    const Value& info = args[1];
    Value text = face_get(face, "text");
    if (text.type != Type::String || !is_object(info)) return;
    TextFont font = text_font_of(face);
    const Value& line_arg = args[2];
    int64_t line = 0;
    if (line_arg.type == Type::Integer)
        line = std::max<int64_t>(line_arg.integer, 0);
    else if (line_arg.type == Type::Decimal)
        line = line_arg.decimal > 0 ? int64_t(std::min(line_arg.decimal, 1e15)) : 0;
    else if (line_arg.type == Type::String && value_series(line_arg) == value_series(text))
        line = line_arg.index;
    TextSpan span = string_text(text);
    int64_t start = 0, last_start = 0, feeds = 0;
    for (int64_t i = 0; i < span.count && feeds < line; i++)
        if (span.chars[i] == '\n') {
            feeds++;
            last_start = i + 1;
        }
    start = last_start;
    int64_t end = start;
    while (end < span.count && span.chars[end] != '\n') end++;
    int64_t ox, oy;
    text_origin(face, ox, oy);
    // The start is a position in the whole series: the text's own index plus the line's offset
    // within the span.
    face_set(info, "start", position_string(text, clamped_index(text) + start));
    face_set(info, "num-chars", integer_value(end - start));
    face_set(info, "offset", pair_value(ox, oy));
    // The size is the line's full-width sum by one line height.
    face_set(
        info, "size",
        pair_value(single_width_sum(span.chars + start, end - start, font), line_height(font)));
}

}  // namespace kelvo
