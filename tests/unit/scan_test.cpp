// Scanner and molder internals that scripts cannot reach: bytes past the
// given length, arbitrary bytes, and nesting or token sizes far beyond what
// a script would hold.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <memory>
#include <random>
#include <string>

#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/error.h"
#include "text/text.h"

namespace kelvo {
namespace {

class ScanTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { gc_init(); }

    // Scans a heap copy holding exactly the text's bytes and no terminator,
    // so a read past the length is a fault the sanitizer build reports.
    static Value scan_exact(const std::string& text) {
        std::unique_ptr<char[]> copy(new char[text.size() + 1]);
        std::memcpy(copy.get(), text.data(), text.size());
        return scan_text(copy.get(), text.size());
    }

    static std::string molded(const Value& v) {
        Value text = mold_value(v, true);
        return std::string(series_text(text.series), size_t(text.series->length));
    }

    // The id of the error the step raises, or "" when it raises none.
    template <typename Step>
    static std::string raised_by(Step step) {
        try {
            ErrorTrap trap;
            step();
        } catch (const ScriptError&) {
            return g_error_report.id;
        }
        return "";
    }

    // A chain of blocks, each holding the next, `depth` levels deep.
    static Value block_chain(int depth) {
        Value chain = make_block();
        Value inner = chain;
        for (int i = 1; i < depth; i++) {
            Value next = make_block();
            series_append_value(inner.series, next);
            inner = next;
        }
        return chain;
    }
};

TEST_F(ScanTest, TextEndsAtLengthOrAtZeroByte) {
    EXPECT_EQ(molded(scan_text("a b c", 3)), "[a b]");
    EXPECT_EQ(molded(scan_exact(std::string("a\0b", 3))), "[a]");
    EXPECT_EQ(molded(scan_exact(std::string("\"ab\0cd\"", 7))), "[\"ab\"]");
    EXPECT_EQ(molded(scan_text(nullptr, 0)), "[]");
}

// Every literal form cut off at every length: each prefix must scan without
// reading past its end and mold to something.
TEST_F(ScanTest, EveryPrefixOfEveryFormScans) {
    const std::string forms =
        "\"a^(tab)^(41)^\" {b{^}}} #\"^(line)\" #{0A b} 64#{SGk=} #[none] #FF8000 %f.txt "
        "<a b> $-1.5 1-Jan-2000/10:30:15.5+8:00 2000-1-31T1:2 10:30:15.25PM 1.2.3.4 1.5e-3 "
        "10x-2.6 http://x/y a@b 'a/b/:c/'d/3: :a ::b /ref [a (b) ] ^";
    for (size_t n = 0; n <= forms.size(); n++) {
        Value block = scan_exact(forms.substr(0, n));
        EXPECT_EQ(block.type, Type::Block);
        mold_value(block, true);
        mold_value(block, false);
    }
}

TEST_F(ScanTest, RandomBytesNeverFault) {
    std::mt19937 rng(20240611);
    const char alphabet[] = "[](){}\"^;#$%<>:/'@.-+xeE0123456789aZT \n\t\r";
    for (int round = 0; round < 5000; round++) {
        std::string text;
        int length = int(rng() % 120);
        for (int i = 0; i < length; i++)
            text += rng() % 3 == 0 ? char(rng() % 256) : alphabet[rng() % (sizeof alphabet - 1)];
        Value block = scan_exact(text);
        // Molded text scans again without fault too.
        Value again = scan_exact(molded(block));
        EXPECT_EQ(again.type, Type::Block);
    }
}

// Nesting past the limits is refused, never read or written as a flatter
// value than it is; up to the limits it round-trips.
TEST_F(ScanTest, NestingPastTheLimitsIsRefused) {
    auto nested = [](int depth) { return std::string(depth, '[') + "x" + std::string(depth, ']'); };
    Value deepest = none_value();
    EXPECT_EQ(raised_by([&] { deepest = scan_exact(nested(2000)); }), "");
    ASSERT_EQ(deepest.series->length, 1);
    EXPECT_TRUE(molded(*series_at(deepest.series, 0)) == nested(2000));
    const std::string too_deep[] = {nested(2001), std::string(1000000, '['),
                                    std::string(50000, '(') + "x" + std::string(50000, ')') + " y",
                                    "a [" + std::string(3000, '(') + "] b"};
    for (const std::string& text : too_deep)
        EXPECT_EQ(raised_by([&] { scan_exact(text); }), "invalid") << text.substr(0, 20);
    EXPECT_EQ(g_error_report.detail1, "nesting");

    EXPECT_EQ(raised_by([] { mold_value(block_chain(2500), true); }), "");
    for (bool mold : {true, false})
        EXPECT_EQ(raised_by([&] { mold_value(block_chain(100000), mold); }), "stack-overflow");
    // The diagnostic mold cuts instead.
    EXPECT_NE(std::string(mold_text_cut(block_chain(100000))).find("[...]"), std::string::npos);
}

TEST_F(ScanTest, HugeTokensAreCutNotFatal) {
    Value word = scan_exact(std::string(1000000, 'a') + " b");
    ASSERT_EQ(word.series->length, 2);
    EXPECT_EQ(series_at(word.series, 0)->word.symbol->length, 510);
    // (Built with append: GCC 12 at -O3 reports a false -Wrestrict overlap
    // for a literal + std::string here.)
    Value string = scan_exact(std::string(1, '"').append(1000000, 'x'));
    EXPECT_EQ(series_at(string.series, 0)->series->length, 1000000);
    // Many `<` with no `>` after them: a tag search per `<` must not make the
    // scan quadratic (this finishes at once when the search is cached).
    std::string angles;
    for (int i = 0; i < 200000; i++) angles += "<a ";
    EXPECT_EQ(scan_exact(angles).series->length, 200000);
}

// Scripts cannot take a path apart, so its pieces are checked here.
TEST_F(ScanTest, PathPiecesKeepTheirKinds) {
    Value block = scan_text("a/b/:c/'d/3/-4/1.5//'");
    ASSERT_EQ(block.series->length, 1);
    Value path = *series_at(block.series, 0);
    ASSERT_EQ(path.type, Type::Path);
    struct Piece {
        Type type;
        const char* text;
    };
    const Piece expected[] = {{Type::Word, "a"},     {Type::Word, "b"},    {Type::GetWord, ":c"},
                              {Type::LitWord, "'d"}, {Type::Integer, "3"}, {Type::Integer, "-4"},
                              {Type::Word, "1.5"},   {Type::Word, "'"}};
    ASSERT_EQ(path.series->length, int32_t(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); i++) {
        const Value& piece = *series_at(path.series, int32_t(i));
        EXPECT_EQ(piece.type, expected[i].type) << i;
        EXPECT_EQ(molded(piece), expected[i].text) << i;
    }
}

TEST_F(ScanTest, SelfContainingValuesMoldOnce) {
    Value block = make_block();
    series_append_value(block.series, integer_value(1));
    series_append_value(block.series, block);
    EXPECT_EQ(molded(block), "[1 [...]]");
}

// Lines of values, as errors report them: the line each value starts on,
// nested blocks included, and kept in step by copies, inserts and removals.
TEST_F(ScanTest, BlocksRememberTheLinesOfTheirValues) {
    const char* text = "a\n\n; comment\nb [\n  c\n] {x\ny} d\n";
    Value block = scan_text(text, std::strlen(text), "test", 1);
    Series* s = block.series;
    ASSERT_EQ(s->length, 5);
    ASSERT_NE(s->lines, nullptr);
    EXPECT_STREQ(s->lines->source, "test");
    int expected[] = {1, 4, 4, 6, 7};
    for (int i = 0; i < 5; i++) EXPECT_EQ(series_line_at(s, i), expected[i]) << i;
    EXPECT_EQ(series_line_at(series_values(s)[2].series, 0), 5);
    EXPECT_EQ(series_line_at(s, 5), 0);

    Series* copy = series_copy(s, 1, 3);
    EXPECT_EQ(series_line_at(copy, 0), 4);
    EXPECT_EQ(series_line_at(copy, 2), 6);
    series_insert_value(copy, 1, none_value());
    EXPECT_EQ(series_line_at(copy, 1), 0);
    EXPECT_EQ(series_line_at(copy, 3), 6);
    series_remove(copy, 0, 2);
    EXPECT_EQ(series_line_at(copy, 0), 4);
    EXPECT_EQ(series_line_at(copy, 1), 6);

    EXPECT_EQ(scan_text(text, std::strlen(text)).series->lines, nullptr);
    Value later = scan_text("x\ny", 3, "console", 7);
    EXPECT_EQ(series_line_at(later.series, 1), 8);
}

// The console reads more lines while the text so far leaves something open
// that a later line can close.
TEST_F(ScanTest, TextLeftOpenOnlyByUnclosedBrackets) {
    struct Case {
        const char* text;
        bool open;
    };
    const Case cases[] = {
        {"1 + 2", false},
        {"[1 2", true},
        {"f: func [x] [\n  x", true},
        {"(1 + [2]", true},
        {"{two\nlines", true},
        {"{a {nested} b", true},
        {"#{0102", true},
        {"[1 2]", false},
        {"{a ^} b}", false},
        {"\"unclosed quote", false},  // a quoted string alone ends with its line
        {"[print \"a", true},         // but not the block around it
        {"#\"[\" ; [ in a comment", false},
        {"\"[\" {(}", false},
        {"1 ] [", false},  // a stray closing bracket ends the text
        {"", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(text_left_open(c.text, std::strlen(c.text)), c.open) << c.text;
}

}  // namespace
}  // namespace kelvo
