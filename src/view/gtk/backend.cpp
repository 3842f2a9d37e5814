// Zare's window system on GTK 3 and cairo.
//
// A top-level window is a GtkWindow holding a GtkFixed, on which the
// children sit at their faces' offsets: a GtkDrawingArea for a canvas (Zare
// paints it), a GtkButton that Zare draws itself, a GtkEntry for a field, a
// GtkTextView in a GtkScrolledWindow for an area, GtkCheckButton and
// GtkRadioButton. Every signal handler here is a C callback: it catches
// everything, so no C++ exception unwinds through GTK's frames, and KELVO
// code it reaches runs under the guarded calls of face.cpp.
//
// The display is opened the first time something needs it. Without one,
// a single line says so and every window operation does nothing.
#include "view/backend.h"

#include <gtk/gtk.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <unordered_map>

#include "graphics/image.h"

namespace kelvo {

// Carries the cairo context of the draw signal being handled. Each draw handler builds one on its
// stack, so a pointer to it is good only while that paint runs.
struct PaintContext {
    cairo_t* cr;
};

namespace {

// Set by the first call to open_display, so the environment check and the connection attempts
// happen at most once per process.
bool g_tried = false;
// True once GTK has initialised; the event-pumping calls test it directly and do nothing while it
// is false.
bool g_open = false;
// Set after the no-display line has been printed, so it appears only once however many windows are
// asked for.
bool g_told = false;
// Holds the last text set on the clipboard, so copy and paste still work within the program when
// no display is open.
std::string g_private_clipboard;
// Maps each window record to its GLib timeout source id. A record has at most one entry, and
// backend_set_timer replaces or removes it.
std::unordered_map<WindowRecord*, guint> g_timers;

// Returns the cached result after the first call. Without a non-empty DISPLAY or WAYLAND_DISPLAY
// it fails at once, and later calls do not look at the environment again.
bool open_display() {
    if (g_tried) return g_open;
    g_tried = true;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!display || !*display) && (!wayland || !*wayland)) return false;
    g_set_prgname("kelvo-view");
    // A display that refuses the first connection (a server still starting,
    // or one busy accepting others) gets a few more tries within a second
    // before the program settles for having none.
    for (int attempt = 0; attempt < 5; ++attempt) {
        // Five attempts with a 200 ms pause before each retry make four pauses, at most 0.8 s of
        // waiting in all.
        if (attempt > 0) g_usleep(200 * 1000);
        // GTK gets no argv here, so no command-line options reach it.
        g_open = gtk_init_check(nullptr, nullptr);
        if (g_open) break;
    }
    return g_open;
}

// Runs a callback body; nothing thrown gets past it.
template <typename Body>
void from_gtk(Body&& body) {
    try {
        body();
    } catch (...) {
        // The exception's content is dropped; only this fixed line reaches stderr, and the event
        // handling simply ends.
        std::fprintf(stderr, "** Zare event error: internal \n");
    }
}

// Returns null for a window not made by backend_create_window, or once on_destroy has cleared the
// link.
WindowRecord* window_record(GtkWidget* window) {
    return static_cast<WindowRecord*>(g_object_get_data(G_OBJECT(window), "kelvo-record"));
}

// A null window gives a null GtkFixed, so the callers' own null checks cover a missing owner.
GtkWidget* fixed_of(void* window) {
    return window ? static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(window), "kelvo-fixed"))
                  : nullptr;
}

GtkWidget* widget_of(ChildRecord* child) {
    return child ? static_cast<GtkWidget*>(child->window) : nullptr;
}

// The text view inside an area's scrolled window.
GtkWidget* text_view_of(ChildRecord* child) {
    GtkWidget* w = widget_of(child);
    // Only areas store "kelvo-text", so every other kind of child gives null.
    return w ? static_cast<GtkWidget*>(g_object_get_data(G_OBJECT(w), "kelvo-text")) : nullptr;
}

// MOD1 is the modifier GDK normally reports for Alt.
void modifiers(guint state, bool& shift, bool& control, bool& alt) {
    shift = state & GDK_SHIFT_MASK;
    control = state & GDK_CONTROL_MASK;
    alt = state & GDK_MOD1_MASK;
}

KeyPress key_press_of(const GdkEventKey* event) {
    // Starts as an Other key with no letter or number, and keeps the raw keyval so unmapped keys
    // still reach the handler.
    KeyPress p{HostKey::Other, 0, 0, event->keyval, false, false, false};
    modifiers(event->state, p.shift, p.control, p.alt);
    guint k = event->keyval;
    // Lower and upper case both map to the upper-case code: GDK_KEY_c gives letter 'C', and shift
    // shows up only in the modifier flags.
    if (k >= GDK_KEY_a && k <= GDK_KEY_z) {
        p.key = HostKey::Letter;
        p.letter = int(k - GDK_KEY_a + 'A');
    } else if (k >= GDK_KEY_A && k <= GDK_KEY_Z) {
        p.key = HostKey::Letter;
        p.letter = int(k - GDK_KEY_A + 'A');
    } else if (k >= GDK_KEY_F1 && k <= GDK_KEY_F12) {
        // F1 to F12 become numbers 1 to 12; function keys beyond F12 fall to the table and stay
        // Other.
        p.key = HostKey::Function;
        p.number = int(k - GDK_KEY_F1 + 1);
    } else {
        // ISO_Left_Tab is what GDK sends for shift+Tab, so it is reported as Tab with shift set.
        // Keypad arrows and keypad Enter map to the same keys as the main ones.
        static const std::pair<guint, HostKey> k_keys[] = {
            {GDK_KEY_BackSpace, HostKey::Backspace},
            {GDK_KEY_Tab, HostKey::Tab},
            {GDK_KEY_ISO_Left_Tab, HostKey::Tab},
            {GDK_KEY_Return, HostKey::Enter},
            {GDK_KEY_KP_Enter, HostKey::Enter},
            {GDK_KEY_Escape, HostKey::Escape},
            {GDK_KEY_Page_Up, HostKey::PageUp},
            {GDK_KEY_Page_Down, HostKey::PageDown},
            {GDK_KEY_End, HostKey::End},
            {GDK_KEY_Home, HostKey::Home},
            {GDK_KEY_Left, HostKey::Left},
            {GDK_KEY_Up, HostKey::Up},
            {GDK_KEY_Right, HostKey::Right},
            {GDK_KEY_Down, HostKey::Down},
            {GDK_KEY_Insert, HostKey::Insert},
            {GDK_KEY_Delete, HostKey::Delete},
            {GDK_KEY_KP_Left, HostKey::Left},
            {GDK_KEY_KP_Up, HostKey::Up},
            {GDK_KEY_KP_Right, HostKey::Right},
            {GDK_KEY_KP_Down, HostKey::Down},
        };
        // Each keyval appears once in the table, so at most one entry matches; a keyval not listed
        // leaves the key as Other.
        for (const auto& [keyval, key] : k_keys)
            if (k == keyval) p.key = key;
    }
    return p;
}

