// The draw dialect: vector graphics rasterized straight into an image.
//
// A draw block is a block of command words, each followed by its values,
// read left to right (`pen 255.0.0 line 0x0 99x99`). Words are not
// evaluated, except the word after `font`; a word that names no command, and
// any value a command does not take, is skipped. Nothing here raises an
// error: values of the wrong type fall back to the command's default.
//
// Everything is our own rasterizer:
// - aliased paths (lines, boxes, ellipses) are plain pixel loops that set
//   pixels opaque;
// - filled polygons and anti-aliased strokes go through one coverage
//   rasterizer: 32 sub-scanlines a pixel row, non-zero winding, coverage
//   blended into the pixels;
// - `text` uses an 8x8 bitmap font, `image` copies nearest-neighbour,
//   `gradient` fills rows, `emboss` runs a 3x3 filter.
//
// Invariants a caller relies on:
// - No write ever lands outside the pixel buffer or, while the block has a
//   clip rectangle in force, outside that rectangle.
// - The drawing state (pen, fill, transform, clip, ...) starts afresh at
//   every call and lives only during it; nothing carries over between calls.
// - Work is bounded by the visible area (the image cut to the clip), not by
//   the size of the coordinates: a line from -10^15 to 10^15 costs what its
//   visible pixels cost. Huge, negative, infinite or NaN numbers fall back to
//   values that draw nothing or draw the visible part; they never crash.
// - No per-pixel allocation: a shape's coverage lives in one scratch mask
//   over its bounding box cut to the visible area, reused across shapes.
#pragma once

#include <cstdint>

#include "core/value.h"
#include "graphics/image.h"

namespace kelvo {

// Runs the draw block over the image in place. Does nothing when `image` is
// not an image with pixels or `commands` is not a block.
void draw_block(const Value& image, const Value& commands);
// The same over a buffer the caller owns (the window layer paints with it).
void draw_block(ImageBuffer* image, const Value& commands);

// The 3x3 emboss filter over the whole image: each colour channel becomes
// 127 plus the kernel sum (rows -1 -1 0 / -1 0 1 / 0 1 1), clamped to
// 0..255, with edge pixels repeated outside the image. Transparency stays.
void emboss_filter(ImageBuffer* image);

// Draws `length` bytes of text with the 8x8 bitmap font, each set bit a
// scale x scale block of opaque `rgb` pixels, the text's top-left at (x, y).
// A line feed moves down 9 x scale pixels and back to x; every other byte
// advances 6 x scale pixels (bytes outside 32..126 draw nothing). Only
// pixels inside the image are written.
void draw_bitmap_text(ImageBuffer* image, int64_t x, int64_t y, int scale, const uint8_t rgb[3],
                      const char* text, int64_t length);

// The eight rows of the glyph of a byte (most significant bit the leftmost
// column); all zero for bytes outside 32..126.
const uint8_t* bitmap_glyph(uint8_t byte);

}  // namespace kelvo
