// Base-2, base-16 and base-64 text of bytes: how the molder writes binary!
// values, and the `enbase` native's encoders.
#include <cstdint>

#include "core/series.h"
#include "text/text.h"

namespace kelvo {

namespace {

constexpr char k_hex_digits[] = "0123456789ABCDEF";
constexpr char k_base64_alphabet[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Appends two uppercase hex digits per byte, high nibble first, so byte 0xA7 becomes "A7".
void encode_base16(Series* target, const uint8_t* bytes, int64_t length) {
    // Room is reserved before writing through a raw pointer past the current length; the length is
    // raised only after all digits are written.
    series_ensure(target, target->length + length * 2);
    char* out = series_text(target) + target->length;
    for (int64_t i = 0; i < length; i++) {
        *out++ = k_hex_digits[bytes[i] >> 4];
        *out++ = k_hex_digits[bytes[i] & 15];
    }
    series_set_length(target, int32_t(target->length + length * 2));
}

// Appends eight '0' or '1' characters per byte, most significant bit first: byte 5 becomes
// "00000101".
void encode_base2(Series* target, const uint8_t* bytes, int64_t length) {
    series_ensure(target, target->length + length * 8);
    char* out = series_text(target) + target->length;
    for (int64_t i = 0; i < length; i++)
        for (int bit = 7; bit >= 0; bit--) *out++ = char('0' + ((bytes[i] >> bit) & 1));
    series_set_length(target, int32_t(target->length + length * 8));
}

void encode_base64(Series* target, const uint8_t* bytes, int64_t length) {
    // Always a multiple of four characters: 4 bytes give (4+2)/3*4 = 8, one full group plus a
    // padded tail.
    int64_t produced = (length + 2) / 3 * 4;
    series_ensure(target, target->length + produced);
    char* out = series_text(target) + target->length;
    int64_t i = 0;
    // Each three bytes pack into a 24-bit group that is read six bits at a time, high bits first.
    for (; i + 3 <= length; i += 3) {
        uint32_t group = uint32_t(bytes[i]) << 16 | uint32_t(bytes[i + 1]) << 8 | bytes[i + 2];
        *out++ = k_base64_alphabet[(group >> 18) & 63];
        *out++ = k_base64_alphabet[(group >> 12) & 63];
        *out++ = k_base64_alphabet[(group >> 6) & 63];
        *out++ = k_base64_alphabet[group & 63];
    }
    // A one-byte tail yields two characters and "==", a two-byte tail three and "=", so the tail
    // fills the four counted in produced.
    int64_t left = length - i;
    if (left > 0) {
        uint32_t group = uint32_t(bytes[i]) << 16;
        if (left == 2) group |= uint32_t(bytes[i + 1]) << 8;
        *out++ = k_base64_alphabet[(group >> 18) & 63];
        *out++ = k_base64_alphabet[(group >> 12) & 63];
        *out++ = left == 2 ? k_base64_alphabet[(group >> 6) & 63] : '=';
        *out++ = '=';
    }
    series_set_length(target, int32_t(target->length + produced));
}

}  // namespace

// Appends to the target's existing text; any base other than 16 or 2 is encoded as base 64.
void enbase_into(Series* target, const uint8_t* bytes, int64_t length, int base) {
    // A zero or negative length appends nothing and leaves the target untouched.
    if (length <= 0) return;
    if (base == 16)
        encode_base16(target, bytes, length);
    else if (base == 2)
        encode_base2(target, bytes, length);
    else
        encode_base64(target, bytes, length);
}

}  // namespace kelvo
