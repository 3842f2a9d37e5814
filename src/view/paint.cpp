// Face painting: window backgrounds, host-drawn buttons, and everything in a
// canvas (colour, gradient, arrow, edge, image, text, sub-faces), in a fixed
// order, recomputed from the faces on every paint. The drawing primitives
// come from the backend; text is laid out with the width model of
// text_metrics.cpp and only the glyphs are the window system's.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <vector>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "graphics/draw.h"
#include "graphics/image.h"
#include "text/text.h"
#include "view/backend.h"
#include "view/zare.h"

namespace kelvo {

namespace {

// Paints one face into a backend paint context in a fixed order: the window background (only at
// the outermost level), the face colour, a vertical gradient, an arrow polygon, a draw-effect
// image, an edge outline, an image, canvas text, and then the sub-faces of its pane.
// gather_effects turns the effect block into an EffectSettings value that the later steps read.
// Sub-faces recurse through paint_subface, which translates and clips the context and calls
// paint_face again. g_paint_nesting counts that depth, and paint_pane stops once it exceeds
// k_subface_depth. paint_button is a separate path that fills and bevels a host-drawn button.
constexpr int k_subface_depth = 10;
// Zero means the face being painted is the top one, so paint_face also fills the background.
// paint_subface raises it around the nested call and lowers it afterwards, so it must stay
// balanced.
int g_paint_nesting = 0;

struct Rgb {
    uint8_t c[3];
};

// Reads the first three bytes of a tuple as red, green and blue. Any other type leaves out
// untouched and returns false, and callers rely on that to keep their defaults.
bool tuple_rgb(const Value& v, Rgb& out) {
    if (v.type != Type::Tuple) return false;
    std::memcpy(out.c, v.tuple, 3);
    return true;
}

Rgb rgb(uint8_t r, uint8_t g, uint8_t b) {
    return Rgb{{r, g, b}};
}

// Linear mix per channel, with u from 0 (all a) to 255 (all b). For example, a=0, b=200 and u=128
// give 200*128/255 = 100.
Rgb blend(const Rgb& a, const Rgb& b, int u) {
    Rgb out;
    for (int i = 0; i < 3; i++) out.c[i] = uint8_t((a.c[i] * (255 - u) + b.c[i] * u) / 255);
    return out;
}

// Effect words collected from one effect block. The arrow fields are reset each time the word
// arrow appears, so the last arrow word wins.
struct EffectSettings {
    bool fit = false, tile = false, emboss = false;
    bool gradient = false;
    Rgb from{}, to{};
    bool arrow = false;
    Rgb arrow_color{};
    double arrow_scale = 0.7;
    int arrow_angle = 0;
};

// Scans the effect block from its current index. Non-word values and unknown words are skipped,
// and words that take arguments advance i past the values they consume.
EffectSettings gather_effects(const Value& effect) {
    EffectSettings e;
    if (effect.type != Type::Block) return e;
    Series* s = value_series(effect);
    if (!s) return e;
    int32_t n = s->length;
    for (int32_t i = clamped_index(effect); i < n; i++) {
        const Value& w = *series_at(s, i);
        if (!is_word_type(w.type)) continue;
        if (word_is(w, "fit")) {
            e.fit = true;
        } else if (word_is(w, "tile") || word_is(w, "tile-view")) {
            e.tile = true;
        } else if (word_is(w, "colorize")) {
            // The value after colorize is skipped without being read, so it is never taken for an
            // effect word.
            i++;
        } else if (word_is(w, "emboss")) {
            e.emboss = true;
        } else if (word_is(w, "gradient")) {
            // An optional pair after gradient is skipped. The next two values are consumed and
            // both must be tuples. If the block ends early, the missing colours stay black and the
            // gradient still counts.
            if (i + 1 < n && series_at(s, i + 1)->type == Type::Pair) i++;
            Rgb a = rgb(0, 0, 0), b = rgb(0, 0, 0);
            bool ok = true;
            if (i + 1 < n) ok &= tuple_rgb(*series_at(s, ++i), a);
            if (i + 1 < n) ok &= tuple_rgb(*series_at(s, ++i), b);
            if (ok) {
                e.gradient = true;
                e.from = a;
                e.to = b;
            }
        } else if (word_is(w, "arrow")) {
            e.arrow = true;
            e.arrow_color = rgb(0, 0, 0);
            e.arrow_scale = 0.7;
            e.arrow_angle = 0;
            // An optional colour tuple may follow arrow.
            if (i + 1 < n && tuple_rgb(*series_at(s, i + 1), e.arrow_color)) i++;
            if (i + 1 < n) {
                const Value& v = *series_at(s, i + 1);
                if (v.type == Type::Integer || v.type == Type::Decimal) {
                    double scale = v.type == Type::Integer ? double(v.integer) : v.decimal;
                    if (!std::isfinite(scale)) scale = 0.7;
                    // Scales above 1 are read as percentages: 50 becomes 0.5, while 0.8 stays 0.8.
                    // Non-finite decimals fall back to 0.7.
                    e.arrow_scale = std::clamp(scale > 1 ? scale / 100 : scale, -1e6, 1e6);
                    i++;
                }
            }
            // rotate is consumed only when it is followed by an integer or a finite decimal angle
            // in degrees. Otherwise both values are left for the next turn of the loop.
            if (i + 2 < n && word_is(*series_at(s, i + 1), "rotate")) {
                const Value& v = *series_at(s, i + 2);
                if (v.type == Type::Integer) {
                    e.arrow_angle = int(std::clamp<int64_t>(v.integer, -100000, 100000));
                    i += 2;
                } else if (v.type == Type::Decimal && std::isfinite(v.decimal)) {
                    e.arrow_angle = int(std::clamp(v.decimal, -1e5, 1e5));
                    i += 2;
                }
            }
        }
    }
    return e;
}

// Paints one-pixel rows blending from the top colour to the bottom colour. For height 5 the rows
// get u = 0, 63, 127, 191 and 255. A height of 1 paints only the top colour.
void fill_gradient(PaintContext* c, int width, int height, const Rgb& from, const Rgb& to) {
    for (int j = 0; j < height; j++) {
        int u = height > 1 ? int(int64_t(j) * 255 / (height - 1)) : 0;
        Rgb row = blend(from, to, u);
        backend_fill_rect(c, 0, j, width, j + 1, row.c);
    }
}

// Seven unit points outline an arrow with its tip at negative y around the face centre. They are
// scaled by half the smaller side times arrow_scale and rotated by arrow_angle degrees. For
// example, w=40, h=20 and scale 0.7 give radius 7, so the unrotated tip (0,-0.9) lands at (20,
// 3.7), rounded to (20, 4). Coordinates are clamped before the int conversion.
void paint_arrow(PaintContext* c, const EffectSettings& e, int w, int h) {
    static const double k_points[7][2] = {{-0.2, 0.9}, {0.2, 0.9},    {0.2, -0.15}, {0.5, -0.15},
                                          {0, -0.9},   {-0.5, -0.15}, {-0.2, -0.15}};
    double radius = std::min(w, h) * e.arrow_scale * 0.5;
    double a = e.arrow_angle * M_PI / 180.0;
    int xy[14];
    for (int i = 0; i < 7; i++) {
        double px = k_points[i][0], py = k_points[i][1];
        double x = w / 2.0 + px * radius * std::cos(a) - py * radius * std::sin(a);
        double y = h / 2.0 + px * radius * std::sin(a) + py * radius * std::cos(a);
        xy[2 * i] = int(std::clamp(std::round(x), -1e6, 1e6));
        xy[2 * i + 1] = int(std::clamp(std::round(y), -1e6, 1e6));
    }
    backend_polygon(c, xy, 7, e.arrow_color.c);
}

// An embossed copy of the image (the image itself stays as it is).
Value embossed_copy(const Value& image) {
    // If the dimensions cannot be read, or the new image has no buffer, the original is returned
    // unembossed.
    int32_t w, h;
    if (!image_dimensions(image, w, h)) return image;
    Value copy = new_image(w, h);
    ImageBuffer* dst = image_buffer(copy);
    if (!dst) return image;
    std::memcpy(dst->pixels, image_buffer(image)->pixels, size_t(w) * size_t(h) * k_pixel_bytes);
    emboss_filter(dst);
    return copy;
}

// The draw block of an effect: after the word `draw`, a block or a word
// naming one; or the `draw` field of an effect object.
Value effect_draw_block(const Value& effect) {
    // An effect object yields its draw field only when that field is a block.
    if (is_object(effect)) {
        Value block = face_get(effect, "draw");
        return block.type == Type::Block ? block : none_value();
    }
    if (effect.type != Type::Block) return none_value();
    Series* s = value_series(effect);
    for (int32_t i = clamped_index(effect); s && i + 1 < s->length; i++) {
        if (!word_is(*series_at(s, i), "draw")) continue;
        Value next = *series_at(s, i + 1);
        if (next.type == Type::Block) return next;
        // A word after draw is looked up in its bound scope chain first, then in the root scope.
        // The first draw whose next value resolves to a block wins; otherwise the scan goes on.
        if (next.type == Type::Word || next.type == Type::GetWord || next.type == Type::LitWord) {
            Value* cell =
                next.word.binding ? scope_find_chain(next.word.binding, next.word.symbol) : nullptr;
            if (!cell) cell = scope_find(g_root_scope, next.word.symbol);
            if (cell && cell->type == Type::Block) return *cell;
        }
    }
    return none_value();
}

void paint_draw_effect(PaintContext* c, const Value& block, int w, int h) {
    // Renders the draw block into a fresh w by h image and blits it over everything painted so
    // far. Empty sizes, or sizes refused by image_size_allowed, paint nothing.
    if (w <= 0 || h <= 0 || !image_size_allowed(w, h)) return;
    Value canvas = new_image(w, h);
    ImageBuffer* buffer = image_buffer(canvas);
    if (!buffer) return;
    // Sets the fourth byte of every four-byte pixel to 255 before drawing.
    for (size_t i = 0; i < size_t(w) * size_t(h); i++) buffer->pixels[i * 4 + 3] = 255;
    draw_block(buffer, block);
    backend_blit_image(c, buffer, 0, 0, w, h);
}

void paint_image(PaintContext* c, const Value& image_value, const EffectSettings& e, int w, int h) {
    // Tiling repeats the image at its own size from the top left. Otherwise, with fit or when the
    // image fits inside the face, it is stretched to the face. A larger image is centred at its
    // own size with negative offsets: a 100x60 image in an 80x40 face starts at (-10,-10).
    Value image = e.emboss ? embossed_copy(image_value) : image_value;
    ImageBuffer* img = image_buffer(image);
    if (!img) return;
    int iw = img->width, ih = img->height;
    if (e.tile) {
        for (int y = 0; y < h; y += ih)
            for (int x = 0; x < w; x += iw) backend_blit_image(c, img, x, y, iw, ih);
    } else if (e.fit || (iw <= w && ih <= h)) {
        backend_blit_image(c, img, 0, 0, w, h);
    } else {
        backend_blit_image(c, img, (w - iw) / 2, (h - ih) / 2, iw, ih);
    }
}

// ---- text layout ----

struct Line {
    std::string text;
};

// Splits text at line feeds into paragraphs and expands tabs to spaces. With wrap, it then breaks
// each paragraph into lines no wider than wrap_width by the text_width model.
std::vector<std::string> layout_lines(const std::string& text, const TextFont& font, bool wrap,
                                      int wrap_width, int tab_width) {
    std::vector<std::string> lines;
    int space_width = char_width(' ', font);
    if (space_width < 1) space_width = 4;
    size_t start = 0;
    // An empty text still yields one empty line; otherwise the loop runs once per paragraph.
    while (start < text.size() || (start == 0 && text.empty())) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string paragraph;
        int64_t running = 0;
        for (size_t i = start; i < end; i++) {
            char ch = text[i];
            if (ch == '\t') {
                // Tabs advance to the next multiple of tab_width in width units by adding whole
                // spaces, always at least one. With space width 6 and tab width 40, running 10
                // reaches 40 after five spaces. The 100000 cap bounds the paragraph length.
                int64_t stop = (running / tab_width + 1) * tab_width;
                do {
                    paragraph += ' ';
                    running += space_width;
                } while (running < stop && paragraph.size() < 100000);
            } else {
                paragraph += ch;
                running += char_width(static_cast<uint8_t>(ch), font);
            }
        }
        if (!wrap) {
            lines.push_back(paragraph);
        } else if (paragraph.empty()) {
            lines.push_back(std::string());
        } else {
            size_t p = 0;
            while (p < paragraph.size()) {
                size_t line_start = p, last_space = std::string::npos, q = p;
                // Grows the candidate line one character at a time until its measured width
                // exceeds wrap_width, remembering the last space seen.
                while (q < paragraph.size()) {
                    if (paragraph[q] == ' ') last_space = q;
                    if (text_width(paragraph.data() + line_start, int64_t(q - line_start + 1),
                                   font) > wrap_width)
                        break;
                    q++;
                }
                size_t line_end;
                // The break goes at the end when the rest fits, else at the last space after the
                // line start, else before the overflowing character. A lone character that
                // overflows by itself still takes one line, so p always advances.
                if (q >= paragraph.size())
                    line_end = q;
                else if (last_space != std::string::npos && last_space > line_start)
                    line_end = last_space;
                else if (q > line_start)
                    line_end = q;
                else
                    line_end = q + 1;
                lines.push_back(paragraph.substr(line_start, line_end - line_start));
                p = line_end;
                while (p < paragraph.size() && paragraph[p] == ' ') p++;
            }
        }
        if (end >= text.size()) break;
        start = end + 1;
        if (start >= text.size()) break;  // a final line feed starts no paragraph
    }
    return lines;
}

// Reads colour, alignment and shadow from the font object, and origin, margin, tabs and wrap from
// the para object. Without those objects the text is black, unwrapped and placed at 0,0 with
// 40-unit tabs.
void paint_text(PaintContext* c, const Value& face, const FaceFont& face_font,
                const std::string& text, int w, int h) {
    Value font = face_get(face, "font");
    Rgb color = rgb(0, 0, 0), shadow_color = rgb(0, 0, 0);
    int align = 0, valign = 0;
    int64_t shadow_x = 0, shadow_y = 0;
    if (is_object(font)) {
        if (tuple_rgb(face_get(font, "color"), color))
            for (int i = 0; i < 3; i++) shadow_color.c[i] = uint8_t(color.c[i] / 4);
        Value a = face_get(font, "align");
        align = word_is(a, "center") ? 1 : word_is(a, "right") ? 2 : 0;
        Value v = face_get(font, "valign");
        valign = word_is(v, "middle") ? 1 : word_is(v, "bottom") ? 2 : 0;
        face_pair(font, "shadow", shadow_x, shadow_y);
        shadow_x = std::clamp<int64_t>(shadow_x, -100000, 100000);
        shadow_y = std::clamp<int64_t>(shadow_y, -100000, 100000);
    }
    Value para = face_get(face, "para");
    int64_t ox = 0, oy = 0, mx = 0, my = 0, tabs = 40;
    bool wrap = false;
    if (is_object(para)) {
        // A para object switches the default origin and margin to 2, and turns wrap on unless
        // wrap? is a logic value.
        ox = oy = mx = my = 2;
        face_pair(para, "origin", ox, oy);
        face_pair(para, "margin", mx, my);
        Value t = face_get(para, "tabs");
        if (t.type == Type::Integer && t.integer > 0) tabs = std::min<int64_t>(t.integer, 100000);
        Value wr = face_get(para, "wrap?");
        wrap = wr.type == Type::Logic ? wr.logic != 0 : true;
    }
    ox = std::clamp<int64_t>(ox, -100000, 100000);
    oy = std::clamp<int64_t>(oy, -100000, 100000);
    mx = std::clamp<int64_t>(mx, -100000, 100000);
    my = std::clamp<int64_t>(my, -100000, 100000);
    // Line height is at least 6 and wrap width at least 8, so tiny faces still lay out and still
    // advance. For example, w 100 with origin 2 and margin 2 gives a wrap width of 96.
    int line_h = std::max(backend_font_line_height(c, face_font), 6);
    int wrap_width = int(std::max<int64_t>(w - ox - mx, 8));
    TextFont metrics = text_font_of(face);
    std::vector<std::string> lines = layout_lines(text, metrics, wrap, wrap_width, int(tabs));
    int64_t total = int64_t(line_h) * int64_t(lines.size());
    int64_t y = oy;
    // Middle and bottom alignment never move text above the origin. For h 50, origin and margin 2
    // and two 12-pixel lines, middle gives y = 2 + (50-2-2-24)/2 = 13.
    if (valign == 1) y = std::max(oy, oy + (h - oy - my - total) / 2);
    if (valign == 2) y = std::max(oy, h - my - total);
    for (const std::string& line : lines) {
        if (y > h + line_h) break;  // below the face: nothing more shows
        int lw = text_width(line.data(), int64_t(line.size()), metrics);
        // Centre and right alignment are measured within wrap_width from the x origin, even when
        // wrap is off.
        int64_t x = align == 1   ? ox + (wrap_width - lw) / 2
                    : align == 2 ? ox + wrap_width - lw
                                 : ox;
        // The shadow is drawn first so the text lands on top of it.
        if (shadow_x || shadow_y)
            backend_text(c, face_font, line.c_str(), int(x + shadow_x), int(y + shadow_y),
                         shadow_color.c);
        backend_text(c, face_font, line.c_str(), int(x), int(y), color.c);
        y += line_h;
    }
}

// Declared ahead because paint_pane and paint_subface call each other.
void paint_subface(PaintContext* c, ChildRecord* parent, const Value& parent_face,
                   const Value& sub);

// A pane may be a block of faces, one face or a function. A face that is the parent itself is
// skipped, so a face never paints itself as its own child.
void paint_pane(PaintContext* c, ChildRecord* record, const Value& face) {
    if (g_paint_nesting > k_subface_depth) return;
    Value pane = face_get(face, "pane");
    if (pane.type == Type::Block) {
        Series* s = value_series(pane);
        for (int32_t i = clamped_index(pane); s && i < s->length; i++) {
            Value sub = *series_at(s, i);
            if (is_object(sub) && !same_object(sub, face)) paint_subface(c, record, face, sub);
        }
    } else if (is_object(pane)) {
        if (!same_object(pane, face)) paint_subface(c, record, face, pane);
    } else if (is_function_type(pane.type)) {
        // A function pane is called with the face and the ids 1, 2 and so on, up to 600. Painting
        // stops at the first call that fails or returns no object.
        for (int id = 1; id <= 600; id++) {
            Value args[2] = {face, integer_value(id)};
            bool ok;
            Value row = call_guarded(pane, args, 2, ok);
            if (view_debug()) {
                int64_t sx = 0, sy = 0, ox = 0, oy = 0;
                face_pair(row, "size", sx, sy);
                face_pair(row, "offset", ox, oy);
                view_trace("[pane-draw] id=%d ok=%d type=%d text=%s size=%lldx%lld off=%lldx%lld",
                           id, int(ok), int(row.type), face_text(row).c_str(), (long long)sx,
                           (long long)sy, (long long)ox, (long long)oy);
            }
            if (!ok || !is_object(row)) break;
            paint_subface(c, record, face, row);
        }
    }
}

void paint_subface(PaintContext* c, ChildRecord* parent, const Value& parent_face,
                   const Value& sub) {
    int64_t sx = 0, sy = 0, ox = 0, oy = 0;
    bool sized = face_pair(sub, "size", sx, sy);
    bool placed = face_pair(sub, "offset", ox, oy);
    if (view_debug()) {
        Value pane = face_get(sub, "pane");
        int n = pane.type == Type::Block && value_series(pane)
                    ? value_series(pane)->length - clamped_index(pane)
                    : 0;
        view_trace("[child-draw] depth=%d text=%s pane=%d size=%lldx%lld off=%lldx%lld",
                   g_paint_nesting, face_text(sub).c_str(), n, (long long)sx, (long long)sy,
                   (long long)ox, (long long)oy);
    }
    Value visible = face_get(sub, "visible?");
    // Only an explicit false visible? hides the face; any other value shows it.
    if (visible.type == Type::Logic && !visible.logic) return;
    // Faces without a positive size are skipped. So are faces offset beyond the parent's size,
    // when the parent has one.
    if (!sized || sx <= 0 || sy <= 0) return;
    int64_t pw, ph;
    if (face_pair(parent_face, "size", pw, ph) && (ox >= pw || oy >= ph)) return;
    // A redraw function in the feel is called with the face, the word draw and 0 before painting.
    // Its result and ok flag are ignored.
    Value redraw = face_get(face_get(sub, "feel"), "redraw");
    if (is_function_type(redraw.type)) {
        Value args[3] = {sub, make_word(Type::Word, "draw"), integer_value(0)};
        bool ok;
        call_guarded(redraw, args, 3, ok);
    }
    if (!placed) ox = oy = 0;
    // The sub-face is painted through a temporary Canvas record that shares the parent's window
    // and owner, so paint_face also paints its text.
    ChildRecord temporary{ChildKind::Canvas, sub, parent->window, parent->owner, nullptr};
    // Sizes are capped at 16384, and offsets are clamped before conversion to int.
    int w = int(std::min<int64_t>(sx, 16384)), h = int(std::min<int64_t>(sy, 16384));
    backend_save(c);
    backend_translate_clip(c, int(std::clamp<int64_t>(ox, -100000, 100000)),
                           int(std::clamp<int64_t>(oy, -100000, 100000)), w, h);
    // Raising the nesting keeps the window background from being repainted inside the sub-face.
    g_paint_nesting++;
    paint_face(c, &temporary, sub, w, h);
    g_paint_nesting--;
    backend_restore(c);
}

// A family that exists here for the font names scripts use.
std::string font_family(const std::string& name) {
    std::string lower;
    for (char ch : name) lower += char(std::tolower(static_cast<unsigned char>(ch)));
    if (lower.find("courier") != std::string::npos || lower.find("mono") != std::string::npos ||
        lower.find("fixed") != std::string::npos || lower.find("consol") != std::string::npos)
        return "DejaVu Sans Mono";
    bool serif =
        lower.find("serif") != std::string::npos && lower.find("sans") == std::string::npos;
    if (serif || lower.find("times") != std::string::npos ||
        lower.find("georgia") != std::string::npos)
        return "DejaVu Serif";
    return "DejaVu Sans";
}

}  // namespace

