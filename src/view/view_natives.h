// Handlers of the view group's natives, defined beside the code they drive
// and joined into one table in view.cpp.
#pragma once

#include "core/value.h"

namespace kelvo {

// text_metrics.cpp
void native_size_text(Value& result, Value* args, int count);
void native_offset_to_caret(Value& result, Value* args, int count);
void native_caret_to_offset(Value& result, Value* args, int count);
void native_textinfo(Value& result, Value* args, int count);

// windows.cpp
void native_init_view_system(Value& result, Value* args, int count);
void native_show(Value& result, Value* args, int count);
void native_hide(Value& result, Value* args, int count);
void native_unview(Value& result, Value* args, int count);

// events.cpp
void native_do_events(Value& result, Value* args, int count);
void native_wait(Value& result, Value* args, int count);

// clipboard.cpp
void native_read_clipboard(Value& result, Value* args, int count);
void native_write_clipboard(Value& result, Value* args, int count);

// requesters.cpp
void native_alert(Value& result, Value* args, int count);
void native_local_request_file(Value& result, Value* args, int count);
void native_request_file(Value& result, Value* args, int count);
void native_get_face(Value& result, Value* args, int count);
void native_set_face(Value& result, Value* args, int count);

}  // namespace kelvo
