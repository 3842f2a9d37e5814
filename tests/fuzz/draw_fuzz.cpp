// libFuzzer entry for the draw dialect (not built by default):
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -Isrc
//     tests/fuzz/draw_fuzz.cpp <kelvo_core sources> -lgc ...  (one command)
// Any input is scanned into a block and drawn into a small image; no input
// may fault, hang or write outside the pixels.
#include <cstddef>
#include <cstdint>

#include "core/gc.h"
#include "graphics/draw.h"
#include "graphics/image.h"
#include "text/text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = (kelvo::gc_init(), true);
    (void)ready;
    kelvo::Value commands = kelvo::scan_text(reinterpret_cast<const char*>(data), size);
    kelvo::Value image = kelvo::new_image(24, 17);
    kelvo::draw_block(image, commands);
    return 0;
}
