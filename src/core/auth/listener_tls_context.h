#pragma once
// The TLS side of the login listener: the certificate chain and the decrypted key, loaded
// once, and a TLS session for each connection it accepts. OpenSSL, TLS 1.2 and later.
#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "util/result.h"

struct ssl_ctx_st;
struct ssl_st;

namespace plexar {

// The certificate chain and the password-protected private key of a TLS listener (PEM).
struct ListenerTls {
    std::filesystem::path certificateFile;
    std::filesystem::path keyFile;
    std::string keyPassword;
};

struct TlsSessionFree {
    void operator()(ssl_st* session) const;
};
using TlsSession = std::unique_ptr<ssl_st, TlsSessionFree>;

// TLS 1.3 only, whose hello the listener can answer without keeping anything of it: a
// hello without the listener's cookie is answered with a HelloRetryRequest that carries one,
// and only a hello that brings it back, on the same connection, costs a handshake. A
// connection that sends a hello and then waits (or replays one) so holds no handshake and
// costs the listener little; a browser sends its second hello at once.
class ListenerTlsContext {
public:
    // Fails when the files cannot be read or the key does not open with its password.
    static Result<ListenerTlsContext> load(const ListenerTls& files);

    // The server side of a TLS session on the connected socket; none when OpenSSL cannot
    // make one. It writes to the socket and reads what its connection hands it from there
    // (SSL_get_rbio, a memory BIO), so that the connection sees a hello whole before TLS does.
    TlsSession sessionFor(int socket) const;
    // A new session of the listener that made `used`, on the same socket: what a connection
    // whose hello was answered with a retry waits with, instead of all `used` holds.
    static TlsSession freshSession(const TlsSession& used, int socket);

private:
    struct ContextFree {
        void operator()(ssl_ctx_st* context) const;
    };
    static TlsSession sessionOn(ssl_ctx_st* context, int socket);
    // The key of the cookies, drawn for each listener; where OpenSSL's callbacks find it.
    using CookieKey = std::array<unsigned char, 32>;
    ListenerTlsContext(std::unique_ptr<ssl_ctx_st, ContextFree> context, std::unique_ptr<CookieKey> cookieKey)
        : _context(std::move(context)), _cookieKey(std::move(cookieKey))
    {
    }

    std::unique_ptr<ssl_ctx_st, ContextFree> _context;
    std::unique_ptr<CookieKey> _cookieKey;
};

}  // namespace plexar
