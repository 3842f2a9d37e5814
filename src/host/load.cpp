// Script files to blocks and blocks back to files: load_script_file and the
// natives load, save, do and script?. (Text to blocks is load_text, in
// text/load_text.cpp.)
//
// A script file may start with a "#!" line naming its interpreter, so that
// it can be run directly; that line is not part of the script.
//
// `load` recognises more than script text: image files, WAV sound files,
// directories, web resources and shared libraries each go to the layer that
// reads them, and only what none of them takes is scanned as KELVO.
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "core/type_ops.h"
#include "host/host.h"
#include "natives/native.h"

namespace kelvo {

namespace {

// WAV files above this size are taken as script text.
constexpr int64_t k_wav_file_max = 64 * 1024 * 1024;

// The text of a script file after a leading "#!" line; `path` names the
// blocks' source.
Value load_file_text(const Series* file, Value* header, const std::string& path) {
    const char* text = reinterpret_cast<const char*>(file->data);
    size_t length = size_t(file->length);
    int32_t first_line = 1;
    if (length >= 2 && text[0] == '#' && text[1] == '!') {
        const void* line_end = std::memchr(text, '\n', length);
        size_t skipped = line_end ? size_t(static_cast<const char*>(line_end) - text) + 1 : length;
        text += skipped;
        length -= skipped;
        first_line = 2;
    }
    char* source = static_cast<char*>(gc_alloc_bytes(path.size() + 1));
    std::memcpy(source, path.c_str(), path.size() + 1);
    return load_text(text, length, header, source, first_line);
}

// What `load` gives for a loaded block: its only value, or the block itself
// when it holds none or several.
Value single_or_block(const Value& block) {
    if (block.series->length == 1) return series_values(block.series)[0];
    return block;
}

// The bytes of a series value from `from` to its tail.
std::string_view bytes_from(const Value& v, int32_t from) {
    if (!v.series || v.series->kind == SeriesKind::Values) return {};
    if (from > v.series->length) from = v.series->length;
    return std::string_view(reinterpret_cast<const char*>(series_bytes(v.series)) + from,
                            size_t(v.series->length - from));
}

// Content that may be an image or a sound before it is taken as text.
Value load_content(std::string_view bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    Value decoded = decode_content(data, int64_t(bytes.size()));
    if (!is_none(decoded)) return decoded;
    Value sound = read_wav_sound(data, int64_t(bytes.size()));
    if (sound.type == Type::Object) return sound;
    return single_or_block(load_text(bytes.data(), bytes.size()));
}

bool looks_like_wav(std::string_view bytes) {
    return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 &&
           bytes.compare(8, 4, "WAVE") == 0 && int64_t(bytes.size()) <= k_wav_file_max;
}

Value load_file(const Value& source) {
    std::string path = local_path(source);
    HostStat status = host_stat(path);
    if (status.exists && status.is_directory) {
        if (!names_directory(path)) raise_error("cannot-open", absolute_path(path).c_str());
        return list_directory(path.c_str());
    }
    Series* file = read_host_file(path, -1, SeriesKind::Bytes);
    if (!file) raise_error("cannot-open", path.c_str());
    Value content = series_value(Type::Binary, file);
    std::string_view bytes = bytes_from(content, 0);
    Value decoded =
        decode_content(reinterpret_cast<const uint8_t*>(bytes.data()), int64_t(bytes.size()));
    if (!is_none(decoded)) return decoded;
    if (looks_like_wav(bytes)) {
        Value sound =
            read_wav_sound(reinterpret_cast<const uint8_t*>(bytes.data()), int64_t(bytes.size()));
        if (sound.type == Type::Object) return sound;
    }
    return single_or_block(load_file_text(file, nullptr, path));
}

void native_load(Value& result, Value* args, int) {
    const Value& source = args[0];
    bool library = has_refinement(args, "library");
    if (library && (source.type == Type::String || source.type == Type::File)) {
        std::string name = value_text(source);
        auto load_library = host_services().load_library;
        if (!load_library) raise_error("cannot-open", name.c_str());
        result = load_library(name.c_str());
        return;
    }
    switch (source.type) {
        case Type::String: {
            std::string_view text = bytes_from(source, clamped_index(source));
            result = single_or_block(load_text(text.data(), text.size()));
            return;
        }
        case Type::Binary: result = load_content(bytes_from(source, 0)); return;
        case Type::Url: {
            Value body = read_url(source, false, false);
            result = body.type == Type::String ? load_content(bytes_from(body, clamped_index(body)))
                                               : none_value();
            return;
        }
        case Type::File: result = load_file(source); return;
        default: result = source; return;
    }
}

// The text `save` writes for a value other than a string: a block's
// elements molded and joined by single spaces, anything else molded. It is
// made in full before the file is opened, so a value that cannot be molded
// (nested too deep) raises and leaves the file as it was.
Value saved_text(const Value& value) {
    if (value.type != Type::Block) return mold_value(value, true);
    Value text = make_string("");
    for (int32_t i = clamped_index(value); i < value.series->length; i++) {
        if (i > clamped_index(value)) series_append_bytes(text.series, " ", 1);
        Value element = mold_value(series_values(value.series)[i], true);
        series_append_bytes(text.series, series_text(element.series), element.series->length);
    }
    return text;
}

// save: the target name is used as the host path as it is, relative to the
// working directory. Nothing is reported: a file that cannot be written is
// simply not written.
void native_save(Value& result, Value* args, int) {
    const Value& where = args[0];
    const Value& value = args[1];
    result = where;
    std::string target = path_text(where);
    if (!host_path_usable(target)) return;
    // A type owned by a layer may write its own file format.
    if (const TypeOps* ops = type_ops(value.type);
        ops && ops->save && ops->save(target.c_str(), value, has_refinement(args, "png")))
        return;
    Value text = value.type == Type::String ? value : saved_text(value);
    std::string_view bytes = bytes_from(text, clamped_index(text));
    HostWriter writer;
    if (!writer_open(writer, target, false)) return;
    writer_put(writer, bytes.data(), int64_t(bytes.size()));
    writer_close(writer);
}

void native_do(Value& result, Value* args, int) {
    const Value& value = args[0];
    switch (value.type) {
        case Type::String: {
            std::string_view text = bytes_from(value, clamped_index(value));
            Value block = load_text(text.data(), text.size());
            result = do_block(block);
            return;
        }
        case Type::Block:
        case Type::Paren: result = do_block(value); return;
        case Type::File: {
            std::string path = local_path(value);
            if (!host_path_usable(path)) raise_error("cannot-open", path.c_str());
            Value block = load_script_file(path.c_str());
            result = do_block(block);
            return;
        }
        case Type::Function:
        case Type::Native:
        case Type::Routine: {
            Value no_arguments = none_value();
            result = call_callable(value.callable, &no_arguments, 0);
            return;
        }
        default: result = value; return;
    }
}

void native_script(Value& result, Value*, int) {
    result = logic_value(true);
}

const NativeEntry k_rows[] = {
    {"load", "source /header /next /library /markup /all", native_load},
    {"save", "where value /header header-data /bmp /png /all", native_save},
    {"do", "value /args arg /next", native_do},
    {"script?", "value", native_script},
};

}  // namespace

Value load_script_file(const char* path, Value* header) {
    if (header) *header = none_value();
    Series* file = read_host_file(path, -1, SeriesKind::Bytes);
    if (!file) raise_error("cannot-open", path);
    return load_file_text(file, header, path);
}

KELVO_NATIVE_GROUP(load, k_rows)

}  // namespace kelvo