// ---- window signals ----

gboolean on_delete(GtkWidget* window, GdkEvent*, gpointer) {
    // The record check guards against a record that has since been bound to a different window.
    from_gtk([&] {
        if (WindowRecord* r = window_record(window); r && r->window == window) on_close(r);
    });
    // Returning TRUE stops GTK from destroying the window by default; whether it closes is left to
    // on_close.
    return TRUE;
}

void on_destroy(GtkWidget* window, gpointer) {
    from_gtk([&] {
        WindowRecord* r = window_record(window);
        // The link is cleared before notifying, so any handler that runs later during teardown
        // finds no record and does nothing.
        g_object_set_data(G_OBJECT(window), "kelvo-record", nullptr);
        if (r && r->window == window) on_window_destroyed(r);
    });
}

// The pointer position is sampled when the key arrives and sent with it, in the window's own
// coordinates.
gboolean on_key_press(GtkWidget* window, GdkEventKey* event, gpointer) {
    bool taken = false;
    from_gtk([&] {
        WindowRecord* r = window_record(window);
        if (!r || r->window != window) return;
        int x = 0, y = 0;
        backend_pointer(window, x, y);
        taken = on_key(r, key_press_of(event), x, y);
    });
    // When the key is not taken, GTK goes on with its default handling, which passes the key to
    // the focused control.
    return taken;
}

// Runs once from idle for a burst of configure events. Clearing the flag first lets a configure
// that arrives during on_resize queue a fresh pass.
gboolean resize_later(gpointer data) {
    GtkWidget* window = static_cast<GtkWidget*>(data);
    from_gtk([&] {
        g_object_set_data(G_OBJECT(window), "kelvo-resize-queued", nullptr);
        WindowRecord* r = window_record(window);
        if (!r || r->window != window) return;
        int w, h;
        gtk_window_get_size(GTK_WINDOW(window), &w, &h);
        on_resize(r, w, h);
    });
    // Drops the reference taken when the idle was queued; it kept the window object alive until
    // this ran, even if the window was destroyed meanwhile.
    g_object_unref(window);
    return G_SOURCE_REMOVE;
}

gboolean on_configure(GtkWidget* window, GdkEvent*, gpointer) {
    // Coalesces configure events: while one idle pass is pending, further events add nothing, and
    // the size is read when the pass runs rather than taken from each event.
    if (!g_object_get_data(G_OBJECT(window), "kelvo-resize-queued")) {
        g_object_set_data(G_OBJECT(window), "kelvo-resize-queued", GINT_TO_POINTER(1));
        g_idle_add(resize_later, g_object_ref(window));
    }
    // FALSE lets GTK carry on with its own configure handling.
    return FALSE;
}

// Draws the window's background on the GtkFixed before its children. The data pointer is the
// top-level window, which was connected when the fixed was made.
gboolean on_background_draw(GtkWidget* fixed, cairo_t* cr, gpointer data) {
    from_gtk([&] {
        WindowRecord* r = window_record(static_cast<GtkWidget*>(data));
        if (!r) return;
        PaintContext context{cr};
        // Saving and restoring leaves the cairo state unchanged for the children that GTK draws
        // afterwards.
        cairo_save(cr);
        paint_window_background(&context, r->face, 0, gtk_widget_get_allocated_width(fixed),
                                gtk_widget_get_allocated_height(fixed),
                                gtk_widget_get_allocated_height(fixed));
        cairo_restore(cr);
    });
    return FALSE;
}

// The record pointer is the timeout's data. The window test skips the tick once the record has no
// window.
gboolean on_timer_tick(gpointer data) {
    from_gtk([&] {
        WindowRecord* r = static_cast<WindowRecord*>(data);
        if (r->window) on_timer(r);
    });
    // The source keeps firing at its interval until backend_set_timer removes it.
    return G_SOURCE_CONTINUE;
}

// ---- child signals ----

ChildRecord* child_record(GtkWidget* widget) {
    return static_cast<ChildRecord*>(g_object_get_data(G_OBJECT(widget), "kelvo-child"));
}

// A canvas with no record, such as one whose child was already detached, is filled light grey
// instead of being painted.
gboolean on_canvas_draw(GtkWidget* widget, cairo_t* cr, gpointer) {
    from_gtk([&] {
        PaintContext context{cr};
        int w = gtk_widget_get_allocated_width(widget), h = gtk_widget_get_allocated_height(widget);
        ChildRecord* child = child_record(widget);
        cairo_save(cr);
        if (child) {
            paint_face(&context, child, child->face, w, h);
        } else {
            const uint8_t grey[3] = {224, 224, 224};
            backend_fill_rect(&context, 0, 0, w, h, grey);
        }
        cairo_restore(cr);
    });
    // TRUE stops any other draw handler on this widget.
    return TRUE;
}

