#include "fuzz_support.h"

#include <gc/gc.h>
#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "boot/boot.h"
#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/error.h"
#include "eval/eval.h"
#include "eval/native.h"
#include "net/socket.h"
#include "text/text.h"

namespace kelvo {
void init_stack_guard(void* base);
}

// AddressSanitizer's defaults for these programs: a smaller quarantine of
// freed memory (a use after free is still caught while the block waits
// there, and millions of inputs no longer cycle through 256 MB of fresh
// pages) and shorter allocation stacks, which every allocation records.
// ASAN_OPTIONS still overrides them.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=32:malloc_context_size=10";
}

namespace kelvo::fuzz {

namespace {

// Words whose values reach outside the process: files and directories
// (the questions about them too: on a URL they ask a server),
// processes and the shell, the network and ports, native libraries,
// windows and requesters, the console's input, sleeping and quitting.
// Their words are refused and so are their native rows, so a native that an
// input declares afresh (`native`, `action`, `op`) and names after one of
// them refuses too: declaring natives stays open to the inputs.
constexpr const char* k_refused[] = {
    "write",
    "save",
    "delete",
    "rename",
    "make-dir",
    "change-dir",
    "delete-dir",
    "list-dir",
    "in-dir",
    "echo",
    "create-link",
    "read",
    "load",
    "exists?",
    "dir?",
    "size?",
    "modified?",
    "info?",
    "open",
    "close",
    "read-io",
    "write-io",
    "update",
    "query",
    "launch",
    "run",
    "call",
    "browse",
    "do-browser",
    "set-browser-path",
    "access-os",
    "routine",
    "library",
    "free",
    "secure",
    "view",
    "unview",
    "show",
    "hide",
    "do-events",
    "alert",
    "request-file",
    "local-request-file",
    "init-view-system",
    "input",
    "ask",
    "confirm",
    "more",
    "wait",
    "quit",
    "halt",
    "recycle",
    "set-env",
    "send",
    "trace",
    "q",
    "cd",
    "ls",
    "rm",
};

// Passes all loops of one input may make together (each loop also stops
// at K2_LOOP_LIMIT passes): nested loops would otherwise multiply their caps
// into work that is bounded but takes minutes.
constexpr int64_t k_loop_budget = 20000;

// Collector heap past which an input's allocation raises "no-memory".
constexpr size_t k_heap_cap = size_t(1) << 30;

// The root scope's values as boot left them (a static: the collector scans
// it, so the values stay reachable).
Value* g_root_values = nullptr;
int32_t g_root_count = -1;
bool g_evaluated = false;

// The standard error stream as the process started, for the harness's own
// fault reports.
FILE* g_report = stderr;

// What inputs print, and the interpreter's diagnostics, are of no interest
// here, and `print` flushes after every line: one system call each. Both
// standard streams go to a stream that drops everything without one.
// libFuzzer and the sanitizers report through their own streams.
void drop_script_output() {
    cookie_io_functions_t drop{};
    drop.write = [](void*, const char*, size_t size) -> ssize_t { return ssize_t(size); };
    if (FILE* sink = fopencookie(nullptr, "w", drop)) {
        std::fflush(stdout);
        std::fflush(stderr);
        stdout = sink;
        stderr = sink;
    }
}

// The top of this thread's stack, where the evaluator's depth guard counts
// from (the fuzzer calls each input from different depths).
void* stack_top() {
    pthread_attr_t attributes;
    void* low = nullptr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return nullptr;
    pthread_attr_getstack(&attributes, &low, &size);
    pthread_attr_destroy(&attributes);
    return static_cast<char*>(low) + size;
}

void* heap_exhausted(size_t) {
    raise_error("no-memory");
}

void refused_handler(Value&, Value*, int) {
    raise_error("not-defined", "refused-by-the-fuzz-harness");
}

void refuse_host_natives() {
    // Calling a refused word raises "not-defined" for this word.
    Value refusal = evaluate(code("does [refused-by-the-fuzz-harness]"));
    // The rows of the refused natives refuse too, however an input reaches
    // them (a value kept elsewhere at boot, a native declared afresh).
    for (const char* name : k_refused) {
        if (Value* slot = scope_find(g_root_scope, intern(name))) *slot = refusal;
        replace_native_handler(name, refused_handler);
    }
}

void take_snapshot() {
    g_root_count = g_root_scope->count;
    g_root_values = gc_array<Value>(size_t(g_root_count));
    std::memcpy(static_cast<void*>(g_root_values), g_root_scope->values,
                sizeof(Value) * size_t(g_root_count));
}

// Puts the root scope back as boot left it: words an input added are
// dropped and words it changed get their values back. Series and objects
// an input changed in place stay changed.
void restore_root_scope() {
    if (g_root_scope->count != g_root_count) scope_truncate(g_root_scope, g_root_count);
    std::memcpy(static_cast<void*>(g_root_scope->values), g_root_values,
                sizeof(Value) * size_t(g_root_count));
}

}  // namespace

void boot_interpreter(Boot kind) {
    static bool booted = false;
    if (booted) return;
    booted = true;
    if (kind == Boot::Plain) setenv("K2_SKIP_VIEW", "1", 1);
    setenv("K2_LOOP_LIMIT", "100", 1);
    drop_script_output();
    gc_init();
    init_stack_guard(stack_top());
    boot();
    GC_set_max_heap_size(k_heap_cap);
    // Collect when the inputs since the last collection allocated as much
    // as the heap holds, not a quarter of it: what boot left is marked at
    // every collection, and most of an input's allocation is garbage at
    // once.
    GC_set_free_space_divisor(1);
    GC_set_oom_fn(heap_exhausted);
    run_input([] { refuse_host_natives(); });
    take_snapshot();
    g_evaluated = false;
}

void run_input(void (*work)(void*), void* context) {
    boot_interpreter();
    set_loop_budget(k_loop_budget);
    // No connection leaves the process: a client a script reaches some
    // other way than the refused natives finds no peer (a target that feeds
    // a client sets its own peer inside `work`).
    net_set_memory_peer({}, 1);
    try {
        ErrorTrap trap;
        work(context);
    } catch (const ScriptError&) {
    } catch (const ThrowSignal&) {
    } catch (const QuitSignal&) {
    }
    set_loop_budget(-1);
    net_clear_memory_peer();
    g_pending_exit = ExitNone;
    if (g_evaluated && g_root_values) restore_root_scope();
    g_evaluated = false;
}

Value evaluate(const Value& block) {
    g_evaluated = true;
    return do_block(block);
}

Value code(std::string_view text) {
    return scan_text(text.data(), text.size());
}

std::string_view molded(const Value& v) {
    Value text = mold_value(v, true);
    return {series_text(text.series), size_t(text.series->length)};
}

void fuzz_fault(const char* what, std::string_view detail) {
    std::fprintf(g_report, "fuzz fault: %s\n%.*s\n", what, int(detail.size()), detail.data());
    std::fflush(g_report);
    std::abort();
}

}  // namespace kelvo::fuzz
