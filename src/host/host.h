// Host services shared by the file, process and script-loading natives.
//
// File values hold KELVO path text ("/" separates segments, a trailing "/"
// marks a directory). `local_path` turns such text into the host path the
// operating system is given: absolute text passes unchanged, relative text
// is put after the base directory, the file value in `system/script/path`.
// The base directory is read afresh on every call, so a script that changes
// `system/script/path` redirects every later relative name. The process's
// working directory is never consulted for relative names here.
//
// Whole files are read in one piece into collector memory. Every routine
// below reports failure through its result (none, false, an empty string);
// none raises errors or writes messages, so each native decides what a
// failure means for it. Nothing here keeps state between calls.
//
// URLs go to the layer serving their scheme (core/type_ops.h); without one a
// URL reads as a failure.
#pragma once

#include <cstdint>
#include <string>

#include "core/series.h"
#include "core/value.h"

namespace kelvo {

struct ImageBuffer;

// Longest name `list_directory` reports.
constexpr size_t k_listed_name_max = 1023;

// ---- paths -------------------------------------------------------------------

// The text of a string-like value from its position (up to its first zero
// byte). Values without text give an empty string.
std::string value_text(const Value& v);
// The whole text of a string-like value from its position, zero bytes
// included: the text a path is made of.
std::string path_text(const Value& v);
// The base directory for relative names ("./" when `system/script/path` is
// missing or not a file!).
std::string base_directory();
// The host path of a file! or string! value; any other value gives the base
// directory. The whole text is kept: a path too long for the host, or one
// holding a zero byte, is refused by the routines below rather than shortened
// into the name of some other file.
std::string local_path(const Value& v);
// False for text the host cannot take as a path (a zero byte would end it
// early and name another file).
bool host_path_usable(const std::string& path);
// The absolute form of an existing path, or the path itself when the host
// cannot give one.
std::string absolute_path(const std::string& path);
// True when `path` ends in a separator or is "." or "..": the forms under
// which a directory may be listed.
bool names_directory(const std::string& path);

// ---- host file system --------------------------------------------------------

struct HostStat {
    bool exists = false;
    bool is_directory = false;
    int64_t size = 0;
    int64_t modified = 0;  // seconds since 1970-01-01 UTC
};
// Status of a host path; a trailing separator is ignored. An unusable path
// does not exist.
HostStat host_stat(const std::string& path);

// A block of file! names in the directory (sub-directories end in "/"), in
// the order the host lists them; none when the directory cannot be opened.
Value list_directory(const char* path);

// Reads at most `limit` bytes (a negative limit reads everything) of the
// file into a new series of `kind` (Bytes or Text). Special files
// whose size the host does not report (pipes, /proc) are read to their end.
// Returns null when the file cannot be opened or read in full, or when its
// contents do not fit in memory or in a series.
Series* read_host_file(const std::string& path, int64_t limit, SeriesKind kind);

// A file opened for writing. Writing to the file that is also the process's
// standard output or error appends to what was already written there instead
// of truncating it. Every failure (open, write, close) is reported, so that a
// full disk or a closed pipe is not mistaken for success.
struct HostWriter {
    int fd = -1;
    bool failed = false;
};
bool writer_open(HostWriter& w, const std::string& path, bool append);
void writer_put(HostWriter& w, const void* bytes, int64_t count);
// Closes the file; true when every step since `writer_open` succeeded.
bool writer_close(HostWriter& w);

// ---- sound -------------------------------------------------------------------

// A sound object from the bytes of a WAV image, or none when the bytes are
// not one. Reads nothing outside `bytes[0, count)`.
Value read_wav_sound(const uint8_t* bytes, int64_t count);

// ---- script files ------------------------------------------------------------

// Reads and loads a script file (after a leading "#!" line), its path as the
// blocks' source (see `LineTable`); raises "cannot-open" when it cannot be
// read. `header` as for load_text.
Value load_script_file(const char* path, Value* header = nullptr);

// ---- URLs ----------------------------------------------------------------------

// Reads a url! through the layer that serves its scheme (see SchemeOps); the
// scheme answers the /binary and /lines forms itself. None for an unknown
// scheme or a failed read.
Value read_url(const Value& url, bool binary, bool lines);

}  // namespace kelvo