// Mouse positions come in relative to the canvas and go out relative to the window's GtkFixed, by
// adding the canvas's allocation origin. A canvas at (20, 30) clicked at (5.7, 7.2) reports (25,
// 37), because the fraction is cut off.
void canvas_mouse(GtkWidget* widget, MouseAction action, double x, double y, guint state) {
    from_gtk([&] {
        ChildRecord* child = child_record(widget);
        // Events are dropped when the child is detached, has no owner, or its owner's window is
        // gone.
        if (!child || !child->owner || !child->owner->window) return;
        GtkAllocation a;
        gtk_widget_get_allocation(widget, &a);
        bool shift, control, alt;
        modifiers(state, shift, control, alt);
        on_canvas_mouse(child, action, a.x + int(x), a.y + int(y), shift, control, alt);
    });
}

// True when a press is the second one of a double click (within the
// window system's time and distance of the previous press on this canvas).
bool second_of_double_click(GtkWidget* widget, const GdkEventButton* event) {
    // Starting values only; the settings lookup replaces both with the current double-click time
    // and distance.
    int time_ms = 400, distance = 5;
    g_object_get(gtk_widget_get_settings(widget), "gtk-double-click-time", &time_ms,
                 "gtk-double-click-distance", &distance, nullptr);
    // The previous press is a full copy of its event, kept on the widget and freed by GLib when it
    // is replaced or the widget is finalised.
    auto* last = static_cast<GdkEventButton*>(g_object_get_data(G_OBJECT(widget), "kelvo-press"));
    // send_event on the stored copy is reused as a marker meaning this press already completed a
    // double click. With a 400 ms limit, presses at 0, 300 and 600 ms give Down, nothing, then
    // Down again: the third press is not paired with the second.
    bool second = last && event->time - last->time <= guint32(time_ms) &&
                  std::abs(event->x - last->x) <= distance &&
                  std::abs(event->y - last->y) <= distance && !last->send_event;
    auto* copy = static_cast<GdkEventButton*>(g_malloc(sizeof(GdkEventButton)));
    *copy = *event;
    // A press that completed a double click starts no new one.
    copy->send_event = second;
    g_object_set_data_full(G_OBJECT(widget), "kelvo-press", copy, g_free);
    return second;
}

// GTK also sends GDK_2BUTTON_PRESS and GDK_3BUTTON_PRESS events; they match neither branch, so
// only the plain press and the release are used.
gboolean on_canvas_button(GtkWidget* widget, GdkEventButton* event, gpointer) {
    // Only the left button makes events; the others are swallowed.
    if (event->button != 1) return TRUE;
    // The second press of a double click produces no Down at all; its release still produces Up.
    if (event->type == GDK_BUTTON_PRESS && !second_of_double_click(widget, event))
        canvas_mouse(widget, MouseAction::Down, event->x, event->y, event->state);
    else if (event->type == GDK_BUTTON_RELEASE)
        canvas_mouse(widget, MouseAction::Up, event->x, event->y, event->state);
    return TRUE;
}

gboolean on_canvas_motion(GtkWidget* widget, GdkEventMotion* event, gpointer) {
    // Motion is reported with or without a button held, because the canvas asks for all pointer
    // motion.
    canvas_mouse(widget, MouseAction::Over, event->x, event->y, event->state);
    return TRUE;
}

gboolean on_canvas_leave(GtkWidget* widget, GdkEventCrossing* event, gpointer) {
    // Only ordinary leaves count. Crossings caused by grabs or ungrabs, such as a menu or dialog
    // taking the pointer, report no Away.
    if (event->mode == GDK_CROSSING_NORMAL)
        canvas_mouse(widget, MouseAction::Away, event->x, event->y, event->state);
    // FALSE lets other handlers see the crossing too.
    return FALSE;
}

// Zare paints the whole button. Returning TRUE keeps GTK's own button drawing from running over
// it.
gboolean on_button_draw(GtkWidget* widget, cairo_t* cr, gpointer) {
    from_gtk([&] {
        ChildRecord* child = child_record(widget);
        if (!child) return;
        PaintContext context{cr};
        // The active state flag is what GTK sets while the button is held down, and it is passed
        // on as pressed; a button that is not sensitive is passed on as disabled.
        GtkStateFlags flags = gtk_widget_get_state_flags(widget);
        paint_button(&context, child, gtk_widget_get_allocated_width(widget),
                     gtk_widget_get_allocated_height(widget), flags & GTK_STATE_FLAG_ACTIVE,
                     !gtk_widget_is_sensitive(widget));
    });
    return TRUE;
}

void on_clicked(GtkWidget* widget, gpointer) {
    from_gtk([&] {
        ChildRecord* child = child_record(widget);
        // The same handler serves buttons, checks and radios; it does nothing once the owner's
        // window is gone.
        if (child && child->owner && child->owner->window) on_control_click(child);
    });
}

gboolean on_focus_in(GtkWidget* widget, GdkEvent*, gpointer data) {
    from_gtk([&] {
        // The record is looked up on the data widget when one is given, otherwise on the widget
        // that took focus. The focus targets connected in this file pass no data.
        ChildRecord* child = child_record(data ? static_cast<GtkWidget*>(data) : widget);
        if (child) on_control_focus(child);
    });
    // FALSE so GTK still handles the focus change itself.
    return FALSE;
}

