// What every fuzz target shares: a booted interpreter that cannot reach
// outside its process, and a guard that turns whatever one input does into
// a normal return.
//
// A target's entry point (`LLVMFuzzerTestOneInput`) is called once per
// input, millions of times in one process, by libFuzzer in the fuzz build
// and by `replay_main.cpp` over kept inputs in the normal build. So:
// - The interpreter boots once, on the first input. Natives that reach the
//   host (files, processes, the network, windows, the console, sleeping)
//   are replaced by functions that refuse, so no fuzzed script or parse
//   rule can write, delete, start or fetch anything.
// - Loops are capped (K2_LOOP_LIMIT per loop, and a budget of passes for
//   all loops of one input together) and the collector's heap is capped, so
//   a slow or greedy input is a finding only when it is really unbounded.
// - Errors the language raises are sound answers to bad input, not
//   findings: `run_input` catches them, and resets the root scope to what
//   boot left before returning.
// - A broken promise of the code under test (a round trip that changes a
//   value) is reported with `fuzz_fault`, which aborts so the fuzzer keeps
//   the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/value.h"

namespace kelvo::fuzz {

// What boot loads: the desktop module (the layout dialect and the style
// sheet) only for the targets that need it, since it makes the root scope
// that every reset copies back larger.
enum class Boot { Plain, WithDesktop };

// Boots the interpreter (once: the first call decides what is loaded) and
// installs the refusing natives.
void boot_interpreter(Boot kind = Boot::Plain);

// Runs one input's work under a catch point and resets the interpreter.
// Raised errors, throws and quit are caught; anything else propagates.
void run_input(void (*work)(void*), void* context);

template <typename Work>
void run_input(Work&& work) {
    run_input([](void* context) { (*static_cast<Work*>(context))(); }, &work);
}

// Evaluates a block at the top level (inside `run_input`).
Value evaluate(const Value& block);
// A block of the values scanned from the text (words unbound).
Value code(std::string_view text);

// Molded text of a value, as a std::string_view into collector memory.
std::string_view molded(const Value& v);

// Reports a broken promise and aborts.
[[noreturn]] void fuzz_fault(const char* what, std::string_view detail = {});

}  // namespace kelvo::fuzz
