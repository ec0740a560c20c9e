#include "auth/listener_tls_context.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>

#include <cstring>

namespace plexar {
namespace {

// Hands OpenSSL the key's password.
int keyPassword(char* buffer, int size, int, void* password)
{
    if (!password)
        return 0;
    const std::string& text = *static_cast<const std::string*>(password);
    if (text.size() > static_cast<std::size_t>(size))
        return 0;
    std::memcpy(buffer, text.data(), text.size());
    return static_cast<int>(text.size());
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
    SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION);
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
    OPENSSL_cleanse(password.data(), password.size());
    if (!loaded)
        return Error{"The certificate of the login listener cannot be loaded"};
    return ListenerTlsContext(std::move(context));
}

TlsSession ListenerTlsContext::sessionFor(int socket) const
{
    TlsSession session(SSL_new(_context.get()));
    if (!session || SSL_set_fd(session.get(), socket) != 1)
        return nullptr;
    SSL_set_accept_state(session.get());
    return session;
}

}  // namespace plexar
