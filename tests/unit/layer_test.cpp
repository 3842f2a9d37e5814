// Layers plug into a booted system through their descriptor alone: a
// throw-away layer with one native, the row of one type and one URL scheme,
// added before boot, is seen by the molder, by paths, by equality, by the
// set natives' hashing and by the file natives on url! values, without the
// core naming any of its functions.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "boot_once.h"
#include "core/type_ops.h"
#include "natives/native.h"
#include "text/text.h"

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

// The widget: scheme answers every operation and counts the calls that
// reach it; read gives "read URL BINARY LINES", read/custom "custom URL
// PARAMS".
int g_scheme_calls = 0;

Value read_widget_url(const char* url, bool binary, bool lines) {
    g_scheme_calls++;
    std::string text =
        std::string("read ") + url + (binary ? " binary" : "") + (lines ? " lines" : "");
    return make_string(text.data(), text.size());
}

Value read_widget_custom(const char* url, const Value& params, bool, bool) {
    g_scheme_calls++;
    std::string text = std::string("custom ") + url + " " + form_text(params);
    return make_string(text.data(), text.size());
}

bool write_widget_url(const char*, const uint8_t*, int64_t, bool) {
    g_scheme_calls++;
    return true;
}

bool widget_url_exists(const char*) {
    g_scheme_calls++;
    return true;
}

const SchemeOps k_widget_scheme = [] {
    SchemeOps ops;
    ops.read = read_widget_url;
    ops.write = write_widget_url;
    ops.exists = widget_url_exists;
    ops.is_directory = widget_url_exists;
    ops.read_custom = read_widget_custom;
    return ops;
}();

void register_widget_layer() {
    register_type_ops(Type::Vector, &k_widget_ops);
    register_scheme("widget", &k_widget_scheme);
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

// read, read/custom, write, exists? and dir? on url! values reach the row of
// the URL's scheme (named in any case) with the whole URL text.
TEST_F(LayerTest, UrlNativesReachTheSchemeRow) {
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"read widget://a/b", "read widget://a/b"},
        {"read/binary/lines WIDGET://x", "read WIDGET://x binary lines"},
        {"read/custom widget://x [post \"d\"]", "custom widget://x post d"},
        {"url? write widget://x \"data\"", "true"},
        {"exists? widget://x", "true"},
        {"dir? widget://x", "true"},
        // a scheme no layer serves
        {"reduce [read nowhere://x exists? nowhere://x dir? nowhere://x]", "none false false"},
        {"none? write nowhere://x \"data\"", "true"},
    };
    for (const Case& c : cases) EXPECT_EQ(formed_result(c.code), c.expected) << c.code;
}

// A URL holding a NUL byte would reach the row cut short at the NUL; the file
// natives refuse it before calling the row at all.
TEST_F(LayerTest, UrlWithNulNeverReachesTheRow) {
    struct Case {
        const char* code;
        const char* expected;
    } cases[] = {
        {"read u", "none"},           {"read/custom u [post \"d\"]", "none"},
        {"write u \"data\"", "none"}, {"exists? u", "false"},
        {"dir? u", "false"},          {"load u", "none"},
    };
    formed_result("u: to-url \"widget://a^@b\"");
    int calls = g_scheme_calls;
    for (const Case& c : cases) EXPECT_EQ(formed_result(c.code), c.expected) << c.code;
    EXPECT_EQ(g_scheme_calls, calls);
}

// The network layer's init serves its schemes and the port insert.
TEST_F(LayerTest, NetLayerServesItsSchemesAndPorts) {
    struct Case {
        const char* url;
        bool write, exists, directory, custom;
    } cases[] = {
        {"http://h/", false, true, false, true}, {"HTTPS://h/", false, true, false, true},
        {"dns://h", false, true, false, false},  {"ftp://h/", true, true, true, false},
        {"pop://h", false, false, false, false}, {"imap://h", false, false, false, false},
    };
    for (const Case& c : cases) {
        const SchemeOps* ops = url_scheme_ops(c.url, int64_t(std::strlen(c.url)));
        ASSERT_NE(ops, nullptr) << c.url;
        EXPECT_NE(ops->read, nullptr) << c.url;
        EXPECT_EQ(ops->write != nullptr, c.write) << c.url;
        EXPECT_EQ(ops->exists != nullptr, c.exists) << c.url;
        EXPECT_EQ(ops->is_directory != nullptr, c.directory) << c.url;
        EXPECT_EQ(ops->read_custom != nullptr, c.custom) << c.url;
    }
    EXPECT_NE(host_services().port_insert, nullptr);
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
