// Face rendering, the transparency-aware image blend and the HSV colour
// conversions.
#include "graphics/render.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "graphics/draw.h"

namespace kelvo {

namespace {

// Faces below this depth under the rendered face are left out.
constexpr int k_render_depth_limit = 9;

// Looks the name up, after interning it, in the object's own scope; null when the value is not an
// object or carries no object, so every caller can pass the result straight to `field_is`.
const Value* field_of(const Value& object, const char* name) {
    if (object.type != Type::Object || !object.object) return nullptr;
    return scope_find(object.object, intern(name));
}
// A null-tolerant type test, so a missing field and a field of the wrong type are passed over
// alike.
bool field_is(const Value* v, Type t) {
    return v && v->type == t;
}

// Byte offset (y x width + x) x 4, computed in size_t; nothing is checked, so callers must clip
// first. Example: width 10, (3, 2) gives (2 x 10 + 3) x 4 = 92.
uint8_t* pixel_at(ImageBuffer* image, int64_t x, int64_t y) {
    return image->pixels + (size_t(y) * size_t(image->width) + size_t(x)) * k_pixel_bytes;
}

void set_opaque(ImageBuffer* image, int64_t x, int64_t y, const uint8_t rgb[3]) {
    // The bounds test lets `draw_edge` pass h - 1 and w - 1 without checking them itself.
    if (x < 0 || y < 0 || x >= image->width || y >= image->height) return;
    uint8_t* p = pixel_at(image, x, y);
    p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 0;
}

// An integer clamped to 0..255; a decimal truncated first; anything else 128.
int tint_amount(const Value& v) {
    // Example: 300 becomes 255 and -5 becomes 0; the result feeds the 0 to 255 mix weight in
    // `colorize`.
    if (v.type == Type::Integer) return int(std::clamp<int64_t>(v.integer, 0, 255));
    if (v.type == Type::Decimal) {
        // NaN gives 0, not the 128 of an unknown type; 3.9 truncates to 3.
        if (std::isnan(v.decimal)) return 0;
        return int(std::clamp(std::trunc(v.decimal), 0.0, 255.0));
    }
    return 128;
}

// Mixes each colour byte linearly toward the tint by amount/255 and leaves T alone. Example: byte
// 200, tint 0, amount 128 gives 200 x 127 / 255 = 99.
void colorize(ImageBuffer* image, const uint8_t tint[3], int amount) {
    size_t count = size_t(image->width) * size_t(image->height);
    for (size_t i = 0; i < count; ++i) {
        uint8_t* p = image->pixels + i * k_pixel_bytes;
        for (int c = 0; c < 3; ++c)
            p[c] = uint8_t((p[c] * (255 - amount) + tint[c] * amount) / 255);
    }
}

void apply_colorize_effects(ImageBuffer* image, const Value* effect) {
    if (!field_is(effect, Type::Block)) return;
    Series* s = effect->series;
    Symbol* colorize_word = intern("colorize")->folded;
    // Negative positions start at 0, and the loop ends once fewer than three values remain, so a
    // trailing `colorize` without both its tint and its amount does nothing. Every match is
    // applied in turn, so two effects compound.
    for (int32_t i = std::max(effect->index, 0); i + 2 < s->length; ++i) {
        const Value& w = series_values(s)[i];
        if (w.type != Type::Word || w.word.symbol->folded != colorize_word) continue;
        const Value& tint = series_values(s)[i + 1];
        if (tint.type != Type::Tuple) continue;
        colorize(image, tint.tuple, tint_amount(series_values(s)[i + 2]));
    }
}

void draw_effects(ImageBuffer* image, const Value* effect) {
    // An object effect runs only its `draw` field; a block effect is scanned for `draw` words.
    // Anything else draws nothing.
    if (!effect || effect->type == Type::None || effect->type == Type::Unset) return;
    if (effect->type == Type::Object) {
        const Value* block = field_of(*effect, "draw");
        if (field_is(block, Type::Block)) draw_block(image, *block);
        return;
    }
    if (effect->type != Type::Block) return;
    Series* s = effect->series;
    Symbol* draw_word = intern("draw")->folded;
    // Every `draw` of the block runs, in order.
    for (int32_t i = std::max(effect->index, 0); i + 1 < s->length; ++i) {
        const Value& w = series_values(s)[i];
        if (w.type != Type::Word || w.word.symbol->folded != draw_word) continue;
        Value commands = series_values(s)[i + 1];
        if (commands.type == Type::Word || commands.type == Type::GetWord ||
            commands.type == Type::LitWord) {
            // A word after `draw` is looked up through its binding, or the root scope when it has
            // none. It is skipped when unfound and used only if it holds a block.
            Value* bound = commands.word.binding
                               ? scope_find_chain(commands.word.binding, commands.word.symbol)
                               : scope_find_chain(g_root_scope, commands.word.symbol);
            if (!bound) continue;
            commands = *bound;
        }
        if (commands.type == Type::Block) draw_block(image, commands);
    }
}

void draw_edge(ImageBuffer* image, const Value* edge) {
    if (!field_is(edge, Type::Object)) return;
    const Value* colour = field_of(*edge, "color");
    const Value* size = field_of(*edge, "size");
    if (!field_is(colour, Type::Tuple) || !field_is(size, Type::Pair)) return;
    // Either positive size component enables the edge, but the border is always exactly one pixel
    // wide whatever the size says.
    if (size->pair.x <= 0 && size->pair.y <= 0) return;
    int64_t w = image->width, h = image->height;
    for (int64_t x = 0; x < w; ++x)
        set_opaque(image, x, 0, colour->tuple), set_opaque(image, x, h - 1, colour->tuple);
    for (int64_t y = 0; y < h; ++y)
        set_opaque(image, 0, y, colour->tuple), set_opaque(image, w - 1, y, colour->tuple);
}

// One line of face text: the string from its position, centred on its own
// length, its top at `top`.
void draw_text_line(ImageBuffer* image, const Value& string, int64_t top, int scale,
                    const uint8_t rgb[3]) {
    Series* s = string.series;
    // Clamping the position keeps the count at 0 or above.
    int32_t start = std::clamp<int32_t>(string.index, 0, s->length);
    int64_t count = s->length - start;
    // Each character counts as 6 x scale pixels wide. Example: width 100, five characters at scale
    // 1 give (100 - 30) / 2 = 35. A text wider than the image gives a negative left: -1 is kept,
    // and anything lower restarts at 0, so long text begins at the left edge.
    int64_t left = (int64_t(image->width) - 6 * scale * count) / 2;
    if (left < -1) left = 0;
    draw_bitmap_text(image, left, top, scale, rgb, series_text(s) + start, count);
}

void draw_face_text(ImageBuffer* image, const Value& face) {
    const Value* text = field_of(face, "text");
    if (!text || (text->type != Type::String && text->type != Type::Block)) return;
    int scale = 1;
    uint8_t rgb[3] = {0, 0, 0};
    const Value* font = field_of(face, "font");
    if (field_is(font, Type::Object)) {
        const Value* size = field_of(*font, "size");
        int64_t points = -1;
        if (field_is(size, Type::Integer)) points = size->integer;
        if (field_is(size, Type::Decimal) && std::isfinite(size->decimal))
            points = int64_t(std::clamp(size->decimal, -1.0, 1e9));
        // Sizes below 5 keep scale 1, since 4 would give (4 + 4) / 9 = 0. Otherwise (points + 4) /
        // 9 up to 8: 12 gives 1, 14 gives 2, 72 gives 8. Points are capped at 2^20 before the 4 is
        // added so the sum cannot overflow.
        if (points >= 5)
            scale = int(std::min<int64_t>((std::min<int64_t>(points, 1 << 20) + 4) / 9, 8));
        const Value* colour = field_of(*font, "color");
        if (field_is(colour, Type::Tuple))
            rgb[0] = colour->tuple[0], rgb[1] = colour->tuple[1], rgb[2] = colour->tuple[2];
    }
    // The text block is centred on a height of 8 x scale, with the same -1 rule as the left
    // margin.
    int64_t top = (int64_t(image->height) - 8 * scale) / 2;
    if (top < -1) top = 0;
    if (text->type == Type::String) {
        draw_text_line(image, *text, top, scale, rgb);
        return;
    }
    Series* s = text->series;
    // Lines stand 9 x scale apart. A non-string entry still takes its line's space, because `top`
    // advances in the loop header.
    for (int32_t i = std::max(text->index, 0); i < s->length; ++i, top += 9 * scale) {
        const Value& line = series_values(s)[i];
        if (line.type == Type::String) draw_text_line(image, line, top, scale, rgb);
        if (top > image->height) break;  // later lines fall below the image
    }
}

Value render_at_depth(const Value& face, int depth);

void render_pane(ImageBuffer* image, const Value* pane, int depth) {
    if (!pane) return;
    // Each child renders one level deeper and is blended at its own size at its `offset`, or at
    // 0x0. A child that yields no image is skipped.
    auto render_child = [&](const Value& child) {
        if (child.type != Type::Object) return;
        Value rendered = render_at_depth(child, depth + 1);
        ImageBuffer* sub = image_buffer(rendered);
        if (!sub) return;
        const Value* offset = field_of(child, "offset");
        int64_t x = field_is(offset, Type::Pair) ? offset->pair.x : 0;
        int64_t y = field_is(offset, Type::Pair) ? offset->pair.y : 0;
        blend_image(image, sub, x, y, sub->width, sub->height);
    };
    if (pane->type == Type::Object) {
        render_child(*pane);
        return;
    }
    if (pane->type != Type::Block) return;
    Series* s = pane->series;
    for (int32_t i = std::max(pane->index, 0); i < s->length; ++i) {
        Value child = series_values(s)[i];  // a copy: rendering may run code
        render_child(child);
    }
}

Value render_at_depth(const Value& face, int depth) {
    if (face.type != Type::Object || !face.object || depth >= k_render_depth_limit)
        return none_value();
    const Value* size = field_of(face, "size");
    const Value* picture = field_of(face, "image");
    ImageBuffer* source = picture ? image_buffer(*picture) : nullptr;
    int64_t width = 1, height = 1;
    if (field_is(size, Type::Pair)) {
        // A size with a component below 1 takes the face image's size when there is one: size 0x50
        // with a 20x30 image gives 20x30. Without a size pair, the face is 1x1 even with an image.
        if ((size->pair.x < 1 || size->pair.y < 1) && source)
            width = source->width, height = source->height;
        else
            width = std::max<int64_t>(size->pair.x, 1), height = std::max<int64_t>(size->pair.y, 1);
    }
    Value result = new_image(width, height);
    ImageBuffer* image = image_buffer(result);
    if (!image) return none_value();
    // T = 255 makes the starting image fully transparent; a colour then overwrites it opaquely.
    uint8_t clear[4] = {0, 0, 0, 255};
    fill_image(result, clear);

    const Value* colour = field_of(face, "color");
    if (field_is(colour, Type::Tuple)) {
        uint8_t opaque[4] = {colour->tuple[0], colour->tuple[1], colour->tuple[2], 0};
        fill_image(result, opaque);
    }
    const Value* effect = field_of(face, "effect");
    if (source) {
        // The face's image, scaled to the face and tinted in a transparent
        // buffer of its own, then laid over the colour.
        Value buffer = new_image(width, height);
        // When the layer cannot be allocated, the face image is left out silently.
        if (ImageBuffer* layer = image_buffer(buffer)) {
            fill_image(buffer, clear);
            blend_image(layer, source, 0, 0, width, height);
            apply_colorize_effects(layer, effect);
            blend_image(image, layer, 0, 0, width, height);
        }
    }
    // This order decides what covers what: draw commands lie over the image, then edge, text and
    // sub-faces follow on top.
    draw_effects(image, effect);
    draw_edge(image, field_of(face, "edge"));
    draw_face_text(image, face);
    render_pane(image, field_of(face, "pane"), depth);
    result.index = 0;
    return result;
}

}  // namespace

void blend_image(ImageBuffer* target, const ImageBuffer* source, int64_t x, int64_t y,
                 int64_t width, int64_t height) {
    if (!target || !target->pixels || !source || !source->pixels || width < 1 || height < 1) return;
    // Rows and columns are clipped to those landing inside the target, so `pixel_at` below stays
    // in bounds.
    int64_t i0 = std::max<int64_t>(0, -y),
            i1 = std::min<int64_t>(height, int64_t(target->height) - y);
    int64_t j0 = std::max<int64_t>(0, -x),
            j1 = std::min<int64_t>(width, int64_t(target->width) - x);
    for (int64_t i = i0; i < i1; ++i) {
        // Nearest neighbour: target row i reads source row i x source height / height, with the
        // product formed in 128 bits so large sizes cannot overflow. Example: source width 4 drawn
        // at width 8 maps column 5 to 20 / 8 = 2.
        int64_t sy = int64_t(__int128(i) * source->height / height);
        for (int64_t j = j0; j < j1; ++j) {
            int64_t sx = int64_t(__int128(j) * source->width / width);
            const uint8_t* s =
                source->pixels + (size_t(sy) * size_t(source->width) + size_t(sx)) * k_pixel_bytes;
            // T = 255 gives opacity 0 and is skipped; T = 0 copies the pixel outright. The T byte
            // itself is blended as well, so opaque source over a transparent target leaves T = 0.
            double opacity = 1 - s[3] / 255.0;
            if (opacity <= 0) continue;
            uint8_t* d = pixel_at(target, x + j, y + i);
            for (int c = 0; c < 4; ++c)
                d[c] = uint8_t(std::round(opacity * s[c] + (1 - opacity) * d[c]));
        }
    }
}

Value render_face(const Value& face) {
    // Depth starts at 0, so faces reached at depth 9 or more render as none and are skipped by
    // their parent.
    return render_at_depth(face, 0);
}

void rgb_to_hsv(const uint8_t rgb[3], uint8_t hsv[3]) {
    double r = rgb[0] / 255.0, g = rgb[1] / 255.0, b = rgb[2] / 255.0;
    double max = std::max({r, g, b}), min = std::min({r, g, b});
    double delta = max - min;
    double saturation = max > 0 ? delta / max : 0;
    double hue = 0;
    if (delta > 0) {
        if (max == r)
            hue = 60 * (g - b) / delta;
        else if (max == g)
            hue = 60 * ((b - r) / delta + 2);
        else
            hue = 60 * ((r - g) / delta + 4);
        if (hue < 0) hue += 360;
        // Grey (delta 0) keeps hue 0. Red's hue is moved from 0 to 360, so pure red gives a hue
        // byte of 360 x 255 / 360 = 255, and pure green gives 120 x 255 / 360 = 85.
        if (hue == 0) hue = 360;
    }
    hsv[0] = uint8_t(std::trunc(hue * 255 / 360));
    // The small bias keeps values such as 1.0 x 255 from truncating to 254 through rounding error.
    hsv[1] = uint8_t(std::trunc(saturation * 255 + 0.0001));
    hsv[2] = uint8_t(std::trunc(max * 255 + 0.0001));
}

void hsv_to_rgb(const uint8_t hsv[3], uint8_t rgb[3]) {
    double v = hsv[2] / 255.0;
    double chroma = v * hsv[1] / 255.0;
    double h = hsv[0] * 360.0 / 255.0;
    // x is the second-largest component of the hue sector. For hue byte 85 (120 degrees), fmod(2,
    // 2) = 0 makes x = 0, giving pure green.
    double x = chroma * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
    double m = v - chroma;
    double r, g, b;
    if (h < 60)
        r = chroma, g = x, b = 0;
    else if (h < 120)
        r = x, g = chroma, b = 0;
    else if (h < 180)
        r = 0, g = chroma, b = x;
    else if (h < 240)
        r = 0, g = x, b = chroma;
    else if (h < 300)
        r = x, g = 0, b = chroma;
    else
        r = chroma, g = 0, b = x;
    // Adding 0.5 before truncating rounds to nearest. Hue byte 255 (360 degrees) lands in the last
    // branch with x = 0, so it maps back to red.
    rgb[0] = uint8_t(std::trunc((r + m) * 255 + 0.5));
    rgb[1] = uint8_t(std::trunc((g + m) * 255 + 0.5));
    rgb[2] = uint8_t(std::trunc((b + m) * 255 + 0.5));
}

}  // namespace kelvo
