// libFuzzer entry for the scanner and the molder (not built by default):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc \
//     tests/fuzz/scan_fuzz.cpp <kelvo_core sources> -lgc ...
// Any input is scanned, the result molded and formed, and the molded text
// scanned again; none of it may fault, hang or read past the input.
#include <cstddef>
#include <cstdint>

#include "core/gc.h"
#include "core/series.h"
#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (kelvo::gc_init(), true);
    (void)ready;
    kelvo::Value block = kelvo::scan_text(reinterpret_cast<const char*>(data), size);
    kelvo::Value text = kelvo::mold_value(block, true);
    kelvo::mold_value(block, false);
    kelvo::scan_text(kelvo::series_text(text.series), size_t(text.series->length));
    return 0;
}
