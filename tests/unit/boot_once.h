// One booted system for every unit test that evaluates KELVO code. The
// throw-away layer of layer_test.cpp is added before the boot, so that test
// sees it whichever test boots first.
#pragma once

#include <string>

#include "core/value.h"

namespace kelvo {

void boot_once();
// Evaluates the code as a top-level evaluation (an error is reported and
// gives none) and returns the formed result.
std::string formed_result(const char* code);

}  // namespace kelvo
