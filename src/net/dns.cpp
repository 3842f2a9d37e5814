// `read dns://...`: name to address through the system resolver.
//
// An empty name gives the local host name; a name gives the text of its
// first address (IPv4 preferred); an address gives itself back. Trailing
// text ("name/") does not resolve and gives none, as every failure does.
#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

#include "net/net.h"
#include "net/socket.h"

namespace kelvo {

namespace {

std::string first_address(const char* name, int family) {
    struct addrinfo hints {};
    hints.ai_family = family;
    hints.ai_socktype = SOCK_STREAM;
    struct addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found) return "";
    char text[NI_MAXHOST] = "";
    if (getnameinfo(found->ai_addr, found->ai_addrlen, text, sizeof text, nullptr, 0,
                    NI_NUMERICHOST) != 0)
        text[0] = 0;
    freeaddrinfo(found);
    return text;
}

}  // namespace

Value dns_lookup(const char* text) {
    std::string name = text;
    if (name.empty()) {
        char host[512] = "";
        if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return none_value();
        return make_string(host);
    }
    if (!text_is_command_safe(name)) return none_value();
    std::string address = first_address(name.c_str(), AF_INET);
    if (address.empty()) address = first_address(name.c_str(), AF_UNSPEC);
    return address.empty() ? none_value() : make_string(address.c_str());
}

}  // namespace kelvo
