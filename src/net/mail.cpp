// The mail clients: SMTP (for the mail port), and the POP and IMAP readers
// behind `read pop://...` and `read imap://...`.
//
// Each also speaks over TLS from the first byte (smtps on port 465, pops://
// on 995, imaps:// on 993): the same dialogue on a socket whose stream
// tls_connect set up and verified. A server whose certificate fails is a
// server that cannot be reached; nothing is then sent at all.
//
// Each is a fixed dialogue over one connection; none deletes or changes
// anything on the server. Failures are results (false, -1, none); the mail
// port turns SMTP failures into the errors scripts see.
//
// Addresses, user names, passwords and mailbox names go into command lines,
// so text holding CR, LF or NUL is refused before it is sent. In the message
// body every line end (LF, CR LF, or a CR on its own) becomes CR LF, and
// lines starting with "." are doubled, so no body can end the DATA section
// early or smuggle a second message past the server.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "core/series.h"
#include "net/net.h"
#include "net/socket.h"

namespace kelvo {

namespace {

// Highest message count a POP read fetches, and the largest IMAP literal.
constexpr int k_pop_message_max = 2000;
constexpr int64_t k_imap_literal_max = 33554431;

std::string local_host_name() {
    char name[256] = "";
    if (gethostname(name, sizeof name - 1) != 0 || !name[0]) return "localhost";
    return name;
}

bool expect(int socket, const std::string& text, std::initializer_list<int> codes) {
    int code = 0;
    std::string reply;
    if (!smtp_command(socket, text, code, reply)) return false;
    for (int wanted : codes)
        if (code == wanted) return true;
    return false;
}

bool authenticate(int socket, const std::string& user, const std::string& pass) {
    std::string plain = std::string(1, '\0') + user + std::string(1, '\0') + pass;
    if (expect(socket, "AUTH PLAIN " + base64_text(plain), {235})) return true;
    return expect(socket, "AUTH LOGIN", {334}) && expect(socket, base64_text(user), {334}) &&
           expect(socket, base64_text(pass), {235});
}

// The message as the DATA section carries it, ending with the final ".".
std::string data_section(const std::string& message) {
    std::string out;
    out.reserve(message.size() + message.size() / 32 + 8);
    size_t start = 0;
    bool any = false;
    while (start < message.size()) {
        size_t end = message.find_first_of("\r\n", start);
        if (end == std::string::npos) end = message.size();
        std::string line = message.substr(start, end - start);
        if (!line.empty() && line[0] == '.') out += '.';
        out += line;
        out += "\r\n";
        any = true;
        if (end < message.size() && message[end] == '\r' && end + 1 < message.size() &&
            message[end + 1] == '\n')
            end++;
        start = end + 1;
    }
    if (!any) out += "\r\n";
    out += ".\r\n";
    return out;
}

struct SocketCloser {
    int socket;
    ~SocketCloser() { net_close(socket); }
};

// `url` split, with a user, safe to put into commands.
bool mailbox_url(const char* url, UrlParts& parts) {
    return split_url(url, parts) && parts.has_userinfo && !parts.user.empty() &&
           url_parts_safe(parts);
}

// One message after a "+OK" to RETR: lines up to the one that is only ".",
// joined with LF, a leading "." taken off. False when the message did not
// end (the peer stopped, or the text outgrew `limit` bytes or memory); what
// was read is in `text` either way.
bool read_pop_message(int socket, std::string& text, int64_t limit) {
    std::string line;
    bool first = true;
    int64_t received = 0;  // empty lines count too: an endless stream of them ends
    while (recv_line(socket, line, 8192) >= 0) {
        if (line == ".") return true;
        received += int64_t(line.size()) + 2;
        if (received > limit) return false;
        try {
            if (!first) text += '\n';
            text.append(line, line.size() && line[0] == '.' ? 1 : 0);
        } catch (const std::bad_alloc&) {
            return false;
        }
        first = false;
        if (int64_t(text.size()) > limit) return false;
    }
    return false;
}

}  // namespace

int smtp_connect(const std::string& host, int port, const std::string& user,
                 const std::string& pass, bool secure) {
    if (host.empty() || port <= 0) return -1;
    if (!text_is_command_safe(user) || !text_is_command_safe(pass)) return -1;
    int socket = net_connect(host, port, secure, 25, 465);
    if (socket < 0) return -1;
    int code = 0;
    std::string reply;
    std::string name = local_host_name();
    bool ok = smtp_reply(socket, code, reply) && code == 220 &&
              (expect(socket, "EHLO " + name, {250}) || expect(socket, "HELO " + name, {250})) &&
              (user.empty() || authenticate(socket, user, pass));
    if (ok) return socket;
    net_close(socket);
    return -1;
}

bool smtp_send(int socket, const std::string& sender, const std::vector<std::string>& recipients,
               const std::string& message) {
    if (!net_socket_open(socket) || sender.empty()) return false;
    if (!text_is_command_safe(sender)) return false;
    for (const std::string& recipient : recipients)
        if (!text_is_command_safe(recipient)) return false;
    if (!expect(socket, "MAIL FROM:<" + sender + ">", {250, 251})) return false;
    for (const std::string& recipient : recipients)
        if (!recipient.empty() && !expect(socket, "RCPT TO:<" + recipient + ">", {250, 251}))
            return false;
    if (!expect(socket, "DATA", {354})) return false;
    std::string data = data_section(message);
    if (!send_all(socket, data.data(), data.size())) return false;
    int code = 0;
    std::string reply;
    return smtp_reply(socket, code, reply) && code == 250;
}

void smtp_quit(int socket) {
    if (!net_socket_open(socket)) return;
    int code = 0;
    std::string reply;
    smtp_command(socket, "QUIT", code, reply);
    net_close(socket);
}

Value pop_mailbox(const char* url) {
    UrlParts parts;
    if (!mailbox_url(url, parts)) return none_value();
    bool secure = parts.scheme == "pops";
    int socket = net_connect(parts.host, parts.port, secure, 110, 995);
    if (socket < 0) return none_value();
    SocketCloser closer{socket};
    std::string line;
    if (recv_line(socket, line, 1024) < 0 || line.compare(0, 3, "+OK") != 0) return none_value();
    if (!pop_command(socket, "USER " + parts.user, line) ||
        !pop_command(socket, "PASS " + parts.pass, line))
        return none_value();
    Value block = make_block(16);
    int64_t total = 0;  // bytes of the whole mailbox, kept within one series
    if (pop_command(socket, "STAT", line)) {
        int count = line.size() > 3 ? std::atoi(line.c_str() + 3) : 0;
        if (count > k_pop_message_max) count = k_pop_message_max;
        for (int n = 1; n <= count; n++) {
            if (!pop_command(socket, "RETR " + std::to_string(n), line)) continue;
            std::string text;
            bool whole = read_pop_message(socket, text, k_net_body_max - total);
            Value message = net_text_value(text);
            if (message.type == Type::String) series_append_value(block.series, message);
            total += int64_t(text.size());
            if (!whole) break;
        }
    }
    send_command(socket, "QUIT", 2299);
    return block;
}

Value imap_mailbox(const char* url) {
    UrlParts parts;
    if (!mailbox_url(url, parts)) return none_value();
    std::string mailbox = parts.path;
    mailbox.erase(0, mailbox.find_first_not_of('/') == std::string::npos
                         ? mailbox.size()
                         : mailbox.find_first_not_of('/'));
    if (mailbox.empty()) mailbox = "INBOX";
    bool secure = parts.scheme == "imaps";
    int socket = net_connect(parts.host, parts.port, secure, 143, 993);
    if (socket < 0) return none_value();
    SocketCloser closer{socket};
    std::string line;
    if (recv_line(socket, line, 1024) < 0 || line.find("OK") == std::string::npos)
        return none_value();
    std::string login =
        "a1 LOGIN " + imap_quote(parts.user, 600) + " " + imap_quote(parts.pass, 600);
    if (login.size() > 2047) login.resize(2047);
    if (!send_command(socket, login, 4096) || !imap_tagged_reply(socket, "a1", line))
        return none_value();
    if (!send_command(socket, "a2 SELECT " + imap_quote(mailbox, 1200), 4096) ||
        !imap_tagged_reply(socket, "a2", line))
        return none_value();
    Value block = make_block(16);
    if (send_command(socket, "a3 FETCH 1:* BODY.PEEK[]", 4096)) {
        int64_t total = 0;  // bytes read, lines included, kept within one series
        while (recv_line(socket, line, 8192) >= 0) {
            total += int64_t(line.size()) + 2;
            if (total > k_net_body_max) break;
            if (strncasecmp(line.c_str(), "a3", 2) == 0 && (line.size() == 2 || line[2] == ' '))
                break;
            size_t brace = line.rfind('{');
            if (line.find("FETCH") == std::string::npos || brace == std::string::npos) continue;
            int64_t n = std::atoll(line.c_str() + brace + 1);
            if (n < 1 || n > k_imap_literal_max) continue;
            if (total + n > k_net_body_max) break;
            std::string message;
            if (!recv_exact(socket, message, n)) break;
            total += n;
            series_append_value(block.series, net_text_value(message));
            recv_line(socket, line, 8192);
        }
    }
    send_command(socket, "a4 LOGOUT", 4096);
    return block;
}

}  // namespace kelvo
