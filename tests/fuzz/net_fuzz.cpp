// The FTP, POP, IMAP and SMTP clients reading what a server sends. The
// input is the peer's side of the talk: the first byte picks the client
// and the size of the pieces the bytes arrive in, the rest is what each
// connection the client opens receives, one connection after another,
// separated by the line "~~~~" (FTP opens a data connection after the
// control connection). Nothing touches the network: the connections are
// the in-memory peer of net/socket.h, so the readers are the real ones.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/series.h"
#include "fuzz_support.h"
#include "net/net.h"
#include "net/socket.h"

using namespace kelvo;

namespace {

constexpr std::string_view k_separator = "\n~~~~\n";

std::vector<std::string> conversations(std::string_view bytes) {
    std::vector<std::string> out;
    for (;;) {
        size_t cut = bytes.find(k_separator);
        out.emplace_back(bytes.substr(0, cut));
        if (cut == std::string_view::npos || out.size() == 8) return out;
        bytes.remove_prefix(cut + k_separator.size());
    }
}

void talk(uint8_t client) {
    switch (client % 8) {
        case 0: ftp_get("ftp://host/dir/file.txt", false, false); break;
        case 1: ftp_get("ftp://user:pass@host/dir/", false, true); break;
        case 2:
            ftp_put("ftp://host/file.bin", reinterpret_cast<const uint8_t*>("data"), 4, true);
            break;
        case 3:
            ftp_exists("ftp://host/some/file");
            ftp_directory("ftp://host/some/dir");
            break;
        case 4: pop_mailbox("pop://user:pass@host/"); break;
        case 5: imap_mailbox("imap://user:pass@host/INBOX"); break;
        default: {
            int socket = smtp_connect("host", 25, client & 1 ? "user" : "", "pass");
            if (socket < 0) break;
            smtp_send(socket, "me@host", {"you@host", "them@host"}, "Subject: hi\n\n.body\n");
            smtp_quit(socket);
            break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    uint8_t mode = data[0];
    std::string_view peer(reinterpret_cast<const char*>(data) + 1, size - 1);
    fuzz::run_input([&] {
        // Pieces of 1 to 32 bytes, or everything at once.
        size_t chunk = (mode >> 3) == 31 ? peer.size() + 1 : (mode >> 3) + 1;
        net_set_memory_peer(conversations(peer), chunk);
        talk(mode);
    });
    return 0;
}
