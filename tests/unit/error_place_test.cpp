// Where errors happened: the place an error is raised at travels with its
// report out of a catch point, while the innermost function and the last
// term whose line is known go back to what they were before the guarded
// code ran.
#include <gtest/gtest.h>

#include <cstring>

#include "boot_once.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "text/text.h"

namespace kelvo {
namespace {

class ErrorPlaceTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { boot_once(); }
};

struct PlaceCase {
    const char* text;
    const char* source;    // the text's source name, or null for none
    int32_t line;          // expected line (0: the place is not known)
    const char* function;  // expected innermost function, or null
};

const PlaceCase k_cases[] = {
    // Two calls deep: the line of the failing term and the inner function.
    {"f: func [] [\n  g\n]\ng: func [] [\n  1 / 0\n]\nf\n", "place.k", 5, "g"},
    // An error caught earlier in the function leaves no trace on a later one.
    {"f: func [] [\n  try [1 / 0]\n\n  2 / 0\n]\nf\n", "place.k", 4, "f"},
    // Text evaluated at run time has no lines: the script line that ran it.
    {"x: 1\ndo \"1 / 0\"\n", "place.k", 2, nullptr},
    // Text without a source name has no place.
    {"1 / 0", nullptr, 0, nullptr},
};

TEST_F(ErrorPlaceTest, ACatchPointHandsOnThePlaceAndPutsBackTheRest) {
    for (const PlaceCase& c : k_cases) {
        SCOPED_TRACE(c.text);
        Value block = load_text(c.text, std::strlen(c.text), nullptr, c.source, 1);
        Callable* function_before = g_current_function;
        Series* located_before = g_eval.located_series;
        int64_t position_before = g_eval.located_position;
        bool caught = false;
        testing::internal::CaptureStderr();
        try {
            ErrorTrap trap;
            do_block(block);
        } catch (const ScriptError&) {
            caught = true;
        }
        testing::internal::GetCapturedStderr();
        ASSERT_TRUE(caught);
        const ErrorWhere& w = g_error_report.where;
        if (c.line) {
            ASSERT_NE(w.source, nullptr);
            EXPECT_STREQ(w.source, c.source);
        } else {
            EXPECT_EQ(w.source, nullptr);
        }
        EXPECT_EQ(w.line, c.line);
        if (c.function) {
            ASSERT_NE(w.function, nullptr);
            EXPECT_STREQ(w.function, c.function);
        } else {
            EXPECT_EQ(w.function, nullptr);
        }
        EXPECT_EQ(g_current_function, function_before);
        EXPECT_EQ(g_eval.located_series, located_before);
        EXPECT_EQ(g_eval.located_position, position_before);
    }
}

}  // namespace
}  // namespace kelvo
