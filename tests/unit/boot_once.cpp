/*
 * Boots the system at most once per process, adding the test layers before the boot, and runs code
 * at top level to give its formed result.
 */
#include "boot_once.h"

#include <cstring>

#include "boot/boot.h"
#include "core/gc.h"
#include "natives/native.h"

namespace kelvo {

void init_stack_guard(void* base);
extern const Layer widget_layer;
extern const Layer timer_layer;
extern const Layer boot_image_layer;

void boot_once() {
    static bool booted = false;
    if (booted) return;
    booted = true;
    // The address of this local is passed to init_stack_guard as its base.
    int marker = 0;
    gc_init();
    init_stack_guard(&marker);
    add_layer(&widget_layer);
    add_layer(&timer_layer);
    add_layer(&boot_image_layer);
    boot();
}

std::string formed_result(const char* code) {
    return form_text(run_top_level(load_text(code, std::strlen(code))));
}

}  // namespace kelvo
