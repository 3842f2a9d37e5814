// Natives of the encode group: base-2/16/64 text encodings, checksums and
// digests, and compression.
//
// The encoders live with the molder, which writes binary! values through
// them (`enbase_into`, text/text.h). Digests and HMAC come from libcrypto's EVP
// interfaces; the plain checksum (a 24-bit CRC) and the /hash function are
// this system's own and are written out here. Compression is zlib's deflate
// with a four-byte length trailer; decompression is zlib's raw inflater
// behind a bounded output buffer, so hostile input can neither crash the
// process nor exhaust its memory.
//
// None of these natives fails on odd input: the decoders skip what they
// cannot read, and only `checksum` raises errors (for argument types and
// unknown methods).
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "natives/native.h"

namespace kelvo {

namespace {

constexpr char k_hex_digits[] = "0123456789ABCDEF";

// ---- byte views ----------------------------------------------------------------

struct ByteView {
    const uint8_t* bytes;
    int64_t length;
};

// Bytes of a text or binary value from its position to its tail.
ByteView bytes_of(const Value& v) {
    if (!v.series) return {reinterpret_cast<const uint8_t*>(""), 0};
    return {series_bytes(v.series) + clamped_index(v), remaining_length(v)};
}

bool is_any_string(const Value& v) {
    return is_text_type(v.type) || v.type == Type::Binary;
}

// ---- decoders --------------------------------------------------------------------

// Value of a hex digit, or -1.
int hex_value(uint8_t c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void decode_base16(Series* out, ByteView in) {
    for (int64_t i = 0; i + 1 < in.length; i += 2) {
        int high = hex_value(in.bytes[i]), low = hex_value(in.bytes[i + 1]);
        series_append_byte(out, uint8_t((high < 0 ? 0 : high) << 4 | (low < 0 ? 0 : low)));
    }
}

void decode_base2(Series* out, ByteView in) {
    int bits = 0;
    uint32_t accumulated = 0;
    for (int64_t i = 0; i < in.length; i++) {
        uint8_t c = in.bytes[i];
        if (c != '0' && c != '1') continue;
        accumulated = accumulated << 1 | uint32_t(c - '0');
        if (++bits == 8) {
            series_append_byte(out, uint8_t(accumulated));
            bits = 0;
            accumulated = 0;
        }
    }
}

void decode_base64(Series* out, ByteView in) {
    int bits = 0;
    uint32_t accumulated = 0;
    for (int64_t i = 0; i < in.length; i++) {
        int sextet = base64_digit(in.bytes[i]);
        if (sextet < 0) continue;
        accumulated = (accumulated << 6 | uint32_t(sextet)) & 0xFFFFFF;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            series_append_byte(out, uint8_t(accumulated >> bits));
        }
    }
}

// The base named by /base when it carries an integer, else 64.
int requested_base(Value* args) {
    if (!has_refinement(args, "base")) return 64;
    Value base = refinement_arg(args, "base");
    if (base.type != Type::Integer) return 64;
    return base.integer == 16 || base.integer == 2 ? int(base.integer) : 64;
}

void native_enbase(Value& result, Value* args, int) {
    const Value& data = args[0];
    result = make_string("");
    if (data.type != Type::String && data.type != Type::Binary) return;
    ByteView in = bytes_of(data);
    enbase_into(result.series, in.bytes, in.length, requested_base(args));
}

void native_debase(Value& result, Value* args, int) {
    const Value& text = args[0];
    Series* out = series_new(SeriesKind::Bytes, 16);
    result = series_value(Type::Binary, out);
    if (text.type != Type::String) return;
    ByteView in = bytes_of(text);
    switch (requested_base(args)) {
        case 16: decode_base16(out, in); break;
        case 2: decode_base2(out, in); break;
        default: decode_base64(out, in); break;
    }
}

void native_dehex(Value& result, Value* args, int) {
    const Value& text = args[0];
    if (text.type != Type::String) {
        result = text;
        return;
    }
    ByteView in = bytes_of(text);
    Series* out = series_new(SeriesKind::Text, int32_t(in.length));
    for (int64_t i = 0; i < in.length; i++) {
        uint8_t c = in.bytes[i];
        if (c == '%' && i + 2 < in.length) {
            int high = hex_value(in.bytes[i + 1]), low = hex_value(in.bytes[i + 2]);
            if (high >= 0 && low >= 0) {
                series_append_byte(out, uint8_t(high << 4 | low));
                i += 2;
                continue;
            }
        }
        series_append_byte(out, c);
    }
    result = series_value(Type::String, out);
}

// Low 32 bits of the nearest 64-bit integer to a decimal, halves rounded
// away from zero. Like every other decimal-to-integer conversion, values
// beyond the integer range saturate to its ends; NaN counts as 0.
uint32_t low_bits_of_decimal(double d) {
    if (std::isnan(d)) return 0;
    double rounded = std::round(d);
    if (rounded >= 9223372036854775807.0) return uint32_t(INT64_MAX);
    if (rounded <= -9223372036854775808.0) return uint32_t(INT64_MIN);
    return uint32_t(int64_t(rounded));
}

void native_to_hex(Value& result, Value* args, int) {
    const Value& v = args[0];
    uint32_t bits = 0;
    if (v.type == Type::Integer)
        bits = uint32_t(v.integer);
    else if (v.type == Type::Char)
        bits = v.ch;
    else if (v.type == Type::Decimal)
        bits = low_bits_of_decimal(v.decimal);
    char text[8];
    for (int i = 0; i < 8; i++) text[i] = k_hex_digits[(bits >> (28 - 4 * i)) & 15];
    result = make_string(text, 8, Type::Issue);
}

// ---- checksums ---------------------------------------------------------------------

// 24-bit CRC over the polynomial 0x864CFB, seeded with the data's length.
const uint32_t* crc24_table() {
    static uint32_t table[256];
    static bool built = false;
    if (!built) {
        for (uint32_t i = 0; i < 256; i++) {
            uint32_t r = 0, e = i << 16;
            for (int k = 0; k < 8; k++) {
                uint32_t feedback = ((r ^ e) & 0x800000) ? 0x864CFB : 0;
                r = ((r << 1) & 0xFFFFFF) ^ feedback;
                e <<= 1;
            }
            table[i] = r;
        }
        built = true;
    }
    return table;
}

uint32_t crc24(ByteView in) {
    if (in.length == 0) return 0;
    const uint32_t* table = crc24_table();
    uint32_t crc = uint32_t(in.length + in.bytes[0]) & 0xFFFFFF;
    for (int64_t i = 0; i < in.length; i++)
        crc = ((crc << 8) & 0xFFFF00) ^ table[(in.bytes[i] ^ (crc >> 16)) & 0xFF];
    return crc & 0xFFFFFF;
}

uint32_t tcp_checksum(ByteView in) {
    uint64_t sum = 0;
    int64_t i = 0;
    for (; i + 1 < in.length; i += 2) sum += uint32_t(in.bytes[i]) << 8 | in.bytes[i + 1];
    if (i < in.length) sum += in.bytes[i];
    while (sum >> 16) sum = (sum & 0xFFFF) + (sum >> 16);
    return ~uint32_t(sum) & 0xFFFF;
}

// Upper-case folding of the /hash function, including the accented letters
// of the 8-bit character set.
uint8_t fold_upper(uint8_t c) {
    if (c >= 'a' && c <= 'z') return uint8_t(c - 32);
    if (c == 0x9A || c == 0x9D || c == 0x9E) return uint8_t(c - 0x10);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return uint8_t(c - 0x20);
    if (c == 0xFF) return 0x9F;
    return c;
}

// clang-format off
void lookup2_mix(uint32_t& a, uint32_t& b, uint32_t& c) {
    a -= b; a -= c; a ^= c >> 13;
    b -= c; b -= a; b ^= a << 8;
    c -= a; c -= b; c ^= b >> 13;
    a -= b; a -= c; a ^= c >> 12;
    b -= c; b -= a; b ^= a << 16;
    c -= a; c -= b; c ^= b >> 5;
    a -= b; a -= c; a ^= c >> 3;
    b -= c; b -= a; b ^= a << 10;
    c -= a; c -= b; c ^= b >> 15;
}
// clang-format on

uint32_t little_endian_word(const uint8_t* p) {
    return uint32_t(fold_upper(p[0])) | uint32_t(fold_upper(p[1])) << 8 |
           uint32_t(fold_upper(p[2])) << 16 | uint32_t(fold_upper(p[3])) << 24;
}

// Lookup2 over the folded bytes; the final partial block is taken in reverse
// order, which is part of the hash's definition here.
uint32_t name_hash(ByteView in) {
    uint32_t a = 0x9E3779B9, b = a, c = a;
    const uint8_t* p = in.bytes;
    int64_t left = in.length;
    for (; left >= 12; left -= 12, p += 12) {
        a += little_endian_word(p);
        b += little_endian_word(p + 4);
        c += little_endian_word(p + 8);
        lookup2_mix(a, b, c);
    }
    c += uint32_t(in.length);
    uint32_t r[11] = {};
    for (int64_t i = 0; i < left; i++) r[i] = fold_upper(p[left - 1 - i]);
    // Each term only exists when that many bytes remain; absent ones are 0.
    c += r[10] << 24;
    c += r[9] << 16;
    c += r[8] << 8;
    b += r[7] << 24;
    b += r[6] << 16;
    b += r[5] << 8;
    b += r[4];
    a += r[3] << 24;
    a += r[2] << 16;
    a += r[1] << 8;
    a += r[0];
    lookup2_mix(a, b, c);
    return c;
}

Value digest_of(const EVP_MD* method, ByteView in) {
    uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!EVP_Digest(in.bytes, size_t(in.length), digest, &size, method, nullptr))
        return none_value();
    return make_binary(digest, size);
}

Value hmac_of(bool use_md5, ByteView key, ByteView in) {
    uint8_t mac[EVP_MAX_MD_SIZE];
    size_t size = 0;
    // EVP_Q_mac hashes keys longer than the 64-byte block first, as HMAC requires.
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, use_md5 ? "MD5" : "SHA1", nullptr, key.bytes,
                   size_t(key.length), in.bytes, size_t(in.length), mac, sizeof mac, &size))
        return none_value();
    return make_binary(mac, size);
}

