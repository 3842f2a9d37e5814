// The system clipboard as text, for the desktop module's text editor: what
// it cuts and copies goes where other programs can paste it, and what they
// put there comes back only ever as a string (nothing in it is loaded or
// evaluated).
#include <string>

#include "core/value.h"
#include "text/text.h"
#include "view/backend.h"
#include "view/view_natives.h"

namespace kelvo {

void native_read_clipboard(Value& result, Value*, int) {
    std::string text = backend_clipboard_text();
    result = make_string(text.data(), text.size());
}

void native_write_clipboard(Value& result, Value* args, int) {
    result = args[0];
    backend_set_clipboard_text(form_text(args[0]));
}

}  // namespace kelvo
