// The console on a terminal, read through libedit.
//
// Keys are libedit's emacs bindings, with the usual terminal sequences for
// Home/End, Delete and the Ctrl- and Alt-arrow word moves added, Ctrl-W and
// Alt-Backspace deleting the word before the cursor, Ctrl-R searching the
// history backwards and Tab completing. A user's ~/.editrc is read after
// these bindings, so it can change any of them.
//
// History. Every line entered (not blank, not a repeat of the line before)
// is appended at once to ~/.kelvo_history, so a session that ends abruptly
// loses nothing. The file holds one line per entry as typed. It is created
// and rewritten with mode 0600 and kept near `k_history_entries` entries:
// when it has grown to twice that, it is rewritten from the newest entries.
// Fallbacks, none of which stops the console:
// - HOME unset, empty or relative: the history lives for this session only.
// - A history file that cannot be read (permissions, not a regular file) is
//   reported once and left alone; the session's lines are not saved.
// - Entries that are too long or hold control bytes, and everything before
//   the last `k_history_read_limit` bytes of a huge file, are skipped; the
//   skipped entries are reported and the file is rewritten without them.
// - A write that fails is reported once; later lines are not saved.
//
// Completion. Tab after the start of a word offers the words that have a
// value in the current scope and its parents; after `%` it offers the
// names in the directory the typed path leads to (relative paths start at
// the script directory, as file values do). One match is inserted whole,
// several are extended to their common start and listed when that adds
// nothing. Tab where no word starts inserts a tab, so pasted code keeps its
// layout.
#include "boot/line_editor.h"

#include <fcntl.h>
#include <histedit.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/scope.h"
#include "core/series.h"
#include "core/symbol.h"
#include "eval/error.h"
#include "host/host.h"
#include "text/text.h"

namespace kelvo {

namespace {

constexpr const char* k_prompt = ">> ";
constexpr const char* k_continuation_prompt = ".. ";
constexpr const char* k_history_name = ".kelvo_history";
constexpr size_t k_history_entries = 1000;
constexpr size_t k_history_entry_max = 8191;
constexpr off_t k_history_read_limit = 16 << 20;
// Listing more candidates than this asks the user to type more instead.
constexpr size_t k_listed_candidates_max = 200;

// ---- history file ----------------------------------------------------------------

struct HistoryFile {
    std::string path;  // empty: history for this session only
    size_t entries_in_file = 0;
};

HistoryFile g_history_file;

void history_note(const char* what, const std::string& detail) {
    std::fprintf(stderr, "** History: %s %s\n", what, detail.c_str());
}

// Stops saving after a failure, which is reported once.
void history_write_failed(const char* step) {
    history_note("cannot write", g_history_file.path + " (" + step + ": " + std::strerror(errno) +
                                     "); later lines are not saved");
    g_history_file.path.clear();
}

bool usable_entry(std::string_view line) {
    if (line.empty() || line.size() > k_history_entry_max) return false;
    return std::none_of(line.begin(), line.end(), [](char c) {
        auto byte = static_cast<unsigned char>(c);
        return (byte < 0x20 && byte != '\t') || byte == 0x7f;
    });
}

bool write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(size_t(n));
    }
    return true;
}

// Replaces the file by `entries` through a temporary file beside it, so a
// failure midway leaves the old file whole.
void rewrite_history_file(const std::deque<std::string>& entries) {
    std::string text;
    for (const std::string& entry : entries) text += entry + "\n";
    std::string temporary = g_history_file.path + ".XXXXXX";
    int fd = mkstemp(temporary.data());  // mode 0600
    if (fd < 0) return history_write_failed("create");
    bool written = write_all(fd, text) && fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    written = ::close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), g_history_file.path.c_str()) != 0) {
        history_write_failed("rewrite");
        ::unlink(temporary.c_str());
        return;
    }
    g_history_file.entries_in_file = entries.size();
}

