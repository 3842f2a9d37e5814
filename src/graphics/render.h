// Rendering a face tree into an image, without any window, and the colour
// conversions between RGB and HSV.
//
// `render_face` paints a face the way `to image! face` shows it: a fully
// transparent image of the face's size, then its colour, its image (scaled
// to the face, tinted by `colorize` effects), its `draw` effect, its edge,
// its text in the bitmap font, and its sub-faces rendered the same way and
// blended at their offsets. Fields of the wrong type are passed over; faces
// nested more than eight levels below the first are left out, so a face
// that contains itself still renders in bounded time.
//
// The renderer's own writes (colour, edge, text) are not clipped: a `clip`
// inside a face's draw block limits that draw block only.
#pragma once

#include <cstdint>

#include "core/value.h"
#include "graphics/image.h"

namespace kelvo {

// The face rendered into a new image, or none when `face` is not an object
// or the image cannot be made.
Value render_face(const Value& face);

// Draws `source` scaled (nearest neighbour) to width x height at (x, y)
// over `target`, weighing each source pixel by its opacity 1 - T/255; all
// four bytes of a target pixel are blended, transparency included. Pixels
// outside the target are skipped.
void blend_image(ImageBuffer* target, const ImageBuffer* source, int64_t x, int64_t y,
                 int64_t width, int64_t height);

// Hue, saturation and value as bytes; pure red gives 255.255.255 (its hue
// is counted as 360 degrees so that red and grey differ).
void rgb_to_hsv(const uint8_t rgb[3], uint8_t hsv[3]);
void hsv_to_rgb(const uint8_t hsv[3], uint8_t rgb[3]);

}  // namespace kelvo
