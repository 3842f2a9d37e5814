// Image storage, the decoder for image files and the PNG writer.
//
// File formats are decoded by stb_image into 8-bit RGBA, which is turned
// into our pixel layout (transparency instead of alpha). When stb_image
// cannot decode the bytes, the header alone is read so that a recognisable
// but damaged file still gives an image of the right size. Every header
// read is checked against the byte count first.
//
// The PNG writer is our own: one IHDR, one IDAT holding all unfiltered
// scanlines as a single zlib stream, and an IEND.
#include "graphics/image.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/gc.h"
#include "host/host.h"

// stb_image's decoder is compiled in stb_decoder.cpp; here only the
// declarations of its functions are read.
#include <stb/stb_image.h>

namespace kelvo {

// ---- storage -------------------------------------------------------------------

bool image_size_allowed(int64_t width, int64_t height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    // Each factor is checked before the product so that nothing overflows.
    int64_t limit = k_image_byte_limit / k_pixel_bytes;
    return width <= limit && height <= limit / width;
}

Value new_image(int64_t width, int64_t height) {
    if (width < 1) width = 1;
    if (height < 1) height = 1;
    if (!image_size_allowed(width, height)) return none_value();
    size_t bytes = size_t(width) * size_t(height) * k_pixel_bytes;
    auto* pixels = static_cast<uint8_t*>(gc_try_alloc_bytes(bytes));
    if (!pixels) return none_value();
    std::memset(pixels, 0, bytes);
    ImageBuffer* buffer = gc_new<ImageBuffer>();
    buffer->width = int32_t(width);
    buffer->height = int32_t(height);
    buffer->pixels = pixels;
    Value v = none_value();
    v.type = Type::Image;
    v.image = buffer;
    return v;
}

ImageBuffer* image_buffer(const Value& image) {
    if (image.type != Type::Image || !image.image || !image.image->pixels) return nullptr;
    if (image.image->width < 1 || image.image->height < 1) return nullptr;
    return image.image;
}

bool image_has_pixels(const Value& image) {
    return image_buffer(image) != nullptr;
}

bool image_dimensions(const Value& image, int32_t& width, int32_t& height) {
    const ImageBuffer* buffer = image_buffer(image);
    width = buffer ? buffer->width : 0;
    height = buffer ? buffer->height : 0;
    return buffer != nullptr;
}

int32_t image_pixel_count(const Value& image) {
    const ImageBuffer* buffer = image_buffer(image);
    return buffer ? buffer->width * buffer->height : 0;
}

void tuple_pixel(const Value& tuple, uint8_t pixel[4]) {
    std::memcpy(pixel, tuple.tuple, 3);
    pixel[3] = tuple_length(tuple) > 3 ? tuple.tuple[3] : 0;
}

namespace {

// The bytes of pixel n (1-based), or null when n is out of range.
uint8_t* pixel_address(const Value& image, int64_t n) {
    ImageBuffer* buffer = image_buffer(image);
    if (!buffer || n < 1 || n > int64_t(buffer->width) * buffer->height) return nullptr;
    return buffer->pixels + size_t(n - 1) * k_pixel_bytes;
}

}  // namespace

Value image_pixel(const Value& image, int64_t n) {
    const uint8_t* pixel = pixel_address(image, n);
    return pixel ? tuple_value(pixel, 4) : none_value();
}

bool image_store_pixel(const Value& image, int64_t n, const uint8_t pixel[4]) {
    uint8_t* target = pixel_address(image, n);
    if (!target) return false;
    std::memcpy(target, pixel, k_pixel_bytes);
    return true;
}

void fill_image(const Value& image, const uint8_t pixel[4]) {
    ImageBuffer* buffer = image_buffer(image);
    if (!buffer) return;
    size_t count = size_t(buffer->width) * size_t(buffer->height);
    uint8_t* out = buffer->pixels;
    for (size_t i = 0; i < count; i++, out += k_pixel_bytes) std::memcpy(out, pixel, k_pixel_bytes);
}

// ---- decoding ------------------------------------------------------------------

namespace {

uint32_t read_be32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}
uint32_t read_le32(const uint8_t* p) {
    return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0];
}
int64_t read_be16(const uint8_t* p) {
    return int64_t(p[0]) << 8 | p[1];
}
int64_t read_le16(const uint8_t* p) {
    return int64_t(p[1]) << 8 | p[0];
}

// The pixels stb_image produced, as a new image: alpha becomes transparency,
// and a fully transparent pixel loses its colour.
Value image_from_rgba(const uint8_t* rgba, int width, int height) {
    if (width < 1 || height < 1) return none_value();
    Value image = new_image(width, height);
    ImageBuffer* buffer = image_buffer(image);
    if (!buffer) return none_value();
    size_t count = size_t(width) * size_t(height);
    uint8_t* out = buffer->pixels;
    for (size_t i = 0; i < count; i++, rgba += 4, out += 4) {
        uint8_t alpha = rgba[3];
        if (alpha == 0) {
            out[0] = out[1] = out[2] = 0;
        } else {
            out[0] = rgba[0], out[1] = rgba[1], out[2] = rgba[2];
        }
        out[3] = uint8_t(255 - alpha);
    }
    return image;
}

