// The layout dialect: any bytes loaded as a layout block and laid out, with
// no display. `layout` only builds faces; nothing here shows them (`view`
// and the other natives that reach a window or the host refuse, see
// fuzz_support.h). Problems the dialect reports on the console or raises as
// errors are answers; no input may fault or hang.
#include <cstddef>
#include <cstdint>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "fuzz_support.h"
#include "text/text.h"

using namespace kelvo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool ready = [] {
        fuzz::boot_interpreter(fuzz::Boot::WithDesktop);
        // Without the desktop module every input would only meet an
        // unknown word.
        Value* layout = scope_find(g_root_scope, intern("layout"));
        if (!layout || layout->type != Type::Function) fuzz::fuzz_fault("layout is not defined");
        return true;
    }();
    (void)ready;
    fuzz::run_input([&] {
        Value specs = load_text(reinterpret_cast<const char*>(data), size);
        if (specs.type != Type::Block) return;
        Value call = fuzz::code("layout");
        series_append_value(call.series, specs);
        fuzz::evaluate(call);
    });
    return 0;
}
