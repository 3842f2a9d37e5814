// TLS over a connected socket, for the mail and FTP clients' secure schemes
// (smtps, pops, imaps, ftps). Only socket.cpp uses this file: once a socket
// carries a TLS stream, its line and byte readers and its senders go through
// these calls instead of recv and send, so the protocol code is the same for
// both.
//
// The server's certificate chain is always verified against the CA store
// HTTPS uses (CURL_CA_BUNDLE, else SSL_CERT_FILE, else the system's, and
// SSL_CERT_DIR besides), and its name against the host the caller
// connected to (DNS name or IP address); the oldest version spoken is
// TLS 1.2 and the host name goes out as SNI. There is no switch to turn any
// of this off and no fall-back to plain text: a stream that cannot be set
// up is a failed connection.
//
// The socket stays blocking and is never read or written by OpenSSL itself:
// the TLS records pass through a memory buffer pair and this file moves
// them with poll, recv and send (MSG_NOSIGNAL), so every call honours the
// caller's deadline and a peer that hung up cannot raise SIGPIPE.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace kelvo {

struct TlsStream;

using TlsDeadline = std::chrono::steady_clock::time_point;

// Handshakes on `socket` as a client of `host`, verifying the server. When
// `resume` is given its session is offered for resumption (an FTP data
// connection resumes the control connection's). Null on any failure; the
// socket is left to the caller.
TlsStream* tls_open(int socket, const std::string& host, TlsStream* resume, TlsDeadline deadline);
// Up to `size` bytes of application data: the count, 0 when the peer ended
// the stream (close_notify, or the connection closed after it), -1 on a
// failure, a time-out, or a connection cut without close_notify.
long tls_read(TlsStream* stream, char* bytes, size_t size, TlsDeadline deadline);
// True when all `length` bytes went out.
bool tls_write(TlsStream* stream, const void* bytes, size_t length, TlsDeadline deadline);
// Sends close_notify, half-closes the connection and reads what the peer
// still sends until it closes as well (or `deadline` passes), then frees the
// stream; the socket itself is the caller's to close.
void tls_close(TlsStream* stream, TlsDeadline deadline);

}  // namespace kelvo
