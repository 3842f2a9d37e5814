// Raising an error: a service every layer uses, the scanner and the molder
// included, so it is declared at the ground. The evaluator defines it
// (eval/error.cpp) together with the catch points that receive what it
// throws; see eval/error.h for the rest of the error machinery.
#pragma once

namespace kelvo {

// Never returns. Null details are absent texts.
[[noreturn]] void raise_error(const char* id, const char* detail1 = nullptr,
                              const char* detail2 = nullptr);

}  // namespace kelvo
