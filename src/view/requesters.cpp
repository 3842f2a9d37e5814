// Requesters and alerts: the window system's file dialog and message box,
// and the two simplest face accessors.
//
// Tests answer the dialogs without a human: when K2_VIEW_ANSWER exists, no
// dialog is shown. For `alert` its value is ignored (the box counts as
// dismissed at once); for the file requester an empty value means
// "cancelled" and otherwise it holds the chosen full paths separated by '|'.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/callable.h"
#include "eval/native.h"
#include "text/text.h"
#include "view/backend.h"
#include "view/view_natives.h"
#include "view/zare.h"

namespace kelvo {

namespace {

// Carries out the alert and file-requester natives and two face text accessors. request-file
// builds an eight-value parms block and passes it to the local requester. That requester reads the
// title, directory, first file, filter names and patterns, and the only and save flags, then shows
// the backend dialog or takes the test answer from the environment. On success it writes the
// chosen directory and files back into values 2 and 3 of that same block, where request-file reads
// them. g_alert_nesting is raised for the duration of each modal dialog.
std::string text_of(const Value& v, size_t limit) {
    std::string text;
    if (v.type == Type::String) {
        Series* s = value_series(v);
        int32_t at = clamped_index(v);
        if (s) text.assign(series_text(s) + at, size_t(s->length - at));
    } else {
        text = form_text(v);
    }
    if (text.size() > limit) text.resize(limit);
    return text;
}

// Returns the i-th value counted from the block's current index, or null past its end. Callers
// pass a non-negative i.
const Value* block_element(const Value& block, int i) {
    Series* s = value_series(block);
    int32_t at = clamped_index(block) + i;
    return s && at < s->length ? series_at(s, at) : nullptr;
}

// With K2_VIEW_ANSWER set, splits its value at '|' into chosen paths and drops empty pieces, so
// "a|b||" gives a and b. An empty value, or one made only of bars, counts as cancelled.
bool answered_by_test(std::vector<std::string>& chosen, bool& cancelled) {
    const char* answer = std::getenv("K2_VIEW_ANSWER");
    if (!answer) return false;
    cancelled = !*answer;
    std::string all = answer;
    size_t start = 0;
    while (!cancelled && start <= all.size()) {
        size_t bar = all.find('|', start);
        if (bar == std::string::npos) bar = all.size();
        if (bar > start) chosen.push_back(all.substr(start, bar - start));
        start = bar + 1;
    }
    cancelled |= chosen.empty();
    return true;
}

// Splits the chosen paths into the directory and the block of files.
void store_choice(const Value& parms, const std::vector<std::string>& chosen) {
    // Precondition: chosen is non-empty. The directory is the first path up to and including its
    // last slash or backslash, so /tmp/a.txt gives /tmp/. A path with no separator gives a dot and
    // a backslash, and the directory is cut to 259 bytes.
    const std::string& first = chosen.front();
    size_t cut = first.find_last_of("/\\");
    std::string directory =
        cut == std::string::npos ? std::string(".\\") : first.substr(0, cut + 1);
    if (directory.size() > 259) directory.resize(259);
    Value files = make_block(int(chosen.size()) + 1);
    for (const std::string& path : chosen)
        series_append_value(value_series(files),
                            make_string(path.c_str(), path.size(), Type::File));
    // Overwrites values 2 and 3 of parms in place, so the caller's block carries the result. The
    // caller has already checked that parms holds at least four values.
    Series* s = value_series(parms);
    int32_t at = clamped_index(parms);
    *series_at(s, at + 2) = make_string(directory.c_str(), directory.size(), Type::File);
    *series_at(s, at + 3) = files;
}

}  // namespace

// Under the test variable the message is still formed, but no box is shown. The result is none in
// every case.
void native_alert(Value& result, Value* args, int) {
    result = none_value();
    std::string message = form_text(args[0]);
    if (std::getenv("K2_VIEW_ANSWER")) return;
    g_alert_nesting++;
    backend_alert(message.c_str());
    g_alert_nesting--;
}

void native_local_request_file(Value& result, Value* args, int) {
    result = logic_value(false);
    const Value& parms = args[0];
    // parms needs at least four values from its index. The names, patterns, only and save values
    // are optional.
    if (parms.type != Type::Block || remaining_length(parms) < 4) return;
    FileDialogRequest request;
    request.title = text_of(*block_element(parms, 0), 255);
    request.directory = text_of(*block_element(parms, 2), 259);
    const Value& files = *block_element(parms, 3);
    if (files.type == Type::Block && remaining_length(files) > 0)
        request.file = text_of(*block_element(files, 0), 16639);
    const Value* names = block_element(parms, 4);
    const Value* patterns = block_element(parms, 5);
    if (names && patterns && names->type == Type::Block && patterns->type == Type::Block) {
        int pairs = std::min(remaining_length(*names), remaining_length(*patterns));
        size_t bytes = 0;
        for (int i = 0; i < pairs; i++) {
            std::string name = text_of(*block_element(*names, i), 127);
            std::string pattern = text_of(*block_element(*patterns, i), 255);
            // Filter text is budgeted at 4096 bytes, counting each name, its pattern twice and six
            // extra bytes. The first filter that overflows the budget, and every filter after it,
            // is dropped.
            bytes += name.size() + 2 * pattern.size() + 6;
            if (bytes > 4096) break;
            request.filters.emplace_back(name + " (" + pattern + ")", pattern);
        }
    }
    // Without any filters, a single catch-all *.* filter is used.
    if (request.filters.empty()) request.filters.emplace_back("All Files (*.*)", "*.*");
    const Value* only = block_element(parms, 6);
    const Value* save = block_element(parms, 7);
    request.only = only && is_true(*only);
    request.save = save && is_true(*save);
    std::vector<std::string> chosen;
    bool cancelled = false;
    if (!answered_by_test(chosen, cancelled)) {
        g_alert_nesting++;
        // A dialog that fails or returns no paths counts as cancelled.
        cancelled = !backend_file_dialog(request, chosen) || chosen.empty();
        g_alert_nesting--;
    }
    if (cancelled) return;
    store_choice(parms, chosen);
    result = logic_value(true);
}

// Defaults are the title "Select a File:", directory "." and one All Files *.* filter. A /file
// block replaces the files list, and a single file becomes its only element. A /filter string, or
// the first element of a /filter block, sets the one pattern.
void native_request_file(Value& result, Value* args, int) {
    result = none_value();
    Value title = refinement_arg(args, "title");
    Value parms = make_block(8);
    Series* s = value_series(parms);
    series_append_value(s, has_refinement(args, "title") && title.type == Type::String
                               ? title
                               : make_string("Select a File:"));
    series_append_value(s, make_string("Select"));
    series_append_value(s, make_string(".", 1, Type::File));
    Value files = make_block();
    if (has_refinement(args, "file")) {
        Value name = refinement_arg(args, "file");
        if (name.type == Type::Block)
            files = name;
        else if (name.type == Type::File)
            series_append_value(value_series(files), name);
    }
    series_append_value(s, files);
    Value names = make_block(1);
    series_append_value(value_series(names), make_string("All Files"));
    series_append_value(s, names);
    Value patterns = make_block(1);
    Value filter = refinement_arg(args, "filter");
    Value pattern = make_string("*.*");
    if (has_refinement(args, "filter")) {
        if (filter.type == Type::String)
            pattern = filter;
        else if (filter.type == Type::Block && remaining_length(filter) > 0)
            pattern = *block_element(filter, 0);
    }
    series_append_value(value_series(patterns), pattern);
    series_append_value(s, patterns);
    bool only = has_refinement(args, "only");
    series_append_value(s, logic_value(only));
    series_append_value(s, logic_value(has_refinement(args, "save")));
    Value answer;
    Value slot[1] = {parms};
    native_local_request_file(answer, slot, 1);
    // A cancelled request returns none. Otherwise the result is the files block, or with /only
    // just its first file.
    if (!is_true(answer)) return;
    Value chosen = *series_at(s, 3);
    if (!only) {
        result = chosen;
        return;
    }
    const Value* first = block_element(chosen, 0);
    result = first ? *first : none_value();
}

// Returns the face's text field, or none when the face has no such field.
void native_get_face(Value& result, Value* args, int) {
    Value* text = face_field(args[0], "text");
    result = text ? *text : none_value();
}

// Returns the new text even when args[0] is not an object and nothing is set.
void native_set_face(Value& result, Value* args, int) {
    result = args[1];
    if (is_object(args[0])) face_set(args[0], "text", args[1]);
}

}  // namespace kelvo
