// Host paths, directory listings, and whole-file reading and writing.
//
// The POSIX calls are used directly rather than stdio streams: a read must
// tell "opened and read in full" from a short read, and a write must notice
// every failure up to and including the close (a full disk, a closed pipe).
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/gc.h"
#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "host/host.h"

namespace kelvo {

namespace {

// The largest series a file may fill: lengths are 32-bit and text keeps a
// zero byte after its last byte.
constexpr int64_t k_series_max = INT32_MAX - 2;

// The field `name` of an object! value, or null.
const Value* object_field(const Value* object, const char* name) {
    if (!object || object->type != Type::Object || !object->object) return nullptr;
    return scope_find(object->object, intern(name));
}

// A series of `kind` that takes over `data` holding `length` bytes (plus room
// for the terminator of text).
Series* adopt_bytes(uint8_t* data, int64_t length, SeriesKind kind) {
    Series* s = gc_new<Series>();
    s->kind = kind;
    s->length = int32_t(length);
    s->capacity = int32_t(length < 1 ? 1 : length);
    s->data = data;
    if (kind == SeriesKind::Text) data[length] = 0;
    return s;
}

// Reads until `want` bytes are in or the file ends; the count read, or -1.
int64_t read_fully(int fd, uint8_t* into, int64_t want) {
    int64_t got = 0;
    while (got < want) {
        ssize_t n = ::read(fd, into + got, size_t(want - got));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return -1;
        if (n == 0) break;
        got += n;
    }
    return got;
}

// Reads a file whose size the host does not report, growing the buffer as it
// goes. Null on a read error or when the contents outgrow a series.
Series* read_to_end(int fd, int64_t limit, SeriesKind kind) {
    int64_t capacity = 64 * 1024;
    int64_t length = 0;
    uint8_t* data = static_cast<uint8_t*>(gc_try_alloc_bytes(size_t(capacity) + 1));
    if (!data) return nullptr;
    for (;;) {
        int64_t want = capacity - length;
        if (limit >= 0 && limit - length < want) want = limit - length;
        if (want == 0) {
            if (limit >= 0 && length >= limit) break;
            if (capacity >= k_series_max) return nullptr;
            int64_t grown = capacity * 2 > k_series_max ? k_series_max : capacity * 2;
            auto* bigger = static_cast<uint8_t*>(gc_try_alloc_bytes(size_t(grown) + 1));
            if (!bigger) return nullptr;
            std::memcpy(bigger, data, size_t(length));
            data = bigger;
            capacity = grown;
            continue;
        }
        int64_t n = read_fully(fd, data + length, want);
        if (n < 0) return nullptr;
        length += n;
        if (n < want) break;
    }
    return adopt_bytes(data, length, kind);
}

// Closes a descriptor when it goes out of scope (errors unwind through the
// natives that hold one).
struct FdCloser {
    int fd;
    ~FdCloser() {
        if (fd >= 0) ::close(fd);
    }
};

// Writing to a closed pipe must fail with EPIPE rather than end the process.
struct IgnorePipeSignal {
    struct sigaction saved;
    IgnorePipeSignal() {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &saved);
    }
    ~IgnorePipeSignal() { sigaction(SIGPIPE, &saved, nullptr); }
};

// Opens a file without blocking in the open itself: a named pipe with no
// process at its other end would otherwise wait forever (reading then finds
// the end at once; writing fails). Reads and writes afterwards block as usual.
int open_without_waiting(const char* path, int flags) {
    int fd = ::open(path, flags | O_CLOEXEC | O_NONBLOCK, 0666);
    if (fd < 0) return -1;
    int status = fcntl(fd, F_GETFL);
    if (status != -1) fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

bool same_file(const struct stat& a, int fd) {
    struct stat b;
    return fstat(fd, &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

// ---- paths -------------------------------------------------------------------

std::string value_text(const Value& v) {
    if (!has_series(v.type) || v.type == Type::Bitset || !v.series) return {};
    if (v.series->kind == SeriesKind::Values) return {};
    const char* text = reinterpret_cast<const char*>(series_bytes(v.series)) + clamped_index(v);
    size_t length = size_t(remaining_length(v));
    const void* zero = std::memchr(text, 0, length);
    if (zero) length = size_t(static_cast<const char*>(zero) - text);
    return std::string(text, length);
}

std::string path_text(const Value& v) {
    if (!has_series(v.type) || v.type == Type::Bitset || !v.series) return {};
    if (v.series->kind == SeriesKind::Values) return {};
    const char* text = reinterpret_cast<const char*>(series_bytes(v.series));
    return std::string(text + clamped_index(v), size_t(remaining_length(v)));
}

std::string base_directory() {
    const Value* system = scope_find(g_root_scope, intern("system"));
    const Value* path = object_field(object_field(system, "script"), "path");
    if (!path || path->type != Type::File) return "./";
    return path_text(*path);
}

// Drive-letter forms ("/c/dir" and "c:/dir") have no meaning on this host:
// a path is absolute exactly when it begins with "/".
std::string local_path(const Value& v) {
    if (v.type != Type::File && v.type != Type::String) return base_directory();
    std::string text = path_text(v);
    if (!text.empty() && text[0] == '/') return text;
    if (text.empty() || text == "." || text == "./") return base_directory();
    return base_directory() + text;
}

bool host_path_usable(const std::string& path) {
    return path.find('\0') == std::string::npos;
}

std::string absolute_path(const std::string& path) {
    char* resolved = realpath(path.c_str(), nullptr);
    if (!resolved) return path;
    std::string result(resolved);
    std::free(resolved);
    return result;
}

bool names_directory(const std::string& path) {
    if (path == "." || path == "..") return true;
    return !path.empty() && (path.back() == '/' || path.back() == '\\');
}

// ---- host file system --------------------------------------------------------

HostStat host_stat(const std::string& path) {
    std::string p = path;
    if (p.size() > 1 && (p.back() == '/' || p.back() == '\\')) p.pop_back();
    HostStat result;
    struct stat st;
    if (p.empty() || !host_path_usable(p) || ::stat(p.c_str(), &st) != 0) return result;
    result.exists = true;
    result.is_directory = S_ISDIR(st.st_mode);
    result.size = int64_t(st.st_size);
    result.modified = int64_t(st.st_mtime);
    return result;
}

Value list_directory(const char* path) {
    DIR* dir = opendir(path);
    if (!dir) return none_value();
    std::string prefix(path);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    Value block = make_block(16);
    while (struct dirent* entry = readdir(dir)) {
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        std::string listed(name);
        if (listed.size() > k_listed_name_max) listed.resize(k_listed_name_max);
        bool is_directory = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK)
            is_directory = host_stat(prefix + name).is_directory;
        if (is_directory && listed.size() < k_listed_name_max) listed += '/';
        series_append_value(block.series, make_string(listed.data(), listed.size(), Type::File));
    }
    closedir(dir);
    return block;
}

Series* read_host_file(const std::string& path, int64_t limit, SeriesKind kind) {
    if (!host_path_usable(path)) return nullptr;
    int fd = open_without_waiting(path.c_str(), O_RDONLY);
    if (fd < 0) return nullptr;
    FdCloser closer{fd};
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return nullptr;
    if (!S_ISREG(st.st_mode) || st.st_size == 0) return read_to_end(fd, limit, kind);
    int64_t size = int64_t(st.st_size);
    if (limit >= 0 && limit < size) size = limit;
    if (size > k_series_max) return nullptr;
    auto* data = static_cast<uint8_t*>(gc_try_alloc_bytes(size_t(size) + 1));
    if (!data) return nullptr;
    int64_t got = read_fully(fd, data, size);
    if (got < 0) return nullptr;
    return adopt_bytes(data, got, kind);
}

bool writer_open(HostWriter& w, const std::string& path, bool append) {
    w = HostWriter{};
    if (!host_path_usable(path)) return false;
    int fd = open_without_waiting(path.c_str(), O_WRONLY | O_CREAT | (append ? O_APPEND : 0));
    if (fd < 0) return false;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The process's own output, reached by another name (/dev/stdout): write
    // through the same open file so the text lands after what was printed
    // before, instead of truncating it or writing over it.
    for (int standard : {STDOUT_FILENO, STDERR_FILENO}) {
        if (!same_file(st, standard)) continue;
        std::fflush(standard == STDOUT_FILENO ? stdout : stderr);
        int shared = dup(standard);
        ::close(fd);
        if (shared < 0) return false;
        w.fd = shared;
        return true;
    }
    if (!append && S_ISREG(st.st_mode) && ftruncate(fd, 0) != 0) {
        ::close(fd);
        return false;
    }
    w.fd = fd;
    return true;
}

void writer_put(HostWriter& w, const void* bytes, int64_t count) {
    if (w.fd < 0 || w.failed) return;
    IgnorePipeSignal guard;
    const auto* p = static_cast<const uint8_t*>(bytes);
    while (count > 0) {
        ssize_t n = ::write(w.fd, p, size_t(count));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            w.failed = true;
            return;
        }
        p += n;
        count -= n;
    }
}

bool writer_close(HostWriter& w) {
    if (w.fd < 0) return false;
    bool ok = !w.failed;
    if (::close(w.fd) != 0) ok = false;
    w.fd = -1;
    return ok;
}

}  // namespace kelvo
