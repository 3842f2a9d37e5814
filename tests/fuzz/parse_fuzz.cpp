// `parse` with a fuzzed rule block over fuzzed input. The first byte picks
// the input's type and the refinements; the rest is the rule text, then a
// zero byte, then the input. Paren actions in the rules are evaluated, with
// the host natives refused (see fuzz_support.h).
//
// Repeat counts in the rules are cut to `k_max_count`: `parse` runs a rule
// given a count that many times even when it consumes nothing (a paren
// action, `none`), and nested counts multiply, so a count of 10^18, or
// three nested counts of 1000, make as long a run as `loop` with the same
// count: what the script asked for, not a fault.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "core/series.h"
#include "fuzz_support.h"
#include "text/text.h"

using namespace kelvo;

namespace {

constexpr const char* k_calls[] = {"parse", "parse/all", "parse/case", "parse/all/case"};
constexpr int64_t k_max_count = 10;

void cut_counts(const Value& rules, int depth = 0) {
    if (depth > 2100) return;
    for (int32_t i = 0; i < rules.series->length; i++) {
        Value& v = *series_at(rules.series, i);
        if (v.type == Type::Integer && v.integer > k_max_count) v.integer = k_max_count;
        if ((v.type == Type::Block || v.type == Type::Paren) && v.series) cut_counts(v, depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t mode = data[0];
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    size_t split = rest.find('\0');
    std::string_view rules = rest.substr(0, split);
    std::string_view input = split == std::string_view::npos ? "" : rest.substr(split + 1);
    fuzz::run_input([&] {
        Value call = fuzz::code(k_calls[mode & 3]);
        Value subject = none_value();
        switch ((mode >> 2) % 3) {
            case 0: subject = make_string(input.data(), input.size()); break;
            case 1: subject = make_string(input.data(), input.size(), Type::Binary); break;
            default: subject = fuzz::code(input); break;
        }
        series_append_value(call.series, subject);
        Value rule_block = fuzz::code(rules);
        cut_counts(rule_block);
        series_append_value(call.series, rule_block);
        fuzz::evaluate(call);
    });
    return 0;
}
