/*
 * Gives the login listener its TLS files and the key's password, reusing them when the secret
 * store has the password and both files exist. Otherwise a new password is stored, and makeFiles()
 * builds a P-256 key and a certificate in memory, signs it, then writes the key and after it the
 * certificate. createPrivately() removes an older file at either path, and owning pointers release
 * the OpenSSL objects and files on early returns too.
 */
#include "auth/listener_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "auth/pkce.h"

namespace plexar {
namespace {

template <auto Free> struct OpenSslFree {
    template <class T> void operator()(T* object) const { Free(object); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, OpenSslFree<EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, OpenSslFree<X509_free>>;
using ExtensionPtr = std::unique_ptr<X509_EXTENSION, OpenSslFree<X509_EXTENSION_free>>;

// unique_ptr calls this only for a non-null pointer, so a failed fopen() never reaches fclose().
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Writes with owner-only permissions from the start (the key file must not be readable by others).
Result<std::unique_ptr<std::FILE, FileCloser>> createPrivately(const std::filesystem::path& path)
{
    std::error_code ignored;
    // The "x" mode refuses an existing file, so the old one must go first.
    std::filesystem::remove(path, ignored);
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.string().c_str(), "wx"));
    if (!file)
        return Error{"Cannot write " + path.string()};
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
    return file;
}

Result<> addExtension(X509* certificate, int id, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate stands as both issuer and subject, since it signs itself.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    ExtensionPtr extension(X509V3_EXT_conf_nid(nullptr, &context, id, value));
    // X509_add_ext() adds a copy, so the extension made here is still freed here; -1 appends it.
    if (!extension || X509_add_ext(certificate, extension.get(), -1) != 1)
        return Error{"Cannot make the certificate of the login listener"};
    return {};
}

Result<> makeFiles(const ListenerTls& tls)
{
    KeyPtr key(EVP_EC_gen("P-256"));
    CertificatePtr certificate(X509_new());
    if (!key || !certificate)
        return Error{"Cannot make the key of the login listener"};

    // Versions count from zero: 2 means X.509 v3, the one that allows extensions.
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    // Starts a minute back, so a clock slightly behind does not find the certificate not yet
    // valid.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 60L * 60 * 24 * 825);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(
        name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    // Clients match the host against the alternative names, so the address and localhost both
    // stand there.
    for (auto [id, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost"},
             std::pair{NID_basic_constraints, "critical,CA:FALSE"}, std::pair{NID_ext_key_usage, "serverAuth"}}) {
        if (auto added = addExtension(certificate.get(), id, value); !added)
            return added;
    }
    // Comes last because the signature covers the fields set above; X509_sign() returns the
    // signature's size, 0 on failure.
    if (X509_sign(certificate.get(), key.get(), EVP_sha256()) == 0)
        return Error{"Cannot sign the certificate of the login listener"};

    auto keyFile = createPrivately(tls.keyFile);
    if (!keyFile)
        return Error{keyFile.error()};
    const auto& password = tls.keyPassword;
    if (PEM_write_PKCS8PrivateKey(keyFile->get(), key.get(), EVP_aes_256_cbc(), password.data(),
            static_cast<int>(password.size()), nullptr, nullptr)
        != 1)
        return Error{"Cannot write " + tls.keyFile.string()};
    auto certificateFile = createPrivately(tls.certificateFile);
    if (!certificateFile)
        return Error{certificateFile.error()};
    if (PEM_write_X509(certificateFile->get(), certificate.get()) != 1)
        return Error{"Cannot write " + tls.certificateFile.string()};
    return {};
}

}  // namespace

Result<ListenerTls> ListenerCertificate::forInstallation(const std::filesystem::path& folder, SecretStore& secrets)
{
    ListenerTls tls{folder / kCertificateFile, folder / kKeyFile, {}};
    const auto password = secrets.get(kSecretOwner, kPasswordName);
    std::error_code error;
    // The key file cannot be read without its password, so a gap in any of the three leads to
    // making them all anew.
    if (password && std::filesystem::exists(tls.certificateFile, error)
        && std::filesystem::exists(tls.keyFile, error)) {
        tls.keyPassword = *password;
        return tls;
    }
    std::filesystem::create_directories(folder, error);
    if (error)
        return Error{"Cannot create " + folder.string()};
    tls.keyPassword = makeCodeVerifier();  // 256 random bits
    // Stored before either file is written: when the store fails, existing files stay as they
    // were.
    if (auto stored = secrets.set(kSecretOwner, kPasswordName, tls.keyPassword); !stored)
        return Error{stored.error()};
    if (auto made = makeFiles(tls); !made)
        return Error{made.error()};
    return tls;
}

}  // namespace plexar
