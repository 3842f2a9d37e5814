// The network layer: URL schemes, protocol clients and ports.
//
// The layer's descriptor (net.cpp, `KELVO_LAYER(net, ...)`) publishes the
// port and net native groups; its init function, which boot calls with every
// layer's, registers one `SchemeOps` row per URL scheme it serves (http,
// https, dns, ftp, ftps, pop, pops, imap, imaps) and sets `host_services().port_insert`.
// `read`, `write`, `exists?` and `dir?` on url! values reach the clients
// only through those rows; the port natives (`open`, `close`, `wait`,
// `port?`) are the port group's, and `insert` on a port object reaches the
// port through the host service.
//
// ftps, pops and imaps are the ftp, pop and imap rows again: the clients
// see the scheme in the URL and talk over TLS (socket.h, tls.h), as the
// mail port does for smtps.
//
// Every client is one blocking conversation with fixed time-outs and reports
// failure by its result (none, false); none raises an error. The mail port
// (port.cpp) turns SMTP failures into the errors a script sees.
//
// What crosses the network is checked before anything is sent: URL parts,
// mail addresses and header-like text holding CR, LF or NUL are refused, so
// no input can add commands or headers of its own. Passwords and message
// bodies are never written to a trace.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/value.h"

namespace kelvo {

// The longest body a client hands back: a series length is 32-bit. Longer
// bodies give none instead of ending the process.
constexpr int64_t k_net_body_max = INT32_MAX - 2;

// A string! (or binary!) holding `bytes`, or none when they do not fit in a
// series or in memory.
Value net_text_value(const std::string& bytes, Type type = Type::String);
// The lines of `text`: a line ends at LF, a CR just before it is dropped, and
// text after the last LF is a final line when it is not empty.
Value net_split_lines(const std::string& text);

// ---- HTTP and DNS (http.cpp, dns.cpp) ----

struct HttpRequest {
    std::string url;
    bool post = false;  // send `body` with POST instead of a GET
    std::string body;
    std::vector<std::string> headers;  // "Name: value" lines
    bool head_only = false;            // HEAD: only the status matters
};
struct HttpResponse {
    bool ok = false;  // a response arrived (any status)
    long status = 0;
    std::string body;
};
HttpResponse http_request(const HttpRequest& request);
// The body of a GET as a string!, or none (no response, or an empty body).
Value http_get(const char* url);
// `read/custom url [post data header [Name: value ...]]`: a POST of the data
// (when `post` is given, else a GET) with the extra header lines; the body
// as http_get gives it. Header values holding line breaks send nothing.
Value http_read_custom(const char* url, const Value& params);
Value dns_lookup(const char* text);

// ---- FTP (ftp.cpp) ----

Value ftp_get(const char* url, bool binary, bool lines);
bool ftp_put(const char* url, const uint8_t* bytes, int64_t length, bool append);
bool ftp_directory(const char* url);
bool ftp_exists(const char* url);
// The entry a listing line names: an MLSD fact line or a long-format Unix
// line; directories end in "/". Empty when the line names no entry.
std::string ftp_listed_name(const std::string& line);

// ---- mail (mail.cpp) ----

// An open, greeted (and when `user` is set, authenticated) SMTP connection,
// or -1. `secure`: TLS from the first byte (smtps), the server verified.
int smtp_connect(const std::string& host, int port, const std::string& user,
                 const std::string& pass, bool secure = false);
bool smtp_send(int socket, const std::string& sender, const std::vector<std::string>& recipients,
               const std::string& message);
void smtp_quit(int socket);
Value pop_mailbox(const char* url);
Value imap_mailbox(const char* url);

// ---- ports (port.cpp) ----

// `insert port data` for the mail and sound ports; any other object comes
// back unchanged.
Value port_insert(const Value& port, const Value& data);

// ---- sound (sound.cpp) ----

// Starts playing the samples, replacing any sound still playing. Without an
// audio device nothing is heard and nothing fails.
void sound_play(const uint8_t* samples, int64_t length, int rate, int channels, int bits);
void sound_stop();

}  // namespace kelvo
