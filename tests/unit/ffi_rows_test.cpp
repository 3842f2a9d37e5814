// The type rows the native-library layer registers: the core reaches
// struct!, routine! and library! only through them, so they must do the
// whole job on their own.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/gc.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/type_ops.h"
#include "core/value.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "ffi/ffi.h"
#include "text/text.h"

namespace kelvo {
namespace {

// Drives the struct!, routine! and library! rows straight through type_ops, with only the GC and
// the native-library layer set up and no boot.
class FfiRowsTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() {
        gc_init();
        register_ffi_layer();
    }

    // Scans the text and takes its first value, so spec blocks and literal values can be written
    // as source text.
    static Value scanned(const char* text) { return series_values(scan_text(text).series)[0]; }

    // Molds through the value's own type row into a fresh text series, as the core reaches that
    // row.
    static std::string molded(const Value& v) {
        Series* out = series_new(SeriesKind::Text, 32);
        type_ops(v.type)->mold(out, v, false);
        return series_text(out);
    }

    // A raised error, caught as a catch point in a script would catch it.
    template <typename F>
    static bool raises(F&& f) {
        // The trap is set up before the call and lasts through it; the result is true only when
        // the call raises a ScriptError.
        ErrorTrap trap;
        try {
            f();
        } catch (const ScriptError&) {
            return true;
        }
        return false;
    }
};

TEST_F(FfiRowsTest, StructRowMakesReadsWritesAndMolds) {
    const TypeOps* row = type_ops(Type::Struct);
    ASSERT_NE(row, nullptr);
    // make gets three arguments: the datatype, the field spec block and the block of initial
    // values.
    Value args[] = {datatype_value(Type::Struct), scanned("[a [char] b [int] c [double]]"),
                    scanned("[#\"x\" 7 2.5]")};
    Value s = row->make(args, 3);
    ASSERT_EQ(s.type, Type::Struct);
    EXPECT_EQ(molded(s), "make struct! [a [char] b [int] c [double]] [#\"x\" 7 2.5]");

    // The spec names the field b, but the word here is B, so assign and select must match field
    // names whatever their case.
    Value b = make_word(Type::Word, "B");
    ASSERT_TRUE(row->assign(s, b, integer_value(-3)));
    Value out;
    ASSERT_TRUE(row->select(s, b, out));
    EXPECT_EQ(out.type, Type::Integer);
    EXPECT_EQ(out.integer, -3);

    ASSERT_TRUE(row->pick(s, 3, out));
    EXPECT_EQ(out.type, Type::Binary);
    EXPECT_EQ(out.series->length, 16);
    // select takes only words: an integer key gives false without raising, while an unknown word
    // raises.
    EXPECT_FALSE(row->select(s, integer_value(1), out));
    EXPECT_TRUE(raises([&] { row->select(s, make_word(Type::Word, "nosuch"), out); }));
}

TEST_F(FfiRowsTest, RoutineRowMakesACallableRoutine) {
    Value args[] = {datatype_value(Type::Routine), scanned("[x [double] return: [double]]"),
                    load_library("libm.so.6"), make_string("cos")};
    Value cosine = type_ops(Type::Routine)->make(args, 4);
    ASSERT_EQ(cosine.type, Type::Routine);
    Value x = decimal_value(0.5);
    Value result = call_callable(cosine.callable, &x, 1);
    ASSERT_EQ(result.type, Type::Decimal);
    EXPECT_EQ(result.decimal, std::cos(0.5));
    EXPECT_EQ(molded(cosine), "routine");
    EXPECT_EQ(molded(args[2]), "library");

    // A plain string where a loaded library belongs makes make raise rather than give a routine.
    Value no_library[] = {args[0], args[1], make_string("libm"), args[3]};
    EXPECT_TRUE(raises([&] { type_ops(Type::Routine)->make(no_library, 4); }));
}

}  // namespace
}  // namespace kelvo
