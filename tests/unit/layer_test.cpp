// Layers plug into a booted system through their descriptor alone: a
// throw-away layer with one native and the row of one type, added before
// boot, is seen by the molder, by paths, by equality and by the set natives'
// hashing, without the core naming any of its functions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "boot_once.h"
#include "core/type_ops.h"
#include "natives/native.h"

namespace kelvo {

namespace {

// A widget is a vector! cell holding a number; two widgets are equal when
// their numbers agree in the last digit.
Value widget(int64_t n) {
    Value v = none_value();
    v.type = Type::Vector;
    v.integer = n;
    return v;
}

void native_make_widget(Value& result, Value* args, int) {
    result = widget(args[0].type == Type::Integer ? args[0].integer : 0);
}

void mold_widget(Series* out, const Value& v, bool form) {
    char text[48];
    std::snprintf(text, sizeof text, form ? "w%lld" : "widget<%lld>", (long long)v.integer);
    series_append_text(out, text);
}

bool select_widget(const Value& v, const Value& s, Value& out) {
    if (s.type != Type::Word || std::strcmp(s.word.symbol->folded->name, "n") != 0) return false;
    out = integer_value(v.integer);
    return true;
}

bool equal_widgets(const Value& a, const Value& b, bool strict) {
    return strict ? a.integer == b.integer : a.integer % 10 == b.integer % 10;
}

uint64_t hash_widget(const Value& v) {
    return uint64_t(v.integer % 10);
}

const TypeOps k_widget_ops = [] {
    TypeOps ops;
    ops.mold = mold_widget;
    ops.select = select_widget;
    ops.equal = equal_widgets;
    ops.hash = hash_widget;
    return ops;
}();

void register_widget_layer() {
    register_type_ops(Type::Vector, &k_widget_ops);
}

const NativeEntry k_widget_rows[] = {
    {"make-widget", "n", native_make_widget},
};

}  // namespace

KELVO_NATIVE_GROUP(widget, k_widget_rows)
KELVO_LAYER(widget, register_widget_layer, &widget_natives)

namespace {

class LayerTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { boot_once(); }
};

TEST_F(LayerTest, AddedLayerNativeAndRowServeScripts) {
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"mold make-widget 3", "widget<3>"},
        {"form make-widget 3", "w3"},
        {"mold reduce [make-widget 1 make-widget 2]", "[widget<1> widget<2>]"},
        {"w: make-widget 42 w/n", "42"},
        {"error? try [w/size]", "true"},
        {"e: disarm try [w/size] e/id", "no-field"},
        {"e: disarm try [w/1] e/id", "out-of-range"},
        {"(make-widget 3) = (make-widget 13)", "true"},
        {"(make-widget 3) = (make-widget 4)", "false"},
        {"strict-equal? make-widget 3 make-widget 13", "false"},
        {"index? find reduce [make-widget 1 make-widget 13] make-widget 3", "2"},
        {"length? unique reduce [make-widget 1 make-widget 11 make-widget 2]", "2"},
    };
    for (const Case& c : cases) EXPECT_EQ(formed_result(c.code), c.expected) << c.code;
}

TEST_F(LayerTest, LayersAfterBootAreRefused) {
    EXPECT_FALSE(add_layer(&widget_layer));
}

// The fixed layers publish no native that the fixed order lacks, so the
// table's order is decided by the order list alone; the added layers'
// natives follow the fixed rows.
TEST_F(LayerTest, FixedLayersMatchTheFixedOrder) {
    for (int i = 0; i < layer_count(); i++) {
        const Layer& layer = layer_at(i);
        // The test layers (this file's and callback_test.cpp's) are added.
        if (!std::strcmp(layer.name, "widget") || !std::strcmp(layer.name, "timer")) continue;
        for (const NativeGroup* const* group = layer.groups; *group; group++)
            for (int r = 0; r < (*group)->count; r++) {
                const char* name = (*group)->rows[r].name;
                if (!name || !name[0]) continue;
                int index = native_index_of(name);
                EXPECT_TRUE(index >= 0 && index < native_fixed_count())
                    << layer.name << " publishes " << name << " outside the fixed order";
            }
    }
    EXPECT_GE(native_index_of("make-widget"), native_fixed_count());
    EXPECT_EQ(native_count(), native_fixed_count() + 2);
}

}  // namespace
}  // namespace kelvo
