// The boot sequence and top-level evaluation.
#pragma once

#include "core/value.h"

namespace kelvo {

// Builds the whole global environment: natives, operators, datatypes,
// constants, the system object, and the boot modules in their fixed order.
void boot();
// Evaluates a block as a top-level evaluation: under its own catch point,
// reporting an error as "** Script error: ..." (and "** Where: ..." when the
// error's place in the text is known) and giving none for it; `failed`, when
// given, tells whether that happened. A pending break/return/exit is
// discarded at the end.
Value run_top_level(const Value& block, bool* failed = nullptr);
// Records a loaded script's header in system/script (header and title).
void record_script_header(const Value& header);

}  // namespace kelvo
