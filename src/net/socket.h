// The socket toolkit that the FTP, SMTP, POP and IMAP clients share:
// splitting URL text, opening TCP connections with fixed time-outs, sending
// command lines and reading line-oriented replies.
//
// Everything here works on plain byte strings and socket handles (the
// host's file descriptors); nothing creates KELVO values or raises errors.
// Every routine reports failure by its result and leaves closing a socket to
// its caller, who closes it with `net_close`.
//
// A socket may carry TLS (the secure mail and FTP schemes): net_start_tls
// puts a TLS stream (tls.h) between it and every reader and sender below,
// so the protocol code is the same over both.
//
// Reads are buffered per socket: `recv_line` and `recv_exact` take bytes
// from what an earlier receive left over before they ask the host for more,
// so a line and the literal that follows it (IMAP) can arrive in one packet.
// A socket handle therefore must be closed with `net_close`, which drops its
// buffer, and only sockets this file opened are read or written: a handle
// that did not come from `tcp_connect` (a script may change the number a
// mail port keeps) is refused rather than used.
//
// Time-outs: connecting to an address, and every receive and send, wait at
// most the I/O time-out (12 s, shortened for tests by K2_NET_TIMEOUT_MS); a
// line must be complete within that time as well, and so must a whole reply
// of the FTP, SMTP and IMAP styles, so a peer that trickles bytes or sends
// continuation lines for ever cannot hold a caller. A line longer than its
// buffer is read on and dropped, but only up to `k_line_overflow_max` bytes:
// an endless line ends as a failed read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvo {

struct UrlParts {
    std::string scheme;  // lower-cased, 1 to 15 characters
    std::string user;    // percent-decoded
    std::string pass;    // percent-decoded
    std::string host;    // not decoded; an IPv6 literal without its brackets
    std::string path;    // from the first "/" after the authority, decoded
    int port = 0;        // 0 when the URL names none
    bool has_userinfo = false;
};

// Splits URL text into its parts; false when it has no scheme or no host.
bool split_url(const std::string& url, UrlParts& parts);
// Decodes "%XX" escapes; anything else, "+" included, is copied.
std::string percent_decode(const std::string& text);
// False when any part of the URL holds a byte that would end or split a
// protocol command line (CR, LF, NUL): such URLs are refused before anything
// is sent, so URL text can never add commands or headers of its own.
bool url_parts_safe(const UrlParts& parts);
bool text_is_command_safe(const std::string& text);

// Receive/send time-out and the HTTP time-outs, in milliseconds.
int net_io_timeout_ms();
int net_http_timeout_ms();

// Bytes of one line that are read and dropped past the caller's buffer.
constexpr int64_t k_line_overflow_max = 1 << 20;

// A connected stream socket with the I/O time-outs set, or -1.
int tcp_connect(const std::string& host, int port);
// Turns a socket from tcp_connect, before anything was read from it, into a
// TLS stream to `host` (tls.h: the server's certificate and name verified,
// no fall-back to plain text); later sends and receives on it are
// encrypted. `resume_from`, a TLS socket, offers its session for
// resumption. False when the handshake or the verification fails: the
// socket is then unusable and the caller closes it.
bool net_start_tls(int socket, const std::string& host, int resume_from = -1);
// tcp_connect followed by net_start_tls; -1 (nothing left open) when either
// fails.
int tls_connect(const std::string& host, int port);
// tls_connect when `secure`, else tcp_connect; a port of 0 takes the
// scheme's default (`tls_port` or `plain_port`).
int net_connect(const std::string& host, int port, bool secure, int plain_port, int tls_port);

// An in-memory peer in place of the network, for the tests that feed the
// protocol readers what a server might send (the fuzz targets). While one is
// set, `tcp_connect` opens no socket: each call takes the next of
// `conversations` as the whole of what that connection's peer sends, and
// fails when none is left. Sends on such a connection are dropped; receives
// hand out its bytes at most `chunk` at a time (a line may arrive in pieces,
// as from a real peer), and at their end the peer has closed. Every reader
// above works on these connections unchanged.
void net_set_memory_peer(std::vector<std::string> conversations, size_t chunk);
void net_clear_memory_peer();
void net_close(int socket);
// True when the socket was opened by tcp_connect and not closed since.
bool net_socket_open(int socket);

bool send_all(int socket, const void* bytes, size_t length);
// Sends `command` followed by CR LF in one piece (cut to `limit` bytes with
// the CR LF, the longest command line of the protocol).
bool send_command(int socket, const std::string& command, size_t limit);
// One line without its LF and without any CR, at most `size` - 1 bytes kept;
// the length, or -1 when nothing could be read.
int64_t recv_line(int socket, std::string& line, size_t size);
// Exactly `count` bytes appended to `out`; false when the peer stops first.
bool recv_exact(int socket, std::string& out, int64_t count);
// Everything until the peer closes; false on a failed receive or when the
// data outgrow `limit` bytes (what arrived is left in `out`).
bool recv_all(int socket, std::string& out, int64_t limit);

// FTP replies: multi-line by a repeated code ("220-..." until "220 ...").
// `reply` gets the first line; `code` the reply code.
bool ftp_reply(int socket, int& code, std::string& reply);
bool ftp_command(int socket, const std::string& command, int& code, std::string& reply);
// SMTP replies: multi-line by dash; `reply` gets every line that fits in
// 4096 bytes, each followed by LF.
bool smtp_reply(int socket, int& code, std::string& reply);
bool smtp_command(int socket, const std::string& command, int& code, std::string& reply);
// POP: true when the one-line reply begins with "+OK".
bool pop_command(int socket, const std::string& command, std::string& line);
// IMAP: reads until the line tagged `tag`; true when it holds " OK".
bool imap_tagged_reply(int socket, const char* tag, std::string& line);
// `text` as an IMAP quoted string of at most `size` - 1 bytes (the closing
// quote left out when it does not fit).
std::string imap_quote(const std::string& text, size_t size);
// Standard Base64 of at most the first 1533 bytes.
std::string base64_text(const std::string& bytes);

}  // namespace kelvo
