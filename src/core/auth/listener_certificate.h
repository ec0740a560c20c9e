#pragma once
// The certificate of the TLS login listener. No key ships with the program: on first use
// a key and a self-signed certificate for the loopback address are made for this
// installation, the key encrypted with a random password that the secret store keeps.
#include <filesystem>

#include "auth/listener_tls_context.h"
#include "services/secret_store.h"

namespace plexar {

class ListenerCertificate {
public:
    static constexpr const char* kSecretOwner = "installation";
    static constexpr const char* kPasswordName = "login_listener_key_password";
    static constexpr const char* kCertificateFile = "login-listener-cert.pem";
    static constexpr const char* kKeyFile = "login-listener-key.pem";

    // The files in `folder`, made first when missing or when the store lost the password.
    static Result<ListenerTls> forInstallation(const std::filesystem::path& folder, SecretStore& secrets);

    ListenerCertificate() = delete;
};

}  // namespace plexar
