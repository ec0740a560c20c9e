/*
 * Builds the TLS side of a listening server and makes a server session for each socket. load sets
 * up one OpenSSL context with its certificate, private key and a random cookie key; sessionFor and
 * freshSession both go through sessionOn, which lets a session read from memory and write to the
 * socket. The cookie callbacks run later, called by OpenSSL, and reach the cookie key through the
 * context's app data, so that key has to live as long as they may be called.
 */
#include "auth/listener_tls_context.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <cstring>

namespace plexar {
namespace {

// Hands OpenSSL the key's password.
int keyPassword(char* buffer, int size, int, void* password)
{
    if (!password)
        return 0;
    const std::string& text = *static_cast<const std::string*>(password);
    // A password longer than OpenSSL's buffer is refused, since a cut one would be a wrong
    // password.
    if (text.size() > static_cast<std::size_t>(size))
        return 0;
    std::memcpy(buffer, text.data(), text.size());
    return static_cast<int>(text.size());
}

constexpr std::size_t kCookieLength = 16;

// The listener's cookie for the connection: a MAC of the client's address and port under the
// listener's key, so that a cookie serves the connection it was sent on alone.
bool cookieFor(SSL* session, unsigned char* cookie, std::size_t size)
{
    const auto* key = static_cast<const std::array<unsigned char, 32>*>(SSL_CTX_get_app_data(SSL_get_SSL_CTX(session)));
    sockaddr_storage peer{};
    socklen_t length = sizeof(peer);
    // The peer is asked for through the write side: the read side is a memory BIO and has no
    // descriptor.
    if (!key || size < kCookieLength || ::getpeername(SSL_get_wfd(session), reinterpret_cast<sockaddr*>(&peer), &length) != 0)
        return false;
    unsigned char mac[EVP_MAX_MD_SIZE];
    std::size_t macLength = 0;
    if (!EVP_Q_mac(nullptr, "HMAC", nullptr, "SHA256", nullptr, key->data(), key->size(),
                   reinterpret_cast<const unsigned char*>(&peer), length, mac, sizeof(mac), &macLength)
        || macLength < kCookieLength)
        return false;
    // SHA-256 yields 32 bytes, of which the first 16 are the cookie.
    std::memcpy(cookie, mac, kCookieLength);
    return true;
}

int makeCookie(SSL* session, unsigned char* cookie, std::size_t* length)
{
    if (!cookieFor(session, cookie, kCookieLength))
        return 0;
    *length = kCookieLength;
    return 1;
}

int checkCookie(SSL* session, const unsigned char* cookie, std::size_t length)
{
    unsigned char expected[kCookieLength];
    // The length is compared first, so that CRYPTO_memcmp reads no further than the cookie
    // reaches; its running time does not tell where the bytes differ.
    return length == kCookieLength && cookieFor(session, expected, sizeof(expected))
           && CRYPTO_memcmp(expected, cookie, kCookieLength) == 0;
}

}  // namespace

void TlsSessionFree::operator()(ssl_st* session) const
{
    SSL_free(session);
}

void ListenerTlsContext::ContextFree::operator()(ssl_ctx_st* context) const
{
    SSL_CTX_free(context);
}

Result<ListenerTlsContext> ListenerTlsContext::load(const ListenerTls& files)
{
    std::unique_ptr<ssl_ctx_st, ContextFree> context(SSL_CTX_new(TLS_server_method()));
    if (!context)
        return Error{"The login listener cannot use TLS"};
    SSL_CTX_set_min_proto_version(context.get(), TLS1_3_VERSION);
    auto cookieKey = std::make_unique<CookieKey>();
    if (RAND_bytes(cookieKey->data(), static_cast<int>(cookieKey->size())) != 1)
        return Error{"The login listener cannot use TLS"};
    // The context stores the bare address. Moving the unique_ptr into the result leaves the array
    // where it is, so the address stays right.
    SSL_CTX_set_app_data(context.get(), cookieKey.get());
    SSL_CTX_set_stateless_cookie_generate_cb(context.get(), makeCookie);
    SSL_CTX_set_stateless_cookie_verify_cb(context.get(), checkCookie);
    std::string password = files.keyPassword;
    SSL_CTX_set_default_passwd_cb(context.get(), keyPassword);
    SSL_CTX_set_default_passwd_cb_userdata(context.get(), &password);
    const std::string certificate = files.certificateFile.string();
    const std::string key = files.keyFile.string();
    const bool loaded = SSL_CTX_use_certificate_chain_file(context.get(), certificate.c_str()) == 1
                        && SSL_CTX_use_PrivateKey_file(context.get(), key.c_str(), SSL_FILETYPE_PEM) == 1
                        && SSL_CTX_check_private_key(context.get()) == 1;
    // The key is decrypted by now: the password is not kept.
    SSL_CTX_set_default_passwd_cb_userdata(context.get(), nullptr);
    // Wiped before `loaded` is looked at, so that the failing path clears this copy too.
    OPENSSL_cleanse(password.data(), password.size());
    if (!loaded)
        return Error{"The certificate of the login listener cannot be loaded"};
    return ListenerTlsContext(std::move(context), std::move(cookieKey));
}

TlsSession ListenerTlsContext::sessionFor(int socket) const
{
    return sessionOn(_context.get(), socket);
}

TlsSession ListenerTlsContext::freshSession(const TlsSession& used, int socket)
{
    return sessionOn(SSL_get_SSL_CTX(used.get()), socket);
}

TlsSession ListenerTlsContext::sessionOn(ssl_ctx_st* context, int socket)
{
    TlsSession session(SSL_new(context));
    if (!session)
        return nullptr;
    BIO* heard = BIO_new(BIO_s_mem());
    // BIO_NOCLOSE leaves the socket open when a session is freed, so that a fresh session can
    // follow a used one on it.
    BIO* said = BIO_new_socket(socket, BIO_NOCLOSE);
    if (!heard || !said) {
        // BIO_free accepts null, so whichever of the two was made is released; the session frees
        // itself.
        BIO_free(heard);
        BIO_free(said);
        return nullptr;
    }
    BIO_set_mem_eof_return(heard, -1);  // nothing heard yet is no end
    SSL_set_bio(session.get(), heard, said);  // the session owns both from here
    SSL_set_accept_state(session.get());
    return session;
}

}  // namespace plexar