bool is_word_named(const Value& v, const char* name) {
    return (v.type == Type::Word || v.type == Type::LitWord) &&
           same_name(v.word.symbol, intern(name));
}

void native_checksum(Value& result, Value* args, int) {
    const Value& data = args[0];
    if (!is_any_string(data)) raise_expect_arg("checksum", "data", "any-string!");
    ByteView in = bytes_of(data);
    bool secure = has_refinement(args, "secure");
    bool has_method = has_refinement(args, "method");
    Value method = refinement_arg(args, "method");

    if (has_refinement(args, "key")) {
        Value key = refinement_arg(args, "key");
        if (!is_any_string(key)) raise_expect_arg("checksum", "key-value", "any-string!");
        bool use_md5 = has_method && !secure && is_word_named(method, "md5");
        result = hmac_of(use_md5, bytes_of(key), in);
        return;
    }
    if (has_method) {
        if (method.type != Type::Word && method.type != Type::LitWord)
            raise_expect_arg("checksum", "word", "word!");
        if (is_word_named(method, "md5"))
            result = digest_of(EVP_md5(), in);
        else if (is_word_named(method, "sha1"))
            result = digest_of(EVP_sha1(), in);
        else
            raise_error("invalid-arg", method.word.symbol->name);
        return;
    }
    if (secure) {
        result = digest_of(EVP_sha1(), in);
        return;
    }
    if (has_refinement(args, "tcp")) {
        result = integer_value(tcp_checksum(in));
        return;
    }
    if (has_refinement(args, "hash")) {
        Value size = refinement_arg(args, "hash");
        if (size.type != Type::Integer) raise_expect_arg("checksum", "size", "integer!");
        result =
            integer_value(size.integer > 1 ? int64_t(name_hash(in) % uint64_t(size.integer)) : 0);
        return;
    }
    result = integer_value(crc24(in));
}

