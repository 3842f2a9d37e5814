// The graphics layer: its natives and the row of operations of image!.
//
// The core knows an image! only as a cell pointing to an `ImageBuffer`; what
// an image molds to, which paths select into it, how its pixels are counted,
// picked and poked, how `make image!` builds one, and which files decode to
// one or are written from one, are answered here.
#include <strings.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/type_ops.h"
#include "graphics/draw.h"
#include "graphics/image.h"
#include "graphics/render.h"
#include "natives/native.h"

namespace kelvo {

void register_graphics_layer();

namespace {

// draw image commands: an image is drawn in place, a pair gives a new
// opaque black image of that size; anything else comes back unchanged.
void native_draw(Value& result, Value* args, int) {
    Value target = arg(args, 0);
    if (target.type == Type::Pair) target = new_image(target.pair.x, target.pair.y);
    if (target.type == Type::Image) draw_block(target, arg(args, 1));
    result = target;
}

void native_rgb_to_hsv(Value& result, Value* args, int) {
    const Value& v = arg(args, 0);
    if (v.type != Type::Tuple) {
        result = v;
        return;
    }
    uint8_t hsv[3];
    rgb_to_hsv(v.tuple, hsv);
    result = make_tuple(hsv[0], hsv[1], hsv[2], 255);
}

void native_hsv_to_rgb(Value& result, Value* args, int) {
    const Value& v = arg(args, 0);
    if (v.type != Type::Tuple) {
        result = v;
        return;
    }
    uint8_t rgb[3];
    hsv_to_rgb(v.tuple, rgb);
    result = make_tuple(rgb[0], rgb[1], rgb[2], 255);
}

const NativeEntry k_rows[] = {
    {"draw", "image commands", native_draw},
    {"rgb-to-hsv", "rgb", native_rgb_to_hsv},
    {"hsv-to-rgb", "hsv", native_hsv_to_rgb},
};

void mold_image(Series* out, const Value& v, bool) {
    int32_t width = 0, height = 0;
    if (!image_dimensions(v, width, height)) {
        series_append_text(out, "make image! []");
        return;
    }
    char text[64];
    std::snprintf(text, sizeof text, "make image! [%" PRId32 "x%" PRId32 "]", width, height);
    series_append_text(out, text);
}

// An image selects pixel n (from the first pixel, whatever the position) or
// its size, width or height.
bool select_image(const Value& image, const Value& s, Value& out) {
    if (s.type == Type::Integer) {
        out = image_pixel(image, s.integer);
        return out.type == Type::Tuple;
    }
    if (s.type != Type::Word) return false;
    int32_t width, height;
    image_dimensions(image, width, height);
    const char* name = s.word.symbol->folded->name;
    if (!std::strcmp(name, "size"))
        out = pair_value(width, height);
    else if (!std::strcmp(name, "width"))
        out = integer_value(width);
    else if (!std::strcmp(name, "height"))
        out = integer_value(height);
    else
        return false;
    return true;
}

// `image/n: colour` stores the colour tuple into pixel n.
bool assign_image(Value& image, const Value& s, const Value& colour) {
    if (s.type != Type::Integer || colour.type != Type::Tuple) return false;
    uint8_t pixel[4];
    tuple_pixel(colour, pixel);
    return image_store_pixel(image, s.integer, pixel);
}

int64_t image_length(const Value& image) {
    int64_t remaining = int64_t(image_pixel_count(image)) - image.index;
    return remaining > 0 ? remaining : 0;
}

bool pick_image(const Value& image, int64_t n, Value& out) {
    out = image_pixel(image, int64_t(image.index) + n);
    return out.type == Type::Tuple;
}

// A pixel takes a colour tuple, or an integer as a grey level.
bool poke_image(const Value& image, int64_t n, const Value& data) {
    uint8_t pixel[4];
    if (data.type == Type::Tuple) {
        tuple_pixel(data, pixel);
    } else if (data.type == Type::Integer) {
        pixel[0] = pixel[1] = pixel[2] = uint8_t(data.integer);
        pixel[3] = 0;
    } else {
        return false;
    }
    return image_store_pixel(image, int64_t(image.index) + n, pixel);
}

// A blank image sized by a pair or an integer (n x n); from a block, sized by
// its first value and filled with the colour of a tuple second value, whose
// transparency a third integer value overrides. A size whose pixel storage
// would pass the image size limit raises "invalid-arg" with "image!"; one
// the memory cannot hold raises "no-memory".
Value make_image(const Value* args, int count) {
    Value spec = count > 1 ? args[1] : none_value();
    if (spec.type == Type::Image) return spec;
    const Value* items = nullptr;
    int32_t item_count = 0;
    Value size = spec;
    if (spec.type == Type::Block) {
        item_count = remaining_length(spec);
        items = item_count > 0 ? series_at(spec.series, clamped_index(spec)) : nullptr;
        size = item_count > 0 ? items[0] : none_value();
    }
    int64_t width = 1, height = 1;
    if (size.type == Type::Pair) width = size.pair.x, height = size.pair.y;
    if (size.type == Type::Integer) width = height = size.integer;
    if (!image_size_allowed(width, height)) raise_error("invalid-arg", "image!");
    Value image = new_image(width, height);
    if (image.type != Type::Image) raise_error("no-memory");
    if (item_count >= 2 && items[1].type == Type::Tuple) {
        uint8_t pixel[4];
        tuple_pixel(items[1], pixel);
        if (item_count >= 3 && items[2].type == Type::Integer) pixel[3] = uint8_t(items[2].integer);
        fill_image(image, pixel);
    }
    return image;
}

bool ends_with_png(const char* name) {
    size_t length = std::strlen(name);
    return length >= 4 && strcasecmp(name + length - 4, ".png") == 0;
}

// An image with pixels goes to a PNG file when the name ends in ".png" or
// /png asks for it; a failed write is not reported, as for every save.
bool save_image(const char* path, const Value& image, bool requested) {
    if (!image_has_pixels(image) || !(requested || ends_with_png(path))) return false;
    write_png(path, image);
    return true;
}

// `to image! face` renders the face tree; other values come back unchanged.
Value image_from(const Value& v) {
    return v.type == Type::Object ? render_face(v) : v;
}

const TypeOps k_image_ops = [] {
    TypeOps ops;
    ops.mold = mold_image;
    ops.select = select_image;
    ops.assign = assign_image;
    ops.length = image_length;
    ops.pick = pick_image;
    ops.poke = poke_image;
    ops.make = make_image;
    ops.decode = decode_image;
    ops.save = save_image;
    ops.to = image_from;
    return ops;
}();

}  // namespace

KELVO_NATIVE_GROUP(graphics, k_rows)

void register_graphics_layer() {
    register_type_ops(Type::Image, &k_image_ops);
}

KELVO_LAYER(graphics, register_graphics_layer, &graphics_natives)

}  // namespace kelvo