// A native control shows its text in the face's font.
void give_font(GtkWidget* widget, const FaceFont& font) {
    // The rule goes into this widget's own style context at application priority, so it overrides
    // the theme's font for this one control only.
    char css[400];
    std::snprintf(css, sizeof css,
                  "* { font-family: \"%s\"; font-size: %dpx; font-weight: %s; font-style: %s; "
                  "text-decoration-line: %s; }",
                  font.family.c_str(), font.pixel_size, font.bold ? "bold" : "normal",
                  font.italic ? "italic" : "normal", font.underline ? "underline" : "none");
    GtkCssProvider* provider = gtk_css_provider_new();
    if (gtk_css_provider_load_from_data(provider, css, -1, nullptr))
        gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                       GTK_STYLE_PROVIDER(provider),
                                       GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    // Only this function's reference is dropped; the style context holds its own for as long as it
    // uses the provider.
    g_object_unref(provider);
}

void set_rgb(cairo_t* cr, const uint8_t rgb[3]) {
    cairo_set_source_rgb(cr, rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0);
}

// Builds a Pango layout for one string in the face's font; the caller must unref the layout. The
// size is absolute, so pixel_size is taken as device pixels, not points.
PangoLayout* text_layout(cairo_t* cr, const FaceFont& font, const char* text) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* d = pango_font_description_new();
    pango_font_description_set_family(d, font.family.c_str());
    pango_font_description_set_absolute_size(d, double(font.pixel_size) * PANGO_SCALE);
    pango_font_description_set_weight(d, font.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout, d);
    pango_font_description_free(d);
    if (font.underline) {
        PangoAttrList* attrs = pango_attr_list_new();
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }
    // Text is bytes with no encoding; show each byte as the character of that code.
    gchar* utf8 = g_convert(text, -1, "UTF-8", "ISO-8859-1", nullptr, nullptr, nullptr);
    // Latin-1 maps every byte to a character, so the conversion only fails on allocation; an empty
    // string is the fallback then.
    pango_layout_set_text(layout, utf8 ? utf8 : "", -1);
    g_free(utf8);
    return layout;
}

}  // namespace

// ---- availability ----

bool backend_available() {
    // Once the display has failed, each later call returns false without trying again.
    if (open_display()) return true;
    if (!g_told) {
        g_told = true;
        std::fprintf(stderr, "** Zare: no display; windows cannot be shown\n");
        std::fflush(stderr);
    }
    return false;
}

// Gives the size of the primary monitor, or of the first one when no primary is set. It returns
// false without a display or monitor and then leaves width and height unchanged.
bool backend_screen_size(int& width, int& height) {
    if (!open_display()) return false;
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
    if (!monitor && display) monitor = gdk_display_get_monitor(display, 0);
    if (!monitor) return false;
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    width = area.width;
    height = area.height;
    return true;
}

// ---- windows ----

void* backend_create_window(WindowRecord* record, const char* title, int x, int y, int width,
                            int height) {
    // Without a display it returns null, and every backend call given that null window does
    // nothing.
    if (!backend_available()) return nullptr;
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    // The window-class call is deprecated in GTK 3; the macros keep its warning out of the build.
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_window_set_wmclass(GTK_WINDOW(window), "KelvoViewWindow", "KelvoViewWindow");
    G_GNUC_END_IGNORE_DEPRECATIONS
    gtk_window_set_title(GTK_WINDOW(window), title);
    // The window manager may ignore or adjust the requested position. The default size applies
    // only to the first showing.
    gtk_window_move(GTK_WINDOW(window), x, y);
    gtk_window_set_default_size(GTK_WINDOW(window), width, height);
    GtkWidget* fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(window), fixed);
    // The record and the fixed are attached to the window object. The signal handlers and fixed_of
    // find them there, so the handlers need no data pointer of their own.
    g_object_set_data(G_OBJECT(window), "kelvo-record", record);
    g_object_set_data(G_OBJECT(window), "kelvo-fixed", fixed);
    // Radio buttons of a window form one group; a hidden member holds the
    // group's check when no visible radio is checked.
    GtkWidget* hidden = gtk_radio_button_new(nullptr);
    // The hidden member is never packed into a container, so its floating reference is sunk here.
    // The window's data then owns it and unrefs it when the window is finalised.
    g_object_ref_sink(hidden);
    g_object_set_data_full(G_OBJECT(window), "kelvo-radio-group", hidden, g_object_unref);
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), nullptr);
    g_signal_connect(window, "destroy", G_CALLBACK(on_destroy), nullptr);
    g_signal_connect(window, "key-press-event", G_CALLBACK(on_key_press), nullptr);
    g_signal_connect(window, "configure-event", G_CALLBACK(on_configure), nullptr);
    // The draw handler is given the window rather than the fixed, so it can reach the record.
    g_signal_connect(fixed, "draw", G_CALLBACK(on_background_draw), window);
    gtk_widget_show_all(window);
    return window;
}

void backend_set_title(void* window, const char* title) {
    if (window) gtk_window_set_title(GTK_WINDOW(window), title);
}

// Reports the window's size from GTK; it returns false only for a null window.
bool backend_client_size(void* window, int& width, int& height) {
    if (!window) return false;
    gtk_window_get_size(GTK_WINDOW(window), &width, &height);
    return true;
}

void backend_resize_client(void* window, int width, int height) {
    if (window) gtk_window_resize(GTK_WINDOW(window), width, height);
}

void backend_destroy_window(void* window) {
    if (!window) return;
    WindowRecord* r = window_record(static_cast<GtkWidget*>(window));
    // The timer is stopped before destroying, so on_timer_tick cannot fire for a record whose
    // window is being torn down.
    if (r) backend_set_timer(r, 0);
    // Destroying emits "destroy", which runs on_destroy and notifies the record.
    gtk_widget_destroy(static_cast<GtkWidget*>(window));
}

