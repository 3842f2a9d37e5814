// The image decoder on truncated, damaged and random bytes, and the exact
// bytes the PNG writer produces. Every input is handed over in a heap buffer
// of exactly its size, so a read past the end is a fault the sanitizer build
// reports.
#include "graphics/image.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "core/gc.h"

namespace kelvo {
namespace {

// Gives the decoder each input in an exact-size buffer, checks whatever comes back, writes PNGs
// through a temporary file and makes seeded random images; only the GC is started.
class ImageTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { gc_init(); }

    static Value decode_exact(const std::string& bytes) {
        // An empty input still gets a one-byte allocation, but the decoder is told its size is 0.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() ? bytes.size() : 1]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        return decode_image(copy.get(), int64_t(bytes.size()));
    }

    // Whatever the decoder gives must be none or a well-formed image.
    static void expect_sound(const Value& v) {
        if (v.type == Type::None) return;
        ASSERT_EQ(v.type, Type::Image);
        int32_t width, height;
        // image_dimensions must succeed on any image the decoder returns.
        ASSERT_TRUE(image_dimensions(v, width, height));
        EXPECT_GE(width, 1);
        EXPECT_GE(height, 1);
        // Four bytes per pixel must fit k_image_byte_limit; the product is taken in 64 bits, so
        // large sides cannot overflow it.
        EXPECT_LE(int64_t(width) * height * 4, k_image_byte_limit);
    }

    // The process id in the name keeps test processes that run at the same time from writing to
    // the same file.
    static std::string temp_path() {
        return ::testing::TempDir() + "image_test_" + std::to_string(::getpid()) + ".png";
    }

