// The loop budget: the passes of all loops together end where it runs out,
// in every kind of loop and in parse's repetitions, and a caught error
// does not give it back.
#include <gtest/gtest.h>

#include "boot_once.h"
#include "eval/eval.h"

namespace kelvo {
namespace {

TEST(LoopBudget, BoundsNestedLoopsTogether) {
    boot_once();
    struct Case {
        int64_t budget;
        const char* code;
        const char* result;
    } cases[] = {
        // Each outer pass takes one and its inner loop ten: five whole
        // outer passes, then the sixth's inner loop gets four.
        {60, "n: 0 loop 10 [loop 10 [n: n + 1]] n", "54"},
        {6, "n: 0 repeat i 10 [n: n + 1] n", "6"},
        {6, "n: 0 while [true] [n: n + 1] n", "6"},
        {6, "n: 0 forever [n: n + 1] n", "6"},
        {6, "n: 0 for i 1 10 1 [n: n + 1] n", "6"},
        {6, "n: 0 foreach x \"abcdefghij\" [n: n + 1] n", "6"},
        {6, "n: 0 loop 10 [attempt [n: n + 1 1 / 0]] n", "6"},
        // parse: repetitions and the starts a `thru` tries take passes.
        {6, "n: 0 parse \"aaaaaaaaaa\" [any [\"a\" (n: n + 1)]] n", "6"},
        {6, "n: 0 parse \"aaaaaaaaaa\" [10 [\"a\" (n: n + 1)]] n", "6"},
        {3, "parse \"abcdef\" [thru [\"e\"] to end]", "false"},
        {5, "parse \"abcdef\" [thru [\"e\"] to end]", "true"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        set_loop_budget(c.budget);
        EXPECT_EQ(formed_result(c.code), c.result);
    }
    set_loop_budget(-1);
    EXPECT_EQ(formed_result("n: 0 loop 1000 [n: n + 1] n"), "1000");
}

}  // namespace
}  // namespace kelvo
