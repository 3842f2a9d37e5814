// One booted system for every unit test that evaluates KELVO code. The
// test layers (layer_test.cpp, callback_test.cpp) are added before the
// boot, so they are there whichever test boots first.
#pragma once

#include <string>

#include "core/value.h"

namespace kelvo {

void boot_once();
// Evaluates the code as a top-level evaluation (an error is reported and
// gives none) and returns the formed result.
std::string formed_result(const char* code);

}  // namespace kelvo