// Reads the usable entries of the file, newest `k_history_entries` only.
// False when the file exists but cannot be read.
bool read_history_file(std::deque<std::string>& entries, size_t& skipped, size_t& lines) {
    int fd = ::open(g_history_file.path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT;
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = error;
        return false;
    }
    bool cut = status.st_size > k_history_read_limit;
    if (cut && lseek(fd, status.st_size - k_history_read_limit, SEEK_SET) < 0) {
        ::close(fd);
        return false;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int error = errno;
            ::close(fd);
            errno = error;
            return false;
        }
        if (n == 0) break;
        text.append(buffer, size_t(n));
        if (text.size() > size_t(k_history_read_limit)) break;  // the file grew meanwhile
    }
    ::close(fd);
    std::string_view rest(text);
    if (cut) {
        // The first line read is the tail of an entry the limit cut through.
        size_t end = rest.find('\n');
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        skipped++;
    }
    while (!rest.empty()) {
        size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines++;
        if (line.empty()) continue;
        if (!usable_entry(line)) {
            skipped++;
            continue;
        }
        entries.emplace_back(line);
        if (entries.size() > k_history_entries) entries.pop_front();
    }
    return true;
}

void load_history(History* past) {
    const char* home = std::getenv("HOME");
    if (!home || home[0] != '/') return;
    g_history_file.path = std::string(home);
    if (g_history_file.path.back() != '/') g_history_file.path += '/';
    g_history_file.path += k_history_name;
    std::deque<std::string> entries;
    size_t skipped = 0;
    size_t lines = 0;
    errno = 0;
    if (!read_history_file(entries, skipped, lines)) {
        history_note("cannot read", g_history_file.path + " (" + std::strerror(errno) +
                                        "); this session's lines are not saved");
        g_history_file.path.clear();
        return;
    }
    HistEvent event;
    for (const std::string& entry : entries) history(past, &event, H_ENTER, entry.c_str());
    g_history_file.entries_in_file = lines;
    if (skipped > 0) history_note("skipped unreadable entries of", g_history_file.path);
    if (skipped > 0 || lines >= 2 * k_history_entries) rewrite_history_file(entries);
}

// The entries libedit holds, oldest first.
std::deque<std::string> history_entries(History* past) {
    std::deque<std::string> entries;
    HistEvent event;
    for (int found = history(past, &event, H_LAST); found != -1;
         found = history(past, &event, H_PREV))
        entries.emplace_back(event.str);
    return entries;
}

void remember_line(History* past, const std::string& line) {
    if (line.find_first_not_of(" \t") == std::string::npos) return;
    HistEvent event;
    if (history(past, &event, H_FIRST) != -1 && line == event.str) return;
    history(past, &event, H_ENTER, line.c_str());
    if (g_history_file.path.empty() || !usable_entry(line)) return;
    int fd = ::open(g_history_file.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC,
                    S_IRUSR | S_IWUSR);
    if (fd < 0) return history_write_failed("open");
    bool written = fchmod(fd, S_IRUSR | S_IWUSR) == 0 && write_all(fd, line + "\n");
    if (::close(fd) != 0 || !written) return history_write_failed("append");
    if (++g_history_file.entries_in_file >= 2 * k_history_entries)
        rewrite_history_file(history_entries(past));
}

// ---- completion ----------------------------------------------------------------

// The bytes that end a word or a file name when scanned.
bool ends_token(char c) {
    return std::strchr(" \t\r\n\"[](){};}", c) != nullptr;
}

char lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

bool starts_with_folded(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); i++)
        if (lower(text[i]) != lower(prefix[i])) return false;
    return true;
}