// Defaults to the sans family at 12 pixels, plain, and returns those defaults unchanged when there
// is no font object. Sizes are clamped to 6..2000, and a missing name is treated as Arial, which
// maps to the sans family.
FaceFont make_face_font(const Value& face) {
    FaceFont f{"DejaVu Sans", 12, false, false, false};
    Value font = face_get(face, "font");
    if (!is_object(font)) return f;
    Value size = face_get(font, "size");
    if (size.type == Type::Integer) f.pixel_size = int(std::clamp<int64_t>(size.integer, 6, 2000));
    Value name = face_get(font, "name");
    std::string spelled = "Arial";
    if (name.type == Type::String) {
        Series* s = value_series(name);
        int32_t at = clamped_index(name);
        // At most 127 bytes of the name are read, starting from its current index.
        if (s) spelled.assign(series_text(s) + at, size_t(std::min(s->length - at, 127)));
    }
    f.family = font_family(spelled);
    Value style = face_get(font, "style");
    // style may be one word or a block of words. Each recognised word turns its flag on, and other
    // words are ignored.
    auto apply = [&](const Value& w) {
        if (word_is(w, "bold")) f.bold = true;
        if (word_is(w, "italic")) f.italic = true;
        if (word_is(w, "underline")) f.underline = true;
    };
    if (is_word_type(style.type)) apply(style);
    if (style.type == Type::Block) {
        Series* s = value_series(style);
        for (int32_t i = clamped_index(style); s && i < s->length; i++) apply(*series_at(s, i));
    }
    return f;
}

