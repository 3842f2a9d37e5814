// The socket toolkit (see socket.h for the contracts and time-out rules).
#include "net/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "net/tls.h"

namespace kelvo {

namespace {

// Every socket tcp_connect opened: the bytes received but not yet
// consumed, and the TLS stream when the socket carries one (all its reads
// and writes then go through it).
struct Connection {
    // Bytes already received but not yet taken by a reader. The line, exact and whole-stream
    // readers take from its front before asking receive_more for more, so bytes read past one line
    // stay here for the next call.
    std::string pending;
    // Set by net_start_tls and released by net_close. While it is set, receive_more, send_all and
    // recv_all go through tls_read and tls_write instead of the raw descriptor.
    TlsStream* tls = nullptr;
};

std::unordered_map<int, Connection>& connections() {
    static std::unordered_map<int, Connection> table;
    return table;
}

// Null for a handle not in the table, which is how the send and receive functions refuse handles
// this file never registered. The pointer stays valid until that entry is erased.
Connection* connection(int socket) {
    auto found = connections().find(socket);
    return found == connections().end() ? nullptr : &found->second;
}

// The in-memory peer: what each connection still has to send, by handle.
// Its handles lie above every file descriptor, so they never meet a socket.
struct MemoryPeer {
    // Set by net_set_memory_peer. While it is set, tcp_connect hands out memory handles instead of
    // resolving and connecting.
    bool active = false;
    // One scripted byte stream per future tcp_connect call, taken in order. `next` indexes the one
    // the next connect takes, and connects past the end return -1.
    std::vector<std::string> conversations;
    size_t next = 0;
    // How many bytes memory_receive hands out per call, so a small chunk makes readers assemble
    // lines from many pieces.
    size_t chunk = 1;
    int next_handle = 1 << 28;
    std::unordered_map<int, std::pair<std::string, size_t>> streams;  // bytes, read offset
};

MemoryPeer& memory_peer() {
    static MemoryPeer peer;
    return peer;
}

// A handle counts as a memory stream only while it has an entry in `streams`; net_close and
// net_clear_memory_peer remove entries.
bool is_memory_stream(int socket) {
    return memory_peer().streams.count(socket) != 0;
}

// The next piece of a memory connection's bytes; false at their end.
bool memory_receive(int socket, std::string& buffer) {
    auto& [bytes, offset] = memory_peer().streams[socket];
    if (offset >= bytes.size()) return false;
    // For example, with chunk 3, 10 bytes and offset 8, take is min(3, 2) = 2 and offset becomes
    // 10. The next call then returns false.
    size_t take = std::min(memory_peer().chunk, bytes.size() - offset);
    buffer.append(bytes, offset, take);
    offset += take;
    return true;
}

// The variable is read afresh on every call. Zero, negative or non-numeric text gives the
// fallback, because atoi returns 0 for it: "500" gives 500 ms and "abc" gives the fallback.
int env_timeout(int fallback) {
    const char* text = std::getenv("K2_NET_TIMEOUT_MS");
    if (!text || !*text) return fallback;
    int ms = std::atoi(text);
    return ms > 0 ? ms : fallback;
}

// Returns -1 for a non-hex character, so percent_decode copies a malformed escape as it stands.
int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

using Clock = std::chrono::steady_clock;

// Clamped at zero because a negative poll time-out would wait without limit.
int remaining_ms(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// Fills the socket's buffer with whatever the peer sends next, waiting until
// `deadline`. False when the peer closed, failed or stayed silent.
bool receive_more(int socket, Connection& link, Clock::time_point deadline) {
    std::string& buffer = link.pending;
    if (is_memory_stream(socket)) return memory_receive(socket, buffer);
    char chunk[8192];
    // tls_read applies the deadline itself. A zero or negative count is taken as closed or failed,
    // with no retry.
    if (link.tls) {
        long n = tls_read(link.tls, chunk, sizeof chunk, deadline);
        if (n <= 0) return false;
        buffer.append(chunk, size_t(n));
        return true;
    }
    // The loop repeats only when a signal interrupts poll or recv. Each retry recomputes poll's
    // wait from the same deadline, so interruptions do not stretch the total wait.
    for (;;) {
        struct pollfd waiting = {socket, POLLIN, 0};
        int ready = poll(&waiting, 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        ssize_t n = recv(socket, chunk, sizeof chunk, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer.append(chunk, size_t(n));
        return true;
    }
}

// A fresh deadline one I/O time-out from now, so each caller that takes one gets the full
// time-out.
Clock::time_point io_deadline() {
    return Clock::now() + std::chrono::milliseconds(net_io_timeout_ms());
}

// Connects within `ms` milliseconds. An address that swallows the
// connection request would otherwise hold the caller for the system's
// minutes-long connect time-out.
bool connect_within(int s, const struct sockaddr* address, socklen_t length, int ms) {
    // The socket is non-blocking only for the connect. The saved flags are restored at the end, so
    // later sends and receives block again under the SO_RCVTIMEO and SO_SNDTIMEO limits that
    // tcp_connect sets.
    int flags = fcntl(s, F_GETFL, 0);
    if (flags < 0 || fcntl(s, F_SETFL, flags | O_NONBLOCK) < 0) return false;
    bool connected = ::connect(s, address, length) == 0;
    // EINPROGRESS means the handshake goes on in the background. Success needs writability before
    // the deadline and a zero SO_ERROR; a refused attempt sets SO_ERROR, and a silent one leaves
    // poll at 0.
    if (!connected && errno == EINPROGRESS) {
        struct pollfd waiting = {s, POLLOUT, 0};
        Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(ms);
        int ready;
        do {
            ready = poll(&waiting, 1, remaining_ms(deadline));
        } while (ready < 0 && errno == EINTR);
        int error = 0;
        socklen_t size = sizeof error;
        connected =
            ready > 0 && getsockopt(s, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
    }
    // Failing to restore the flags also counts as no connection, so tcp_connect closes the socket.
    return connected && fcntl(s, F_SETFL, flags) == 0;
}

// A reply line's code as atoi reads it.
int reply_code(const std::string& line) {
    // atoi stops at the first non-digit, so "250-OK" gives 250 and a line that starts with text
    // gives 0.
    return std::atoi(line.c_str());
}

bool starts_with_nocase(const std::string& text, const char* prefix) {
    size_t n = std::strlen(prefix);
    return text.size() >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

}  // namespace

// ---- URLs ------------------------------------------------------------------------

std::string percent_decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); i++) {
        // An escape needs two characters after the '%'. A trailing "%4", or a pair that is not hex
        // such as "%zz", is copied literally, while "a%2Fb" becomes "a/b".
        if (text[i] == '%' && i + 2 < text.size()) {
            int high = hex_digit(text[i + 1]), low = hex_digit(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += char(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool split_url(const std::string& url, UrlParts& parts) {
    // Every field is reset first, so a failed split never leaves fields of an earlier URL behind.
    parts = UrlParts{};
    size_t marker = url.find("://");
    // The scheme must be 1 to 15 characters long, and it is lowercased.
    if (marker == std::string::npos || marker == 0 || marker > 15) return false;
    for (size_t i = 0; i < marker; i++) parts.scheme += char(std::tolower((unsigned char)url[i]));
    size_t start = marker + 3;
    size_t slash = url.find('/', start);
    size_t authority_end = slash == std::string::npos ? url.size() : slash;
    std::string authority = url.substr(start, authority_end - start);
    size_t at = authority.rfind('@');
    size_t cursor = 0;
    if (at != std::string::npos) {
        std::string userinfo = authority.substr(0, at);
        size_t colon = userinfo.find(':');
        parts.user = userinfo.substr(0, colon);
        if (colon != std::string::npos) parts.pass = userinfo.substr(colon + 1);
        parts.has_userinfo = true;
        cursor = at + 1;
    }
    // A bracketed host is taken without its brackets, so colons inside it are not read as a port
    // separator. A '[' with no ']' fails the split.
    if (cursor < authority.size() && authority[cursor] == '[') {
        size_t close = authority.find(']', cursor);
        if (close == std::string::npos) return false;
        parts.host = authority.substr(cursor + 1, close - cursor - 1);
        cursor = close + 1;
    } else {
        size_t end = authority.find(':', cursor);
        if (end == std::string::npos) end = authority.size();
        parts.host = authority.substr(cursor, end - cursor);
        cursor = end;
    }
    // The port is set only when ':' follows the host: "host:21" gives 21, and "host:" gives 0 from
    // atoi.
    if (cursor < authority.size() && authority[cursor] == ':')
        parts.port = std::atoi(authority.c_str() + cursor + 1);
    // Path, user and password are decoded only after the split, so an encoded '/', '@' or ':' in
    // them cannot move where the split falls. The host is left as written.
    if (slash != std::string::npos) parts.path = percent_decode(url.substr(slash));
    parts.user = percent_decode(parts.user);
    parts.pass = percent_decode(parts.pass);
    // The limits of the fixed buffers the protocol clients format into.
    if (parts.user.size() > 255) parts.user.resize(255);
    if (parts.pass.size() > 255) parts.pass.resize(255);
    if (parts.host.size() > 255) parts.host.resize(255);
    if (parts.path.size() > 2047) parts.path.resize(2047);
    return !parts.host.empty();
}

bool text_is_command_safe(const std::string& text) {
    // The explicit length 3 keeps the NUL in the character set; a plain literal would end at it.
    return text.find_first_of(std::string("\r\n\0", 3)) == std::string::npos;
}

// Runs on decoded parts, so "%0D%0A" in a URL is refused just like a raw line break.
bool url_parts_safe(const UrlParts& parts) {
    return text_is_command_safe(parts.user) && text_is_command_safe(parts.pass) &&
           text_is_command_safe(parts.host) && text_is_command_safe(parts.path);
}

// ---- time-outs and connections --------------------------------------------------

int net_io_timeout_ms() {
    // Both time-outs read the same variable, so setting it replaces both the 12 s and the 15 s
    // default.
    return env_timeout(12000);
}

int net_http_timeout_ms() {
    return env_timeout(15000);
}

void net_set_memory_peer(std::vector<std::string> conversations, size_t chunk) {
    MemoryPeer& peer = memory_peer();
    // Clearing first drops the streams and connection entries of an earlier peer.
    net_clear_memory_peer();
    peer.active = true;
    peer.conversations = std::move(conversations);
    peer.next = 0;
    peer.next_handle = 1 << 28;
    // A chunk of 0 would make memory_receive report success without ever advancing, so readers
    // would loop for ever; it is raised to 1.
    peer.chunk = chunk > 0 ? chunk : 1;
}

void net_clear_memory_peer() {
    MemoryPeer& peer = memory_peer();
    // Only connection entries of memory handles are erased; real sockets stay open and registered.
    for (auto& stream : peer.streams) connections().erase(stream.first);
    peer.streams.clear();
    peer.conversations.clear();
    peer.active = false;
}

int tcp_connect(const std::string& host, int port) {
    // Host and port are checked before the memory peer, so scripted runs refuse the same input
    // that real connects refuse.
    if (host.empty() || port < 1 || port > 65535) return -1;
    if (!text_is_command_safe(host)) return -1;
    if (MemoryPeer& peer = memory_peer(); peer.active) {
        if (peer.next >= peer.conversations.size()) return -1;
        int handle = peer.next_handle++;
        peer.streams[handle] = {std::move(peer.conversations[peer.next++]), 0};
        connections()[handle] = Connection{};
        return handle;
    }
    // AF_UNSPEC admits both IPv4 and IPv6 results. Each address is tried in order with its own
    // connect time-out, and the first that connects is kept.
    struct addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    std::string service = std::to_string(port);
    if (getaddrinfo(host.c_str(), service.c_str(), &hints, &found) != 0 || !found) return -1;
    int socket_handle = -1;
    for (struct addrinfo* a = found; a; a = a->ai_next) {
        int s = ::socket(a->ai_family, a->ai_socktype | SOCK_CLOEXEC, a->ai_protocol);
        if (s < 0) continue;
        if (connect_within(s, a->ai_addr, a->ai_addrlen, net_io_timeout_ms())) {
            socket_handle = s;
            break;
        }
        ::close(s);
    }
    freeaddrinfo(found);
    if (socket_handle < 0) return -1;
    int ms = net_io_timeout_ms();
    // For example, 12000 ms becomes {12, 0} and 1500 ms becomes {1, 500000} microseconds.
    struct timeval limit = {ms / 1000, (ms % 1000) * 1000};
    setsockopt(socket_handle, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    setsockopt(socket_handle, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    // Registering the descriptor is what makes net_socket_open, send_all and the receive functions
    // accept it.
    connections()[socket_handle] = Connection{};
    return socket_handle;
}

bool net_start_tls(int socket, const std::string& host, int resume_from) {
    Connection* link = connection(socket);
    // A memory peer speaks no TLS: the handshake fails as with a plain server.
    if (!link || link->tls || !link->pending.empty() || is_memory_stream(socket)) return false;
    // A resume_from handle that is not registered or carries no TLS passes null to tls_open.
    Connection* resume = resume_from >= 0 ? connection(resume_from) : nullptr;
    link->tls = tls_open(socket, host, resume ? resume->tls : nullptr, io_deadline());
    return link->tls != nullptr;
}

int tls_connect(const std::string& host, int port) {
    int socket = tcp_connect(host, port);
    // A failed TCP connect returns -1 as it is. A failed handshake first closes the socket, which
    // also drops its table entry.
    if (socket < 0 || net_start_tls(socket, host)) return socket;
    net_close(socket);
    return -1;
}

int net_connect(const std::string& host, int port, bool secure, int plain_port, int tls_port) {
    // A port of 0 picks tls_port when secure and plain_port otherwise; any other port is used as
    // given.
    if (port == 0) port = secure ? tls_port : plain_port;
    return secure ? tls_connect(host, port) : tcp_connect(host, port);
}

void net_close(int socket) {
    auto found = connections().find(socket);
    if (found == connections().end()) return;
    // TLS is shut down within one I/O time-out before the descriptor closes. Memory handles are
    // only removed from the peer's map and never passed to close.
    if (found->second.tls) tls_close(found->second.tls, io_deadline());
    connections().erase(found);
    if (memory_peer().streams.erase(socket) == 0) ::close(socket);
}

bool net_socket_open(int socket) {
    return connections().count(socket) != 0;
}

// ---- sending -----------------------------------------------------------------------

bool send_all(int socket, const void* bytes, size_t length) {
    // Unregistered handles fail. Sends to a memory peer are discarded and report success, since
    // its replies are scripted in advance.
    Connection* link = connection(socket);
    if (!link) return false;
    if (is_memory_stream(socket)) return true;
    if (link->tls) {
        // each record's worth within one time-out, as each send below is
        const char* p = static_cast<const char*>(bytes);
        while (length > 0) {
            // Each 16384-byte piece gets a fresh deadline, so a 40000-byte body goes out as 16384,
            // 16384 and 7232 bytes.
            size_t piece = length < 16384 ? length : 16384;
            if (!tls_write(link->tls, p, piece, io_deadline())) return false;
            p += piece;
            length -= piece;
        }
        return true;
    }
    const char* p = static_cast<const char*>(bytes);
    while (length > 0) {
        // MSG_NOSIGNAL: a peer that hung up makes the send fail instead of
        // ending the process with SIGPIPE.
        ssize_t n = ::send(socket, p, length, MSG_NOSIGNAL);
        // After a partial send, p advances past the bytes taken and the loop sends the rest.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        length -= size_t(n);
    }
    return true;
}

bool send_command(int socket, const std::string& command, size_t limit) {
    // A command is cut so that it fits in limit bytes with its CRLF: with limit 2299, a 3000-byte
    // command sends its first 2297 bytes plus CRLF.
    std::string line = command.size() + 2 > limit ? command.substr(0, limit - 2) : command;
    line += "\r\n";
    return send_all(socket, line.data(), line.size());
}

// ---- receiving ---------------------------------------------------------------------

namespace {

// recv_line with a deadline of the caller's: a multi-line reply must be
// complete within one time-out, so a peer that sends continuation lines
// for ever cannot hold the caller.
int64_t read_line_until(int socket, std::string& line, size_t size, Clock::time_point deadline) {
    line.clear();
    Connection* link = connection(socket);
    if (!link) return -1;
    std::string& buffer = link->pending;
    int64_t seen = 0;
    size_t scan = 0;
    for (;;) {
        size_t newline = buffer.find('\n', scan);
        size_t take = newline == std::string::npos ? buffer.size() : newline;
        // A CR is dropped anywhere in the line. Characters beyond size-1 are still consumed and
        // counted, though not kept.
        for (size_t i = 0; i < take; i++) {
            char c = buffer[i];
            seen++;
            if (c == '\r') continue;
            if (line.size() + 1 < size) line += c;
        }
        if (newline != std::string::npos) {
            // The LF and everything before it leave the buffer; bytes after it stay pending.
            buffer.erase(0, newline + 1);
            return int64_t(line.size());
        }
        buffer.clear();
        scan = 0;
        // A line with no LF that runs more than k_line_overflow_max past size fails instead of
        // reading without end.
        if (seen > int64_t(size) + k_line_overflow_max) return -1;
        // When the peer closes or the deadline passes, text already seen is returned as a last
        // line with no LF. With nothing seen the result is -1, while a lone "\r" returns 0.
        if (!receive_more(socket, *link, deadline)) return seen > 0 ? int64_t(line.size()) : -1;
    }
}

}  // namespace

int64_t recv_line(int socket, std::string& line, size_t size) {
    // Each single line gets its own deadline, unlike the multi-line reply readers, which share one
    // deadline across lines.
    return read_line_until(socket, line, size, io_deadline());
}

bool recv_exact(int socket, std::string& out, int64_t count) {
    Connection* link = connection(socket);
    if (!link) return false;
    std::string& buffer = link->pending;
    while (count > 0) {
        // Buffered bytes are used first, and the peer is read only when the buffer is empty. Bytes
        // beyond count stay pending.
        if (buffer.empty() && !receive_more(socket, *link, io_deadline())) return false;
        size_t take = size_t(count) < buffer.size() ? size_t(count) : buffer.size();
        try {
            out.append(buffer, 0, take);
        } catch (const std::bad_alloc&) {
            return false;
        }
        buffer.erase(0, take);
        count -= int64_t(take);
    }
    return true;
}

// Reads until the peer closes. A limit overrun, a time-out or an error gives false, with out
// holding whatever had arrived.
bool recv_all(int socket, std::string& out, int64_t limit) {
    Connection* link = connection(socket);
    if (!link) return false;
    std::string& buffer = link->pending;
    for (;;) {
        if (!buffer.empty()) {
            if (int64_t(out.size() + buffer.size()) > limit) return false;
            out += buffer;
            buffer.clear();
        }
        if (is_memory_stream(socket)) {
            // For a memory stream, the end of its scripted bytes counts as an orderly close.
            if (!memory_receive(socket, buffer)) return true;
            continue;
        }
        char chunk[8192];
        ssize_t n;
        if (link->tls) {
            // the end of a TLS stream is its close_notify: a connection cut
            // without one may have lost data, and fails
            n = tls_read(link->tls, chunk, sizeof chunk, io_deadline());
        } else {
            struct pollfd waiting = {socket, POLLIN, 0};
            // Each wait is one whole I/O time-out, so only one time-out of silence ends the read;
            // a peer that keeps sending keeps it going.
            int ready = poll(&waiting, 1, net_io_timeout_ms());
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) return false;
            n = recv(socket, chunk, sizeof chunk, 0);
            if (n < 0 && errno == EINTR) continue;
        }
        if (n < 0) return false;
        // Zero is the end of the stream: a plain close, or what tls_read returns at close_notify.
        if (n == 0) return true;
        if (int64_t(out.size()) + n > limit) return false;
        try {
            out.append(chunk, size_t(n));
        } catch (const std::bad_alloc&) {
            return false;
        }
    }
}

// ---- reply styles ------------------------------------------------------------------

bool ftp_reply(int socket, int& code, std::string& reply) {
    std::string line;
    Clock::time_point deadline = io_deadline();
    if (read_line_until(socket, line, 1024, deadline) < 0) return false;
    code = reply_code(line);
    reply = line;
    // A '-' in fourth place marks a multi-line reply such as "220-Welcome". It ends at a line with
    // the same code and a space, such as "220 Ready", and reply keeps only the first line.
    if (line.size() < 4 || line[3] != '-') return true;
    for (;;) {
        if (read_line_until(socket, line, 1024, deadline) < 0) return false;
        if (line.size() >= 4 && reply_code(line) == code && line[3] == ' ') return true;
    }
}

bool ftp_command(int socket, const std::string& command, int& code, std::string& reply) {
    // Commands are capped at 2299 bytes with CRLF for FTP, 4095 for SMTP and 2299 for POP.
    return send_command(socket, command, 2299) && ftp_reply(socket, code, reply);
}

bool smtp_reply(int socket, int& code, std::string& reply) {
    reply.clear();
    std::string line;
    bool first = true;
    Clock::time_point deadline = io_deadline();
    for (;;) {
        if (read_line_until(socket, line, 1024, deadline) < 0) return false;
        if (first) code = reply_code(line);
        first = false;
        // Lines are joined with LF while the text stays under 4096 bytes. Later lines are still
        // read, so the connection stays in step, but they are not kept.
        if (reply.size() + line.size() + 1 < 4096) reply += line + "\n";
        // Unlike the FTP reader, this ends at the first line without '-' in fourth place, whatever
        // its code.
        if (line.size() < 4 || line[3] != '-') return true;
    }
}

bool smtp_command(int socket, const std::string& command, int& code, std::string& reply) {
    return send_command(socket, command, 4095) && smtp_reply(socket, code, reply);
}

bool pop_command(int socket, const std::string& command, std::string& line) {
    if (!send_command(socket, command, 2299)) return false;
    if (recv_line(socket, line, 1024) < 0) return false;
    // Only the first reply line is read. Anything not starting with "+OK" is false, with the line
    // left for the caller.
    return line.compare(0, 3, "+OK") == 0;
}

bool imap_tagged_reply(int socket, const char* tag, std::string& line) {
    std::string prefix = tag;
    Clock::time_point deadline = io_deadline();
    for (;;) {
        std::string received;
        // Untagged lines such as "* 3 EXISTS" are skipped, all within one deadline. line keeps at
        // most 1023 characters of the last line read.
        if (read_line_until(socket, received, 8192, deadline) < 0) return false;
        line = received.substr(0, 1023);
        if (!starts_with_nocase(received, prefix.c_str())) continue;
        // The tag must be followed by a space or the end, so tag "A1" does not match "A10 OK".
        // Success is " OK" anywhere in the tagged line: "A1 OK done" passes and "A1 NO failed"
        // fails.
        if (received.size() == prefix.size() || received[prefix.size()] == ' ')
            return line.find(" OK") != std::string::npos;
    }
}

// The result, quotes included, fits in size-1 bytes: characters go in while room remains for the
// closing quote. '"' and '\' take two bytes each, so a"b becomes "a\"b".
std::string imap_quote(const std::string& text, size_t size) {
    std::string out = "\"";
    for (char c : text) {
        size_t need = (c == '"' || c == '\\') ? 2 : 1;
        if (out.size() + need > size - 2) break;
        if (need == 2) out += '\\';
        out += c;
    }
    if (out.size() + 1 <= size - 1) out += '"';
    return out;
}

std::string base64_text(const std::string& bytes) {
    static const char alphabet[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // Input is cut at 1533 bytes, 511 groups of three, so the output is at most 2044 characters.
    size_t n = bytes.size() < 1533 ? bytes.size() : 1533;
    std::string out;
    for (size_t i = 0; i < n; i += 3) {
        uint32_t chunk = uint32_t(uint8_t(bytes[i])) << 16;
        if (i + 1 < n) chunk |= uint32_t(uint8_t(bytes[i + 1])) << 8;
        if (i + 2 < n) chunk |= uint32_t(uint8_t(bytes[i + 2]));
        out += alphabet[(chunk >> 18) & 63];
        out += alphabet[(chunk >> 12) & 63];
        // A last group of two bytes ends in one '=' and a group of one byte in two.
        out += i + 1 < n ? alphabet[(chunk >> 6) & 63] : '=';
        out += i + 2 < n ? alphabet[chunk & 63] : '=';
    }
    return out;
}

}  // namespace kelvo
