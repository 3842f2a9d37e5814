// Program entry: boot, banner, then the console, one line of --do code, or a
// script file, chosen by the command line.
//
// Exit status: 0 for every normal end, 1 when a script or --do text was
// stopped by an error (the console reports an error and goes on). `quit`
// and `halt` end with 0 from wherever they are called.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "boot/boot.h"
#include "boot/line_editor.h"
#include "core/gc.h"
#include "eval/error.h"
#include "eval/native.h"
#include "host/host.h"
#include "text/text.h"

namespace kelvo {
void init_stack_guard(void* base);
// The boot modules' images, from the generated source the build links.
extern const Layer boot_image_layer;
}  // namespace kelvo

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
        print_error_where();
    }
}

// One console input: loaded, evaluated, and its value echoed unless it is
// none or unset.
// Console inputs are numbered by line for the error reports; an input
// entered over several lines takes them all.
int32_t g_console_line = 0;

void console_evaluate(const char* text, size_t length) {
    int32_t first_line = g_console_line + 1;
    int32_t lines = int32_t(std::count(text, text + length, '\n'));
    if (length > 0 && text[length - 1] == '\n') lines--;
    g_console_line += lines + 1;
    console_step([&] {
        Value result = run_top_level(load_text(text, length, nullptr, "console", first_line));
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
        if (length == 0 || line[0] == '\n' || line[0] == '\r') {
            g_console_line++;
            continue;
        }
        console_evaluate(line, length);
    }
}

// The exit status of a script or --do run.
int status_of(const Value& block) {
    bool failed = false;
    run_top_level(block, &failed);
    return failed ? 1 : 0;
}

int run_script(const char* path) {
    Value header = none_value();
    Value block = load_script_file(path, &header);
    record_script_header(header);
    return status_of(block);
}

int run(int argc, char** argv) {
    add_layer(&boot_image_layer);
    boot();
    std::printf("KELVO 2 clone -- %s (%s)\n", k_version, k_build_tag);
    if (argc == 1) {
        console_loop();
        return 0;
    }
    for (int i = 1; i < argc; i++) {
        const char* a = argv[i];
        if (a[0] != '-') return run_script(a);
        if (!std::strcmp(a, "-s") && i + 1 < argc) return run_script(argv[i + 1]);
        if (!std::strcmp(a, "--do") && i + 1 < argc)
            return status_of(load_text(argv[i + 1], std::strlen(argv[i + 1]), nullptr, "--do"));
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
        kelvo::print_error_where();
        status = 1;
    }
    std::fflush(stdout);
    return status;
}
