// Natives of the files group: reading and writing whole files, directory
// listings, the small file-system natives and the path-text natives.
//
// Files are read and written in one piece, with no line-ending translation
// in either direction. Host failures are answers, not errors: a file that
// cannot be read gives none, a write that fails anywhere gives none, and
// make-dir, rename and delete ignore failures and return their argument. The
// one error raised is "cannot-open" for a directory named without its
// trailing "/", which cannot be read as a file nor listed.
//
// url! sources and targets are handed to the network layer by scheme.
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "core/type_ops.h"
#include "host/host.h"
#include "natives/native.h"

namespace kelvo {

namespace {

// ---- shared pieces -------------------------------------------------------------

// Bytes of a string-like or binary value from its position to its tail.
std::string_view series_span(const Value& v) {
    if (!v.series || v.series->kind == SeriesKind::Values) return {};
    const char* text = reinterpret_cast<const char*>(series_bytes(v.series));
    return std::string_view(text + clamped_index(v), size_t(remaining_length(v)));
}

Value file_value(std::string_view text) {
    return make_string(text.data(), text.size(), Type::File);
}

// The lines of a text: each ends at a LF, with a CR just before it dropped;
// text after the last LF is a line only when it is not empty.
Value split_lines(std::string_view text) {
    Value block = make_block(16);
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            std::string_view rest = text.substr(start);
            series_append_value(block.series, make_string(rest.data(), rest.size()));
            break;
        }
        size_t stop = end > start && text[end - 1] == '\r' ? end - 1 : end;
        series_append_value(block.series, make_string(text.data() + start, stop - start));
        start = end + 1;
    }
    return block;
}

// The /part size of a read or write: a non-negative integer, else -1 (all).
int64_t part_limit(Value* args) {
    if (!has_refinement(args, "part")) return -1;
    Value size = refinement_arg(args, "part");
    return size.type == Type::Integer && size.integer >= 0 ? size.integer : -1;
}

// ---- read and write --------------------------------------------------------------

}  // namespace

// A URL is read by the layer serving its scheme; an unknown scheme reads as
// none.
Value read_url(const Value& source, bool binary, bool lines) {
    std::string url = value_text(source);
    const SchemeOps* scheme = url_scheme_ops(url.data(), int64_t(url.size()));
    return scheme && scheme->read ? scheme->read(url.c_str(), binary, lines) : none_value();
}

