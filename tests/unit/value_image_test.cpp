// Value images: every boot module's image reads back as exactly the block
// scanning its text gives, values the format cannot keep are refused, and
// damaged images raise an error instead of reading past their bytes.
#include "text/value_image.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "boot/boot.h"
#include "boot_once.h"
#include "core/scope.h"
#include "core/series.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "eval/state.h"
#include "text/text.h"

namespace kelvo {
namespace {

// Same types, header bytes, symbols and bindings; series compared by kind,
// flags and contents; everything else byte for byte.
::testing::AssertionResult same_value(const Value& a, const Value& b, int depth = 0) {
    if (std::memcmp(&a, &b, 8) != 0)
        return ::testing::AssertionFailure()
               << "headers differ at depth " << depth << " (" << type_name(a.type) << ", "
               << type_name(b.type) << ")";
    if (is_word_type(a.type)) {
        if (a.word.symbol != b.word.symbol || a.word.binding != b.word.binding)
            return ::testing::AssertionFailure() << "words differ: " << a.word.symbol->name;
        return ::testing::AssertionSuccess();
    }
    if (has_series(a.type)) {
        Series* x = a.series;
        Series* y = b.series;
        if (x->kind != y->kind || x->length != y->length || x->loaded != y->loaded)
            return ::testing::AssertionFailure() << "series differ at depth " << depth;
        if (x->kind != SeriesKind::Values)
            return std::memcmp(x->data, y->data, size_t(x->length)) == 0
                       ? ::testing::AssertionSuccess()
                       : ::testing::AssertionFailure() << "bytes differ at depth " << depth;
        for (int32_t i = 0; i < x->length; i++) {
            auto r = same_value(series_values(x)[i], series_values(y)[i], depth + 1);
            if (!r) return r << " (item " << i << ")";
        }
        return ::testing::AssertionSuccess();
    }
    if (std::memcmp(&a, &b, sizeof a) != 0)
        return ::testing::AssertionFailure() << type_name(a.type) << " payloads differ";
    return ::testing::AssertionSuccess();
}

Value round_trip(const Value& v) {
    std::string image;
    EXPECT_TRUE(encode_value_image(v, image));
    return decode_value_image(reinterpret_cast<const uint8_t*>(image.data()), image.size());
}

// True when decoding raised an error.
bool decode_raises(const std::string& bytes) {
    // An exact heap copy, so the sanitizer build sees a read past the end.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[bytes.size() + 1]);
    std::memcpy(copy.get(), bytes.data(), bytes.size());
    try {
        ErrorTrap trap;
        decode_value_image(copy.get(), bytes.size());
    } catch (const ScriptError&) {
        return true;
    }
    return false;
}

TEST(ValueImage, EveryBootModuleImageIsItsScannedBlock) {
    boot_once();
    size_t modules = 0;
    for (size_t i = 0; const char* name = boot_module_name(i); i++, modules++) {
        size_t size = 0;
        const uint8_t* image = boot_module_image(name, size);
        ASSERT_NE(image, nullptr) << "no image for module " << name;
        EXPECT_TRUE(same_value(decode_value_image(image, size), scan_boot_module(name)))
            << "module " << name;
    }
    EXPECT_GT(modules, 0u);
}

TEST(ValueImage, LiteralsOfEveryScannedKindRoundTrip) {
    boot_once();
    const std::string text =
        "KELVO [] a 'b :c d: /e f/g/1 :h/i 'j/k l/m: [n (o p)] 1 -2 3.5 1e300 #\"x\" 1.2.3.4 "
        "10x-20 \"str\" {braced} #{DEADBEEF} 64#{AAEC} %file.txt http://x.y/z a@b.c #issue "
        "<tag a=1> $1.25 12:30:45.5 1-Jan-2000/10:00+2:00 #[none] #[true] #[unset] \"\" [] ()";
    Value block = load_text(text.data(), text.size());
    EXPECT_TRUE(same_value(round_trip(block), block));
    // A series reached twice stays one series.
    Value shared = scan_text("[x]");
    Value inner = series_values(shared.series)[0];
    series_append_value(shared.series, inner);
    Value back = round_trip(shared);
    EXPECT_EQ(series_values(back.series)[0].series, series_values(back.series)[1].series);
}

TEST(ValueImage, RefusesWhatItCannotKeep) {
    boot_once();
    std::string out = "untouched";
    Value bound = scan_text("print");
    bind_block(bound, g_root_scope, false);
    const char* cases[] = {"make object! [a: 1]", "func [x] [x]", ":print"};
    for (const char* code : cases) {
        Value v = do_block(scan_text(code));
        EXPECT_FALSE(encode_value_image(v, out)) << code;
    }
    EXPECT_FALSE(encode_value_image(bound, out));
    EXPECT_EQ(out, "untouched");
}

TEST(ValueImage, DamagedImagesRaise) {
    boot_once();
    std::string image;
    ASSERT_TRUE(encode_value_image(scan_text("a [b \"c\" 1.5 2x3] #{00FF} d/e"), image));
    EXPECT_FALSE(decode_raises(image));
    for (size_t cut = 0; cut < image.size(); cut++)
        EXPECT_TRUE(decode_raises(image.substr(0, cut))) << "cut at " << cut;
    EXPECT_TRUE(decode_raises(image + "x"));
    // A cell whose type does not fit its series: the string's cell (type,
    // plain header, series 0) made a block's.
    std::string string_cell = {char(Type::String), 0, 0};
    size_t at = image.find(string_cell);
    ASSERT_NE(at, std::string::npos);
    std::string mismatched = image;
    mismatched[at] = char(Type::Block);
    EXPECT_TRUE(decode_raises(mismatched));
    // Every single byte changed to every value: an error or a value, never
    // a read outside the bytes (the sanitizer build checks that).
    for (size_t i = 0; i < image.size(); i++)
        for (int b = 0; b < 256; b++) {
            std::string bad = image;
            bad[i] = char(b);
            decode_raises(bad);
        }
}

TEST(ValueImage, DirectoryFindsEntriesAndStopsAtItsEnd) {
    std::string bytes = image_directory({{"core", "abc"}, {"view", std::string(200, 'v')}});
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t size = 0;
    const uint8_t* view = find_in_image_directory(data, bytes.size(), "view", size);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(view), size), std::string(200, 'v'));
    EXPECT_EQ(find_in_image_directory(data, bytes.size(), "vie", size), nullptr);
    EXPECT_EQ(find_in_image_directory(data, bytes.size(), "desktop", size), nullptr);
    // Cut anywhere, an entry found still lies wholly inside the bytes.
    for (size_t cut = 0; cut < bytes.size(); cut++) {
        const uint8_t* found = find_in_image_directory(data, cut, "view", size);
        if (found) {
            EXPECT_LE(size_t(found - data) + size, cut);
        }
    }
}

}  // namespace
}  // namespace kelvo