    // Writes the image to a temporary file, reads the file back whole and removes it, giving the
    // PNG bytes.
    static std::string png_of(const Value& image) {
        std::string path = temp_path();
        EXPECT_TRUE(write_png(path.c_str(), image));
        std::ifstream in(path, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::remove(path.c_str());
        return bytes;
    }

    // Pixels are numbered from 1; each gets four bytes from the generator, so one seed always
    // gives the same image.
    static Value image_of(int width, int height, std::mt19937& random) {
        Value image = new_image(width, height);
        for (int n = 1; n <= width * height; n++) {
            uint8_t pixel[4] = {uint8_t(random()), uint8_t(random()), uint8_t(random()),
                                uint8_t(random())};
            image_store_pixel(image, n, pixel);
        }
        return image;
    }

    // Reads four bytes from offset at as a big-endian number, the byte order PNG uses for chunk
    // lengths and CRCs.
    static uint32_t be32(const std::string& s, size_t at) {
        auto b = [&](size_t i) { return uint32_t(uint8_t(s[at + i])); };
        return b(0) << 24 | b(1) << 16 | b(2) << 8 | b(3);
    }
};

// Bytes written by hand: the size a decoder must find in them.
struct HeaderCase {
    const char* what;
    std::string bytes;
    int width, height;  // 0: the decoder gives none
};

// Each int is cut to a char, so byte values above 127 can be written as plain numbers.
std::string bytes_of(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += char(b);
    return s;
}

TEST_F(ImageTest, HeadersOfUndecodableFilesGiveTheirSize) {
    // The PNG signature, an IHDR length of 13 and the IHDR type; each case then appends width and
    // height as four big-endian bytes each, so 0, 0, 1, 44 gives 1 × 256 + 44 = 300.
    std::string png_head = bytes_of({0x89, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13}) + "IHDR";
    // Sides that are negative or zero come out as 1 by 1, while a header cut short before its size
    // fields, or one naming too many pixels, gives none.
    const HeaderCase cases[] = {
        {"png", png_head + bytes_of({0, 0, 1, 44, 0, 0, 0, 200, 8}), 300, 200},
        {"png, 24 bytes", png_head + bytes_of({0, 0, 1, 44, 0, 0, 0, 200}), 0, 0},
        {"png, negative sides", png_head + bytes_of({0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0, 0, 0, 8}), 1,
         1},
        {"png, too many pixels", png_head + bytes_of({0, 0, 0x80, 0, 0, 0, 0x40, 0, 8}), 0, 0},
        {"0x89 not png", bytes_of({0x89, 'P', 'N', 'X'}) + std::string(21, '\0'), 0, 0},
        {"gif", "GIF87a" + bytes_of({7, 0, 9, 0, 0}), 7, 9},
        {"gif, 10 bytes", "GIF87a" + bytes_of({7, 0, 9, 0}), 0, 0},
        {"gif, zero sides", "GIF8" + std::string(7, '\0'), 1, 1},
        {"gif, too many pixels", "GIF8xx" + bytes_of({0xFF, 0xFF, 0xFF, 0xFF, 0}), 0, 0},
        {"bmp", "BM" + std::string(16, '\0') + bytes_of({5, 0, 0, 0, 0xFD, 0xFF, 0xFF, 0xFF, 0}), 5,
         3},
        {"bmp, height -2^31",
         "BM" + std::string(16, '\0') + bytes_of({1, 0, 0, 0, 0, 0, 0, 0x80, 0}), 0, 0},
        {"bmp, 26 bytes", "BM" + std::string(16, '\0') + bytes_of({5, 0, 0, 0, 3, 0, 0, 0}), 0, 0},
        {"B, not bmp", "BX" + std::string(30, '\0'), 0, 0},
        {"jpeg", bytes_of({0xFF, 0xD8, 0xFF, 0xC2, 0, 17, 8, 0, 4, 0, 6, 3}), 6, 4},
        {"jpeg, sof too near the end", bytes_of({0xFF, 0xD8, 0xFF, 0xC2, 0, 17, 8, 0, 4, 0, 6}), 0,
         0},
        {"jpeg, segment then sof",
         bytes_of({0xFF, 0xD8, 0, 0xFF, 0xE1, 0, 3, 1, 0xFF, 0xC0, 0, 17, 8, 0, 2, 0, 3, 0}), 3, 2},
        {"jpeg, segment length 1",
         bytes_of({0xFF, 0xD8, 0xFF, 0xE1, 0, 1, 0xFF, 0xC0, 0, 17, 8, 0, 2, 0, 3, 0}), 0, 0},
        {"jpeg, segment past the end",
         bytes_of({0xFF, 0xD8, 0xFF, 0xE1, 0xFF, 0xFF, 0xFF, 0xC0, 0, 17, 8, 0, 2, 0, 3, 0}), 0, 0},
        {"four bytes", bytes_of({0xFF, 0xD8, 0xFF, 0xC0}), 0, 0},
        // A Huffman table of 16 x 255 symbols, which the decoder would write
        // far past its tables, comes before the frame header.
        {"jpeg, oversized huffman table",
         bytes_of({0xFF, 0xD8, 0xFF, 0xC4, 0, 19, 0x00}) + std::string(16, '\xFF') +
             bytes_of({0xFF, 0xC0, 0, 17, 8, 0, 4, 0, 5, 1, 1, 0x11, 0}) + std::string(64, '\x7F'),
         5, 4},
        {"empty", "", 0, 0},
        // Headers claiming far more pixels than their file could hold: the
        // size is not believed, whichever reader sees it.
        {"png header only, 20000 x 20000",
         png_head + bytes_of({0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20, 8, 6, 0, 0, 0, 1, 2, 3, 4}), 0,
         0},
        {"gif header only, 20000 x 20000",
         "GIF89a" + bytes_of({0x20, 0x4E, 0x20, 0x4E}) + std::string(8, '\0'), 0, 0},
        {"jpeg header only, 20000 x 20000",
         bytes_of({0xFF, 0xD8, 0xFF, 0xC0, 0, 17,   8, 0x4E, 0x20, 0x4E, 0x20,
                   3,    1,    0x22, 0,    2, 0x11, 1, 3,    0x11, 1,    0}),
         0, 0},
        {"tga header only, 20000 x 20000",
         bytes_of({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x20, 0x4E, 0x20, 0x4E, 32, 8}), 0, 0},
        {"png, 2000 x 2000 in 600 bytes",
         png_head + bytes_of({0, 0, 0x07, 0xD0, 0, 0, 0x07, 0xD0, 8}) + std::string(575, '\0'),
         2000, 2000},
        {"png, 5000 x 5000 in 4000 bytes (past the blank image limit)",
         png_head + bytes_of({0, 0, 0x13, 0x88, 0, 0, 0x13, 0x88, 8}) + std::string(3975, '\0'), 0,
         0},
    };
    for (const HeaderCase& c : cases) {
        Value v = decode_exact(c.bytes);
        // A zero width marks an input the decoder must refuse, so no dimensions are read for it.
        if (c.width == 0) {
            EXPECT_EQ(v.type, Type::None) << c.what;
            continue;
        }
        int32_t width, height;
        ASSERT_TRUE(image_dimensions(v, width, height)) << c.what;
        EXPECT_EQ(width, c.width) << c.what;
        EXPECT_EQ(height, c.height) << c.what;
        // An image that was only sized, not decoded, has pixel alpha 0, which the writer stores as
        // PNG alpha 255.
        EXPECT_EQ(image_pixel(v, 1).tuple[3], 0) << c.what;
    }
}

TEST_F(ImageTest, WritesUnfilteredRgbaScanlinesInOneStream) {
    Value image = new_image(2, 1);
    const uint8_t left[4] = {10, 20, 30, 0}, right[4] = {40, 50, 60, 200};
    image_store_pixel(image, 1, left);
    image_store_pixel(image, 2, right);
    std::string png = png_of(image);

    ASSERT_EQ(png.substr(0, 8), bytes_of({0x89, 'P', 'N', 'G', 13, 10, 26, 10}));
    std::string types;
    std::string idat;
    // Chunks follow the 8-byte signature; each is a length, a type, the data and a CRC, so it
    // takes 12 bytes plus its data, and the walk stops when fewer than 12 bytes remain.
    for (size_t at = 8; at + 12 <= png.size();) {
        uint32_t length = be32(png, at);
        // A length reaching past the end of the file stops the test here, before the substrings
        // and the CRC read it.
        ASSERT_LE(at + 12 + length, png.size());
        std::string type = png.substr(at + 4, 4), data = png.substr(at + 8, length);
        // The CRC covers the type and the data but not the length field, hence length + 4 bytes
        // counted from at + 4.
        uLong crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + at + 4), length + 4);
        EXPECT_EQ(be32(png, at + 8 + length), uint32_t(crc)) << type;
        if (type == "IHDR") {
            // Width 2, height 1, bit depth 8, colour type 6 (RGBA), then the default compression
            // and filter methods and no interlace.
            EXPECT_EQ(data, bytes_of({0, 0, 0, 2, 0, 0, 0, 1, 8, 6, 0, 0, 0}));
        }
        if (type == "IDAT") idat = data;
        types += type + " ";
        at += 12 + length;
    }
    EXPECT_EQ(types, "IHDR IDAT IEND ");
    // 64 bytes is ample: one filter byte plus two 4-byte pixels is 9 bytes.
    uint8_t raw[64];
    uLongf raw_length = sizeof raw;
    ASSERT_EQ(
        uncompress(raw, &raw_length, reinterpret_cast<const Bytef*>(idat.data()), idat.size()),
        Z_OK);
    // Filter byte 0 opens the one scanline, and the written alpha is 255 minus the image's alpha:
    // 0 becomes 255 and 200 becomes 55.
    EXPECT_EQ(std::string(reinterpret_cast<char*>(raw), raw_length),
              bytes_of({0, 10, 20, 30, 255, 40, 50, 60, 55}));
    // The zlib header says deflate with the default level's flags.
    EXPECT_EQ(uint8_t(idat[0]), 0x78);
    EXPECT_EQ(uint8_t(idat[1]), 0x9C);
}