// first_row is where this area starts within the window, and gradient_height is the height the
// gradient spans. Together they let a child canvas continue the window's gradient instead of
// restarting it.
void paint_window_background(PaintContext* c, const Value& window_face, int first_row, int width,
                             int height, int gradient_height) {
    Value effect = face_get(window_face, "effect");
    if (effect.type == Type::Block) {
        Series* s = value_series(effect);
        for (int32_t i = clamped_index(effect); s && i < s->length; i++) {
            if (!word_is(*series_at(s, i), "gradient")) continue;
            // Each gradient word is parsed from a copy of at most four values starting at it, so
            // gather_effects sees only this gradient. A gradient without valid colours lets the
            // scan go on to the next one.
            Value one = make_block(4);
            for (int32_t j = i; j < s->length && j < i + 4; j++)
                series_append_value(value_series(one), *series_at(s, j));
            EffectSettings e = gather_effects(one);
            if (!e.gradient) continue;
            if (height <= 0) return;
            int span = std::max(gradient_height - 1, 1);
            for (int row = 0; row < height; row++) {
                // For first_row 30 and gradient_height 101, the top row uses u = 255*30/100 = 76.
                // Rows past the span clamp to 255.
                int u = int(std::clamp<int64_t>(255 * int64_t(first_row + row) / span, 0, 255));
                Rgb shade = blend(e.from, e.to, u);
                backend_fill_rect(c, 0, row, width, row + 1, shade.c);
            }
            return;
        }
    }
    // Without a usable gradient, the window colour, or the default grey, fills the whole area.
    Rgb color = rgb(224, 224, 224);
    tuple_rgb(face_get(window_face, "color"), color);
    backend_fill_rect(c, 0, 0, width, height, color.c);
}

