// What Zare needs from a window system.
//
// The neutral half (src/view) calls these; src/view/gtk implements them on
// GTK 3 and cairo. Window and widget handles are opaque pointers. Every
// function tolerates a null handle (it does nothing, or answers a default),
// so records whose window could not be made are simply skipped.
//
// `backend_available` opens the display the first time it is asked; when
// there is none it writes one line to standard error and every later call
// answers false, so windows are never made and the pumping functions return
// at once.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "view/zare.h"

namespace kelvo {

struct ImageBuffer;

bool backend_available();
bool backend_screen_size(int& width, int& height);

// ---- windows ----
void* backend_create_window(WindowRecord* record, const char* title, int x, int y, int width,
                            int height);
void backend_set_title(void* window, const char* title);
bool backend_client_size(void* window, int& width, int& height);
void backend_resize_client(void* window, int width, int height);
void backend_destroy_window(void* window);
void backend_activate(void* window);
void backend_invalidate(void* widget);
void backend_set_timer(WindowRecord* record, int ms);  // 0 stops the timer

// ---- children ----
void* backend_create_child(ChildRecord* child, void* window, int x, int y, int width, int height,
                           const char* text);
void backend_destroy_child(ChildRecord* child);
void backend_set_control_text(ChildRecord* child, const char* text);
std::string backend_control_text(ChildRecord* child);
void backend_set_checked(ChildRecord* child, bool checked);
// A field that shows its text as dots (a password field).
void backend_set_secret(ChildRecord* child);
bool backend_checked(ChildRecord* child);
void backend_move_child(ChildRecord* child, int x, int y, int width, int height);
void backend_focus_child(ChildRecord* child);
// The child of the window that has the keyboard focus, or null.
ChildRecord* backend_focus_child_of(WindowRecord* record);
// Pointer position in the window's client coordinates.
void backend_pointer(void* window, int& x, int& y);

// ---- pumping ----
void backend_process_pending();
void backend_wait_message();
void backend_sleep_ms(int ms);
uint64_t backend_now_ms();
void backend_wake();

// ---- painting (on the context handed to a paint callback) ----
void backend_fill_rect(PaintContext* c, int x0, int y0, int x1, int y1, const uint8_t rgb[3]);
void backend_outline_rect(PaintContext* c, int x0, int y0, int x1, int y1, const uint8_t rgb[3]);
void backend_polygon(PaintContext* c, const int* xy, int points, const uint8_t rgb[3]);
void backend_blit_image(PaintContext* c, const ImageBuffer* image, int x, int y, int width,
                        int height);
void backend_text(PaintContext* c, const FaceFont& font, const char* text, int x, int y,
                  const uint8_t rgb[3]);
// Text centred in a rectangle on one line (button labels).
void backend_text_centred(PaintContext* c, const FaceFont& font, const char* text, int x0, int y0,
                          int x1, int y1, const uint8_t rgb[3]);
int backend_font_line_height(PaintContext* c, const FaceFont& font);
void backend_save(PaintContext* c);
void backend_restore(PaintContext* c);
void backend_translate_clip(PaintContext* c, int dx, int dy, int width, int height);
// The canvas's top edge in its window's client coordinates and the client height.
void backend_canvas_placement(ChildRecord* child, int& top, int& client_height);

// ---- dialogs ----
void backend_alert(const char* message);

// ---- clipboard ----
// The text of the system clipboard ("" when it holds none). Without a
// display a clipboard private to the process stands in for it.
std::string backend_clipboard_text();
void backend_set_clipboard_text(const std::string& text);
struct FileDialogRequest {
    std::string title;
    std::string directory;
    std::string file;
    std::vector<std::pair<std::string, std::string>> filters;  // name, pattern
    bool only;
    bool save;
};
// Full paths chosen; false when cancelled.
bool backend_file_dialog(const FileDialogRequest& request, std::vector<std::string>& chosen);

}  // namespace kelvo