// The decoder trusts the symbol counts of a JPEG Huffman table to add up to
// at most 256 and writes past its tables when they do not. Every place a
// table definition may start (bytes FF C4: inside entropy-coded data an FF
// is always followed by 00) is read here the way the decoder would read it,
// bytes past the end counting as 0; false when any table is too large.
bool jpeg_tables_fit(const uint8_t* bytes, int64_t length) {
    auto byte_at = [&](int64_t at) -> int64_t { return at < length ? bytes[at] : 0; };
    for (int64_t marker = 0; marker + 1 < length; marker++) {
        if (bytes[marker] != 0xFF || bytes[marker + 1] != 0xC4) continue;
        int64_t at = marker + 2;
        int64_t remaining = (byte_at(at) << 8 | byte_at(at + 1)) - 2;
        at += 2;
        while (remaining > 0 && at < length) {
            int64_t table = byte_at(at++);
            if (table >> 4 > 1 || (table & 15) > 3) break;  // the decoder stops here
            int64_t symbols = 0;
            for (int i = 0; i < 16; i++) symbols += byte_at(at++);
            if (symbols > 256) return false;
            at += symbols;
            remaining -= 17 + symbols;
        }
    }
    return true;
}

// The PNG reader reserves room for a data chunk's whole stated length before
// it reads the chunk, so a few bytes stating a length near 4 GB made it
// reserve and clear that much only to find the data missing. A PNG whose
// chunks run past the end of the file cannot be decoded anyway; false for
// such a file, which then goes to the header fallback.
bool png_chunks_fit(const uint8_t* bytes, int64_t length) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (length < 8 || std::memcmp(bytes, signature, 8) != 0) return true;
    for (int64_t at = 8; at + 8 <= length;) {
        int64_t chunk = int64_t(bytes[at]) << 24 | int64_t(bytes[at + 1]) << 16 |
                        int64_t(bytes[at + 2]) << 8 | int64_t(bytes[at + 3]);
        if (chunk > length - at - 8) return false;
        if (std::memcmp(bytes + at + 4, "IEND", 4) == 0) return true;
        at += 12 + chunk;
    }
    return true;
}

// No image format stores more than this many pixels per byte of its file:
// deflate expands a byte at most 1032 times, and a PNG of one bit per pixel
// packs eight pixels into each of those bytes. The other formats (run
// lengths, LZW codes, Huffman-coded blocks) pack fewer.
constexpr int64_t k_max_pixels_per_file_byte = 1032 * 8;
// The header fallback makes its blank image only up to this many pixels
// (4096 x 4096), whatever the file's length.
constexpr int64_t k_max_fallback_pixels = int64_t(1) << 24;

// Whether a file of `length` bytes can be a real image of that size: a
// header that claims more pixels than its file could hold is not believed,
// so a few bytes from outside cannot make the decoder or the fallback
// reserve gigabytes.
bool size_plausible(int64_t width, int64_t height, int64_t length) {
    if (!image_size_allowed(width, height)) return false;
    width = std::max<int64_t>(width, 1);
    height = std::max<int64_t>(height, 1);
    return width * height <= length * k_max_pixels_per_file_byte;
}

Value decode_with_stb(const uint8_t* bytes, int64_t length) {
    if (length <= 0 || length > INT32_MAX) return none_value();
    // The JPEG reader takes any file that starts with FF (fill bytes may
    // come before the start-of-image marker).
    if (bytes[0] == 0xFF && !jpeg_tables_fit(bytes, length)) return none_value();
    if (!png_chunks_fit(bytes, length)) return none_value();
    int width = 0, height = 0, channels = 0;
    // A header naming more pixels than an image may hold, or than a file of
    // this length can describe, is refused before anything is decoded. The
    // sizes are taken without their sign: a top-down BMP names a negative
    // height, which the decoder reads as the height it is.
    if (stbi_info_from_memory(bytes, int(length), &width, &height, &channels) &&
        !size_plausible(std::abs(int64_t(width)), std::abs(int64_t(height)), length))
        return none_value();
    stbi_uc* rgba = stbi_load_from_memory(bytes, int(length), &width, &height, &channels, 4);
    if (!rgba) return none_value();
    // And the size decoded is held to the same rule, whatever the header
    // query said.
    if (!size_plausible(width, height, length)) {
        stbi_image_free(rgba);
        return none_value();
    }
    Value image = image_from_rgba(rgba, width, height);
    stbi_image_free(rgba);
    return image;
}

// The blank image the header fallback gives for a header naming that size
// in a file of `length` bytes; none past the fallback's limits.
Value blank_for_header(int64_t width, int64_t height, int64_t length) {
    if (!size_plausible(width, height, length)) return none_value();
    if (std::max<int64_t>(width, 1) * std::max<int64_t>(height, 1) > k_max_fallback_pixels)
        return none_value();
    return new_image(width, height);
}

