// Program entry: boot, banner, then the console, one line of --do code, or a
// script file, chosen by the command line.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "boot/boot.h"
#include "boot/line_editor.h"
#include "core/gc.h"
#include "eval/error.h"
#include "host/host.h"
#include "text/text.h"

namespace kelvo {
void init_stack_guard(void* base);
}

namespace {

using namespace kelvo;

constexpr const char* k_version = "2.7.8.3.1";
constexpr const char* k_build_tag = "dara12-2026-11-10";
constexpr size_t k_line_buffer = 8192;

// Loading a line and echoing its result may raise too (a line nested too
// deep, a result too deep to mold): the error is reported like one of the
// line's own and the console goes on.
template <typename Step>
void console_step(Step step) {
    try {
        ErrorTrap trap;
        step();
    } catch (const ScriptError&) {
        print_script_error();
    }
}

// One console input: loaded, evaluated, and its value echoed unless it is
// none or unset.
void console_evaluate(const char* text, size_t length) {
    console_step([&] {
        Value result = run_top_level(load_text(text, length));
        if (result.type == Type::None || result.type == Type::Unset) return;
        std::printf("== %s\n", mold_text(result));
    });
}

void console_loop() {
    if (console_on_terminal() && run_edited_console(console_evaluate)) return;
    static char line[k_line_buffer];
    for (;;) {
        std::fputs(">> ", stdout);
        std::fflush(stdout);
        if (!std::fgets(line, sizeof line, stdin)) return;
        size_t length = std::strlen(line);
        if (length == 0 || line[0] == '\n' || line[0] == '\r') continue;
        console_evaluate(line, length);
    }
}

void run_script(const char* path) {
    Value header = none_value();
    Value block = load_script_file(path, &header);
    record_script_header(header);
    run_top_level(block);
}

int run(int argc, char** argv) {
    boot();
    std::printf("KELVO 2 clone -- %s (%s)\n", k_version, k_build_tag);
    if (argc == 1) {
        console_loop();
        return 0;
    }
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (a[0] != '-') {
            run_script(a);
            return 0;
        }
        if (!std::strcmp(a, "-s") && i + 1 < argc) {
            run_script(argv[i + 1]);
            return 0;
        }
        if (!std::strcmp(a, "--do") && i + 1 < argc) {
            run_top_level(load_text(argv[i + 1], std::strlen(argv[i + 1])));
            return 0;
        }
        if (!std::strcmp(a, "-v") || !std::strcmp(a, "--version")) {
            std::printf("KELVO/Zare %s (%s)\n", k_version, k_build_tag);
            return 0;
        }
        if (!std::strcmp(a, "-h") || !std::strcmp(a, "--help")) {
            std::printf("Usage: kelvo-view [options] [script]\n");
            std::printf("  -s file   run script\n  -q        quiet\n  --do code run code\n");
            return 0;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    int stack_marker = 0;
    kelvo::gc_init();
    kelvo::init_stack_guard(&stack_marker);
    int status = 0;
    try {
        status = run(argc, argv);
    } catch (const kelvo::QuitSignal& quit) {
        status = quit.status;
    } catch (const kelvo::ScriptError&) {
        // An error that no catch point took.
        kelvo::print_script_error();
        status = 1;
    }
    std::fflush(stdout);
    return status;
}
