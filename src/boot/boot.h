// The boot sequence and top-level evaluation.
#pragma once

#include <cstddef>
#include <cstdint>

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
// The block of a boot module as boot evaluates it, scanned from the module's
// text: the core module as it is, the others as `load` gives them (header
// taken off). Null name or unknown module: none. The build keeps these blocks
// as images (make_boot_image.cpp), which boot reads instead when the program
// has them.
Value scan_boot_module(const char* name);
// Hands boot the directory of module images (text/value_image.h) to read
// instead of scanning the texts. The generated boot-image layer,
// `boot_image_layer`, calls it from its init function: a program that adds
// that layer before booting reads images, any other scans.
void use_boot_image(const uint8_t* data, size_t size);
// The image of a boot module within the boot image, or null when boot has
// none for it.
const uint8_t* boot_module_image(const char* name, size_t& size);
// Names of the boot modules, ending with a null.
const char* boot_module_name(size_t index);
// Records a loaded script's header in system/script (header and title).
void record_script_header(const Value& header);

}  // namespace kelvo
