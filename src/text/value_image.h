// Value images: scanned values written as bytes and read back without
// scanning again.
//
// The boot modules are scanned when the program is built and kept in the
// binary as images, so start-up reads them instead of scanning 200 KB of
// text. An image holds what the scanner makes: words (unbound), series of
// values, text and bytes, and the scalar types. The bytes are only for the
// program that wrote them: cells keep the layout of this build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/value.h"

namespace kelvo {

// Appends the image of `v` and everything it reaches to `out`. False, with
// `out` unchanged, for a value the format cannot hold (a bound word, an
// object, a function, a series with a line table, ...).
bool encode_value_image(const Value& v, std::string& out);

// The value an image holds: fresh series and interned symbols, the same as
// the value that was encoded. Raises "invalid" for bytes that are not a
// whole, well-formed image.
Value decode_value_image(const uint8_t* data, size_t size);

// Several images under names, as one run of bytes: the count, then each
// entry's name and image, each preceded by its length.
std::string image_directory(const std::vector<std::pair<std::string, std::string>>& entries);
// The image named `name` within a directory, or null (also for a directory
// cut short).
const uint8_t* find_in_image_directory(const uint8_t* data, size_t size, const char* name,
                                       size_t& image_size);

}  // namespace kelvo
