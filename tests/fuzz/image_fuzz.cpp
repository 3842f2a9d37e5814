// The image decoder (PNG, JPEG, BMP, GIF, PSD, TGA and the header
// fallback) on any bytes. An image it gives must be well formed and no
// larger than its file could describe.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "graphics/image.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        Value image = decode_image(data, int64_t(size));
        if (image.type == Type::None) return;
        int32_t width = 0, height = 0;
        if (image.type != Type::Image || !image_dimensions(image, width, height) || width < 1 ||
            height < 1)
            fuzz::fuzz_fault("decoder gave a malformed image");
        // A file holds at most 1032 x 8 pixels per byte (deflate's best
        // ratio, one bit per pixel); an image past that came from a header
        // that was believed without reason.
        if (int64_t(width) * height > int64_t(size) * 1032 * 8)
            fuzz::fuzz_fault("image larger than its file could describe");
        // Touch the last pixel so a short pixel buffer is a sanitizer report.
        image_pixel(image, int64_t(width) * height);
    });
    return 0;
}
