// The scanner and the loader: any bytes as script text, the way `load`,
// `do` and the console read them. Nesting too deep raises; nothing else
// may fault, hang or read past the input.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.h"
#include "text/text.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        Value header = none_value();
        load_text(reinterpret_cast<const char*>(data), size, &header);
    });
    return 0;
}
