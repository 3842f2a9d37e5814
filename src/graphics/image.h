// Image storage and the image codecs.
//
// An image! value points to an `ImageBuffer`: a width, a height and one block
// of pixel storage, row-major with the top row first, each row directly after
// the one above it. A pixel is four bytes: red, green, blue and transparency.
// The transparency byte is the inverse of the usual alpha (0 is fully opaque,
// 255 fully transparent), so a pixel holds exactly the bytes of the colour
// tuple R.G.B.T it was set from, and a three-component tuple stores T = 0.
// A blank image is all zero bytes: opaque black.
//
// Invariants a caller relies on:
// - Every buffer made here has width and height of at least 1 and pixel
//   storage of width x height x 4 bytes. That byte count never exceeds
//   `k_image_byte_limit`, so pixel numbers, byte offsets and the pixel count
//   all fit in 32-bit signed integers. Sizes beyond the limit are refused
//   rather than wrapped round to a smaller allocation.
// - The buffer lives in collector memory and the pixels in pointer-free
//   collector memory; nothing ever frees them while a value reaches them.
// - Copying an image! value (assignment, an argument, `copy`, `make image!`
//   of an image) shares the buffer: a pixel set through one copy shows
//   through every copy. Nothing here duplicates pixel storage.
// - A value of type image! may still reach no buffer or a buffer without
//   pixels (a cleared cell, a layer that could not allocate). Every routine
//   below treats such an image as having no pixels: its count is 0, its
//   pixels are out of range, and it is written nowhere.
// - The value's `index` is the image's position in pixels, from 0 to the
//   pixel count, as the series navigation natives move it. Pixel numbers
//   taken by `image_pixel` and `image_store_pixel` are 1-based and counted
//   from the first pixel whatever the position.
//
// Decoding never raises an error and never reads outside the bytes it is
// given: an undecodable file gives none, or a blank image of the size its
// header names when the header is recognisable. A header is believed only
// for sizes a file of its length could really hold (and a blank image is
// never made past 4096 x 4096 pixels), so a short file from outside cannot
// make a huge image.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace kelvo {

struct ImageBuffer {
    int32_t width;
    int32_t height;
    uint8_t* pixels;  // width x height x 4 bytes, or null when there are none
};

constexpr int k_pixel_bytes = 4;
// The most pixel storage one image may have: the byte count must fit in a
// 32-bit signed integer.
constexpr int64_t k_image_byte_limit = INT32_MAX;

// Whether an image of that size may be made, after sides below 1 become 1.
bool image_size_allowed(int64_t width, int64_t height);

// A blank (opaque black) image; each side below 1 becomes 1. None when the
// size is refused by `image_size_allowed` or the pixel storage cannot be had.
Value new_image(int64_t width, int64_t height);

// The buffer of an image! value when it has pixels, else null.
ImageBuffer* image_buffer(const Value& image);
bool image_has_pixels(const Value& image);
// Width and height; false (and both 0) when the image has no pixels.
bool image_dimensions(const Value& image, int32_t& width, int32_t& height);
// Width x height, or 0 without pixels.
int32_t image_pixel_count(const Value& image);

// The four bytes a colour tuple stands for: its first three components and
// T from a fourth component, else 0 (opaque).
void tuple_pixel(const Value& tuple, uint8_t pixel[4]);
// Pixel n (1-based) as a four-component tuple R.G.B.T; none when n is outside
// 1 to the pixel count.
Value image_pixel(const Value& image, int64_t n);
// Stores the four bytes into pixel n; false (and nothing changed) when n is
// outside 1 to the pixel count.
bool image_store_pixel(const Value& image, int64_t n, const uint8_t pixel[4]);
// Sets every pixel to the four bytes.
void fill_image(const Value& image, const uint8_t pixel[4]);

// An image! decoded from the bytes of a PNG, JPEG, BMP, GIF (first frame),
// PSD or TGA file, a blank image sized by a recognisable header when the
// bytes cannot be decoded, or none.
Value decode_image(const uint8_t* bytes, int64_t length);

// Writes the image to the host path as a truecolour-with-alpha PNG file.
// False when the image has no pixels, compression fails or the file cannot
// be written (a failed write may leave a partial file).
bool write_png(const char* path, const Value& image);

}  // namespace kelvo