void backend_activate(void* window) {
    if (!window) return;
    gtk_window_present(GTK_WINDOW(window));
    // In debug mode, traces the window found active after presenting. A window manager may not
    // honour the request at once, so the active one can differ.
    if (view_debug()) {
        GtkWindow* active = nullptr;
        GList* all = gtk_window_list_toplevels();
        for (GList* l = all; l; l = l->next)
            if (gtk_window_is_active(GTK_WINDOW(l->data))) active = GTK_WINDOW(l->data);
        g_list_free(all);
        view_trace("[activate] hwnd=%p fg=%p act=%p", window, static_cast<void*>(active),
                   static_cast<void*>(active));
    }
}

void backend_invalidate(void* widget) {
    if (widget) gtk_widget_queue_draw(static_cast<GtkWidget*>(widget));
}

// Any existing timeout for the record is removed first. A value of zero or less only stops the
// timer, as does a record with no window; timer_ms then stays 0.
void backend_set_timer(WindowRecord* record, int ms) {
    auto found = g_timers.find(record);
    if (found != g_timers.end()) {
        g_source_remove(found->second);
        g_timers.erase(found);
    }
    record->timer_ms = 0;
    if (ms <= 0 || !record->window) return;
    // The record pointer becomes the timeout's data, so the entry must be removed here before the
    // record goes away.
    g_timers[record] = g_timeout_add(guint(ms), on_timer_tick, record);
    record->timer_ms = ms;
}

// ---- children ----

void* backend_create_child(ChildRecord* child, void* window, int x, int y, int width, int height,
                           const char* text) {
    // A window without a GtkFixed, such as a null window, gets no child, and null is returned.
    GtkWidget* fixed = fixed_of(window);
    if (!fixed) return nullptr;
    GtkWidget* widget = nullptr;
    // The widget that actually takes keyboard focus and shows the text: the entry itself for a
    // field, and the inner text view for an area.
    GtkWidget* focus_target = nullptr;
    switch (child->kind) {
        case ChildKind::Button:
            widget = gtk_button_new_with_label(text);
            g_signal_connect(widget, "draw", G_CALLBACK(on_button_draw), nullptr);
            g_signal_connect(widget, "clicked", G_CALLBACK(on_clicked), nullptr);
            break;
        case ChildKind::Field:
            widget = gtk_entry_new();
            gtk_entry_set_text(GTK_ENTRY(widget), text);
            focus_target = widget;
            break;
        case ChildKind::Area: {
            widget = gtk_scrolled_window_new(nullptr, nullptr);
            // An area never scrolls sideways, because words wrap, and always shows its vertical
            // scrollbar.
            gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(widget), GTK_POLICY_NEVER,
                                           GTK_POLICY_ALWAYS);
            gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(widget), GTK_SHADOW_IN);
            GtkWidget* view = gtk_text_view_new();
            gtk_text_view_set_wrap_mode(GTK_TEXT_VIEW(view), GTK_WRAP_WORD_CHAR);
            gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(view)), text, -1);
            gtk_container_add(GTK_CONTAINER(widget), view);
            g_object_set_data(G_OBJECT(widget), "kelvo-text", view);
            focus_target = view;
            break;
        }
        case ChildKind::Check:
            widget = gtk_check_button_new_with_label(text);
            g_signal_connect(widget, "clicked", G_CALLBACK(on_clicked), nullptr);
            break;
        case ChildKind::Radio: {
            // Each new radio joins the group of the window's hidden member, so every radio in a
            // window belongs to one group.
            auto* group = static_cast<GtkRadioButton*>(
                g_object_get_data(G_OBJECT(window), "kelvo-radio-group"));
            widget = gtk_radio_button_new_with_label_from_widget(group, text);
            g_signal_connect(widget, "clicked", G_CALLBACK(on_clicked), nullptr);
            break;
        }
        // Canvas, slider, progress and any other kind become a drawing area that Zare paints and
        // that reports the mouse to it.
        default:
            widget = gtk_drawing_area_new();
            gtk_widget_set_name(widget, "KelvoFaceCanvas");
            gtk_widget_add_events(widget, GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                              GDK_POINTER_MOTION_MASK | GDK_LEAVE_NOTIFY_MASK);
            g_signal_connect(widget, "draw", G_CALLBACK(on_canvas_draw), nullptr);
            g_signal_connect(widget, "button-press-event", G_CALLBACK(on_canvas_button), nullptr);
            g_signal_connect(widget, "button-release-event", G_CALLBACK(on_canvas_button), nullptr);
            g_signal_connect(widget, "motion-notify-event", G_CALLBACK(on_canvas_motion), nullptr);
            g_signal_connect(widget, "leave-notify-event", G_CALLBACK(on_canvas_leave), nullptr);
            break;
    }
    g_object_set_data(G_OBJECT(widget), "kelvo-child", child);
    // Only native controls showing text get the face's font; the drawn kinds use it when painting
    // instead.
    if (child->kind != ChildKind::Canvas && child->kind != ChildKind::Slider &&
        child->kind != ChildKind::Progress)
        give_font(focus_target ? focus_target : widget, make_face_font(child->face));
    if (focus_target) {
        // The record goes on the focus target too, so on_focus_in and backend_focus_child_of can
        // find it from the text view inside an area.
        g_object_set_data(G_OBJECT(focus_target), "kelvo-child", child);
        g_signal_connect(focus_target, "focus-in-event", G_CALLBACK(on_focus_in), nullptr);
    }
    // A GtkFixed places children at exact offsets and gives each its requested size.
    gtk_widget_set_size_request(widget, width, height);
    gtk_fixed_put(GTK_FIXED(fixed), widget, x, y);
    gtk_widget_show_all(widget);
    return widget;
}

void backend_destroy_child(ChildRecord* child) {
    GtkWidget* w = widget_of(child);
    if (!w) return;
    // The links are cleared before the destroy, so signals emitted during teardown find no record
    // and reach no Zare code.
    g_object_set_data(G_OBJECT(w), "kelvo-child", nullptr);
    if (GtkWidget* view = text_view_of(child))
        g_object_set_data(G_OBJECT(view), "kelvo-child", nullptr);
    gtk_widget_destroy(w);
}

