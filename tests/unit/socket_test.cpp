// The socket toolkit: URL splitting, the reply styles of FTP and SMTP over a
// real loopback connection, line handling, and FTP listing lines.
#include "net/socket.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "net/net.h"

namespace kelvo {
namespace {

// Each case lists the parts split_url must give back. A missing port stays 0. The scheme is
// lowercased but the host keeps its case. A password may hold '@' because the host starts after
// the last one. User, password and path are percent-decoded. A bracketed IPv6 host loses its
// brackets. An unclosed bracket, an empty host or scheme, a sixteen-letter scheme or no "://"
// makes the split fail.
TEST(SplitUrl, Parts) {
    struct Case {
        const char* url;
        bool ok;
        const char *scheme, *user, *pass, *host, *path;
        int port;
        bool userinfo;
    } cases[] = {
        {"ftp://u@h:2121/pub/a%20b.txt", true, "ftp", "u", "", "h", "/pub/a b.txt", 2121, true},
        {"ftp://h", true, "ftp", "", "", "h", "", 0, false},
        {"FTP://H/x", true, "ftp", "", "", "H", "/x", 0, false},
        {"http://[::1]:8080/a", true, "http", "", "", "::1", "/a", 8080, false},
        {"pop://a:p@ss@h/", true, "pop", "a", "p@ss", "h", "/", 0, true},
        {"imap://a%40b:x%3Ay@h", true, "imap", "a@b", "x:y", "h", "", 0, true},
        {"http://[::1/a", false, "", "", "", "", "", 0, false},
        {"x://", false, "", "", "", "", "", 0, false},
        {"://h", false, "", "", "", "", "", 0, false},
        {"abcdefghijklmnop://h", false, "", "", "", "", "", 0, false},
        {"no-scheme", false, "", "", "", "", "", 0, false},
    };
    for (const Case& c : cases) {
        UrlParts parts;
        SCOPED_TRACE(c.url);
        // ASSERT ends the whole test at the first case whose success flag differs. Failed splits
        // skip the field checks, since nothing is expected of their parts.
        ASSERT_EQ(split_url(c.url, parts), c.ok);
        if (!c.ok) continue;
        EXPECT_EQ(parts.scheme, c.scheme);
        EXPECT_EQ(parts.user, c.user);
        EXPECT_EQ(parts.pass, c.pass);
        EXPECT_EQ(parts.host, c.host);
        EXPECT_EQ(parts.path, c.path);
        EXPECT_EQ(parts.port, c.port);
        EXPECT_EQ(parts.has_userinfo, c.userinfo);
    }
}

// Splitting still succeeds when decoding yields CR, LF or NUL. Only url_parts_safe turns such
// parts down, so callers must check both results before putting the parts into a command line.
TEST(SplitUrl, DecodedLineBreaksAreUnsafe) {
    UrlParts parts;
    ASSERT_TRUE(split_url("ftp://h/a%0D%0ADELE%20b", parts));
    EXPECT_FALSE(url_parts_safe(parts));
    ASSERT_TRUE(split_url("ftp://u%00x@h/a", parts));
    EXPECT_FALSE(url_parts_safe(parts));
    ASSERT_TRUE(split_url("ftp://u@h/a%20b", parts));
    EXPECT_TRUE(url_parts_safe(parts));
}

TEST(PercentDecode, Escapes) {
    // A cut-off or non-hex escape is copied through as written. '+' stays '+' rather than becoming
    // a space. Hex digits decode in either case.
    EXPECT_EQ(percent_decode("a%2"), "a%2");
    EXPECT_EQ(percent_decode("%41%zz"), "A%zz");
    EXPECT_EQ(percent_decode("a+b%2fc%2F"), "a+b/c/");
    EXPECT_EQ(percent_decode("%"), "%");
}

TEST(ImapQuote, EscapesAndCuts) {
    // Quotes and backslashes get a backslash. With a limit of 6, only "abc" survives inside the
    // quotes.
    EXPECT_EQ(imap_quote("a\"b\\c", 600), "\"a\\\"b\\\\c\"");
    EXPECT_EQ(imap_quote("abcdef", 6), "\"abc\"");
}

TEST(Base64, Text) {
    EXPECT_EQ(base64_text(""), "");
    // One and two input bytes pad to four characters with "==" and "=". Embedded zero bytes are
    // encoded like any other.
    EXPECT_EQ(base64_text("f"), "Zg==");
    EXPECT_EQ(base64_text("fo"), "Zm8=");
    EXPECT_EQ(base64_text(std::string("\0kel\0s3cret", 11)), "AGtlbABzM2NyZXQ=");
    // A full encoding of 2000 bytes would take 2668 characters, so an output of 2044 means long
    // input is cut.
    EXPECT_EQ(base64_text(std::string(2000, 'a')).size(), 2044u);
}

// A loopback peer that sends `script` to the first client and closes.
class Peer {
   public:
    // Binding to port 0 lets the system pick a free port, which getsockname then reads back into
    // port_.
    explicit Peer(std::string script) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 1);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // The thread serves exactly one accepted client. Closing it right after the script is how
        // the client sees the end of the stream.
        thread_ = std::thread([this, script] {
            int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            size_t sent = 0;
            // send may write only part of the script, so the loop resumes at the offset.
            // MSG_NOSIGNAL keeps a client that has already closed from raising SIGPIPE.
            while (sent < script.size()) {
                ssize_t n =
                    ::send(client, script.data() + sent, script.size() - sent, MSG_NOSIGNAL);
                if (n <= 0) break;
                sent += size_t(n);
            }
            ::close(client);
        });
    }
    // The join comes before closing listener_, because the thread still uses it in accept.
    ~Peer() {
        thread_.join();
        ::close(listener_);
    }
    int connect() { return tcp_connect("127.0.0.1", port_); }

