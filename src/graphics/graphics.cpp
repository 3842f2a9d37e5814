// Natives of the graphics group: `draw` and the HSV colour conversions.
//
// The rasterizer is draw.cpp, face rendering and the colour conversions are
// render.cpp. Because the core reaches `render_face` (for `to image! face`)
// only through a weak declaration, render.cpp must be linked for other
// reasons: the colour natives below call into it.
#include "graphics/draw.h"
#include "graphics/render.h"
#include "natives/native.h"

namespace kelvo {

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

}  // namespace

KELVO_NATIVE_GROUP(graphics, k_rows)

}  // namespace kelvo
