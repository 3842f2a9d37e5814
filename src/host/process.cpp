// Natives of the process group: starting processes, the environment, and
// the WAV reader that turns sound files into sound objects.
//
// Processes are started with an argument vector and never through a shell,
// so quotes, ";", "$(...)" or newlines in a script's text reach the program
// as literal characters. Nothing waits for a started program: each is
// started through an intermediate process that exits at once, so the program
// is adopted by the system and no finished child is left unreaped here.
// None of these natives raises an error; failures are silent.
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "host/host.h"
#include "natives/native.h"

namespace kelvo {

namespace {

// ---- starting programs ------------------------------------------------------------

// Starts `program` with `arguments` (the first being the name it sees as its
// own) without waiting for it. True when the program was executed; false
// when it could not be started at all.
bool start_detached(const char* program, const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    // The grandchild writes its errno here when exec fails; a successful exec
    // closes the pipe unwritten.
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return false;
    // Output already printed must come before anything the program prints,
    // and must not be copied into the child's buffers.
    std::fflush(stdout);
    std::fflush(stderr);

    pid_t child = fork();
    if (child < 0) {
        ::close(report[0]);
        ::close(report[1]);
        return false;
    }
    if (child == 0) {
        // Only async-signal-safe calls from here on.
        ::close(report[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            // Descriptors other than the standard streams are not handed on.
            close_range(3, ~0U, CLOSE_RANGE_CLOEXEC);
            execv(program, argv.data());
            int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
            _exit(127);
        }
        if (grandchild < 0) {
            int error = errno;
            ssize_t ignored = ::write(report[1], &error, sizeof error);
            (void)ignored;
        }
        _exit(0);
    }
    ::close(report[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int error = 0;
    ssize_t got;
    while ((got = ::read(report[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    return got == 0;
}

// The full path of an executable found along PATH, or empty.
std::string find_in_path(const char* name) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        if (end == std::string_view::npos) end = dirs.size();
        std::string dir(dirs.substr(start, end - start));
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        struct stat st;
        if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
        start = end + 1;
    }
    return {};
}

// Hands a document or URL to the desktop's opener; nothing happens when the
// host has none. The opener takes a leading "-" as one of its options, so
// such a name is given as "./-..." and still names the same document.
void open_with_associated_program(const std::string& text) {
    std::string opener = find_in_path("xdg-open");
    if (opener.empty()) return;
    std::string document = !text.empty() && text[0] == '-' ? "./" + text : text;
    start_detached(opener.c_str(), {"xdg-open", document});
}

// The interpreter's own executable as the system names it.
std::string own_executable() {
    char buffer[PATH_MAX];
    ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    if (n <= 0) return "kelvo-view";
    return std::string(buffer, size_t(n));
}

// Text of a value as `launch` and `run` pass it: string-like values from
// their position, none as nothing, anything else formed.
std::string argument_text(const Value& v) {
    if (v.type == Type::None) return {};
    if (v.type == Type::File || v.type == Type::Url || v.type == Type::String) return value_text(v);
    Value formed = mold_value(v, false);
    return value_text(formed);
}

std::vector<std::string> split_at_white_space(const std::string& text) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::strchr(" \t\r\n\v\f", text[i])) i++;
        size_t start = i;
        while (i < text.size() && !std::strchr(" \t\r\n\v\f", text[i])) i++;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// launch: a new interpreter run as [own path, -i | -u, -s, argument]. With
// /as-is the argument text is split into several arguments at white space.
void native_launch(Value& result, Value* args, int) {
    result = none_value();
    std::string text = argument_text(args[0]);
    std::string self = own_executable();
    std::vector<std::string> arguments{self};
    if (has_refinement(args, "install"))
        arguments.push_back("-i");
    else if (has_refinement(args, "uninstall"))
        arguments.push_back("-u");
    if (!text.empty()) {
        arguments.push_back("-s");
        if (has_refinement(args, "as-is")) {
            for (std::string& word : split_at_white_space(text)) arguments.push_back(word);
        } else {
            arguments.push_back(text);
        }
    }
    if (!start_detached("/proc/self/exe", arguments))
        open_with_associated_program(text.empty() ? self : text);
    if (has_refinement(args, "quit")) throw QuitSignal{0};
}

void native_run(Value& result, Value* args, int) {
    result = none_value();
    if (args[0].type == Type::None) return;
    open_with_associated_program(argument_text(args[0]));
}

void native_browse(Value& result, Value*, int) {
    result = none_value();
}

// ---- environment ---------------------------------------------------------------------

// The formed text of a value, zero bytes included.
std::string formed_text(const Value& v) {
    Value formed = mold_value(v, false);
    return path_text(formed);
}

// A name the environment can hold: not empty, no "=" and no zero byte (which
// would silently name another variable).
bool usable_variable_name(const std::string& name) {
    return !name.empty() && name.find_first_of(std::string_view("=\0", 2)) == std::string::npos;
}

void native_get_env(Value& result, Value* args, int) {
    std::string name = formed_text(args[0]);
    const char* value = usable_variable_name(name) ? std::getenv(name.c_str()) : nullptr;
    result = value ? make_string(value) : none_value();
}

void native_set_env(Value& result, Value* args, int) {
    result = none_value();
    std::string name = formed_text(args[0]);
    if (usable_variable_name(name))
        setenv(name.c_str(), value_text(mold_value(args[1], false)).c_str(), 1);
}

void native_list_env(Value& result, Value*, int) {
    result = make_block(1);
}

// ---- console input ---------------------------------------------------------------------

bool is_console_port(const Value& port) {
    if (port.type != Type::Object) return false;
    Value* scheme = scope_find(port.object, intern("scheme"));
    return scheme && is_word_type(scheme->type) &&
           strcasecmp(scheme->word.symbol->name, "console") == 0;
}

// `read-io` on the console port: appends one line of standard input (at most
// `length` bytes, its line end included) to the buffer string and gives the
// number of bytes read, or none at the end of input. It reads through the
// same stream as the console prompt, so no typed-ahead line is lost.
// Other ports have no host behaviour here and give none.
void native_read_io(Value& result, Value* args, int) {
    result = none_value();
    const Value& buffer = args[1];
    if (!is_console_port(args[0]) || buffer.type != Type::String || !buffer.series) return;
    int64_t limit = args[2].type == Type::Integer ? args[2].integer : 8191;
    if (limit < 1) return;
    std::fflush(stdout);
    int64_t count = 0;
    while (count < limit) {
        int c = std::getc(stdin);
        if (c == EOF) break;
        series_append_byte(buffer.series, uint8_t(c));
        count++;
        if (c == '\n') break;
    }
    if (count > 0) result = integer_value(count);
}

// ---- WAV reader ------------------------------------------------------------------------

uint32_t little_endian(const uint8_t* p, int bytes) {
    uint32_t n = 0;
    for (int i = bytes - 1; i >= 0; i--) n = (n << 8) | p[i];
    return n;
}

void add_field(Scope* scope, const char* name, const Value& v) {
    scope_append(scope, intern(name), v);
}

const NativeEntry k_rows[] = {
    {"launch", "value /reboot /uninstall /link url /quit /secure-cmd /as-is /install",
     native_launch},
    {"run", "file /as suffix", native_run},
    {"browse", "value /only", native_browse},
    {"get-env", "var", native_get_env},
    {"set-env", "var value", native_set_env},
    {"list-env", "", native_list_env},
    {"read-io", "port buffer length", native_read_io},
};

}  // namespace

// A WAV image is "RIFF", a size, "WAVE" and then chunks, each an identifier,
// a 32-bit little-endian size and that many bytes, padded to an even length.
// Sizes are distrusted: a chunk is cut to the bytes that remain.
Value read_wav_sound(const uint8_t* bytes, int64_t count) {
    if (!bytes || count < 20 || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return none_value();
    uint32_t rate = 0, channels = 0, bits = 0;
    const uint8_t* samples = nullptr;
    int64_t sample_count = 0;
    int64_t position = 12;
    while (count - position >= 8) {
        const uint8_t* chunk = bytes + position;
        int64_t body = position + 8;
        int64_t size = little_endian(chunk + 4, 4);
        if (size > count - body) size = count - body;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= 16) {
            channels = little_endian(bytes + body + 2, 2);
            rate = little_endian(bytes + body + 4, 4);
            bits = little_endian(bytes + body + 14, 2);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = bytes + body;
            sample_count = size;
        }
        position = body + size + ((body + size) & 1);
    }
    if (!samples || rate == 0 || channels == 0) return none_value();
    Scope* scope = scope_new(g_root_scope, 8);
    add_field(scope, "type", make_word(Type::Word, "sound"));
    add_field(scope, "rate", integer_value(rate));
    add_field(scope, "channels", integer_value(channels));
    add_field(scope, "bits", integer_value(bits));
    add_field(scope, "volume", decimal_value(0.5));
    add_field(scope, "data", make_binary(samples, size_t(sample_count)));
    return object_value(scope);
}

KELVO_NATIVE_GROUP(process, k_rows)

}  // namespace kelvo
