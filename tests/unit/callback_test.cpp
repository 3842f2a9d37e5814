// Entries into the evaluator from C frames: a native hands a C timer a
// callback that runs KELVO code on every tick. The code raises, throws and
// breaks in turn; none of that may cross the C frames or leak into the
// evaluation the native was called from, and the evaluator state after the
// timer equals the state before it.
#include <gtest/gtest.h>

#include <string>

#include "boot_once.h"
#include "c_timer.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "natives/native.h"

namespace kelvo {
namespace {

struct TimerRun {
    Value code;
    int finished = 0;
};

bool g_state_kept = false;

}  // namespace
}  // namespace kelvo

extern "C" void kelvo_test_on_tick(void* data, int) {
    auto* run = static_cast<kelvo::TimerRun*>(data);
    if (kelvo::enter_from_c([run] { kelvo::do_block(run->code); })) run->finished++;
}

namespace kelvo {
namespace {

// run-timer ticks code: fires the C timer, running `code` on each tick;
// gives ticks fired x ticks that finished normally.
void native_run_timer(Value& result, Value* args, int) {
    TimerRun run{args[1]};
    EvalSnapshot before = save_eval_state();
    int fired = c_timer_run(kelvo_test_on_tick, &run, int(args[0].integer));
    g_state_kept = same_eval_state(before, save_eval_state());
    result = pair_value(fired, run.finished);
}

const NativeEntry k_timer_rows[] = {
    {"run-timer", "ticks code", native_run_timer},
};

}  // namespace

KELVO_NATIVE_GROUP(timer, k_timer_rows)
KELVO_LAYER(timer, nullptr, &timer_natives)

namespace {

class CallbackTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { boot_once(); }
};

TEST_F(CallbackTest, ErrorsThrowsAndBreaksStayInsideTheCallback) {
    formed_result(
        "ticks: 0 "
        "tick-code: [ticks: ticks + 1 "
        "    if ticks = 2 [1 / 0] "
        "    if ticks = 3 [throw 'out] "
        "    if ticks = 4 [break] "
        "    if ticks = 5 [collect [keep 1 do make-error]]]");
    testing::internal::CaptureStderr();
    // Inside a catch, a loop, a try and a collect: the catch points and the
    // collect of the interrupted code are out of the callback's reach.
    std::string result = formed_result(
        "mold catch [loop 1 [try [collect [keep run-timer 5 tick-code keep 'after]]]]");
    std::string reports = testing::internal::GetCapturedStderr();
    EXPECT_EQ(result, "[5x2 after]");
    EXPECT_TRUE(g_state_kept);
    EXPECT_NE(reports.find("** Script error: divide-by-zero"), std::string::npos) << reports;
    EXPECT_NE(reports.find("** Script error: no-catch"), std::string::npos) << reports;
    EXPECT_NE(reports.find("** Script error: not-defined make-error"), std::string::npos)
        << reports;
    // The process goes on, and the ticks ran.
    EXPECT_EQ(formed_result("ticks"), "5");
}

TEST_F(CallbackTest, StateIsKeptAtTopLevelToo) {
    formed_result("tick-code: [1 / 0]");
    EvalSnapshot before = save_eval_state();
    testing::internal::CaptureStderr();
    formed_result("run-timer 2 tick-code");
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(g_state_kept);
    EXPECT_TRUE(same_eval_state(before, save_eval_state()));
}

}  // namespace
}  // namespace kelvo