// Only the outermost call (nesting 0) paints the window background first. It starts at the
// canvas's placement in the owner window so the owner's gradient lines up. Without an owner or
// client height it fills plain grey.
void paint_face(PaintContext* c, ChildRecord* record, const Value& face, int w, int h) {
    EffectSettings e = gather_effects(face_get(face, "effect"));
    std::string text = face_text(face);
    if (g_paint_nesting == 0) {
        int top = 0, client_h = 0;
        backend_canvas_placement(record, top, client_h);
        if (record->owner && client_h > 0) {
            backend_save(c);
            backend_translate_clip(c, 0, 0, w, h);
            paint_window_background(c, record->owner->face, top, w, h, client_h);
            backend_restore(c);
        } else {
            Rgb grey = rgb(224, 224, 224);
            backend_fill_rect(c, 0, 0, w, h, grey.c);
        }
    }
    Rgb color;
    // Each later step paints over the earlier ones, so the order of these steps is the stacking
    // order.
    if (tuple_rgb(face_get(face, "color"), color)) backend_fill_rect(c, 0, 0, w, h, color.c);
    if (e.gradient && h > 0) fill_gradient(c, w, h, e.from, e.to);
    if (e.arrow) paint_arrow(c, e, w, h);
    Value draw = effect_draw_block(face_get(face, "effect"));
    if (draw.type == Type::Block) paint_draw_effect(c, draw, w, h);
    Value edge = face_get(face, "edge");
    int64_t ex, ey;
    // An edge with any positive size draws a one-pixel outline inset by one pixel. The size does
    // not set the thickness.
    if (is_object(edge) && face_pair(edge, "size", ex, ey) && (ex > 0 || ey > 0)) {
        Rgb edge_color = rgb(110, 120, 130);
        tuple_rgb(face_get(edge, "color"), edge_color);
        backend_outline_rect(c, 1, 1, w - 1, h - 1, edge_color.c);
    }
    Value image = face_get(face, "image");
    if (image.type == Type::Image) paint_image(c, image, e, w, h);
    // Text is painted only for Canvas records.
    if (record->kind == ChildKind::Canvas && !text.empty())
        paint_text(c, face, make_face_font(face), text, w, h);
    paint_pane(c, record, face);
}