// ---- compression -----------------------------------------------------------------

void native_compress(Value& result, Value* args, int) {
    const Value& data = args[0];
    if (data.type != Type::String && data.type != Type::Binary) {
        result = data;
        return;
    }
    ByteView in = bytes_of(data);
    int64_t bound = in.length + in.length / 4096 + in.length / 16384 + in.length / 33554432 + 13;
    if (bound + 4 > INT32_MAX) {  // no series could hold the result
        result = none_value();
        return;
    }
    Series* out = series_new(SeriesKind::Bytes, int32_t(bound + 4));
    z_stream stream;
    std::memset(&stream, 0, sizeof stream);
    if (deflateInit(&stream, 6) != Z_OK) {
        result = none_value();
        return;
    }
    stream.next_in = const_cast<Bytef*>(in.bytes);
    stream.avail_in = uInt(in.length);
    stream.next_out = series_bytes(out);
    stream.avail_out = uInt(bound);
    int status = deflate(&stream, Z_FINISH);
    int64_t produced = int64_t(stream.total_out);
    deflateEnd(&stream);
    if (status != Z_STREAM_END) {
        result = none_value();
        return;
    }
    uint8_t* trailer = series_bytes(out) + produced;
    uint32_t length = uint32_t(in.length);
    for (int i = 0; i < 4; i++) trailer[i] = uint8_t(length >> (8 * i));
    out->length = int32_t(produced + 4);
    result = series_value(Type::Binary, out);
}

