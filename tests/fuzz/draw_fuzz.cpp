// The draw dialect: any bytes loaded as a command block and drawn into a
// small image. Errors the dialect raises are answers; no input may fault,
// hang or write outside the pixels.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "graphics/draw.h"
#include "graphics/image.h"
#include "text/text.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        Value commands = load_text(reinterpret_cast<const char*>(data), size);
        if (commands.type != Type::Block) return;
        draw_block(new_image(24, 17), commands);
    });
    return 0;
}