// Fills the face colour and draws a two-pixel bevel: an outer ring in the base colour, then an
// inner ring that is light on the top and left and dark on the bottom and right. An edge colour
// derives light as (c+765)/4 and dark as c/2, so a channel of 100 gives 216 and 50.
void paint_button(PaintContext* c, ChildRecord* record, int w, int h, bool pressed, bool disabled) {
    const Value face = record->face;
    Rgb fill = rgb(212, 208, 200);
    tuple_rgb(face_get(face, "color"), fill);
    Rgb base = rgb(110, 120, 130), light = rgb(218, 221, 223), dark = rgb(55, 60, 65);
    Rgb edge;
    if (tuple_rgb(face_get(face_get(face, "edge"), "color"), edge)) {
        base = edge;
        for (int i = 0; i < 3; i++) {
            light.c[i] = uint8_t((edge.c[i] + 765) / 4);
            dark.c[i] = uint8_t(edge.c[i] / 2);
        }
    }
    Rgb text_color = rgb(0, 0, 0);
    tuple_rgb(face_get(face_get(face, "font"), "color"), text_color);
    // Disabled darkens the fill to two thirds and greys the text; pressed darkens it to three
    // quarters. A channel of 200 becomes 133 or 150.
    if (disabled) {
        text_color = rgb(120, 120, 120);
        for (uint8_t& ch : fill.c) ch = uint8_t(ch * 2 / 3);
    } else if (pressed) {
        for (uint8_t& ch : fill.c) ch = uint8_t(ch * 3 / 4);
    }
    int l = 0, t = 0, r = w, b = h;
    backend_fill_rect(c, l, t, r, b, fill.c);
    for (int i = 0; i < 2; i++) {
        const Rgb& top_left = i == 0 ? base : light;
        const Rgb& bottom_right = i == 0 ? base : dark;
        backend_fill_rect(c, l + i, t + i, r - i, t + i + 1, top_left.c);
        backend_fill_rect(c, l + i, t + i, l + i + 1, b - i, top_left.c);
        backend_fill_rect(c, l + i, b - i - 1, r - i, b - i, bottom_right.c);
        backend_fill_rect(c, r - i - 1, t + i, r - i, b - i, bottom_right.c);
    }
    std::string text = face_text(face);
    // Text is centred in the area inset 3 pixels across and 1 pixel down, inside the bevel.
    if (!text.empty())
        backend_text_centred(c, make_face_font(face), text.c_str(), l + 3, t + 1, r - 3, b - 1,
                             text_color.c);
}

}  // namespace kelvo
