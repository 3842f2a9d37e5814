// Load, save's text, load again: the text `save` writes for what was loaded
// (each value molded, one space between them) must load back as values
// that mold to the same text. Every value the scanner makes from text is
// one the molder promises to write readably.
#include <cstddef>
#include <cstdint>
#include <string>

#include "core/series.h"
#include "fuzz_support.h"
#include "text/text.h"

using namespace kelvo;

namespace {

std::string saved_text(const Value& block) {
    std::string text;
    for (int32_t i = 0; i < block.series->length; i++) {
        if (i) text += ' ';
        text += fuzz::molded(*series_at(block.series, i));
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        std::string text = saved_text(load_text(reinterpret_cast<const char*>(data), size));
        std::string again = saved_text(load_text(text.data(), text.size()));
        if (again != text)
            fuzz::fuzz_fault("save then load changed the values", text + "\n" + again);
    });
    return 0;
}
