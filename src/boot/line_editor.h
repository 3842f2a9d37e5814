// The console on a terminal: line editing, history and completion.
//
// When standard input and output are both terminals the console reads its
// lines through an editor (libedit) instead of plain reads; piped input never
// comes here, so its prompts and echoes stay exactly those of the plain loop.
#pragma once

#include <cstddef>

namespace kelvo {

// True when both standard input and standard output are terminals.
bool console_on_terminal();

// Runs the console until end of input, handing every complete input to
// `evaluate`. An input is complete when no block, paren or brace string is
// left open; until then the editor asks for more lines with a continuation
// prompt and the lines are joined with line ends. Returns false when the
// editor cannot be set up, so the caller can fall back to the plain loop.
bool run_edited_console(void (*evaluate)(const char* text, size_t length));

}  // namespace kelvo
