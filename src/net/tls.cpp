// TLS streams over the clients' sockets (see tls.h for the guarantees).
#include "net/tls.h"

#include <arpa/inet.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>

namespace kelvo {

struct TlsStream {
    int socket = -1;
    SSL* ssl = nullptr;
    BIO* network = nullptr;    // this file's end of the buffer pair; the SSL owns the other
    bool peer_closed = false;  // the peer closed the TCP connection
};

namespace {

int remaining_ms(TlsDeadline deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? int(left.count()) : 0;
}

// Waits until the socket is ready for `events`; false on a time-out.
bool wait_for(int socket, short events, TlsDeadline deadline) {
    for (;;) {
        struct pollfd waiting = {socket, events, 0};
        int ready = poll(&waiting, 1, remaining_ms(deadline));
        if (ready < 0 && errno == EINTR) continue;
        return ready > 0;
    }
}

// Sends what the SSL has written into the pair; the bytes sent, or -1.
long flush_records(TlsStream* stream, TlsDeadline deadline) {
    char chunk[16384];
    long total = 0;
    for (;;) {
        int n = BIO_read(stream->network, chunk, sizeof chunk);
        if (n <= 0) return total;
        const char* p = chunk;
        size_t left = size_t(n);
        while (left > 0) {
            if (!wait_for(stream->socket, POLLOUT, deadline)) return -1;
            ssize_t sent = ::send(stream->socket, p, left, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
            if (sent <= 0) return -1;
            p += sent;
            left -= size_t(sent);
        }
        total += n;
    }
}

// Moves the next bytes the peer sends into the pair. False on a time-out,
// a failed receive, or when the peer had closed already; a peer closing now
// is passed on to the SSL as the end of its input.
bool pull_records(TlsStream* stream, TlsDeadline deadline) {
    if (stream->peer_closed) return false;
    char chunk[16384];
    size_t room = BIO_ctrl_get_write_guarantee(stream->network);
    if (room == 0) return false;
    if (room > sizeof chunk) room = sizeof chunk;
    for (;;) {
        if (!wait_for(stream->socket, POLLIN, deadline)) return false;
        ssize_t n = ::recv(stream->socket, chunk, room, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n < 0) return false;
        if (n == 0) {
            stream->peer_closed = true;
            BIO_shutdown_wr(stream->network);
            return true;
        }
        return BIO_write(stream->network, chunk, int(n)) == int(n);
    }
}

// Runs one SSL operation to its end, moving records both ways as it asks:
// its positive result, 0 when the peer ended the stream, -1 on failure.
template <typename Operation>
int drive(TlsStream* stream, Operation operation, TlsDeadline deadline) {
    for (;;) {
        ERR_clear_error();
        int result = operation();
        int error = result > 0 ? SSL_ERROR_NONE : SSL_get_error(stream->ssl, result);
        long flushed = flush_records(stream, deadline);
        if (flushed < 0) return -1;
        switch (error) {
            case SSL_ERROR_NONE: return result;
            case SSL_ERROR_WANT_READ:
                if (!pull_records(stream, deadline)) return -1;
                break;
            case SSL_ERROR_WANT_WRITE:
                if (flushed == 0) return -1;
                break;
            case SSL_ERROR_ZERO_RETURN: return 0;
            default: return -1;
        }
    }
}

const char* environment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A client context that verifies servers against the store HTTPS uses.
// Made for each connection, so a changed environment counts at once.
SSL_CTX* client_context() {
    SSL_CTX* context = SSL_CTX_new(TLS_client_method());
    if (!context) return nullptr;
    SSL_CTX_set_min_proto_version(context, TLS1_2_VERSION);
    SSL_CTX_set_verify(context, SSL_VERIFY_PEER, nullptr);
    const char* bundle = environment("CURL_CA_BUNDLE");
    if (!bundle) bundle = environment("SSL_CERT_FILE");
    bool loaded = bundle ? SSL_CTX_load_verify_locations(context, bundle, nullptr) == 1
                         : SSL_CTX_set_default_verify_paths(context) == 1;
    const char* directory = environment("SSL_CERT_DIR");
    if (loaded && directory)
        loaded = SSL_CTX_load_verify_locations(context, nullptr, directory) == 1;
    if (loaded) return context;
    SSL_CTX_free(context);
    return nullptr;
}

// The name the certificate must carry: an IP address literal is matched
// against the certificate's IP addresses, a DNS name against its names and
// also sent as SNI.
bool expect_host(SSL* ssl, const std::string& host) {
    if (host.empty()) return false;
    unsigned char address[16];
    if (inet_pton(AF_INET, host.c_str(), address) == 1 ||
        inet_pton(AF_INET6, host.c_str(), address) == 1)
        return X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1;
    SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
    return SSL_set1_host(ssl, host.c_str()) == 1 &&
           SSL_set_tlsext_host_name(ssl, host.c_str()) == 1;
}

void free_stream(TlsStream* stream) {
    if (stream->ssl) SSL_free(stream->ssl);
    if (stream->network) BIO_free(stream->network);
    delete stream;
}

}  // namespace

TlsStream* tls_open(int socket, const std::string& host, TlsStream* resume, TlsDeadline deadline) {
    SSL_CTX* context = resume ? SSL_get_SSL_CTX(resume->ssl) : client_context();
    if (!context) return nullptr;
    auto* stream = new TlsStream;
    stream->socket = socket;
    stream->ssl = SSL_new(context);
    if (!resume) SSL_CTX_free(context);  // the SSL holds its own reference
    BIO* inner = nullptr;
    if (!stream->ssl || BIO_new_bio_pair(&inner, 0, &stream->network, 0) != 1 ||
        !expect_host(stream->ssl, host)) {
        if (inner) BIO_free(inner);
        free_stream(stream);
        return nullptr;
    }
    SSL_set_bio(stream->ssl, inner, inner);
    if (resume) {
        if (SSL_SESSION* session = SSL_get1_session(resume->ssl)) {
            SSL_set_session(stream->ssl, session);
            SSL_SESSION_free(session);
        }
    }
    SSL* ssl = stream->ssl;
    auto handshake = [ssl] { return SSL_connect(ssl); };
    bool ok = drive(stream, handshake, deadline) > 0 && SSL_get_verify_result(ssl) == X509_V_OK &&
              SSL_get0_peer_certificate(ssl);
    if (ok) return stream;
    ERR_clear_error();  // nothing of the failure is left for other users of OpenSSL
    free_stream(stream);
    return nullptr;
}

long tls_read(TlsStream* stream, char* bytes, size_t size, TlsDeadline deadline) {
    if (size == 0) return 0;
    int want = size > (1u << 30) ? 1 << 30 : int(size);
    SSL* ssl = stream->ssl;
    auto read = [ssl, bytes, want] { return SSL_read(ssl, bytes, want); };
    return drive(stream, read, deadline);
}

bool tls_write(TlsStream* stream, const void* bytes, size_t length, TlsDeadline deadline) {
    const char* p = static_cast<const char*>(bytes);
    SSL* ssl = stream->ssl;
    while (length > 0) {
        int piece = length > (1u << 30) ? 1 << 30 : int(length);
        auto write = [ssl, p, piece] { return SSL_write(ssl, p, piece); };
        int n = drive(stream, write, deadline);
        if (n <= 0) return false;
        p += n;
        length -= size_t(n);
    }
    return true;
}

void tls_close(TlsStream* stream, TlsDeadline deadline) {
    if (!stream) return;
    // close_notify tells the peer the data ended here rather than being
    // cut. Then the connection is half-closed and what the peer still sends
    // (its own close_notify, a session ticket) is read and dropped until it
    // closes too: closing a socket with unread input resets the connection,
    // and the peer may then lose what it had not read yet, such as the end
    // of an upload.
    if (!stream->peer_closed && SSL_is_init_finished(stream->ssl)) {
        ERR_clear_error();
        SSL_shutdown(stream->ssl);
        flush_records(stream, deadline);
    }
    ::shutdown(stream->socket, SHUT_WR);
    char sink[4096];
    while (!stream->peer_closed && wait_for(stream->socket, POLLIN, deadline)) {
        ssize_t n = ::recv(stream->socket, sink, sizeof sink, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) break;
    }
    ERR_clear_error();
    free_stream(stream);
}

}  // namespace kelvo
