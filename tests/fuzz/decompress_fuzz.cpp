// `decompress` of any bytes, and `compress` then `decompress` of the same
// bytes, which must give them back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/series.h"
#include "fuzz_support.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::run_input([&] {
        Value bytes = make_string(reinterpret_cast<const char*>(data), size, Type::Binary);
        Value call = fuzz::code("decompress");
        series_append_value(call.series, bytes);
        fuzz::evaluate(call);

        Value round = fuzz::code("decompress compress");
        series_append_value(round.series, bytes);
        Value back = fuzz::evaluate(round);
        std::string_view original(reinterpret_cast<const char*>(data), size);
        if (back.type != Type::String ||
            std::string_view(series_text(back.series), size_t(back.series->length)) != original)
            fuzz::fuzz_fault("decompress of compress differs", fuzz::molded(back));
    });
    return 0;
}