void backend_set_control_text(ChildRecord* child, const char* text) {
    GtkWidget* w = widget_of(child);
    if (!w) return;
    switch (child->kind) {
        // Buttons, checks and radios keep their text as the button label. Canvases and the other
        // drawn kinds have no native text, so nothing changes for them.
        case ChildKind::Field: gtk_entry_set_text(GTK_ENTRY(w), text); break;
        case ChildKind::Area:
            gtk_text_buffer_set_text(gtk_text_view_get_buffer(GTK_TEXT_VIEW(text_view_of(child))),
                                     text, -1);
            break;
        case ChildKind::Button:
        case ChildKind::Check:
        case ChildKind::Radio: gtk_button_set_label(GTK_BUTTON(w), text); break;
        default: break;
    }
}

std::string backend_control_text(ChildRecord* child) {
    GtkWidget* w = widget_of(child);
    if (!w) return std::string();
    // The entry's text belongs to the entry and is copied into the returned string.
    if (child->kind == ChildKind::Field) return gtk_entry_get_text(GTK_ENTRY(w));
    if (child->kind == ChildKind::Area) {
        GtkTextBuffer* buffer = gtk_text_view_get_buffer(GTK_TEXT_VIEW(text_view_of(child)));
        GtkTextIter start, end;
        gtk_text_buffer_get_bounds(buffer, &start, &end);
        // FALSE leaves out embedded images and other hidden characters, so only the visible text
        // is returned.
        gchar* text = gtk_text_buffer_get_text(buffer, &start, &end, FALSE);
        std::string out = text ? text : "";
        g_free(text);
        return out;
    }
    // Only fields and areas have readable text; every other kind gives an empty string.
    return std::string();
}

void backend_set_secret(ChildRecord* child) {
    GtkWidget* w = widget_of(child);
    // Only an entry can hide its text, so this does nothing for other kinds.
    if (w && GTK_IS_ENTRY(w)) gtk_entry_set_visibility(GTK_ENTRY(w), FALSE);
}

void backend_set_checked(ChildRecord* child, bool checked) {
    GtkWidget* w = widget_of(child);
    if (!w) return;
    GtkWidget* target = w;
    // A GTK radio cannot be unset directly, so checking the hidden member is what unchecks it. A
    // radio that is already unchecked is left as it is.
    if (!checked && child->kind == ChildKind::Radio) {
        // A radio is unchecked by checking the group's hidden member.
        if (!gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w))) return;
        target = static_cast<GtkWidget*>(g_object_get_data(
            G_OBJECT(child->owner ? child->owner->window : nullptr), "kelvo-radio-group"));
        if (!target) return;
        checked = true;
    }
    // Setting the state is not a click: no action runs for it.
    g_signal_handlers_block_by_func(w, reinterpret_cast<gpointer>(on_clicked), nullptr);
    gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(target), checked);
    g_signal_handlers_unblock_by_func(w, reinterpret_cast<gpointer>(on_clicked), nullptr);
}

bool backend_checked(ChildRecord* child) {
    GtkWidget* w = widget_of(child);
    // False for a missing child and for any widget that is not a toggle button.
    return w && GTK_IS_TOGGLE_BUTTON(w) && gtk_toggle_button_get_active(GTK_TOGGLE_BUTTON(w));
}

// Does nothing when the child has no widget or its owner has no window.
void backend_move_child(ChildRecord* child, int x, int y, int width, int height) {
    GtkWidget* w = widget_of(child);
    GtkWidget* fixed = fixed_of(child->owner ? child->owner->window : nullptr);
    if (!w || !fixed) return;
    gtk_fixed_move(GTK_FIXED(fixed), w, x, y);
    gtk_widget_set_size_request(w, width, height);
}

void backend_focus_child(ChildRecord* child) {
    GtkWidget* w = widget_of(child);
    if (!w) return;
    // An area's outer widget is a scrolled window, so focus goes to the text view inside it.
    GtkWidget* target = child->kind == ChildKind::Area ? text_view_of(child) : w;
    GtkWidget* top = gtk_widget_get_toplevel(w);
    // The top-level window is raised first, so the focus is grabbed in a window that can receive
    // keys.
    if (GTK_IS_WINDOW(top)) gtk_window_present(GTK_WINDOW(top));
    gtk_widget_grab_focus(target);
    view_trace("[focus] hwnd=%p top=%p focus=%p active=%p", static_cast<void*>(w),
               static_cast<void*>(top), static_cast<void*>(target), static_cast<void*>(top));
}

// Works for areas as well, because their text view also carries the child's record.
ChildRecord* backend_focus_child_of(WindowRecord* record) {
    if (!record || !record->window) return nullptr;
    GtkWidget* focus = gtk_window_get_focus(GTK_WINDOW(record->window));
    return focus ? child_record(focus) : nullptr;
}

// Gives the pointer relative to the window's GDK window, or (0, 0) when the window is null, not
// yet realised, or there is no pointer device.
void backend_pointer(void* window, int& x, int& y) {
    x = y = 0;
    if (!window) return;
    GdkWindow* gdk = gtk_widget_get_window(static_cast<GtkWidget*>(window));
    GdkDisplay* display = gdk_display_get_default();
    GdkSeat* seat = display ? gdk_display_get_default_seat(display) : nullptr;
    GdkDevice* pointer = seat ? gdk_seat_get_pointer(seat) : nullptr;
    if (gdk && pointer) gdk_window_get_device_position(gdk, pointer, &x, &y, nullptr);
}

// ---- pumping ----

void backend_process_pending() {
    if (!g_open) return;
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
}

// Blocks until at least one event or source can be handled, then handles it. Without a display it
// returns at once.
void backend_wait_message() {
    if (g_open) g_main_context_iteration(nullptr, TRUE);
}