// Deflate cannot expand data more than 1032-fold, so a valid stream never
// produces more than this multiple of its input; anything past it is
// refused. The absolute cap keeps even a large, well-formed input from
// taking more than 256 MiB of output.
constexpr int64_t k_inflate_ratio_cap = 1032;
constexpr int64_t k_inflate_absolute_cap = int64_t(256) << 20;

// A raw inflater over the deflate data after the two zlib header bytes.
struct Inflater {
    z_stream stream;
    bool ready;

    explicit Inflater(ByteView in) {
        std::memset(&stream, 0, sizeof stream);
        ready = inflateInit2(&stream, -15) == Z_OK;
        stream.next_in = const_cast<Bytef*>(in.bytes + 2);
        stream.avail_in = uInt(in.length - 2);
    }
    ~Inflater() {
        if (ready) inflateEnd(&stream);
    }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;

    // Inflates into `out` (which the caller may reuse between calls): 1 when
    // the final block has been decoded, 0 when more output room is needed,
    // -1 for malformed or truncated data.
    int step(uint8_t* out, size_t room) {
        stream.next_out = out;
        stream.avail_out = uInt(room);
        int status = inflate(&stream, Z_NO_FLUSH);
        if (status == Z_STREAM_END) return 1;
        if (status != Z_OK && status != Z_BUF_ERROR) return -1;
        // Room left but no progress: the input ended before the final block.
        if (stream.avail_out > 0 && (stream.avail_in == 0 || status == Z_BUF_ERROR)) return -1;
        return 0;
    }
};

// The inflated size of a zlib stream, or -1 when it is malformed, truncated
// or larger than `limit`. Only a small scratch buffer is used, so hostile
// input costs time bounded by the limit and no memory.
int64_t inflated_size(ByteView in, int64_t limit) {
    static uint8_t scratch[64 * 1024];
    Inflater inflater(in);
    if (!inflater.ready) return -1;
    for (;;) {
        int state = inflater.step(scratch, sizeof scratch);
        if (int64_t(inflater.stream.total_out) > limit || state < 0) return -1;
        if (state > 0) return int64_t(inflater.stream.total_out);
    }
}

// The inflated bytes of a zlib stream (header byte 0x78, raw deflate data
// after the two header bytes; the Adler-32 and any trailer are not read), or
// none when the stream is malformed, truncated or over the caps. The stream
// is inflated twice: once to validate it and learn its size, then into
// storage of exactly that size, asked for with gc_try_alloc_bytes so that a
// shortage of memory gives none rather than ending the process.
Value inflate_stream(ByteView in) {
    if (in.length < 2 || in.bytes[0] != 0x78) return none_value();
    int64_t limit = std::min((in.length - 2) * k_inflate_ratio_cap + 1024, k_inflate_absolute_cap);
    int64_t size = inflated_size(in, limit);
    if (size < 0) return none_value();

    // One byte of room beyond the size (the text terminator's place) lets
    // the inflater reach the end of the final block in a single call.
    int64_t capacity = std::max<int64_t>(size, 1);
    auto* output = static_cast<uint8_t*>(gc_try_alloc_bytes(size_t(capacity) + 1));
    if (!output) return none_value();
    Inflater inflater(in);
    if (!inflater.ready || inflater.step(output, size_t(capacity) + 1) != 1 ||
        int64_t(inflater.stream.total_out) != size)
        return none_value();
    output[size] = 0;
    Series* text = gc_new<Series>();
    text->kind = SeriesKind::Text;
    text->length = int32_t(size);
    text->capacity = int32_t(capacity);
    text->data = output;
    return series_value(Type::String, text);
}

void native_decompress(Value& result, Value* args, int) {
    const Value& data = args[0];
    if (data.type != Type::Binary) {
        result = data;
        return;
    }
    result = inflate_stream(bytes_of(data));
}

const NativeEntry k_rows[] = {
    {"enbase", "value /base base-value", native_enbase},
    {"debase", "value /base base-value", native_debase},
    {"dehex", "value", native_dehex},
    {"to-hex", "value", native_to_hex},
    {"checksum", "data /tcp /secure /hash size /method word /key key-value", native_checksum},
    {"compress", "data", native_compress},
    {"decompress", "data", native_decompress},
};

}  // namespace

KELVO_NATIVE_GROUP(encode, k_rows)

}  // namespace kelvo
