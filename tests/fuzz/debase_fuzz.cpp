// `debase` of any text in each base (the first byte picks it), and
// `enbase` then `debase` of the same bytes, which must give them back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/series.h"
#include "fuzz_support.h"

using namespace kelvo;

namespace {

constexpr int k_bases[] = {64, 16, 2, 32, 10, 0, -1, 85};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    int base = k_bases[data[0] % std::size(k_bases)];
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::run_input([&] {
        Value call = fuzz::code("debase/base");
        series_append_value(call.series, make_string(text.data(), text.size()));
        series_append_value(call.series, integer_value(base));
        fuzz::evaluate(call);

        Value round = fuzz::code("debase/base enbase/base");
        series_append_value(round.series, make_string(text.data(), text.size(), Type::Binary));
        series_append_value(round.series, integer_value(base));
        series_append_value(round.series, integer_value(base));
        Value back = fuzz::evaluate(round);
        if (back.type != Type::Binary ||
            std::string_view(series_text(back.series), size_t(back.series->length)) != text)
            fuzz::fuzz_fault("debase of enbase differs", fuzz::molded(back));
    });
    return 0;
}
