// The WAV reader on truncated and hostile images. Every image is handed over
// in a heap buffer of exactly its size, so a read past the end is a fault the
// sanitizer build reports.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "host/host.h"

namespace kelvo {
namespace {

// Builds RIFF/WAVE images chunk by chunk and reads each one from a heap buffer of exactly its
// length, so any read past the end faults.
class WavTest : public ::testing::Test {
   protected:
    // The collector is set up once for the whole suite, before any test reads a sound.
    static void SetUpTestSuite() { gc_init(); }

    static Value read_exact(const std::string& bytes) {
        // An empty image still gets a one-byte allocation, but the length passed is 0, so the
        // reader is given no bytes.
        std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() ? bytes.size() : 1]);
        std::memcpy(copy.get(), bytes.data(), bytes.size());
        return read_wav_sound(copy.get(), int64_t(bytes.size()));
    }

    static const Value* field(const Value& sound, const char* name) {
        return scope_find(sound.object, intern(name));
    }

    // Writes the four-character id, then the declared size little-endian, then the body. The size
    // may differ from the body length, so tests can lie about it; a size of 0x104 is written as 04
    // 01 00 00.
    static std::string chunk(const char* id, const std::string& body, uint32_t size) {
        std::string out(id, 4);
        for (int i = 0; i < 4; i++) out += char((size >> (8 * i)) & 0xFF);
        return out + body;
    }
    static std::string chunk(const char* id, const std::string& body) {
        return chunk(id, body, uint32_t(body.size()));
    }

    // 16-bit stereo at 44100 samples per second.
    static std::string format() {
        // Standard fmt body: format 1, 2 channels, rate 44100, byte rate 176400 (44100 × 2
        // channels × 2 bytes), block align 4, 16 bits.
        return chunk(
            "fmt ",
            std::string("\x01\x00\x02\x00\x44\xAC\x00\x00\x10\xB1\x02\x00\x04\x00\x10\x00", 16));
    }
    static std::string riff(const std::string& chunks) {
        // The RIFF size field is left at zero; the well-formed test still reads, so the reader
        // does not need it to be right.
        return "RIFF" + std::string("\0\0\0\0", 4) + "WAVE" + chunks;
    }
};

TEST_F(WavTest, ReadsTheFieldsOfAWellFormedImage) {
    // The LIST body has an odd length of 3, so one pad byte follows it; the fmt chunk is found
    // only if the reader skips that pad.
    Value sound = read_exact(riff(chunk("LIST", "abc") + std::string(1, '\0') + format() +
                                  chunk("data", "\x01\x02\x03\x04")));
    ASSERT_EQ(sound.type, Type::Object);
    EXPECT_EQ(field(sound, "rate")->integer, 44100);
    EXPECT_EQ(field(sound, "channels")->integer, 2);
    EXPECT_EQ(field(sound, "bits")->integer, 16);
    EXPECT_EQ(field(sound, "volume")->decimal, 0.5);
    const Value* data = field(sound, "data");
    ASSERT_EQ(data->type, Type::Binary);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(series_bytes(data->series)),
                          size_t(data->series->length)),
              "\x01\x02\x03\x04");
}

TEST_F(WavTest, EveryTruncationIsReadSafely) {
    std::string whole = riff(format() + chunk("odd!", "x") + std::string(1, '\0') +
                             chunk("data", std::string(40, '\x7F')));
    // The data chunk's header ends here. With n = samples_start + 10, the sound holds 10 sample
    // bytes, though the chunk declares 40.
    size_t samples_start = whole.size() - 40;
    for (size_t n = 0; n <= whole.size(); n++) {
        Value sound = read_exact(whole.substr(0, n));
        // An image qualifies once it holds the data chunk's header; the
        // samples are whatever is left after it.
        if (n < samples_start) {
            EXPECT_EQ(sound.type, Type::None) << n;
            continue;
        }
        ASSERT_EQ(sound.type, Type::Object) << n;
        EXPECT_EQ(size_t(field(sound, "data")->series->length), n - samples_start);
    }
}

TEST_F(WavTest, HostileSizesAndRandomBytesAreReadSafely) {
    // A data size far past the end still reads as a sound, while a huge fmt size with no data
    // chunk reads as none.
    EXPECT_EQ(read_exact(riff(format() + chunk("data", "ab", 0xFFFFFFFFu))).type, Type::Object);
    EXPECT_EQ(read_exact(riff(chunk("fmt ", "\x01\x00\x02\x00", 0xFFFFFFF0u))).type, Type::None);
    EXPECT_EQ(read_exact("RIFF").type, Type::None);
    EXPECT_EQ(read_exact("").type, Type::None);

    // A fixed seed makes every run feed the same images.
    std::mt19937 random(12345);
    const char* ids[] = {"fmt ", "data", "LIST", "junk"};
    for (int round = 0; round < 20000; round++) {
        std::string chunks;
        int count = int(random() % 6);
        for (int i = 0; i < count; i++) {
            std::string body(random() % 24, '\0');
            for (char& c : body) c = char(random());
            // One chunk in three gets a random declared size.
            uint32_t size = random() % 3 == 0 ? uint32_t(random()) : uint32_t(body.size());
            chunks += chunk(ids[random() % 4], body, size);
        }
        std::string image = riff(chunks);
        // Dropping 0 to 3 trailing bytes can end the image partway through a chunk header. The
        // result is ignored, so only the sanitizer judges these reads.
        image.resize(image.size() - std::min<size_t>(image.size(), random() % 4));
        read_exact(image);
    }
}

}  // namespace
}  // namespace kelvo
