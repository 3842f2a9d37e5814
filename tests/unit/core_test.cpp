// Core internals that scripts cannot observe directly: series growth and
// termination, the scope index and lookup cache, and the calendar.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "core/value.h"

namespace kelvo {
namespace {

class CoreTest : public ::testing::Test {
   protected:
    static void SetUpTestSuite() { gc_init(); }
};

TEST_F(CoreTest, SeriesGrowthDoublesFromTheInitialCapacity) {
    Series* text = series_new(SeriesKind::Text, 32);
    for (int i = 0; i < 33; i++) series_append_byte(text, 'a');
    EXPECT_EQ(text->capacity, 64);
    EXPECT_EQ(series_text(text)[33], 0);

    Series* block = series_new(SeriesKind::Values, 8);
    for (int i = 0; i < 9; i++) series_append_value(block, integer_value(i));
    EXPECT_EQ(block->capacity, 16);

    EXPECT_EQ(series_new(SeriesKind::Bytes, 0)->capacity, 1);
}

TEST_F(CoreTest, InsertAndRemoveClampAndKeepTextTerminated) {
    Series* s = series_new(SeriesKind::Text, 4);
    series_append_text(s, "bc");
    series_insert_byte(s, -5, 'a');   // before the head
    series_insert_byte(s, 100, 'd');  // past the tail
    EXPECT_STREQ(series_text(s), "abcd");
    EXPECT_EQ(series_remove(s, 10, 1), 10);  // beyond the length: nothing
    EXPECT_EQ(series_remove(s, 2, 100), 2);  // more than remains
    EXPECT_STREQ(series_text(s), "ab");
    EXPECT_EQ(std::strlen(series_text(s)), size_t(s->length));
}

TEST_F(CoreTest, InsertingAnElementOfTheSameSeriesCopiesItFirst) {
    Series* s = series_new(SeriesKind::Values, 1);
    series_append_value(s, integer_value(7));
    series_insert_value(s, 0, series_values(s)[0]);  // forces a regrow
    ASSERT_EQ(s->length, 2);
    EXPECT_EQ(series_values(s)[0].integer, 7);
    EXPECT_EQ(series_values(s)[1].integer, 7);
}

TEST_F(CoreTest, InterningIsExactLookupIgnoresCase) {
    Symbol* lower = intern("print");
    Symbol* mixed = intern("Print");
    EXPECT_NE(lower, mixed);
    EXPECT_EQ(mixed->folded, lower);
    Scope* s = scope_new(nullptr);
    scope_append(s, lower, integer_value(1));
    ASSERT_NE(scope_find(s, mixed), nullptr);
    EXPECT_EQ(scope_find(s, mixed)->integer, 1);
}

// The same rules must hold below and above the size where the index starts.
TEST_F(CoreTest, LaterEntriesShadowEarlierOnesWithAndWithoutTheIndex) {
    for (int size : {3, 40, 500}) {
        Scope* s = scope_new(nullptr);
        for (int i = 0; i < size; i++) {
            // (appending, not "w" + ...: GCC 12 at -O3 warns wrongly about that form)
            std::string name = "w";
            name += std::to_string(i);
            scope_append(s, intern(name), integer_value(i));
        }
        scope_append(s, intern("W1"), integer_value(-1));  // same name, other case
        EXPECT_EQ(scope_find(s, intern("w1"))->integer, -1) << size;
        EXPECT_EQ(scope_find(s, intern("w0"))->integer, 0) << size;
        EXPECT_EQ(scope_find(s, intern("missing")), nullptr) << size;
        scope_truncate(s, size);  // drop the shadowing entry again
        EXPECT_EQ(scope_find(s, intern("w1"))->integer, 1) << size;
    }
}

// A scope made with another's names shares their arrays and index until one
// of the two changes its names; whichever changes first, neither may then
// see the other's new entries, below and above the size where the index
// starts.
TEST_F(CoreTest, ScopesSharingNamesKeepTheirChangesApart) {
    for (int size : {3, 40}) {
        for (bool source_first : {true, false}) {
            Scope* source = scope_new(nullptr);
            for (int i = 0; i < size; i++) {
                std::string name = "w";
                name += std::to_string(i);
                scope_append(source, intern(name), integer_value(i));
            }
            Scope* shared = scope_new_sharing_names(nullptr, source, size + 8);
            ASSERT_EQ(shared->count, size);
            EXPECT_TRUE(is_none(*scope_find(shared, intern("w1"))));  // names only
            *scope_find(shared, intern("w1")) = integer_value(-1);
            EXPECT_EQ(scope_find(source, intern("w1"))->integer, 1);
            for (int step = 0; step < 2; step++) {
                if ((step == 0) == source_first)
                    scope_append(source, intern("source-only"), integer_value(7));
                else
                    scope_append(shared, intern("shared-only"), integer_value(8));
            }
            std::string where = std::to_string(size) + (source_first ? " source" : " shared");
            EXPECT_EQ(scope_find(source, intern("source-only"))->integer, 7) << where;
            EXPECT_EQ(scope_find(shared, intern("shared-only"))->integer, 8) << where;
            EXPECT_EQ(scope_find(source, intern("shared-only")), nullptr) << where;
            EXPECT_EQ(scope_find(shared, intern("source-only")), nullptr) << where;
            EXPECT_EQ(scope_find(shared, intern("w0"))->type, Type::None) << where;
            // Cutting the source back leaves a scope made from it whole.
            Scope* later = scope_new_sharing_names(nullptr, source, 0);
            scope_truncate(source, 1);
            EXPECT_EQ(scope_find(source, intern("source-only")), nullptr) << where;
            ASSERT_NE(scope_find(later, intern("source-only")), nullptr) << where;
            EXPECT_EQ(later->count, size + 1) << where;
        }
    }
}

TEST_F(CoreTest, CachedChainLookupsFollowNewEntriesAndTruncation) {
    Scope* root = scope_new(nullptr);
    Scope* inner = scope_new(root);
    Symbol* x = intern("cached-x");
    scope_append(root, x, integer_value(1));
    EXPECT_EQ(scope_find_chain(inner, x)->integer, 1);
    EXPECT_EQ(scope_find_chain(inner, x)->integer, 1);  // from the cache
    scope_append(inner, x, integer_value(2));           // now shadowed
    EXPECT_EQ(scope_find_chain(inner, x)->integer, 2);
    scope_truncate(inner, 0);
    EXPECT_EQ(scope_find_chain(inner, x)->integer, 1);
    *scope_find_chain(inner, x) = integer_value(3);  // written in place
    EXPECT_EQ(scope_find_chain(inner, x)->integer, 3);
    Scope* other = scope_new(nullptr);
    scope_reparent(inner, other);
    EXPECT_EQ(scope_find_chain(inner, x), nullptr);
}

TEST_F(CoreTest, CalendarConversionsRoundTrip) {
    EXPECT_EQ(days_from_civil(1970, 1, 1), 0);
    EXPECT_EQ(days_from_civil(2000, 3, 1), 11017);
    EXPECT_EQ(days_from_civil(2020, 13, 1), days_from_civil(2021, 1, 1));
    EXPECT_EQ(days_from_civil(2000, 3, 0), days_from_civil(2000, 2, 29));
    for (int64_t day = -800000; day <= 800000; day += 997) {
        int64_t year;
        int month, d;
        civil_from_days(day, year, month, d);
        EXPECT_EQ(days_from_civil(year, month, d), day);
    }
    EXPECT_EQ(weekday_of(0), 4);  // a Thursday
    EXPECT_EQ(weekday_of(days_from_civil(2000, 1, 1)), 6);
}

TEST_F(CoreTest, TupleConstructorDropsAnOpaqueAlpha) {
    EXPECT_EQ(make_tuple(10, 20, 30, 255).extra, 3);
    EXPECT_EQ(make_tuple(10, 20, 30, 254).extra, 4);
    Value cleared;
    std::memset(&cleared, 0, sizeof cleared);
    EXPECT_EQ(cleared.type, Type::None);
}

}  // namespace
}  // namespace kelvo
