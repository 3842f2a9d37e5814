// Zare: the host that turns trees of face objects into windows.
//
// The platform-neutral half lives in src/view: reading faces, the window and
// child records, showing and closing windows, event objects and feel
// dispatch, hit testing, timers, message pumping, painting, text metrics and
// requesters. The window system is reached only through the functions of
// backend.h, which src/view/gtk implements on GTK 3.
//
// Invariants a caller relies on:
// - Window and child records live in collector memory. Window records are
//   never freed: a closed window leaves its record with no native window, and
//   showing the same face again makes a new window for the same record. Child
//   records are dropped at every rebuild of their window; the backend never
//   calls back with a dropped record because the native control goes with it.
// - No C++ exception leaves a function the backend calls from the window
//   system: every such entry runs KELVO code through `call_guarded` or
//   `run_action` (below), which save and restore the whole evaluator state,
//   report errors with the "** Zare event error" / "** Zare action error"
//   lines and turn `quit` into a request that the pumping native carries out
//   once the window system's frames are unwound.
// - Nothing here raises a KELVO error; fields of the wrong type take defaults.
#pragma once

#include <cstdint>
#include <string>

#include "core/value.h"

namespace kelvo {

struct Callable;
struct Scope;

// ---- records ------------------------------------------------------------------

enum class ChildKind : int {
    Canvas = 0,
    Button = 1,
    Field = 2,
    Area = 3,
    Check = 4,
    Radio = 5,
    Slider = 6,
    Progress = 7
};

struct WindowRecord;

struct ChildRecord {
    ChildKind kind;
    Value face;
    void* window;  // backend widget, or null
    WindowRecord* owner;
    ChildRecord* next;
};

struct WindowRecord {
    Value face;
    void* window;  // backend top-level window, or null once destroyed
    ChildRecord* children;
    bool resizing;
    int timer_ms;  // period of the running timer, 0 when stopped
    WindowRecord* next;
};

extern WindowRecord* g_window_records;  // newest first
extern bool g_windows_open;
extern int g_alert_nesting;
// Exit status asked for by `quit` inside a callback; -1 when none.
extern int g_view_quit_status;

// ---- debug trace ----------------------------------------------------------------

// True when K2_VIEW_DEBUG exists (read once).
bool view_debug();
// printf-style line to standard output when the switch is on, flushed.
void view_trace(const char* format, ...) __attribute__((format(printf, 1, 2)));

// ---- faces ------------------------------------------------------------------------

// The field cell of an object, or null when the value is no object or lacks it.
Value* face_field(const Value& face, const char* name);
// The field's value, or none.
Value face_get(const Value& face, const char* name);
// Sets a field, adding it when missing; nothing when `face` is no object.
void face_set(const Value& face, const char* name, const Value& value);
bool face_pair(const Value& face, const char* name, int64_t& x, int64_t& y);
inline bool is_object(const Value& v) {
    return v.type == Type::Object;
}
inline bool same_object(const Value& a, const Value& b) {
    return a.type == Type::Object && b.type == Type::Object && a.object == b.object;
}
// The face text: "" for none/unset, the characters of a text value from its
// position, else the formed value cut to 511 characters.
std::string face_text(const Value& face);
// Whether a word value is spelled `name`, ignoring case.
bool word_is(const Value& v, const char* name);
// Timer period of a face tree in ms (0: no timer).
int window_rate(const Value& face, int depth = 0);
// Timer period of one face alone (0: no rate).
int face_rate(const Value& face);
Value focal_face();

// ---- windows ------------------------------------------------------------------------

Value screen_face();
// The screen face's pane when it is a block, else null.
Value* screen_pane();
bool in_screen_pane(const Value& face);
WindowRecord* find_window_record(const Value& face);
WindowRecord* record_of_window(void* window);
WindowRecord* show_one_window(const Value& face);
void rebuild_children(WindowRecord* record);
void destroy_face_window(const Value& face);
void show_face(const Value& face);
bool any_window_open();
void remove_from_screen_pane(const Value& face);

// ---- calling KELVO from the window system ---------------------------------------------

// Calls a function or native with the arguments under an error trap.
// `completed` is false when the call raised; then the event error line was
// written. Values other than functions are not called (completed false).
Value call_guarded(const Value& function, const Value* args, int count, bool& completed);
// Runs a face's action (a block is evaluated, a function gets face and none);
// failures print the action error line.
void run_action(const Value& face);

// ---- events ---------------------------------------------------------------------------

enum class MouseAction { Down, Up, Over, Away };

// A key as the window system reports it, in the terms of the key table.
enum class HostKey {
    Other,
    Letter,    // `letter` holds 'A' .. 'Z'
    Function,  // `number` 1 .. 12
    Backspace,
    Tab,
    Enter,
    Escape,
    PageUp,
    PageDown,
    End,
    Home,
    Left,
    Up,
    Right,
    Down,
    Insert,
    Delete,
    OtherAboveA,  // a key whose code sits above the letters' range start
};

struct KeyPress {
    HostKey key;
    int letter;
    int number;
    unsigned code;  // the window system's key code, for the trace
    bool shift, control, alt;
};

void on_canvas_mouse(ChildRecord* child, MouseAction action, int x, int y, bool shift, bool control,
                     bool alt);
// True when the key was taken (it must not reach the focused control).
bool on_key(WindowRecord* record, const KeyPress& press, int x, int y);
void on_timer(WindowRecord* record);
void on_close(WindowRecord* record);
void on_resize(WindowRecord* record, int width, int height);
void on_window_destroyed(WindowRecord* record);
void on_control_focus(ChildRecord* child);
void on_control_click(ChildRecord* child);
void copy_controls_back(WindowRecord* record);
void move_controls(WindowRecord* record);

// ---- pumping --------------------------------------------------------------------------

void pump_pending();
void pump_for(int64_t ms);
void run_until_closed();
bool popup_wait();

// ---- text metrics ------------------------------------------------------------------------

struct TextFont {
    int size;
    bool fixed;
};
TextFont text_font_of(const Value& face);
int char_width(int c, const TextFont& font);
int text_width(const char* text, int64_t count, const TextFont& font);
int line_height(const TextFont& font);

// ---- painting ---------------------------------------------------------------------------

// The font a face asks for, resolved to a family that exists here.
struct FaceFont {
    std::string family;
    int pixel_size;
    bool bold, italic, underline;
};
FaceFont make_face_font(const Value& face);

struct PaintContext;
void paint_face(PaintContext* context, ChildRecord* record, const Value& face, int width,
                int height);
void paint_window_background(PaintContext* context, const Value& window_face, int first_row,
                             int width, int height, int gradient_height);
void paint_button(PaintContext* context, ChildRecord* record, int width, int height, bool pressed,
                  bool disabled);

}  // namespace kelvo
