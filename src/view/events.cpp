// Events and feel dispatch: what the window system reports becomes an event
// object handed to the faces' feels and actions; also the message pumping
// that `wait` and `do-events` run.
//
// Feels may call `show`, `unview`, `wait` and the requesters, so a handler
// can be re-entered while another is running; nothing here keeps a pointer
// to a child record across a call into KELVO code without finding it again.
#include <algorithm>
#include <cstdio>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/callable.h"
#include "eval/error.h"
#include "text/text.h"
#include "view/backend.h"
#include "view/view_natives.h"
#include "view/zare.h"

namespace kelvo {

namespace {

// Depth limit for the keycode search and the time-event walk: faces nested more than 12 levels
// below the window face are never visited.
constexpr int k_tree_depth = 12;

// Builds a fresh object under the root scope for each event, so a feel that keeps or changes an
// event does not affect later ones. The fields time and value are always none and double-click is
// always false.
Value make_event(const char* type, int64_t x, int64_t y, const Value& key, const Value& face,
                 const Value& window, bool shift, bool control, bool alt) {
    Scope* s = scope_new(g_root_scope, 12);
    scope_append(s, intern("type"), make_word(Type::Word, type));
    scope_append(s, intern("time"), none_value());
    scope_append(s, intern("offset"), pair_value(x, y));
    scope_append(s, intern("key"), key);
    scope_append(s, intern("face"), face);
    scope_append(s, intern("window"), window);
    scope_append(s, intern("value"), none_value());
    scope_append(s, intern("shift"), logic_value(shift));
    scope_append(s, intern("control"), logic_value(control));
    scope_append(s, intern("alt"), logic_value(alt));
    scope_append(s, intern("double-click"), logic_value(false));
    return object_value(s);
}

// Looks up the face's feel, then the named entry in it. A missing feel, a missing entry or a
// non-function entry all come back as none, so callers only test for None.
Value feel_entry(const Value& face, const char* name) {
    Value entry = face_get(face_get(face, "feel"), name);
    return is_function_type(entry.type) ? entry : none_value();
}

// True when handled: an object result means the event was passed on.
bool call_detect(const Value& window_face, const Value& event) {
    // With no detect feel the event counts as not handled. A detect that raised an error or quit
    // also counts as handled, so a failing detect swallows the event instead of passing it on.
    Value detect = feel_entry(window_face, "detect");
    if (detect.type == Type::None) return false;
    Value args[2] = {window_face, event};
    bool completed;
    Value result = call_guarded(detect, args, 2, completed);
    return !completed || result.type != Type::Object;
}

// Returns false both when there is no engage feel and when the feel failed. A mouse release uses
// this to fall back to the face's action.
bool call_engage(const Value& face, const char* action, const Value& event) {
    Value engage = feel_entry(face, "engage");
    if (engage.type == Type::None) return false;
    Value args[3] = {face, make_word(Type::Word, action), event};
    bool completed;
    call_guarded(engage, args, 3, completed);
    return completed;
}

std::string mold_short(const Value& v) {
    return v.type == Type::None ? std::string("none") : std::string(mold_text(v));
}

// A face without a size pair is never hit; a missing offset counts as 0x0. The box is half-open:
// offset 10x10 and size 20x20 contain x and y from 10 to 29.
bool contains(const Value& face, int64_t px, int64_t py) {
    int64_t sx, sy, ox = 0, oy = 0;
    if (!face_pair(face, "size", sx, sy)) return false;
    face_pair(face, "offset", ox, oy);
    return px >= ox && py >= oy && px < ox + sx && py < oy + sy;
}

// Walks down to the innermost face under the point. On return, px and py are relative to that
// face, because each descent subtracts the offset of the face it enters. A face nine levels deep
// stops the search. Each branch skips a pane that is the face itself, so a self-referencing pane
// cannot loop.
Value hit_test(const Value& face, int64_t& px, int64_t& py, int depth) {
    if (depth >= 9) return none_value();
    Value pane = face_get(face, "pane");
    // Enters sub. If nothing deeper is hit, sub itself is the target. Example: sub at offset 10x10
    // and a click at 15x20 make the point 5x10 inside sub.
    auto descend = [&](const Value& sub) {
        int64_t ox = 0, oy = 0;
        face_pair(sub, "offset", ox, oy);
        px -= ox;
        py -= oy;
        Value found = hit_test(sub, px, py, depth + 1);
        return found.type == Type::Object ? found : sub;
    };
    if (pane.type == Type::Block) {
        Series* s = value_series(pane);
        if (!s) return none_value();
        // Walks from the last pane face back to the pane's index, so the face drawn last, the
        // topmost, wins an overlap.
        for (int32_t i = s->length - 1; i >= clamped_index(pane); i--) {
            Value sub = *series_at(s, i);
            if (is_object(sub) && !same_object(sub, face) && contains(sub, px, py))
                return descend(sub);
        }
        return none_value();
    }
    if (is_object(pane)) {
        int64_t ox, oy;
        // Unlike block entries, a single face in the pane must also have an offset pair to be hit.
        if (!same_object(pane, face) && face_pair(pane, "offset", ox, oy) && contains(pane, px, py))
            return descend(pane);
        return none_value();
    }
    if (is_function_type(pane.type)) {
        // A function pane is called twice. Called with a point, it must answer a positive integer
        // id. Called with that id, it must answer the row face, which is then entered like a
        // sub-face. Any failure or other answer means no hit.
        Value args[2] = {face, pair_value(px, py)};
        bool ok;
        Value id = call_guarded(pane, args, 2, ok);
        view_trace("[pane-hit] face=%s xy=%lld,%lld id=%s", face_text(face).c_str(), (long long)px,
                   (long long)py, ok ? mold_short(id).c_str() : "ERR");
        if (!ok || id.type != Type::Integer || id.integer <= 0) return none_value();
        Value row_args[2] = {face, id};
        Value row = call_guarded(pane, row_args, 2, ok);
        view_trace("[pane-row] id=%lld ok=%d text=%s", (long long)id.integer, int(ok),
                   face_text(row).c_str());
        if (!ok || !is_object(row)) return none_value();
        return descend(row);
    }
    return none_value();
}

// The child record showing `face` in `record`, found again after KELVO code ran.
ChildRecord* child_of(WindowRecord* record, const Value& face) {
    for (ChildRecord* c = record->children; c; c = c->next)
        if (same_object(c->face, face)) return c;
    return nullptr;
}

// A record stays allocated after its window is gone (on_window_destroyed nulls the handle), so the
// handle is what tells a live record.
bool record_alive(WindowRecord* record) {
    return record && record->window;
}

// Ctrl with a letter gives a control character of the letter's code minus 64: 'C' (67) gives 3.
// Function keys become words such as f5. Other Ctrl combinations, and every key not named in the
// switch, give none, which on_key reports as not handled.
Value key_value(const KeyPress& p) {
    if (p.key == HostKey::Letter && p.control) return char_value(uint8_t(p.letter - 64));
    if (p.key == HostKey::Function) {
        char name[8];
        std::snprintf(name, sizeof name, "f%d", p.number);
        return make_word(Type::Word, name);
    }
    if (p.control && (p.key == HostKey::Letter || p.key == HostKey::OtherAboveA))
        return none_value();
    switch (p.key) {
        case HostKey::Backspace: return char_value(8);
        case HostKey::Tab: return char_value(9);
        case HostKey::Enter: return char_value(13);
        case HostKey::Escape: return char_value(27);
        case HostKey::PageUp: return make_word(Type::Word, "page-up");
        case HostKey::PageDown: return make_word(Type::Word, "page-down");
        case HostKey::End: return make_word(Type::Word, "end");
        case HostKey::Home: return make_word(Type::Word, "home");
        case HostKey::Left: return make_word(Type::Word, "left");
        case HostKey::Up: return make_word(Type::Word, "up");
        case HostKey::Right: return make_word(Type::Word, "right");
        case HostKey::Down: return make_word(Type::Word, "down");
        case HostKey::Insert: return make_word(Type::Word, "insert");
        case HostKey::Delete: return make_word(Type::Word, "delete");
        default: return none_value();
    }
}

// The keycode may be a single char or word, or a block of them read from its index. Chars match by
// value; any word type matches the key word by name.
bool keycode_matches(const Value& code, const Value& key) {
    auto one = [&](const Value& v) {
        if (v.type == Type::Char && key.type == Type::Char) return v.ch == key.ch;
        if (is_word_type(v.type) && key.type == Type::Word)
            return same_name(v.word.symbol, key.word.symbol);
        return false;
    };
    if (code.type == Type::Block) {
        Series* s = value_series(code);
        for (int32_t i = clamped_index(code); s && i < s->length; i++)
            if (one(*series_at(s, i))) return true;
        return false;
    }
    return one(code);
}

// Depth-first search in pane order. The face itself is tested before its pane, so an outer face
// with a matching keycode wins over its children.
Value find_keycode_face(const Value& face, const Value& key, int depth) {
    if (!is_object(face) || depth > k_tree_depth) return none_value();
    if (keycode_matches(face_get(face, "keycode"), key)) return face;
    Value pane = face_get(face, "pane");
    if (pane.type == Type::Block) {
        Series* s = value_series(pane);
        for (int32_t i = clamped_index(pane); s && i < s->length; i++) {
            Value found = find_keycode_face(*series_at(s, i), key, depth + 1);
            if (is_object(found)) return found;
        }
    } else if (is_object(pane)) {
        return find_keycode_face(pane, key, depth + 1);
    }
    return none_value();
}

// Every face with a nonzero rate gets a time engage on each tick, whatever its own rate. Faces
// whose rate is not a number have rate 0 and are skipped, but their panes are still walked.
void send_time_events(const Value& face, int depth) {
    if (!is_object(face) || depth > k_tree_depth) return;
    int rate = face_rate(face);
    if (rate != 0) {
        Value engage = face_get(face_get(face, "feel"), "engage");
        view_trace("[time] depth=%d rate=%d feel=%s", depth, rate,
                   form_text(datatype_value(engage.type)));
        call_engage(face, "time",
                    make_event("time", 0, 0, none_value(), face, face, false, false, false));
    }
    Value pane = face_get(face, "pane");
    if (pane.type == Type::Block) {
        Series* s = value_series(pane);
        for (int32_t i = clamped_index(pane); s && i < s->length; i++) {
            Value sub = *series_at(s, i);
            if (!same_object(sub, face)) send_time_events(sub, depth + 1);
        }
    } else if (is_object(pane) && !same_object(pane, face)) {
        send_time_events(pane, depth + 1);
    }
}

// The options field may be the word resize itself or a block that contains it.
bool wants_resize(const Value& face) {
    Value options = face_get(face, "options");
    if (word_is(options, "resize")) return true;
    if (options.type != Type::Block) return false;
    Series* s = value_series(options);
    for (int32_t i = clamped_index(options); s && i < s->length; i++)
        if (word_is(*series_at(s, i), "resize")) return true;
    return false;
}

// Writes the focal face in the same three places that focal_face reads, in turn: system/view, the
// screen face and the root scope.
void set_focal_face(const Value& face) {
    Value system = face_get(object_value(g_root_scope), "system");
    Value view = face_get(system, "view");
    face_set(view, "focal-face", face);
    face_set(screen_face(), "focal-face", face);
    scope_set(g_root_scope, intern("focal-face"), face);
}

}  // namespace

// Pulls what the user changed in native controls into the faces before any KELVO code runs, so
// feels and actions see current text and states. A null record does nothing.
void copy_controls_back(WindowRecord* record) {
    if (!record) return;
    for (ChildRecord* c = record->children; c; c = c->next) {
        if (c->kind == ChildKind::Field || c->kind == ChildKind::Area) {
            // The whole text comes back: a cut would lose what lies past it.
            std::string text = backend_control_text(c);
            face_set(c->face, "text", make_string(text.c_str(), text.size()));
        } else if (c->kind == ChildKind::Check || c->kind == ChildKind::Radio) {
            // A face that keeps something else in data (a rotary's index)
            // keeps it; only a state is read back.
            Value data = face_get(c->face, "data");
            if (data.type == Type::Logic || data.type == Type::None)
                face_set(c->face, "data", logic_value(backend_checked(c)));
        }
    }
}

// A face without a size pair gets 100x24. A given size is clamped to 2..8192 on each axis, so
// 0x10000 becomes 2x8192. Offsets are clamped to ±100000 so the int casts below cannot overflow.
void move_controls(WindowRecord* record) {
    if (!record_alive(record)) return;
    for (ChildRecord* c = record->children; c; c = c->next) {
        int64_t x = 0, y = 0, w = 100, h = 24;
        face_pair(c->face, "offset", x, y);
        if (face_pair(c->face, "size", w, h)) {
            w = std::clamp<int64_t>(w, 2, 8192);
            h = std::clamp<int64_t>(h, 2, 8192);
        }
        x = std::clamp<int64_t>(x, -100000, 100000);
        y = std::clamp<int64_t>(y, -100000, 100000);
        Value text = face_get(c->face, "text");
        view_trace("[repos] %s %d,%d %dx%d",
                   text.type == Type::String ? face_text(c->face).c_str() : "?", int(x), int(y),
                   int(w), int(h));
        backend_move_child(c, int(x), int(y), int(w), int(h));
        backend_invalidate(c->window);
    }
    backend_invalidate(record->window);
}

// x and y arrive relative to the window's client area. The loop subtracts the offsets of the
// canvas and each parent-face up to, but not including, the window face, so px and py become
// relative to the canvas before hit-testing.
void on_canvas_mouse(ChildRecord* child, MouseAction action, int x, int y, bool shift, bool control,
                     bool alt) {
    WindowRecord* record = child->owner;
    const Value canvas = child->face;
    const Value window_face = record->face;
    copy_controls_back(record);
    int64_t px = x, py = y;
    Value f = canvas;
    for (int i = 0; i < 12 && is_object(f) && !same_object(f, window_face); i++) {
        int64_t ox, oy;
        if (face_pair(f, "offset", ox, oy)) {
            px -= ox;
            py -= oy;
        }
        f = face_get(f, "parent-face");
    }
    // Indexed by the numeric value of MouseAction, so this table must follow the enum's order:
    // down, up, over, away.
    static const char* const k_names[] = {"down", "up", "over", "away"};
    const char* act = k_names[int(action)];
    Value target = hit_test(canvas, px, py, 0);
    if (!is_object(target)) target = canvas;
    if (view_debug()) {
        Value pane = face_get(target, "pane");
        int64_t sx = 0, sy = 0, ox = 0, oy = 0;
        bool has_size = face_pair(target, "size", sx, sy);
        bool has_off = face_pair(target, "offset", ox, oy);
        char size[48] = "none", off[48] = "none";
        if (has_size) std::snprintf(size, sizeof size, "%lldx%lld", (long long)sx, (long long)sy);
        if (has_off) std::snprintf(off, sizeof off, "%lldx%lld", (long long)ox, (long long)oy);
        int pane_count = 0;
        if (pane.type == Type::Block && value_series(pane))
            pane_count = value_series(pane)->length - clamped_index(pane);
        view_trace("[hit-target] text=%s pane=%d size=%s off=%s xy=%lld,%lld",
                   face_text(target).c_str(), pane_count, size, off, (long long)px, (long long)py);
        view_trace("[mouse] act=%s target=%s local=%lld,%lld", act, face_text(target).c_str(),
                   (long long)px, (long long)py);
    }
    Value event = make_event(act, px, py, none_value(), target, window_face, shift, control, alt);
    // When the target has no engage feel, or it failed, a release runs the face's action instead.
    // Hover and leave events never reposition controls.
    bool completed = call_engage(target, act, event);
    if (!completed && action == MouseAction::Up) run_action(target);
    if (action != MouseAction::Over && action != MouseAction::Away) move_controls(record);
    // KELVO code may have closed the window or rebuilt its children, so the canvas's control is
    // found again rather than reusing child.
    if (ChildRecord* again = record_alive(record) ? child_of(record, canvas) : nullptr)
        backend_invalidate(again->window);
}

// Returns true when the key was consumed. Keys that map to none are refused before any face is
// touched.
bool on_key(WindowRecord* record, const KeyPress& press, int x, int y) {
    Value key = key_value(press);
    if (view_debug()) {
        std::string shown = key.type == Type::Char   ? "char"
                            : key.type == Type::Word ? key.word.symbol->name
                                                     : "none";
        view_trace("[key] vk=%u ctrl=%d key=%s", press.code, int(press.control), shown.c_str());
    }
    if (key.type == Type::None) return false;
    const Value window_face = record->face;
    copy_controls_back(record);
    // Enter in a focused single-line field acts as a click on that field, running its engage feel
    // or action before the window detect sees the key.
    if (key.type == Type::Char && key.ch == 13) {
        ChildRecord* focus = backend_focus_child_of(record);
        if (focus && focus->kind == ChildKind::Field) {
            on_control_click(focus);
            return true;
        }
    }
    if (view_debug())
        for (ChildRecord* c = record->children; c; c = c->next) {
            if (c->kind != ChildKind::Field && c->kind != ChildKind::Area) continue;
            std::string text = backend_control_text(c);
            Value face_text_value = face_get(c->face, "text");
            ChildRecord* focus = backend_focus_child_of(record);
            view_trace(
                "[key] sync %s hwnd=%p focus=%p len=%d text=%s",
                c->kind == ChildKind::Area ? "area" : "field", c->window,
                focus ? focus->window : nullptr, int(text.size()),
                face_text_value.type == Type::String ? face_text(c->face).c_str() : "(non-string)");
        }
    Value event = make_event("key", x, y, key, window_face, window_face, press.shift, press.control,
                             press.alt);
    if (call_detect(window_face, event)) {
        view_trace("[key] handled by window detect");
        return true;
    }
    view_trace("[key] not handled");
    // When the window detect passes the key on, the first face whose keycode matches gets its
    // action run, as if it were pressed.
    Value target = find_keycode_face(window_face, key, 0);
    if (!is_object(target)) return false;
    run_action(target);
    move_controls(record);
    return true;
}

void on_timer(WindowRecord* record) {
    // Time events are held back while an alert is showing, so time feels never run under an alert.
    if (g_alert_nesting > 0) return;
    view_trace("[timer] wp=%u", 1u);
    send_time_events(record->face, 0);
}

void on_close(WindowRecord* record) {
    const Value face = record->face;
    copy_controls_back(record);
    Value event = make_event("close", 0, 0, none_value(), face, face, false, false, false);
    // A detect that answers anything other than an object keeps the window open. It may also have
    // closed the window itself, which is why the record is checked again.
    if (call_detect(face, event)) return;
    if (!record_alive(record)) return;
    // A face shown inside the screen pane is removed from it and the screen is shown again; only a
    // face with its own window gets that window destroyed.
    if (in_screen_pane(face)) {
        remove_from_screen_pane(face);
        show_face(screen_face());
    } else {
        destroy_face_window(face);
    }
}

void on_resize(WindowRecord* record, int width, int height) {
    // While the children are being rebuilt, the resulting size reports come back here and are
    // ignored through the resizing flag. Sizes under 2 are ignored too.
    if (record->resizing || width < 2 || height < 2) return;
    const Value face = record->face;
    if (!wants_resize(face)) return;
    int64_t old_w, old_h;
    if (face_pair(face, "size", old_w, old_h) && old_w == width && old_h == height) return;
    record->resizing = true;
    // The face gets its new size before detect runs, so detect sees it. The children are rebuilt
    // whatever detect answers.
    face_set(face, "size", pair_value(width, height));
    call_detect(face,
                make_event("resize", width, height, none_value(), face, face, false, false, false));
    if (record_alive(record)) rebuild_children(record);
    record->resizing = false;
}

void on_window_destroyed(WindowRecord* record) {
    // Safe to call twice: a record whose handle is already null is left alone. The timer is
    // stopped before the handle is dropped.
    if (!record->window) return;
    backend_set_timer(record, 0);
    record->window = nullptr;
    record->children = nullptr;
    // When the last window is gone, clearing the flag ends run_until_closed and do-events.
    if (!any_window_open()) g_windows_open = false;
}

void on_control_focus(ChildRecord* child) {
    // Only text fields and areas become the focal face; focusing a button or check box leaves it
    // unchanged.
    if (child->kind == ChildKind::Field || child->kind == ChildKind::Area)
        set_focal_face(child->face);
}

namespace {

// A click on a native control whose face has an engage feel goes to that
// feel as a press and a release in the middle of the face, so a style acts
// the same whether the host shows it natively or draws it; the feel runs
// the action. A check box or radio button has changed its own state by
// then: the face's data goes back to what it was before the click, the
// feel decides the new state, and the control is made to show it.
bool engage_control(ChildRecord* child, const Value& data_before) {
    const Value face = child->face;
    // Returns false only when there is no engage feel, so the caller runs the action. Once a feel
    // exists the click is treated as handled, even if the window disappears while the feel runs.
    if (feel_entry(face, "engage").type == Type::None) return false;
    face_set(face, "data", data_before);
    int64_t w = 0, h = 0;
    face_pair(face, "size", w, h);
    WindowRecord* record = child->owner;
    for (const char* act : {"down", "up"}) {
        // The down feel may close the window or rebuild its children, so the record and the face's
        // control are checked again before each event.
        if (!record_alive(record) || !child_of(record, face)) return true;
        Value event =
            make_event(act, w / 2, h / 2, none_value(), face, record->face, false, false, false);
        call_engage(face, act, event);
    }
    // The record must still hold this exact child, not a rebuilt one, before the native control is
    // touched.
    if (!record_alive(record) || child_of(record, face) != child) return true;
    if (child->kind == ChildKind::Check || child->kind == ChildKind::Radio) {
        Value data = face_get(face, "data");
        // Data that is neither a logic value nor none, such as a rotary's index, leaves the
        // control shown unchecked.
        if (data.type == Type::Logic || data.type == Type::None)
            backend_set_checked(child, is_true(data));
        else
            backend_set_checked(child, false);
    }
    backend_set_control_text(child, face_text(face).c_str());
    return true;
}

}  // namespace

void on_control_click(ChildRecord* child) {
    WindowRecord* record = child->owner;
    const Value face = child->face;
    // Read before copy_controls_back: that copy would overwrite data with the state the check box
    // has already toggled to.
    const Value data_before = face_get(face, "data");
    copy_controls_back(record);
    if (!engage_control(child, data_before)) run_action(face);
    if (record_alive(record)) {
        view_trace("[action] reposition");
        move_controls(record);
    }
}

// ---- pumping ---------------------------------------------------------------------------

void pump_pending() {
    backend_process_pending();
}

// Runs at least one pass even for 0 ms. It then sleeps 10 ms between passes until ms have elapsed,
// returning early once a quit is pending.
void pump_for(int64_t ms) {
    uint64_t start = backend_now_ms();
    do {
        backend_process_pending();
        if (g_view_quit_status >= 0) return;
        backend_sleep_ms(10);
    } while (backend_now_ms() - start < uint64_t(ms));
}

// Blocks until no window is open, until the open flag is cleared (by a quit or by the last window
// being destroyed), or until a quit is pending.
void run_until_closed() {
    if (!any_window_open()) {
        g_windows_open = false;
        return;
    }
    g_windows_open = true;
    for (;;) {
        backend_process_pending();
        if (!g_windows_open || !any_window_open() || g_view_quit_status >= 0) break;
        backend_wait_message();
    }
    g_windows_open = false;
}

// The popup is the topmost screen-pane face whose feel has a pop-detect field, whatever its value.
// Failing that, it is the last face, provided the pane holds at least two. Returns false when
// there is no popup, so the caller runs the full loop instead.
bool popup_wait() {
    Value* pane = screen_pane();
    if (!pane) return false;
    Series* s = value_series(*pane);
    int32_t from = clamped_index(*pane);
    Value popup = none_value();
    for (int32_t i = s->length - 1; i >= from; i--) {
        Value f = *series_at(s, i);
        if (is_object(f) && face_field(face_get(f, "feel"), "pop-detect")) {
            popup = f;
            break;
        }
    }
    if (!is_object(popup)) {
        if (s->length - from < 2 || !is_object(*series_at(s, s->length - 1))) return false;
        popup = *series_at(s, s->length - 1);
    }
    for (;;) {
        Value* now = screen_pane();
        // Pumps in 10 ms steps until the popup leaves the screen pane, the pane empties, every
        // window closes or a quit is pending.
        if (!any_window_open() || !now || remaining_length(*now) <= 0 || !in_screen_pane(popup) ||
            g_view_quit_status >= 0)
            return true;
        pump_for(10);
    }
}

namespace {

// A `quit` inside a callback is carried out here, outside the window system.
void finish_pending_quit() {
    // The status is reset to -1 before the throw, so a later wait is not cut short by a quit that
    // was already carried out.
    if (g_view_quit_status < 0) return;
    int status = g_view_quit_status;
    g_view_quit_status = -1;
    throw QuitSignal{status};
}

}  // namespace

// Dispatches on the argument. A port object waits its state in ms. An empty block waits for a
// popup or for all windows. A non-empty block does nothing. Numbers are seconds: wait 2 pumps 2000
// ms and wait 0.25 pumps 250 ms. A time of 1.5 seconds pumps 1500 ms. None pumps once.
void native_wait(Value& result, Value* args, int) {
    result = none_value();
    const Value& v = args[0];
    switch (v.type) {
        case Type::Object: {
            if (!is_true(face_get(v, "__port"))) break;
            Value state = face_get(v, "state");
            if (state.type == Type::Integer && state.integer > 0) pump_for(state.integer);
            break;
        }
        case Type::Block:
            if (remaining_length(v) <= 0 && !popup_wait()) run_until_closed();
            break;
        case Type::Integer:
            // Capping at INT64_MAX / 1000 keeps the multiplication by 1000 from overflowing.
            if (v.integer > 0) pump_for(std::min<int64_t>(v.integer, INT64_MAX / 1000) * 1000);
            break;
        case Type::Decimal:
            if (v.decimal > 0) pump_for(int64_t(std::min(v.decimal * 1000, 9e15)));
            break;
        case Type::Time: {
            int64_t ms = v.time.seconds * 1000 + v.time.nanos / 1000000;
            if (ms > 0) pump_for(ms);
            break;
        }
        case Type::None:
        case Type::Unset: pump_pending(); break;
        default: break;
    }
    finish_pending_quit();
}

// Sets the open flag itself, but the loop still requires a window, so with none open this returns
// at once. Any quit raised by a callback is then carried out.
void native_do_events(Value& result, Value*, int) {
    result = none_value();
    g_windows_open = true;
    while (g_windows_open && any_window_open() && g_view_quit_status < 0) {
        backend_process_pending();
        if (!g_windows_open || !any_window_open()) break;
        backend_wait_message();
    }
    finish_pending_quit();
}

}  // namespace kelvo