TEST_F(ImageTest, RoundTripKeepsColoursExceptUnderFullTransparency) {
    // A fixed seed gives the same pixels on every run, so a failure reproduces.
    std::mt19937 random(7);
    Value image = image_of(13, 7, random);
    Value loaded = decode_exact(png_of(image));
    ASSERT_EQ(loaded.type, Type::Image);
    for (int n = 1; n <= 13 * 7; n++) {
        Value before = image_pixel(image, n), after = image_pixel(loaded, n);
        // Image alpha 255 is written as PNG alpha 0, and the colour of such a fully transparent
        // pixel comes back as zeros.
        if (before.tuple[3] == 255) {
            EXPECT_EQ(std::memcmp(after.tuple, "\0\0\0\xFF", 4), 0) << n;
        } else {
            EXPECT_EQ(std::memcmp(after.tuple, before.tuple, 4), 0) << n;
        }
    }
}

TEST_F(ImageTest, ImagesWithoutPixelsAreNotWritten) {
    Value empty = none_value();
    // An image value with no pixel data behind it: write_png refuses it, and its pixel count and
    // pixel reads give 0 and none.
    empty.type = Type::Image;
    std::string path = temp_path();
    EXPECT_FALSE(write_png(path.c_str(), empty));
    EXPECT_FALSE(write_png(path.c_str(), none_value()));
    // Neither refused write leaves a file behind.
    EXPECT_FALSE(std::ifstream(path).good());
    EXPECT_EQ(image_pixel_count(empty), 0);
    EXPECT_EQ(image_pixel(empty, 1).type, Type::None);
    // A missing directory makes the write fail, and nothing is raised.
    EXPECT_FALSE(write_png("/nonexistent-dir/x.png", new_image(1, 1)));
}

TEST_F(ImageTest, SizesPastTheLimitAreRefused) {
    // Sides below 1 pass the check; new_image at the end of this test makes such sides into a
    // single pixel.
    EXPECT_TRUE(image_size_allowed(-5, 0));
    EXPECT_TRUE(image_size_allowed(1 << 14, (1 << 15) - 1));
    EXPECT_FALSE(image_size_allowed(1 << 15, 1 << 14));
    // Sizes whose pixel product would overflow 64 bits, and a side of 2^32 on its own, are refused
    // rather than wrapped round to a small count.
    EXPECT_FALSE(image_size_allowed(INT64_MAX, INT64_MAX));
    EXPECT_FALSE(image_size_allowed(INT64_MAX, 1));
    EXPECT_FALSE(image_size_allowed(1, int64_t(1) << 32));
    // new_image applies the same check and gives none without raising.
    EXPECT_EQ(new_image(int64_t(1) << 32, 1 << 20).type, Type::None);
    Value blank = new_image(0, -3);
    EXPECT_EQ(image_pixel_count(blank), 1);
}

