// Windows and the face tree: the screen face's pane holds the window faces;
// each becomes one top-level window, and each face in a window face's pane
// one child: a native control for a few styles, else a canvas that Zare
// paints itself. Faces deeper down live inside their canvas.
#include <algorithm>
#include <cstdio>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/callable.h"
#include "eval/native.h"
#include "view/backend.h"
#include "view/view_natives.h"
#include "view/zare.h"

namespace kelvo {

namespace {

// Windows larger than this on a side are made at this size: a window system
// refuses or chokes on surfaces of absurd size, and no screen shows more.
constexpr int k_largest_window_side = 8192;

// Visits the entries from the block's position to its end, passing each entry's absolute series
// index. A non-block value or a block without a series visits nothing.
template <typename Visit>
void for_each_in_block(const Value& block, Visit&& visit) {
    if (block.type != Type::Block) return;
    Series* s = value_series(block);
    if (!s) return;
    // Re-read the length every pass: a callback may change the block.
    for (int32_t i = clamped_index(block); i < s->length; i++) visit(*series_at(s, i), i);
}

// Gives "KELVO" for an empty face text, else "KELVO - " plus the text, cut to 511 bytes.
std::string window_title(const Value& face) {
    std::string text = face_text(face);
    std::string title = text.empty() ? std::string("KELVO") : "KELVO - " + text;
    if (title.size() > 511) title.resize(511);
    return title;
}

// Each side of the size is clamped to 20 .. k_largest_window_side, so 10x10000 becomes 20x8192. A
// face without a size gets 400x300.
void requested_client_size(const Value& face, int& width, int& height) {
    int64_t x, y;
    if (face_pair(face, "size", x, y)) {
        width = int(std::clamp<int64_t>(x, 20, k_largest_window_side));
        height = int(std::clamp<int64_t>(y, 20, k_largest_window_side));
    } else {
        width = 400;
        height = 300;
    }
}

bool truthy(const Value& v) {
    return is_true(v);
}

// The style picks the native control. A style that is not a word, or that matches no listed name,
// gets a canvas.
ChildKind child_kind(const Value& face) {
    Value style = face_get(face, "style");
    if (!is_word_type(style.type)) return ChildKind::Canvas;
    auto is = [&](std::initializer_list<const char*> names) {
        for (const char* n : names)
            if (word_is(style, n)) return true;
        return false;
    };
    // This check runs before the field and area mappings. An area or field with any effect, or
    // with a feel object other than system ctx-text/edit, is painted as a canvas instead of a
    // native control.
    if (is({"area", "field"})) {
        Value effect = face_get(face, "effect");
        bool has_effect = effect.type != Type::None && effect.type != Type::Unset;
        bool foreign_feel = false;
        Value feel = face_get(face, "feel");
        Value edit = face_get(face_get(object_value(g_root_scope), "ctx-text"), "edit");
        // The feel is compared only when both it and ctx-text/edit are objects; otherwise only the
        // effect can force a canvas.
        if (is_object(feel) && is_object(edit)) foreign_feel = !same_object(feel, edit);
        if (has_effect || foreign_feel) return ChildKind::Canvas;
    }
    if (is({"button", "btn", "btn-enter", "btn-cancel", "btn-help"})) return ChildKind::Button;
    if (is({"field"})) return ChildKind::Field;
    if (is({"area"})) return ChildKind::Area;
    if (is({"check", "check-line", "check-mark", "toggle", "tog"})) return ChildKind::Check;
    if (is({"radio", "radio-line", "rotary"})) return ChildKind::Radio;
    if (is({"slider", "scroller"})) return ChildKind::Slider;
    if (is({"progress"})) return ChildKind::Progress;
    return ChildKind::Canvas;
}

// True when the face's flags block holds the word.
bool has_flag(const Value& face, const char* name) {
    bool found = false;
    // Every entry is scanned; the lambda cannot stop the walk early.
    for_each_in_block(face_get(face, "flags"), [&](const Value& v, int32_t) {
        if (word_is(v, name)) found = true;
    });
    return found;
}

// Sets parent-face down the pane tree. Recursion stops past depth 9, which also ends cycles longer
// than a face that holds itself. A face found in its own pane is skipped.
void set_parent_faces(const Value& face, int depth) {
    if (depth > 9) return;
    for_each_in_block(face_get(face, "pane"), [&](const Value& sub, int32_t) {
        if (!is_object(sub) || same_object(sub, face)) return;
        face_set(sub, "parent-face", face);
        set_parent_faces(sub, depth + 1);
    });
}

// The list is detached from the record before the backend calls, so the record shows no children
// while they are torn down. Each child's window is cleared so later code sees it as gone.
void destroy_children(WindowRecord* record) {
    ChildRecord* child = record->children;
    record->children = nullptr;
    for (; child; child = child->next) {
        backend_destroy_child(child);
        child->window = nullptr;
    }
}

// Children go first, then the timer is stopped. The record's window is cleared before the backend
// destroys it, so record_of_window no longer finds this record during the teardown.
void destroy_record_window(WindowRecord* record) {
    if (!record->window) return;
    void* window = record->window;
    destroy_children(record);
    backend_set_timer(record, 0);
    record->window = nullptr;
    backend_destroy_window(window);
}

// Clears the open flag only when no record still holds a window.
void after_window_gone() {
    if (!any_window_open()) g_windows_open = false;
}

}  // namespace

// Read from the root scope's system/view/screen-face on every call; anything that is not an object
// gives none.
Value screen_face() {
    Value view = face_get(face_get(object_value(g_root_scope), "system"), "view");
    Value screen = face_get(view, "screen-face");
    return is_object(screen) ? screen : none_value();
}

// Returns a pointer to the face's own pane field, so callers change the pane in place. Gives null
// unless the field is a block with a series.
Value* screen_pane() {
    Value* pane = face_field(screen_face(), "pane");
    return pane && pane->type == Type::Block && value_series(*pane) ? pane : nullptr;
}

// Matches by object identity, from the pane's position onward.
bool in_screen_pane(const Value& face) {
    bool found = false;
    if (Value* pane = screen_pane())
        for_each_in_block(*pane, [&](const Value& v, int32_t) { found |= same_object(v, face); });
    return found;
}

// Only the first matching entry is removed.
void remove_from_screen_pane(const Value& face) {
    Value* pane = screen_pane();
    if (!pane) return;
    Series* s = value_series(*pane);
    for (int32_t i = clamped_index(*pane); i < s->length; i++)
        if (same_object(*series_at(s, i), face)) {
            series_remove(s, i, 1);
            return;
        }
}

bool any_window_open() {
    for (WindowRecord* r = g_window_records; r; r = r->next)
        if (r->window) return true;
    return false;
}

// Returns the first record whose face is the same object, or null.
WindowRecord* find_window_record(const Value& face) {
    for (WindowRecord* r = g_window_records; r; r = r->next)
        if (same_object(r->face, face)) return r;
    return nullptr;
}

WindowRecord* record_of_window(void* window) {
    // A null window returns null at once, so records without a window are never matched.
    if (!window) return nullptr;
    for (WindowRecord* r = g_window_records; r; r = r->next)
        if (r->window == window) return r;
    return nullptr;
}

// Every record for the face loses its window, then the open flag is updated.
void destroy_face_window(const Value& face) {
    for (WindowRecord* r = g_window_records; r; r = r->next)
        if (same_object(r->face, face)) destroy_record_window(r);
    after_window_gone();
}

// Refreshes the title and rebuilds every child from the face's pane each call. The bound is the
// face size, or 400x300, replaced by the client size on each side wider than 10. Each child
// defaults to offset 0x0 and size 100x24. A given size is raised to at least 2 and every size is
// cut to the bound, so 500x1 in a 400x300 client becomes 400x2. Offsets are clamped to plus or
// minus 100000. Children are appended in pane order through the tail pointer.
void rebuild_children(WindowRecord* record) {
    const Value face = record->face;
    if (record->window) backend_set_title(record->window, window_title(face).c_str());
    destroy_children(record);
    // A record without a window keeps no children.
    if (!record->window) return;
    int64_t width = 400, height = 300, x, y;
    if (face_pair(face, "size", x, y)) {
        width = x;
        height = y;
    }
    int client_w = 0, client_h = 0;
    if (backend_client_size(record->window, client_w, client_h)) {
        if (client_w > 10) width = client_w;
        if (client_h > 10) height = client_h;
    }
    ChildRecord** tail = &record->children;
    for_each_in_block(face_get(face, "pane"), [&](const Value& sub, int32_t) {
        if (!is_object(sub)) return;
        face_set(sub, "parent-face", face);
        // The self check keeps a face held in its own pane from recursing into itself.
        if (!same_object(sub, face)) set_parent_faces(sub, 1);
        ChildRecord* child = gc_new<ChildRecord>();
        child->kind = child_kind(sub);
        child->face = sub;
        child->owner = record;
        int64_t ox = 0, oy = 0, sx = 100, sy = 24;
        face_pair(sub, "offset", ox, oy);
        if (face_pair(sub, "size", sx, sy)) {
            sx = std::max<int64_t>(sx, 2);
            sy = std::max<int64_t>(sy, 2);
        }
        sx = std::min(sx, width);
        sy = std::min(sy, height);
        ox = std::clamp<int64_t>(ox, -100000, 100000);
        oy = std::clamp<int64_t>(oy, -100000, 100000);
        child->window = backend_create_child(child, record->window, int(ox), int(oy), int(sx),
                                             int(sy), face_text(sub).c_str());
        // A field flagged hide shows its text as secret.
        if (child->kind == ChildKind::Field && has_flag(sub, "hide")) backend_set_secret(child);
        if (child->kind == ChildKind::Check || child->kind == ChildKind::Radio)
            backend_set_checked(child,
                                truthy(face_get(sub, "data")) || truthy(face_get(sub, "state")));
        *tail = child;
        tail = &child->next;
    });
    backend_invalidate(record->window);
}

// Finds or creates the face's record, pushing a new one at the front of the list. A window is
// created only when the record has none, at offset 60x60 by default. A client of the wrong size is
// resized, then the children are rebuilt and the timer reset.
WindowRecord* show_one_window(const Value& face) {
    WindowRecord* record = find_window_record(face);
    if (!record) {
        record = gc_new<WindowRecord>();
        record->face = face;
        record->next = g_window_records;
        g_window_records = record;
    }
    int width, height;
    requested_client_size(face, width, height);
    Value text = face_get(face, "text");
    std::string shown = text.type == Type::String ? face_text(face) : std::string("(none)");
    view_trace("[view] Show_One_Window text=%s size=%dx%d hwnd=%p", shown.c_str(), width, height,
               record->window);
    if (!record->window) {
        int64_t x = 60, y = 60;
        face_pair(face, "offset", x, y);
        x = std::clamp<int64_t>(x, -100000, 100000);
        y = std::clamp<int64_t>(y, -100000, 100000);
        record->window = backend_create_window(record, window_title(face).c_str(), int(x), int(y),
                                               width, height);
        if (record->window) {
            g_windows_open = true;
            backend_activate(record->window);
        }
    }
    // When creation fails the record stays without a window, so a later show tries again.
    if (!record->window) return record;
    int client_w = 0, client_h = 0;
    if (backend_client_size(record->window, client_w, client_h) &&
        (client_w != width || client_h != height))
        backend_resize_client(record->window, width, height);
    rebuild_children(record);
    int rate = window_rate(face);
    view_trace("[rate] ms=%d", rate);
    // A nonzero rate is clamped to 10 .. 60000 ms, so 5 becomes 10; a rate of 0 stops the timer.
    backend_set_timer(record, rate ? std::clamp(rate, 10, 60000) : 0);
    return record;
}

// The screen face reconciles windows with its pane: windows whose face has left the pane are
// destroyed, then each window face in the pane is shown. A window face in the pane refreshes its
// own window. Any other face refreshes the child that holds it, and a face with no child record
// changes nothing.
void show_face(const Value& face) {
    if (!is_object(face)) return;
    Value screen = screen_face();
    if (same_object(face, screen)) {
        for (WindowRecord* r = g_window_records; r; r = r->next) {
            if (!r->window || in_screen_pane(r->face)) continue;
            if (view_debug()) {
                std::fprintf(stderr, "[view] destroy stale window\n");
                std::fflush(stderr);
            }
            destroy_record_window(r);
        }
        after_window_gone();
        if (Value* pane = screen_pane()) {
            Value block = *pane;
            for_each_in_block(block, [&](const Value& v, int32_t) {
                if (is_object(v) && !same_object(v, screen)) show_one_window(v);
            });
        }
        return;
    }
    if (in_screen_pane(face)) {
        show_one_window(face);
        return;
    }
    view_trace("[show] child face");
    Value focal = focal_face();
    for (WindowRecord* r = g_window_records; r; r = r->next)
        for (ChildRecord* c = r->children; c; c = c->next) {
            if (!same_object(c->face, face)) continue;
            if (view_debug()) {
                Value style = face_get(focal, "style");
                view_trace("[show] entry=%p owner=%p hwnd=%p kind=%d focal-style=%s match=%d",
                           static_cast<void*>(c), static_cast<void*>(r), c->window, int(c->kind),
                           is_word_type(style.type) ? style.word.symbol->name : "?",
                           int(same_object(face, focal)));
            }
            // A child whose window is missing makes the whole window rebuild its children.
            if (!c->window) {
                rebuild_children(r);
                return;
            }
            // Only controls that show text get the face text: buttons, fields, areas, check boxes
            // and radio buttons.
            if (c->kind != ChildKind::Canvas && c->kind != ChildKind::Slider &&
                c->kind != ChildKind::Progress)
                backend_set_control_text(c, face_text(face).c_str());
            // A check box or radio button shows the state its face holds.
            if (c->kind == ChildKind::Check || c->kind == ChildKind::Radio) {
                Value data = face_get(face, "data");
                if (data.type == Type::Logic) backend_set_checked(c, is_true(data));
            }
            backend_invalidate(c->window);
            // Only a field or area takes focus, and only when its face is the focal face.
            if (same_object(face, focal) &&
                (c->kind == ChildKind::Field || c->kind == ChildKind::Area))
                backend_focus_child(c);
            return;
        }
}

// ---- natives ----------------------------------------------------------------------

void native_init_view_system(Value& result, Value*, int) {
    // Nothing happens when the root scope has no system object. Fields are added only when
    // missing, so repeated calls keep existing values. A missing system/view is created as a new
    // scope.
    result = none_value();
    Value system = face_get(object_value(g_root_scope), "system");
    if (!is_object(system)) return;
    Value view = face_get(system, "view");
    if (!is_object(view)) {
        view = object_value(scope_new(g_root_scope));
        face_set(system, "view", view);
    }
    auto add = [&](const char* name, const Value& v) {
        if (!face_field(view, name)) face_set(view, name, v);
    };
    add("screen-gob", none_value());
    add("screen-size", pair_value(1024, 768));
    add("screen-offset", pair_value(0, 0));
}

namespace {

// Objects are shown and blocks are walked element by element, nested up to 32 deep; other values
// are ignored.
void show_value(const Value& v, int depth) {
    if (is_object(v)) {
        show_face(v);
    } else if (v.type == Type::Block && depth < 32) {
        Value block = v;
        for_each_in_block(block, [&](const Value& e, int32_t) { show_value(e, depth + 1); });
    }
}

}  // namespace

// Returns its argument unchanged.
void native_show(Value& result, Value* args, int) {
    result = args[0];
    show_value(args[0], 0);
}

void native_hide(Value& result, Value* args, int) {
    result = args[0];
}

// /all empties the screen pane from its position, destroys every window and returns without
// reconciling. /only removes the first pane entry that is the target and destroys the target's
// windows. Without a refinement, the last pane entry is removed and its window destroyed.
void native_unview(Value& result, Value* args, int count) {
    result = none_value();
    if (view_debug()) {
        std::printf("[unview] n=%d", count);
        for (int i = 0; i < count; i++) std::printf(" arg%d=%d", i, int(args[i].type));
        std::printf("\n");
        std::fflush(stdout);
    }
    Value* pane = screen_pane();
    if (has_refinement(args, "all")) {
        if (pane) series_set_length(value_series(*pane), clamped_index(*pane));
        for (WindowRecord* r = g_window_records; r; r = r->next) destroy_record_window(r);
        g_windows_open = false;
        return;
    }
    if (has_refinement(args, "only")) {
        Value target = refinement_arg(args, "only");
        if (pane && view_debug()) {
            Series* s = value_series(*pane);
            view_trace("[unview] pane len=%d target=%p", s->length - clamped_index(*pane),
                       is_object(target) ? static_cast<void*>(target.object) : nullptr);
            for_each_in_block(*pane, [&](const Value& v, int32_t i) {
                Value text = face_get(v, "text");
                view_trace("  child%d ctx=%p text=%s", i,
                           is_object(v) ? static_cast<void*>(v.object) : nullptr,
                           text.type == Type::String ? face_text(v).c_str() : "?");
            });
        }
        if (pane) {
            Series* s = value_series(*pane);
            for (int32_t i = clamped_index(*pane); i < s->length; i++)
                if (same_object(*series_at(s, i), target)) {
                    series_remove(s, i, 1);
                    view_trace("[unview] removed child %d", i);
                    break;
                }
        }
        if (is_object(target)) destroy_face_window(target);
    } else if (pane) {
        Series* s = value_series(*pane);
        // The last entry is removed only when the pane holds more than one entry, so a lone window
        // stays.
        if (s->length - clamped_index(*pane) > 1) {
            Value last = *series_at(s, s->length - 1);
            series_remove(s, s->length - 1, 1);
            if (is_object(last)) destroy_face_window(last);
        }
    }
    // Reconciles the remaining windows with the pane after /only or the default case.
    show_face(screen_face());
}

}  // namespace kelvo