namespace {

void native_read(Value& result, Value* args, int) {
    const Value& source = args[0];
    bool binary = has_refinement(args, "binary");
    bool lines = has_refinement(args, "lines");
    if (source.type == Type::Url) {
        result = read_url(source, binary, lines);
        return;
    }
    std::string path = local_path(source);
    HostStat status = host_stat(path);
    if (status.exists && status.is_directory) {
        if (!names_directory(path)) raise_error("cannot-open", absolute_path(path).c_str());
        result = list_directory(path.c_str());
        return;
    }
    Series* data =
        read_host_file(path, part_limit(args), binary ? SeriesKind::Bytes : SeriesKind::Text);
    if (!data) {
        result = none_value();
    } else if (binary) {
        result = series_value(Type::Binary, data);
    } else {
        result = series_value(Type::String, data);
        if (lines) result = split_lines(series_span(result));
    }
}

// The bytes a url! write sends: a string's or binary's bytes, else the mold.
Value write_url(const Value& destination, const Value& data, bool append) {
    std::string url = value_text(destination);
    const SchemeOps* scheme = url_scheme_ops(url.data(), int64_t(url.size()));
    if (!scheme || !scheme->write) return none_value();
    bool raw = data.type == Type::Binary || data.type == Type::String;
    Value text = raw ? data : mold_value(data, true);
    std::string_view bytes = series_span(text);
    bool ok = scheme->write(url.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                            int64_t(bytes.size()), append);
    return ok ? destination : none_value();
}

void write_text(HostWriter& writer, const Value& v, bool mold) {
    Value text = mold_value(v, mold);
    std::string_view bytes = series_span(text);
    writer_put(writer, bytes.data(), int64_t(bytes.size()));
}

void write_line(HostWriter& writer, const Value& v) {
    write_text(writer, v, false);
    writer_put(writer, "\n", 1);
}

void native_write(Value& result, Value* args, int) {
    const Value& destination = args[0];
    const Value& data = args[1];
    bool append = has_refinement(args, "append");
    if (destination.type == Type::Url) {
        result = write_url(destination, data, append);
        return;
    }
    HostWriter writer;
    if (!writer_open(writer, local_path(destination), append)) {
        result = none_value();
        return;
    }
    if (has_refinement(args, "lines")) {
        if (data.type == Type::Block) {
            for (int32_t i = clamped_index(data); i < data.series->length; i++)
                write_line(writer, series_values(data.series)[i]);
        } else {
            write_line(writer, data);
        }
    } else if (data.type == Type::String || data.type == Type::Binary) {
        std::string_view bytes = series_span(data);
        int64_t limit = part_limit(args);
        if (limit >= 0 && size_t(limit) < bytes.size()) bytes = bytes.substr(0, size_t(limit));
        writer_put(writer, bytes.data(), int64_t(bytes.size()));
    } else {
        write_text(writer, data, true);
    }
    result = writer_close(writer) ? destination : none_value();
}

// ---- small file-system natives ---------------------------------------------------

void native_exists(Value& result, Value* args, int) {
    result = logic_value(host_stat(local_path(args[0])).exists);
}

void native_size(Value& result, Value* args, int) {
    HostStat status = host_stat(local_path(args[0]));
    result = status.exists ? integer_value(status.size) : none_value();
}

void native_dir(Value& result, Value* args, int) {
    const Value& target = args[0];
    if (target.type == Type::Url) {
        std::string url = value_text(target);
        const SchemeOps* scheme = url_scheme_ops(url.data(), int64_t(url.size()));
        result = logic_value(scheme && scheme->is_directory && scheme->is_directory(url.c_str()));
        return;
    }
    result = logic_value(host_stat(local_path(target)).is_directory);
}

void native_make_dir(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = target;
    if (target.type != Type::File && target.type != Type::String) return;
    std::string path = local_path(target);
    if (!host_path_usable(path)) return;
    if (has_refinement(args, "deep")) {
        for (size_t i = 1; i < path.size(); i++)
            if (path[i] == '/' || path[i] == '\\') ::mkdir(path.substr(0, i).c_str(), 0777);
    }
    ::mkdir(path.c_str(), 0777);
}

void native_rename(Value& result, Value* args, int) {
    result = args[0];
    if (args[0].type != Type::File || args[1].type != Type::File) return;
    std::string old_path = local_path(args[0]);
    std::string new_path = local_path(args[1]);
    if (host_path_usable(old_path) && host_path_usable(new_path))
        std::rename(old_path.c_str(), new_path.c_str());
}

// The host's remove: a file, or a directory that is empty.
void native_delete(Value& result, Value* args, int) {
    result = args[0];
    if (args[0].type != Type::File) return;
    std::string path = local_path(args[0]);
    if (host_path_usable(path)) std::remove(path.c_str());
}

// ---- path text ---------------------------------------------------------------------

bool is_path_text(const Value& v) {
    return v.type == Type::File || v.type == Type::String;
}

// "/" followed by the segments of `text` that remain after "." and ".." are
// resolved.
Value normalised_path(std::string_view text) {
    std::vector<std::string_view> kept;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('/', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view segment = text.substr(start, end - start);
        if (segment == "..") {
            if (!kept.empty()) kept.pop_back();
        } else if (!segment.empty() && segment != ".") {
            kept.push_back(segment);
        }
        start = end + 1;
    }
    std::string path;
    for (std::string_view segment : kept) {
        path += '/';
        path += segment;
    }
    return file_value(path.empty() ? std::string_view("/") : std::string_view(path));
}

void native_clean_path(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = target;
    if (!is_path_text(target)) return;
    std::string text = value_text(target);
    if (!text.empty() && text[0] == '/') {
        result = normalised_path(text);
        return;
    }
    char cwd[PATH_MAX];
    if (!getcwd(cwd, sizeof cwd)) return;
    result = normalised_path(std::string(cwd) + "/" + text);
}

void native_split_path(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = make_block(2);
    if (!is_path_text(target)) return;
    std::string text = value_text(target);
    size_t slash = text.rfind('/');
    if (slash == std::string::npos) {
        series_append_value(result.series, file_value("./"));
        series_append_value(result.series, file_value(text));
        return;
    }
    std::string_view whole(text);
    series_append_value(result.series, file_value(whole.substr(0, slash + 1)));
    series_append_value(result.series, file_value(whole.substr(slash + 1)));
}

void native_dirize(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = target;
    if (!is_path_text(target) && target.type != Type::Url) return;
    std::string text = value_text(target);
    if (text.empty() || text.back() != '/') text += '/';
    result = make_string(text.data(), text.size(), target.type);
}

void native_suffix(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = none_value();
    if (!is_path_text(target) && target.type != Type::Url) return;
    std::string text = value_text(target);
    size_t found = text.find_last_of("./");
    if (found != std::string::npos && text[found] == '.')
        result = file_value(std::string_view(text).substr(found));
}

// A host clock reading as a date in the local zone.
Value local_date(int64_t seconds_since_epoch) {
    std::time_t clock = std::time_t(seconds_since_epoch);
    std::tm local{};
    if (!localtime_r(&clock, &local)) return none_value();
    int64_t day = days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return date_value(day, seconds, 0, int32_t(local.tm_gmtoff / 60), true);
}

// `query` of a file or directory: an object with its `size` (none for a
// directory), its modification `date` and its `type` (file or directory);
// none when there is no such file. Other targets (ports included) give none.
void native_query(Value& result, Value* args, int) {
    const Value& target = args[0];
    result = none_value();
    if (!is_path_text(target)) return;
    HostStat status = host_stat(local_path(target));
    if (!status.exists) return;
    Scope* info = scope_new(g_root_scope, 4);
    scope_append(info, intern("size"),
                 status.is_directory ? none_value() : integer_value(status.size));
    scope_append(info, intern("date"), local_date(status.modified));
    scope_append(info, intern("type"),
                 make_word(Type::Word, status.is_directory ? "directory" : "file"));
    result = object_value(info);
}

// Host paths use "/" as their separator, so the local form is the text
// itself; the KELVO form turns "\" separators into "/".
void native_to_local_file(Value& result, Value* args, int) {
    const Value& path = args[0];
    result = path;
    if (!is_text_type(path.type)) return;
    std::string text = value_text(path);
    result = make_string(text.data(), text.size());
}

void native_to_kelvo_file(Value& result, Value* args, int) {
    const Value& path = args[0];
    result = path;
    if (!is_text_type(path.type)) return;
    std::string text = value_text(path);
    for (char& c : text)
        if (c == '\\') c = '/';
    result = file_value(text);
}

// Each argument text stays one literal: the core boot's specs are generated from these rows.
// clang-format off
const NativeEntry k_rows[] = {
    {"read", "source /binary /string /direct /no-wait /lines /part size /with end-of-line /mode args /custom params /skip length", native_read},
    {"write", "destination value /binary /string /direct /append /no-wait /lines /part size /with end-of-line /allow access /mode args /custom params", native_write},
    {"exists?", "file", native_exists},
    {"size?", "target", native_size},
    {"dir?", "target", native_dir},
    {"make-dir", "path /deep", native_make_dir},
    {"rename", "old new", native_rename},
    {"delete", "target", native_delete},
    {"clean-path", "target", native_clean_path},
    {"split-path", "target", native_split_path},
    {"dirize", "path", native_dirize},
    {"suffix?", "path", native_suffix},
    {"query", "target /mode", native_query},
    {"to-local-file", "path", native_to_local_file},
    {"to-kelvo-file", "path", native_to_kelvo_file},
};
// clang-format on

}  // namespace

KELVO_NATIVE_GROUP(files, k_rows)

}  // namespace kelvo

namespace kelvo {

extern const NativeGroup process_natives;
extern const NativeGroup load_natives;

// Files, processes and script loading: the natives that reach the host.
KELVO_LAYER(host, nullptr, &files_natives, &process_natives, &load_natives)

}  // namespace kelvo