// Each sample file must decode whole; after that, every prefix and 2000 single-byte damages per
// file must each give none or a well-formed image.
TEST_F(ImageTest, EveryTruncationOfRealFilesIsReadSafely) {
    std::mt19937 random(99);
    // A 1x1 GIF whose only pixel is transparent, a small BMP and our own PNG.
    const std::string files[] = {
        bytes_of({'G',  'I', 'F', '8', '9',  'a',  1, 0, 1, 0,    0x80, 0, 0,    0xFF, 0xFF,
                  0xFF, 0,   0,   0,   0x21, 0xF9, 4, 1, 0, 0,    0,    0, 0x2C, 0,    0,
                  0,    0,   1,   0,   1,    0,    0, 2, 2, 0x44, 1,    0, 0x3B}),
        "BM" + bytes_of({70, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, 40, 0, 0,  0, 2, 0,
                         0,  0, 2, 0, 0, 0, 1, 0, 24, 0, 0, 0, 0,  0, 16, 0, 0, 0}) +
            std::string(16, '\0') + std::string(16, '\x7F'),
        png_of(image_of(9, 5, random)),
    };
    for (const std::string& file : files) {
        Value whole = decode_exact(file);
        ASSERT_EQ(whole.type, Type::Image);
        // n starts at 0, so the empty input and every cut short of the full file are tried.
        for (size_t n = 0; n < file.size(); n++) expect_sound(decode_exact(file.substr(0, n)));
        // Damage single bytes as well, past the size fields: a damaged size
        // would only make a large blank image.
        for (int round = 0; round < 2000; round++) {
            std::string damaged = file;
            // The offset is 26 plus the random number modulo the bytes past 26, so for the 43-byte
            // GIF it always lands in 26 to 42.
            damaged[26 + random() % (damaged.size() - 26)] = char(random());
            expect_sound(decode_exact(damaged));
        }
    }
    // The GIF sample's transparent pixel reads as black with alpha 255, the image form of full
    // transparency.
    Value gif = decode_exact(files[0]);
    EXPECT_EQ(std::memcmp(image_pixel(gif, 1).tuple, "\0\0\0\xFF", 4), 0);
}

TEST_F(ImageTest, RandomBytesAreReadSafely) {
    std::mt19937 random(12345);
    // Starts of each known format, so that the parsers behind them are reached.
    // The high bytes of the sizes each header names are cleared, so that a
    // decoded or sniffed image stays cheap.
    struct Start {
        std::string bytes;
        std::initializer_list<size_t> size_high_bytes;
    };
    const Start starts[] = {
        {"", {}},
        {"GIF89a", {7, 9}},
        {"GIF8", {7, 9}},
        {bytes_of({0x89, 'P', 'N', 'G', 13, 10, 26, 10}), {16, 17, 18, 20, 21, 22}},
        {"BM", {19, 20, 21, 23, 24, 25}},
        {bytes_of({0xFF, 0xD8, 0xFF}), {}},
        {"8BPS", {14, 15, 16, 18, 19, 20}},
        {bytes_of({0, 0, 2, 0, 0, 0, 0, 0}), {13, 15}},
    };
    // Each round picks one start at random, appends 0 to 63 random bytes and then clears the size
    // bytes it names.
    for (int round = 0; round < 20000; round++) {
        const Start& start = starts[random() % std::size(starts)];
        std::string bytes = start.bytes;
        size_t length = random() % 64;
        for (size_t i = 0; i < length; i++) bytes += char(random());
        auto clear = [&](std::initializer_list<size_t> offsets) {
            for (size_t at : offsets)
                if (at < bytes.size()) bytes[at] = 0;
        };
        clear(start.size_high_bytes);
        // For each 0xFF followed by a byte from 0xC0 to 0xC3, the bytes at offsets 5 and 7 after
        // it are cleared; for a JPEG start-of-frame marker these are the high bytes of the height
        // and the width, as in the jpeg header case above (0, 4 gives height 4).
        for (size_t i = 2; i + 1 < bytes.size(); i++)
            if (uint8_t(bytes[i]) == 0xFF && (uint8_t(bytes[i + 1]) & 0xFC) == 0xC0)
                clear({i + 5, i + 7});
        expect_sound(decode_exact(bytes));
    }
}

}  // namespace
}  // namespace kelvo
