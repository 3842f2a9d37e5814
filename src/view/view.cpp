// Natives of the view group: the Zare host's windows, pumping, text metrics
// and requesters. The handlers live beside the code they drive.
#include "view/view.h"

#include "natives/native.h"
#include "view/backend.h"
#include "view/view_natives.h"
#include "view/zare.h"

namespace kelvo {

namespace {

// view and layout point here: they return none and open nothing.
void native_placeholder(Value& result, Value*, int) {
    result = none_value();
}

// Each row gives the native name, its argument spec with refinements, and the handler. For the
// shown text handlers, args[] follows the spec order; textinfo reads face, line-info and line as
// args[0], args[1] and args[2].
const NativeEntry k_rows[] = {
    {"init-view-system", "", native_init_view_system},
    {"show", "face", native_show},
    {"hide", "face /show", native_hide},
    {"unview", "/all /only face", native_unview},
    {"view", "spec /no-wait", native_placeholder},
    {"layout", "spec", native_placeholder},
    {"do-events", "", native_do_events},
    {"wait", "value /all", native_wait},
    {"size-text", "face", native_size_text},
    {"textinfo", "face line-info line", native_textinfo},
    {"caret-to-offset", "face offset", native_caret_to_offset},
    {"offset-to-caret", "face offset", native_offset_to_caret},
    {"alert", "message", native_alert},
    {"local-request-file", "parms", native_local_request_file},
    {"request-file", "/title title-line /file name /filter filt /keep /only /path /save",
     native_request_file},
    {"get-face", "face", native_get_face},
    {"set-face", "face value", native_set_face},
    {"read-clipboard", "", native_read_clipboard},
    {"write-clipboard", "text", native_write_clipboard},
};

}  // namespace

KELVO_NATIVE_GROUP(view, k_rows)

void register_view_layer() {
    // Only view_debug is called here, and its result is dropped.
    view_debug();
}

// Passes the backend's answer through unchanged.
bool view_screen_size(int& width, int& height) {
    return backend_screen_size(width, height);
}

}  // namespace kelvo

namespace kelvo {

KELVO_LAYER(view, register_view_layer, &view_natives)

}  // namespace kelvo