   private:
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST(ReplyStyles, FtpMatchesTheCodeSmtpTheDash) {
    {
        // The FTP style ends only at a line with the first line's code followed by a space. "251
        // b" does not end it, "250 c" does, and the reply keeps just the first line. The SMTP
        // style ends at the first line without a dash, joins lines with "\n" and leaves "250 c"
        // unread.
        Peer peer("250-a\r\n251 b\r\n250 c\r\n");
        int s = peer.connect();
        int code = 0;
        std::string reply;
        ASSERT_TRUE(ftp_reply(s, code, reply));
        EXPECT_EQ(code, 250);
        EXPECT_EQ(reply, "250-a");
        std::string rest;
        EXPECT_EQ(recv_line(s, rest, 1024), -1);  // the FTP style read every line
        net_close(s);
    }
    {
        Peer peer("250-a\r\n251 b\r\n250 c\r\n");
        int s = peer.connect();
        int code = 0;
        std::string reply;
        ASSERT_TRUE(smtp_reply(s, code, reply));
        EXPECT_EQ(code, 250);
        EXPECT_EQ(reply, "250-a\n251 b\n");
        std::string rest;
        EXPECT_EQ(recv_line(s, rest, 1024), 5);
        EXPECT_EQ(rest, "250 c");
        net_close(s);
    }
}

TEST(RecvLine, CarriageReturnsLongAndEndlessLines) {
    std::string overlong(3000, 'x');
    Peer peer("abc\rdef\r\n" + overlong + "\nlast" + std::string(k_line_overflow_max + 8192, 'y'));
    int s = peer.connect();
    std::string line;
    // The lone CR inside "abc\rdef" is dropped, which gives six characters.
    EXPECT_EQ(recv_line(s, line, 1024), 6);
    EXPECT_EQ(line, "abcdef");
    // The 3000 x's fill 1023 bytes of the 1024-byte buffer. The rest, up to the LF, is discarded.
    EXPECT_EQ(recv_line(s, line, 1024), 1023);  // cut to the buffer, rest dropped
    // "last" runs on past k_line_overflow_max with no LF, so the read gives up.
    EXPECT_EQ(recv_line(s, line, 1024), -1);    // endless: given up, not buffered
    net_close(s);
}

TEST(Connect, RefusesBadPortsAndForeignSockets) {
    // Ports 0 and 70000 are out of range, and an empty host is refused.
    EXPECT_EQ(tcp_connect("127.0.0.1", 0), -1);
    EXPECT_EQ(tcp_connect("127.0.0.1", 70000), -1);
    EXPECT_EQ(tcp_connect("", 21), -1);
    EXPECT_FALSE(send_all(1, "x", 1));  // standard output is no connection of ours
    std::string line;
    EXPECT_EQ(recv_line(0, line, 1024), -1);
}

// The in-memory peer: connections take the conversations in order, lines
// arriving in pieces are joined, the end of a conversation is the peer
// closing, and after clearing connections are real again.
TEST(MemoryPeer, ConversationsInOrder) {
    // Each tcp_connect takes the next conversation whatever the host and port.
    net_set_memory_peer({"220-a\r\n220 b\r\n+OK 12\r\nrest", "data"}, 3);
    int control = tcp_connect("nowhere.invalid", 21);
    int data = tcp_connect("nowhere.invalid", 20);
    ASSERT_GE(control, 0);
    ASSERT_GE(data, 0);
    EXPECT_EQ(tcp_connect("nowhere.invalid", 20), -1);  // no conversation left
    EXPECT_TRUE(send_command(control, "USER x", 2299));
    int code = 0;
    std::string reply;
    // The reply takes "220-a" and "220 b", which leaves the POP line for pop_command.
    ASSERT_TRUE(ftp_reply(control, code, reply));
    EXPECT_EQ(code, 220);
    std::string line;
    EXPECT_TRUE(pop_command(control, "STAT", line));
    EXPECT_EQ(line, "+OK 12");
    std::string exact;
    // After "res" only "t" remains before the close.
    EXPECT_TRUE(recv_exact(control, exact, 3));
    EXPECT_EQ(exact, "res");
    EXPECT_FALSE(recv_exact(control, exact, 2));  // one byte left, then closed
    std::string all;
    // recv_all collects until the peer closes, here within a limit of 100.
    EXPECT_TRUE(recv_all(data, all, 100));
    EXPECT_EQ(all, "data");
    net_close(control);
    net_close(data);
    EXPECT_FALSE(net_socket_open(control));
    net_clear_memory_peer();
    // With the peer cleared, port 0 is refused again, and a real Peer then answers.
    EXPECT_EQ(tcp_connect("127.0.0.1", 0), -1);
    Peer peer("250 real\r\n");
    int s = peer.connect();
    ASSERT_GE(s, 0);
    ASSERT_TRUE(smtp_reply(s, code, reply));
    EXPECT_EQ(reply, "250 real\n");
    net_close(s);
}

// In Unix-style lines a directory gains '/', a name keeps its spaces, and a symlink keeps its
// arrow. DOS-style lines, "total" lines, ".." and cdir give "". MLSD type facts match in any case,
// and the name must follow a space.
TEST(FtpListing, Lines) {
    struct Case {
        const char* line;
        const char* name;
    } cases[] = {
        {"drwxr-xr-x 2 u g 4096 Jan 1 10:00 my dir", "my dir/"},
        {"lrwxrwxrwx 1 u g 4 Jan 1 10:00 a -> b", "a -> b"},
        {"-rw-r--r-- 1 u g 10 Jan 1 10:00 a.txt", "a.txt"},
        {"01-01-24  10:00AM       <DIR>          other format", ""},
        {"total 12", ""},
        {"drwxr-xr-x 2 u g 4096 Jan 1 10:00 ..", ""},
        {"type=file;size=10; a.txt", "a.txt"},
        {"type=dir;modify=20240101000000; docs", "docs/"},
        {"Type=DIR; up", "up/"},
        {"type=cdir; .", ""},
        {"type=file;size=1;no-space", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ftp_listed_name(c.line), c.name) << c.line;
}

}  // namespace
}  // namespace kelvo
