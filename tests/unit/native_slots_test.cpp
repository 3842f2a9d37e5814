// A declared native takes the handler of the row its name matches; the call
// must hand that handler at least the slots the row's own spec declares,
// whatever spec the declaration gave.
#include <gtest/gtest.h>

#include "boot_once.h"
#include "core/records.h"
#include "eval/callable.h"
#include "eval/native.h"
#include "text/text.h"

namespace kelvo {

TEST(NativeSlots, DeclaredNativeCoversEveryRowSpec) {
    boot_once();
    for (int row = 0; row < native_count(); row++) {
        Callable* table = make_table_native(row);
        Value bare = make_declared_native(scan_text("[]"));
        bind_native_row(bare.callable, row);
        EXPECT_GE(bare.callable->handler_slots, table->slot_total) << native_row(row).name;
    }
}

}  // namespace kelvo
