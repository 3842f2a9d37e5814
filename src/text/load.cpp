// Script text to blocks and blocks back to files: load_text, load_script_file
// and the natives load, save, do and script?.
//
// Script text is bytes with no character-set conversion and no line-ending
// translation, ending at its first zero byte. A script may start with a
// header: the word KELVO (any letter case) followed by a block. The loader
// takes the header off and never evaluates it. A script file may also start
// with a "#!" line naming its interpreter, so that it can be run directly;
// that line is not part of the script.
//
// `load` recognises more than script text: image files, WAV sound files,
// directories, web resources and shared libraries each go to the layer that
// reads them, and only what none of them takes is scanned as KELVO.
#include <cctype>
#include <cstring>
#include <string>
#include <string_view>

#include "graphics/image.h"
#include "host/host.h"
#include "natives/native.h"

namespace kelvo {

namespace {

// WAV files above this size are taken as script text.
constexpr int64_t k_wav_file_max = 64 * 1024 * 1024;

// The header word is recognised by its folded symbol.
bool is_header_word(const Value& v) {
    static Symbol* const kelvo_word = intern("kelvo");
    return v.type == Type::Word && same_name(v.word.symbol, kelvo_word);
}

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
    Value image = decode_image(data, int64_t(bytes.size()));
    if (image.type == Type::Image) return image;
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
    Value image =
        decode_image(reinterpret_cast<const uint8_t*>(bytes.data()), int64_t(bytes.size()));
    if (image.type == Type::Image) return image;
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
        if (!&load_library) raise_error("cannot-open", name.c_str());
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
            Value body = &http_read ? http_read(value_text(source).c_str()) : none_value();
            result = body.type == Type::String ? load_content(bytes_from(body, clamped_index(body)))
                                               : none_value();
            return;
        }
        case Type::File: result = load_file(source); return;
        default: result = source; return;
    }
}

bool ends_with_png(const std::string& name) {
    if (name.size() < 4) return false;
    std::string suffix = name.substr(name.size() - 4);
    for (char& c : suffix) c = char(std::tolower(static_cast<unsigned char>(c)));
    return suffix == ".png";
}

void put_molded(HostWriter& writer, const Value& v) {
    Value text = mold_value(v, true);
    std::string_view bytes = bytes_from(text, clamped_index(text));
    writer_put(writer, bytes.data(), int64_t(bytes.size()));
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
    if (value.type == Type::Image && image_has_pixels(value) &&
        (ends_with_png(target) || has_refinement(args, "png"))) {
        write_png(target.c_str(), value);
        return;
    }
    HostWriter writer;
    if (!writer_open(writer, target, false)) return;
    if (value.type == Type::String) {
        std::string_view bytes = bytes_from(value, clamped_index(value));
        writer_put(writer, bytes.data(), int64_t(bytes.size()));
    } else if (value.type == Type::Block) {
        for (int32_t i = clamped_index(value); i < value.series->length; i++) {
            if (i > clamped_index(value)) writer_put(writer, " ", 1);
            put_molded(writer, series_values(value.series)[i]);
        }
    } else {
        put_molded(writer, value);
    }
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

Value load_text(const char* text, size_t length, Value* header, const char* source,
                int32_t first_line) {
    const void* zero = std::memchr(text, 0, length);
    if (zero) length = size_t(static_cast<const char*>(zero) - text);
    Value block = scan_text(text, length, source, first_line);
    Series* s = block.series;
    s->loaded = 1;
    block.index = 0;
    Value* values = series_values(s);
    bool has_header = s->length >= 2 && is_header_word(values[0]) && values[1].type == Type::Block;
    if (header) *header = has_header ? values[1] : none_value();
    if (has_header) series_remove(s, 0, 2);
    return block;
}

Value load_script_file(const char* path, Value* header) {
    if (header) *header = none_value();
    Series* file = read_host_file(path, -1, SeriesKind::Bytes);
    if (!file) raise_error("cannot-open", path);
    return load_file_text(file, header, path);
}

KELVO_NATIVE_GROUP(load, k_rows)

}  // namespace kelvo
