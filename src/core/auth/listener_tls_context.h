#pragma once
// The TLS side of the login listener: the certificate chain and the decrypted key, loaded
// once, and a TLS session for each connection it accepts. OpenSSL, TLS 1.2 and later.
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

class ListenerTlsContext {
public:
    // Fails when the files cannot be read or the key does not open with its password.
    static Result<ListenerTlsContext> load(const ListenerTls& files);

    // The server side of a TLS session on the connected socket; none when OpenSSL cannot make one.
    TlsSession sessionFor(int socket) const;

private:
    struct ContextFree {
        void operator()(ssl_ctx_st* context) const;
    };
    explicit ListenerTlsContext(std::unique_ptr<ssl_ctx_st, ContextFree> context) : _context(std::move(context)) {}

    std::unique_ptr<ssl_ctx_st, ContextFree> _context;
};

}  // namespace plexar