void backend_sleep_ms(int ms) {
    g_usleep(gulong(ms) * 1000);
}

// GLib's monotonic clock counts microseconds, so dividing by 1000 gives milliseconds that never go
// backwards.
uint64_t backend_now_ms() {
    return uint64_t(g_get_monotonic_time() / 1000);
}

// Makes a blocked backend_wait_message return, including when called from another thread.
void backend_wake() {
    if (g_open) g_main_context_wakeup(nullptr);
}

// ---- painting ----

void backend_fill_rect(PaintContext* c, int x0, int y0, int x1, int y1, const uint8_t rgb[3]) {
    // Right and bottom edges are exclusive: (2, 2, 5, 4) fills a 3 by 2 block. An empty or
    // inverted box draws nothing.
    if (x1 <= x0 || y1 <= y0) return;
    set_rgb(c->cr, rgb);
    cairo_rectangle(c->cr, x0, y0, x1 - x0, y1 - y0);
    cairo_fill(c->cr);
}

void backend_outline_rect(PaintContext* c, int x0, int y0, int x1, int y1, const uint8_t rgb[3]) {
    if (x1 <= x0 || y1 <= y0) return;
    set_rgb(c->cr, rgb);
    cairo_set_line_width(c->cr, 1);
    // The half-pixel offset puts the 1-pixel line on pixel centres, so it stays sharp. (0, 0, 4,
    // 4) strokes from 0.5 to 3.5 and lights pixels 0 to 3 on each side.
    cairo_rectangle(c->cr, x0 + 0.5, y0 + 0.5, x1 - x0 - 1, y1 - y0 - 1);
    cairo_stroke(c->cr);
}

// xy holds points as x, y pairs, 2 * points ints in all. Fewer than two points draw nothing.
void backend_polygon(PaintContext* c, const int* xy, int points, const uint8_t rgb[3]) {
    if (points < 2) return;
    cairo_save(c->cr);
    // With antialiasing off, filling and then stroking a 1-pixel outline gives hard edges that
    // include the boundary pixels.
    cairo_set_antialias(c->cr, CAIRO_ANTIALIAS_NONE);
    set_rgb(c->cr, rgb);
    cairo_move_to(c->cr, xy[0] + 0.5, xy[1] + 0.5);
    for (int i = 1; i < points; i++) cairo_line_to(c->cr, xy[2 * i] + 0.5, xy[2 * i + 1] + 0.5);
    cairo_close_path(c->cr);
    cairo_fill_preserve(c->cr);
    cairo_set_line_width(c->cr, 1);
    cairo_stroke(c->cr);
    cairo_restore(c->cr);
}

void backend_blit_image(PaintContext* c, const ImageBuffer* image, int x, int y, int width,
                        int height) {
    if (!image || !image->pixels || width <= 0 || height <= 0) return;
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width, image->height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int row = 0; row < image->height; row++) {
        // The source rows are packed 4 bytes per pixel with no padding, while cairo's rows use the
        // surface's own stride.
        const uint8_t* src = image->pixels + size_t(row) * size_t(image->width) * 4;
        auto* dst = reinterpret_cast<uint32_t*>(data + size_t(row) * size_t(stride));
        for (int col = 0; col < image->width; col++, src += 4) {
            // The fourth source byte is taken as transparency, 0 meaning opaque. Colours are
            // premultiplied as cairo's ARGB32 needs: (200, 100, 50, 0) becomes 0xFFC86432, and a
            // fourth byte of 255 gives a fully clear pixel.
            uint32_t a = 255u - src[3];
            dst[col] = (a << 24) | ((src[0] * a / 255) << 16) | ((src[1] * a / 255) << 8) |
                       (src[2] * a / 255);
        }
    }
    cairo_surface_mark_dirty(surface);
    cairo_save(c->cr);
    cairo_translate(c->cr, x, y);
    // Scales the whole image to fit the target box, so a 10 by 10 image drawn at 20 by 30 is
    // stretched by 2 and 3.
    cairo_scale(c->cr, double(width) / image->width, double(height) / image->height);
    cairo_set_source_surface(c->cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(c->cr), CAIRO_FILTER_GOOD);
    cairo_rectangle(c->cr, 0, 0, image->width, image->height);
    cairo_fill(c->cr);
    cairo_restore(c->cr);
    cairo_surface_destroy(surface);
}

void backend_text(PaintContext* c, const FaceFont& font, const char* text, int x, int y,
                  const uint8_t rgb[3]) {
    PangoLayout* layout = text_layout(c->cr, font, text);
    set_rgb(c->cr, rgb);
    // A Pango layout is drawn with its top-left corner at the current point, so (x, y) is the
    // text's top-left, not its baseline.
    cairo_move_to(c->cr, x, y);
    pango_cairo_show_layout(c->cr, layout);
    g_object_unref(layout);
}

void backend_text_centred(PaintContext* c, const FaceFont& font, const char* text, int x0, int y0,
                          int x1, int y1, const uint8_t rgb[3]) {
    PangoLayout* layout = text_layout(c->cr, font, text);
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    cairo_save(c->cr);
    cairo_rectangle(c->cr, x0, y0, x1 - x0, y1 - y0);
    cairo_clip(c->cr);
    set_rgb(c->cr, rgb);
    // Integer centring inside the box: text 40 wide in a box from 0 to 100 starts at 30. Text
    // larger than the box starts before it and is clipped to the box.
    cairo_move_to(c->cr, x0 + (x1 - x0 - w) / 2, y0 + (y1 - y0 - h) / 2);
    pango_cairo_show_layout(c->cr, layout);
    cairo_restore(c->cr);
    g_object_unref(layout);
}