// Scans JPEG markers for a start-of-frame segment and reads the size there.
Value sniff_jpeg(const uint8_t* bytes, int64_t length) {
    int64_t offset = 2;
    while (offset + 9 < length) {
        if (bytes[offset] != 0xFF) {
            offset++;
            continue;
        }
        uint8_t marker = bytes[offset + 1];
        if (marker >= 0xC0 && marker <= 0xC3)
            return blank_for_header(read_be16(bytes + offset + 7), read_be16(bytes + offset + 5),
                                    length);
        int64_t segment = read_be16(bytes + offset + 2);
        if (segment < 2) return none_value();
        offset += segment + 2;
    }
    return none_value();
}

// A blank image of the size a recognisable header names, for bytes the
// decoder could not read; none when the header is not one we know or names
// a size its file could not hold.
Value sniff_header(const uint8_t* b, int64_t length) {
    if (length <= 4) return none_value();
    if (b[0] == 'G') {
        if (length > 10 && std::memcmp(b, "GIF8", 4) == 0)
            return blank_for_header(read_le16(b + 6), read_le16(b + 8), length);
        if (length <= 24) return none_value();
    }
    if (length >= 25 && b[0] == 0x89) {
        if (std::memcmp(b + 1, "PNG", 3) != 0) return none_value();
        // Header fields are signed 32-bit: a value with the top bit set is
        // negative and becomes a side of 1.
        return blank_for_header(int32_t(read_be32(b + 16)), int32_t(read_be32(b + 20)), length);
    }
    if (length > 26 && b[0] == 'B') {
        if (b[1] != 'M') return none_value();
        int64_t height = int32_t(read_le32(b + 22));
        return blank_for_header(int32_t(read_le32(b + 18)), height < 0 ? -height : height, length);
    }
    if (b[0] == 0xFF && b[1] == 0xD8) return sniff_jpeg(b, length);
    return none_value();
}

}  // namespace

Value decode_image(const uint8_t* bytes, int64_t length) {
    if (!bytes || length <= 0) return none_value();
    Value image = decode_with_stb(bytes, length);
    if (image.type == Type::Image) return image;
    return sniff_header(bytes, length);
}

// ---- PNG writing ---------------------------------------------------------------

namespace {

void store_be32(uint8_t* out, uint32_t n) {
    out[0] = uint8_t(n >> 24);
    out[1] = uint8_t(n >> 16);
    out[2] = uint8_t(n >> 8);
    out[3] = uint8_t(n);
}

// Length, type, data and the CRC-32 of type and data.
void put_chunk(HostWriter& writer, const char type[4], const uint8_t* data, size_t length) {
    uint8_t field[4];
    store_be32(field, uint32_t(length));
    writer_put(writer, field, 4);
    const auto* type_bytes = reinterpret_cast<const uint8_t*>(type);
    writer_put(writer, type_bytes, 4);
    if (length) writer_put(writer, data, int64_t(length));
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, type_bytes, 4);
    // zlib's crc32 takes a 32-bit length; long data goes in slices.
    for (size_t done = 0; done < length;) {
        uInt slice = uInt(std::min<size_t>(length - done, size_t(1) << 30));
        crc = crc32(crc, data + done, slice);
        done += slice;
    }
    store_be32(field, uint32_t(crc));
    writer_put(writer, field, 4);
}

// Unfiltered scanlines: a filter byte 0, then R, G, B and alpha for each pixel.
std::vector<uint8_t> raw_scanlines(const ImageBuffer& image) {
    size_t row_bytes = size_t(image.width) * k_pixel_bytes;
    std::vector<uint8_t> raw(size_t(image.height) * (row_bytes + 1));
    const uint8_t* in = image.pixels;
    uint8_t* out = raw.data();
    for (int32_t y = 0; y < image.height; y++) {
        *out++ = 0;
        for (int32_t x = 0; x < image.width; x++, in += k_pixel_bytes, out += k_pixel_bytes) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = uint8_t(255 - in[3]);
        }
    }
    return raw;
}

}  // namespace

bool write_png(const char* path, const Value& image) {
    const ImageBuffer* buffer = image_buffer(image);
    if (!buffer || !path) return false;
    std::vector<uint8_t> packed;
    uLongf packed_length = 0;
    {
        std::vector<uint8_t> raw = raw_scanlines(*buffer);
        packed_length = compressBound(uLong(raw.size()));
        packed.resize(packed_length);
        if (compress2(packed.data(), &packed_length, raw.data(), uLong(raw.size()), 6) != Z_OK)
            return false;
    }

    static constexpr uint8_t k_signature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    // Width, height, bit depth 8, colour type 6 (RGBA), deflate, no filter,
    // no interlace.
    uint8_t header[13] = {0, 0, 0, 0, 0, 0, 0, 0, 8, 6, 0, 0, 0};
    store_be32(header, uint32_t(buffer->width));
    store_be32(header + 4, uint32_t(buffer->height));

    HostWriter writer;
    if (!writer_open(writer, path, false)) return false;
    writer_put(writer, k_signature, 8);
    put_chunk(writer, "IHDR", header, sizeof header);
    put_chunk(writer, "IDAT", packed.data(), packed_length);
    put_chunk(writer, "IEND", nullptr, 0);
    return writer_close(writer);
}

}  // namespace kelvo