// Words with a value in the current scope chain, sorted, one spelling per
// name (the nearest scope's).
std::vector<std::string> word_candidates(std::string_view prefix) {
    std::map<std::string, std::string> found;  // folded name -> spelling
    for (Scope* scope = g_current_scope; scope; scope = scope->parent) {
        for (int32_t i = scope->count - 1; i >= 0; i--) {
            if (scope->values[i].type == Type::Unset) continue;
            std::string_view name(scope->names[i]->name, size_t(scope->names[i]->length));
            if (!starts_with_folded(name, prefix)) continue;
            found.emplace(std::string(scope->folded[i]->name, size_t(scope->folded[i]->length)),
                          name);
        }
    }
    std::vector<std::string> candidates;
    for (auto& [folded, spelling] : found) candidates.push_back(spelling);
    return candidates;
}

// Paths that extend `typed` by one directory entry; directories end in "/".
// Hidden names only when the typed name starts with a dot, and no names that
// a file value cannot hold.
std::vector<std::string> file_candidates(const std::string& typed) {
    size_t slash = typed.rfind('/');
    std::string directory = slash == std::string::npos ? "" : typed.substr(0, slash + 1);
    std::string partial = typed.substr(directory.size());
    std::string host =
        !directory.empty() && directory[0] == '/' ? directory : base_directory() + directory;
    Value listing = list_directory(host.c_str());
    std::vector<std::string> candidates;
    if (listing.type != Type::Block) return candidates;
    for (int32_t i = listing.index; i < listing.series->length; i++) {
        std::string name = value_text(*series_at(listing.series, i));
        if (name.compare(0, partial.size(), partial) != 0) continue;
        if (name[0] == '.' && (partial.empty() || partial[0] != '.')) continue;
        bool typeable = std::none_of(name.begin(), name.end(), [](char c) {
            return ends_token(c) || static_cast<unsigned char>(c) < 0x20;
        });
        if (typeable) candidates.push_back(directory + name);
    }
    std::sort(candidates.begin(), candidates.end());
    return candidates;
}

size_t common_start(const std::vector<std::string>& candidates, bool fold) {
    size_t length = candidates[0].size();
    for (const std::string& other : candidates) {
        size_t i = 0;
        while (i < length && i < other.size() &&
               (fold ? lower(other[i]) == lower(candidates[0][i]) : other[i] == candidates[0][i]))
            i++;
        length = i;
    }
    return length;
}

void list_candidates(EditLine* editor, const std::vector<std::string>& candidates) {
    std::fputc('\n', stdout);
    if (candidates.size() > k_listed_candidates_max) {
        std::printf("(%zu matches)\n", candidates.size());
        return;
    }
    int columns = 80;
    el_get(editor, EL_GETTC, "co", &columns);
    size_t width = 0;
    for (const std::string& candidate : candidates) width = std::max(width, candidate.size() + 2);
    size_t per_row = std::max<size_t>(1, size_t(std::max(columns, 1)) / width);
    for (size_t i = 0; i < candidates.size(); i++) {
        bool row_end = (i + 1) % per_row == 0 || i + 1 == candidates.size();
        std::printf("%-*s", row_end ? 0 : int(width), candidates[i].c_str());
        if (row_end) std::fputc('\n', stdout);
    }
}

unsigned char complete(EditLine* editor, int) {
    const LineInfo* line = el_line(editor);
    const char* start = line->cursor;
    while (start > line->buffer && !ends_token(start[-1])) --start;
    std::string token(start, line->cursor);
    bool file = !token.empty() && token[0] == '%';
    std::string typed = file ? token.substr(1) : token;
    if (!file && !typed.empty() && (typed[0] == ':' || typed[0] == '\'')) typed.erase(0, 1);
    if (token.empty()) return el_insertstr(editor, "\t") == 0 ? CC_REFRESH : CC_ERROR;
    // Refinements, path steps and literals other than words are not offered.
    if (!file && (typed.empty() || typed.find('/') != std::string::npos ||
                  std::strchr("0123456789#$<", typed[0])))
        return CC_ERROR;
    std::vector<std::string> candidates = file ? file_candidates(typed) : word_candidates(typed);
    if (candidates.empty()) return CC_ERROR;
    std::string insert;
    if (candidates.size() == 1) {
        insert = candidates[0].substr(typed.size());
        if (insert.empty() || insert.back() != '/') insert += ' ';
    } else {
        size_t common = common_start(candidates, !file);
        if (common <= typed.size()) {
            list_candidates(editor, candidates);
            return CC_REDISPLAY;
        }
        insert = candidates[0].substr(typed.size(), common - typed.size());
    }
    return el_insertstr(editor, insert.c_str()) == 0 ? CC_REFRESH : CC_ERROR;
}