int backend_font_line_height(PaintContext* c, const FaceFont& font) {
    // "Xg" has both a tall capital and a descender, so the measured height covers a full line of
    // the font.
    PangoLayout* layout = text_layout(c->cr, font, "Xg");
    int w, h;
    pango_layout_get_pixel_size(layout, &w, &h);
    g_object_unref(layout);
    return h;
}

void backend_save(PaintContext* c) {
    cairo_save(c->cr);
}

void backend_restore(PaintContext* c) {
    cairo_restore(c->cr);
}

// Changes the context without saving it, so callers wrap it in backend_save and backend_restore to
// undo both the shift and the clip.
void backend_translate_clip(PaintContext* c, int dx, int dy, int width, int height) {
    cairo_translate(c->cr, dx, dy);
    cairo_rectangle(c->cr, 0, 0, width, height);
    cairo_clip(c->cr);
}

// Gives the canvas's top in window coordinates and the height of the window's client area, or
// zeros when the child, its widget or its owner's window is missing.
void backend_canvas_placement(ChildRecord* child, int& top, int& client_height) {
    top = 0;
    client_height = 0;
    GtkWidget* w = widget_of(child);
    GtkWidget* fixed = fixed_of(child && child->owner ? child->owner->window : nullptr);
    if (!w || !fixed) return;
    GtkAllocation a;
    gtk_widget_get_allocation(w, &a);
    top = a.y;
    client_height = gtk_widget_get_allocated_height(fixed);
}

// ---- dialogs ----

namespace {

// Returns the last active top-level found, or null when none is active; a dialog given null has no
// parent.
GtkWindow* active_window() {
    GtkWindow* found = nullptr;
    GList* all = gtk_window_list_toplevels();
    for (GList* l = all; l; l = l->next)
        if (gtk_window_is_active(GTK_WINDOW(l->data))) found = GTK_WINDOW(l->data);
    g_list_free(all);
    return found;
}

}  // namespace

void backend_alert(const char* message) {
    if (!backend_available()) return;
    // Like drawn text, the message is taken as Latin-1 bytes and converted for GTK.
    gchar* utf8 = g_convert(message, -1, "UTF-8", "ISO-8859-1", nullptr, nullptr, nullptr);
    GtkWidget* dialog = gtk_message_dialog_new(active_window(), GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                               GTK_BUTTONS_OK, "%s", utf8 ? utf8 : "");
    g_free(utf8);
    gtk_window_set_title(GTK_WINDOW(dialog), "KELVO/Zare");
    // gtk_dialog_run runs a nested main loop until the dialog is answered, so other events are
    // handled meanwhile.
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    // Lets GTK finish removing the dialog before control returns.
    backend_process_pending();
}

bool backend_file_dialog(const FileDialogRequest& request, std::vector<std::string>& chosen) {
    if (!backend_available()) return false;
    GtkFileChooserAction action =
        request.save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN;
    GtkWidget* dialog = gtk_file_chooser_dialog_new(
        request.title.c_str(), nullptr, action, "_Cancel", GTK_RESPONSE_CANCEL,
        request.save ? "_Save" : "_Open", GTK_RESPONSE_ACCEPT, nullptr);
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(dialog);
    // Several files can be picked only when opening and when the request does not ask for just
    // one.
    gtk_file_chooser_set_select_multiple(chooser, !request.only && !request.save);
    gtk_file_chooser_set_do_overwrite_confirmation(chooser, request.save);
    if (!request.directory.empty()) {
        // A relative directory is made absolute against the current working directory, as the
        // chooser needs.
        gchar* absolute = g_canonicalize_filename(request.directory.c_str(), nullptr);
        gtk_file_chooser_set_current_folder(chooser, absolute);
        g_free(absolute);
    }
    if (!request.file.empty()) {
        // When saving, the file only fills the name box; when opening, it selects that file in the
        // chooser.
        if (request.save)
            gtk_file_chooser_set_current_name(chooser, request.file.c_str());
        else
            gtk_file_chooser_set_filename(chooser, request.file.c_str());
    }
    for (const auto& [name, patterns] : request.filters) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, name.c_str());
        // Patterns are separated by semicolons: "*.txt;*.md" adds two patterns to one filter.
        gchar** list = g_strsplit(patterns.c_str(), ";", -1);
        for (gchar** p = list; *p; p++)
            gtk_file_filter_add_pattern(filter, std::string(*p) == "*.*" ? "*" : *p);
        g_strfreev(list);
        gtk_file_chooser_add_filter(chooser, filter);
    }
    bool accepted = gtk_dialog_run(GTK_DIALOG(dialog)) == GTK_RESPONSE_ACCEPT;
    if (accepted) {
        GSList* files = gtk_file_chooser_get_filenames(chooser);
        for (GSList* f = files; f; f = f->next) {
            // Names are added after what chosen already holds; the list is not cleared first.
            chosen.emplace_back(static_cast<char*>(f->data));
            g_free(f->data);
        }
        g_slist_free(files);
    }
    gtk_widget_destroy(dialog);
    backend_process_pending();
    // A cancelled dialog and an accepted one with nothing picked both return false.
    return accepted && !chosen.empty();
}

// Reading waits for the owner of the clipboard to answer, which runs GTK's
// main loop meanwhile: events may reach the feels then, as in a nested wait.
std::string backend_clipboard_text() {
    // Without a display, only text set within this process can be pasted.
    if (!open_display()) return g_private_clipboard;
    gchar* text = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    // A clipboard that holds no text, or that fails to answer, reads as empty.
    if (!text) return std::string();
    std::string result(text);
    g_free(text);
    return result;
}

void backend_set_clipboard_text(const std::string& text) {
    // The private copy is kept even when a display is open, so it is current if the display is
    // later unavailable.
    g_private_clipboard = text;
    if (!open_display()) return;
    // The length is passed explicitly, so the text need not end at its first zero byte.
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text.data(),
                           int(text.size()));
}

}  // namespace kelvo
