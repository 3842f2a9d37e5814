// The FTP client behind `read`, `write`, `exists?` and `dir?` on ftp: URLs.
//
// Every call is one whole conversation: connect, log in (anonymous unless
// the URL names a user), passive data connection (PASV, else EPSV), one
// transfer, and the control connection is dropped. Nothing is cached.
// Failures give none, false or a failed write; none raises an error.
//
// Passive data connections always go to the host of the control connection,
// whatever address a PASV reply names.
//
// ftps: URLs speak implicit TLS: the control connection is TLS from the
// first byte (port 990 by default), and after login "PBSZ 0" and "PROT P"
// must be accepted, or nothing is transferred; every data connection then
// becomes TLS too (after the server's 125/150, offering the control
// connection's session for resumption, as servers may demand). A server
// that refuses any of it, or whose certificate fails, ends the call as an
// unreachable one: nothing ever falls back to plain text.
//
// The URL's path (percent-decoded) goes into commands unchanged, so a path,
// user or password that decodes to CR, LF or NUL is refused before
// connecting: it could otherwise end the command and start another.
#include <cstdio>
#include <cstring>

#include "core/series.h"
#include "net/net.h"
#include "net/socket.h"

namespace kelvo {

namespace {

constexpr const char* k_anonymous_password = "guestuser@";

// A logged-in control connection and the URL it came from; closes itself.
struct FtpSession {
    UrlParts url;
    bool secure = false;  // ftps: TLS on every connection
    int control = -1;
    ~FtpSession() { net_close(control); }
};

bool command(FtpSession& session, const std::string& text, int& code) {
    std::string reply;
    return ftp_command(session.control, text, code, reply);
}

bool parse_url(const char* text, FtpSession& session) {
    if (!split_url(text, session.url) || !url_parts_safe(session.url)) return false;
    session.secure = session.url.scheme == "ftps";
    return true;
}

// Data connections of an ftps session carry TLS: PBSZ 0, then PROT P.
bool protect_data(FtpSession& session) {
    int code = 0;
    return command(session, "PBSZ 0", code) && code == 200 && command(session, "PROT P", code) &&
           code == 200;
}

bool login(FtpSession& session) {
    const UrlParts& url = session.url;
    session.control = net_connect(url.host, url.port, session.secure, 21, 990);
    if (session.control < 0) return false;
    int code = 0;
    std::string reply;
    if (!ftp_reply(session.control, code, reply) || code != 220) return false;
    bool named = url.has_userinfo && !url.user.empty();
    std::string user = named ? url.user : "anonymous";
    std::string pass = url.has_userinfo && !url.pass.empty() ? url.pass : k_anonymous_password;
    if (!command(session, "USER " + user, code)) return false;
    if (code == 331 && !command(session, "PASS " + pass, code)) return false;
    if (code != 200 && code != 202 && code != 230) return false;
    return !session.secure || protect_data(session);
}

// After the server accepted a transfer command: the data connection of an
// ftps session becomes TLS. False (nothing may be sent or read) when that
// fails.
bool secure_data(FtpSession& session, int data_socket) {
    return !session.secure || net_start_tls(data_socket, session.url.host, session.control);
}

// Reads a decimal number of at most `max` at `at`, moving past it. False
// when there is no digit or the number is larger: the numbers come from the
// server and are checked before any arithmetic.
bool read_number(const char*& at, int max, int& out) {
    if (*at < '0' || *at > '9') return false;
    long value = 0;
    while (*at >= '0' && *at <= '9') {
        value = value * 10 + (*at++ - '0');
        if (value > max) return false;
    }
    out = static_cast<int>(value);
    return true;
}

// The port of a PASV reply "227 ... (h1,h2,h3,h4,p1,p2)", or 0 when the
// reply has no such six numbers of 0 to 255.
int pasv_port(const std::string& reply) {
    size_t open = reply.find('(');
    if (open == std::string::npos) return 0;
    const char* at = reply.c_str() + open + 1;
    int parts[6];
    for (int i = 0; i < 6; ++i) {
        if (!read_number(at, 255, parts[i])) return 0;
        if (*at++ != (i == 5 ? ')' : ',')) return 0;
    }
    return 256 * parts[4] + parts[5];
}

// Opens the passive data connection, or -1.
int passive_connection(FtpSession& session) {
    int code = 0;
    std::string reply;
    if (!ftp_command(session.control, "PASV", code, reply)) return -1;
    if (code == 227) {
        // The data connection goes to the control connection's host: the
        // address in the reply is the server's word only, and taking it
        // would let any server point the client at another machine.
        int port = pasv_port(reply);
        if (port > 0) return tcp_connect(session.url.host, port);
    }
    if (!ftp_command(session.control, "EPSV", code, reply) || code != 229) return -1;
    size_t open = reply.find('(');
    if (open == std::string::npos || open + 4 >= reply.size()) return -1;
    char delimiter = reply[open + 1];
    if (reply[open + 2] != delimiter || reply[open + 3] != delimiter) return -1;
    int port = 0;
    const char* digit = reply.c_str() + open + 4;
    if (!read_number(digit, 65535, port)) return -1;
    return port > 0 ? tcp_connect(session.url.host, port) : -1;
}

// Runs a command whose answer arrives on a data connection; the data go to
// `data`. True when the server confirms the whole transfer.
bool transfer_in(FtpSession& session, const std::string& text, std::string& data) {
    int data_socket = passive_connection(session);
    if (data_socket < 0) return false;
    int code = 0;
    if (!command(session, text, code) || (code != 125 && code != 150)) {
        net_close(data_socket);
        return false;
    }
    bool complete =
        secure_data(session, data_socket) && recv_all(data_socket, data, k_net_body_max);
    net_close(data_socket);
    std::string reply;
    if (!ftp_reply(session.control, code, reply)) return false;
    return complete && (code == 226 || code == 250);
}

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string ftp_listed_name(const std::string& line) {
    if (line.compare(0, 6, "total ") == 0) return "";
    if (line.find(';') != std::string::npos) {
        size_t start = line.find("; ");
        if (start == std::string::npos) return "";
        std::string name = line.substr(start + 2);
        if (name.empty() || name == "." || name == "..") return "";
        std::string facts = line.substr(0, start);
        for (char& c : facts) c = char(std::tolower((unsigned char)c));
        size_t type = facts.find("type=");
        bool directory = type != std::string::npos && facts.compare(type, 8, "type=dir") == 0;
        return directory && name.back() != '/' ? name + "/" : name;
    }
    std::vector<std::string> fields;
    size_t i = 0;
    while (i < line.size() && fields.size() < 32) {
        while (i < line.size() && is_blank(line[i])) i++;
        if (i >= line.size()) break;
        size_t start = i;
        while (i < line.size() && !is_blank(line[i])) i++;
        fields.push_back(line.substr(start, i - start));
    }
    if (fields.size() < 9) return "";
    char kind = line[0];
    if (kind != 'd' && kind != 'l' && kind != '-') return "";
    std::string name = fields[8];
    for (size_t f = 9; f < fields.size(); f++) name += " " + fields[f];
    if (name.size() > 2047) name.resize(2047);
    if (name == "." || name == "..") return "";
    return kind == 'd' && name.back() != '/' ? name + "/" : name;
}

namespace {

Value listing(FtpSession& session, const std::string& path) {
    std::string target = path.empty() ? "." : path;
    int code = 0;
    command(session, "TYPE A", code);
    std::string data;
    if (!transfer_in(session, "MLSD " + target, data)) {
        data.clear();
        if (!transfer_in(session, "LIST " + target, data)) return none_value();
    }
    Value block = make_block(16);
    size_t start = 0;
    while (start < data.size()) {
        size_t end = data.find('\n', start);
        if (end == std::string::npos) end = data.size();
        size_t stop = end > start && data[end - 1] == '\r' ? end - 1 : end;
        std::string line = data.substr(start, stop - start);
        start = end + 1;
        if (line.empty() || line.size() > 2047) continue;
        std::string name = ftp_listed_name(line);
        if (!name.empty())
            series_append_value(block.series, make_string(name.data(), name.size(), Type::File));
    }
    return block;
}

}  // namespace

Value ftp_get(const char* url, bool binary, bool lines) {
    FtpSession session;
    if (!parse_url(url, session) || !login(session)) return none_value();
    const std::string& path = session.url.path;
    int code = 0;
    if (path.empty() || path.back() == '/') {
        command(session, "TYPE A", code);
        return listing(session, path);
    }
    command(session, "TYPE I", code);
    std::string data;
    if (transfer_in(session, "RETR " + path, data)) {
        if (binary) return net_text_value(data, Type::Binary);
        return lines ? net_split_lines(data) : net_text_value(data);
    }
    if (command(session, "CWD " + path, code) && code == 250) return listing(session, ".");
    return none_value();
}

bool ftp_put(const char* url, const uint8_t* bytes, int64_t length, bool append) {
    FtpSession session;
    if (!parse_url(url, session) || session.url.path.empty() || !login(session)) return false;
    int code = 0;
    if (!command(session, "TYPE I", code)) return false;
    int data_socket = passive_connection(session);
    if (data_socket < 0) return false;
    std::string verb = append ? "APPE" : "STOR";
    if (!command(session, verb + " " + session.url.path, code) || (code != 125 && code != 150)) {
        net_close(data_socket);
        return false;
    }
    bool sent = secure_data(session, data_socket) && send_all(data_socket, bytes, size_t(length));
    net_close(data_socket);
    std::string reply;
    return ftp_reply(session.control, code, reply) && sent && (code == 226 || code == 250);
}

bool ftp_directory(const char* url) {
    FtpSession session;
    if (!parse_url(url, session)) return false;
    if (session.url.path.empty() || session.url.path == "/") return true;
    if (!login(session)) return false;
    int code = 0;
    return command(session, "CWD " + session.url.path, code) && code == 250;
}

// A remote path exists when it is a directory or the server reports a size
// for it.
bool ftp_exists(const char* url) {
    FtpSession session;
    if (!parse_url(url, session)) return false;
    if (session.url.path.empty() || session.url.path == "/") return login(session);
    if (!login(session)) return false;
    int code = 0;
    if (command(session, "CWD " + session.url.path, code) && code == 250) return true;
    command(session, "TYPE I", code);
    return command(session, "SIZE " + session.url.path, code) && code == 213;
}

}  // namespace kelvo
