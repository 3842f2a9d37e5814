// Load, save's text, load again: the text `save` writes for what was loaded
// (each value molded, one space between them) must load back as values
// that mold to the same text. Every value the scanner makes from text is
// one the molder promises to write readably, with one known exception: a
// negative time of less than an hour molds as `-0:30`, and the scanner
// gives the sign to the hours only, so that text reads back as 0:30.
// Texts holding such a time are still loaded and molded, but not compared.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/series.h"
#include "fuzz_support.h"
#include "text/text.h"

using namespace kelvo;

namespace {

bool has_negative_time(const std::string& text) {
    for (size_t at = 0; at + 2 < text.size(); at++) {
        bool token_start = at == 0 || std::strchr(" \t\r\n[](){}\"", text[at - 1]);
        if (!token_start || text[at] != '-') continue;
        size_t end = at + 1;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) end++;
        if (end > at + 1 && end < text.size() && text[end] == ':') return true;
    }
    return false;
}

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
        if (again != text && !has_negative_time(text))
            fuzz::fuzz_fault("save then load changed the values", text + "\n" + again);
    });
    return 0;
}