// ---- the editor ------------------------------------------------------------------

const char* g_current_prompt = k_prompt;

char* prompt(EditLine*) {
    return const_cast<char*>(g_current_prompt);
}

void bind_keys(EditLine* editor) {
    struct Binding {
        const char* keys;
        const char* function;
    };
    static const Binding k_bindings[] = {
        {"\\e[H", "ed-move-to-beg"},       {"\\eOH", "ed-move-to-beg"},
        {"\\e[1~", "ed-move-to-beg"},      {"\\e[7~", "ed-move-to-beg"},
        {"\\e[F", "ed-move-to-end"},       {"\\eOF", "ed-move-to-end"},
        {"\\e[4~", "ed-move-to-end"},      {"\\e[8~", "ed-move-to-end"},
        {"\\e[3~", "ed-delete-next-char"}, {"\\e[1;5C", "em-next-word"},
        {"\\e[1;5D", "ed-prev-word"},      {"\\e[1;3C", "em-next-word"},
        {"\\e[1;3D", "ed-prev-word"},      {"\\e[3;5~", "em-delete-next-word"},
        {"^W", "ed-delete-prev-word"},     {"\\e^?", "ed-delete-prev-word"},
        {"^R", "em-inc-search-prev"},      {"^I", "kelvo-complete"},
    };
    el_set(editor, EL_ADDFN, "kelvo-complete", "Complete a word or a file name", complete);
    for (const Binding& binding : k_bindings)
        el_set(editor, EL_BIND, binding.keys, binding.function, nullptr);
}

}  // namespace

bool console_on_terminal() {
    return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
}

bool run_edited_console(void (*evaluate)(const char* text, size_t length)) {
    // Released also when `quit` ends the process from inside an evaluation.
    struct Editor {
        EditLine* line = el_init("kelvo", stdin, stdout, stderr);
        History* past = history_init();
        ~Editor() {
            if (past) history_end(past);
            if (line) el_end(line);
        }
    } editor;
    if (!editor.line || !editor.past) return false;
    HistEvent event;
    history(editor.past, &event, H_SETSIZE, int(k_history_entries));
    el_set(editor.line, EL_EDITOR, "emacs");
    el_set(editor.line, EL_SIGNAL, 1);
    el_set(editor.line, EL_PROMPT, prompt);
    el_set(editor.line, EL_HIST, history, editor.past);
    bind_keys(editor.line);
    el_source(editor.line, nullptr);
    load_history(editor.past);

    std::string pending;
    for (;;) {
        g_current_prompt = pending.empty() ? k_prompt : k_continuation_prompt;
        std::fflush(stdout);
        int count = 0;
        const char* read = el_gets(editor.line, &count);
        if (!read || count <= 0) break;
        std::string line(read, size_t(count));
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        remember_line(editor.past, line);
        if (pending.empty() && line.empty()) continue;
        if (!pending.empty()) pending += '\n';
        pending += line;
        bool open = false;
        try {
            ErrorTrap trap;
            open = text_left_open(pending.data(), pending.size());
        } catch (const ScriptError&) {
            // Loading the text reports the error.
        }
        if (open) continue;
        std::string text;
        text.swap(pending);
        evaluate(text.data(), text.size());
    }
    // End of input in the middle of an open input drops that input.
    std::fputc('\n', stdout);
    return true;
}

}  // namespace kelvo
