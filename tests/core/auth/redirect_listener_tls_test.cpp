#include <gtest/gtest.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

#include "auth/listener_certificate.h"
#include "core/auth/oauth_test_support.h"
#include "support/temp_dir.h"

namespace plexar {
namespace {

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ListenerCertificateTest, MadeOnceForTheInstallationAndServesTls)
{
    test::TempDir home;
    InMemorySecretStore secrets;
    auto tls = ListenerCertificate::forInstallation(home / "certs", secrets);
    ASSERT_TRUE(tls.ok()) << tls.error();
    EXPECT_EQ(secrets.get(ListenerCertificate::kSecretOwner, ListenerCertificate::kPasswordName), tls->keyPassword);
    EXPECT_NE(fileText(tls->keyFile).find("BEGIN ENCRYPTED PRIVATE KEY"), std::string::npos);
    const auto keyPermissions = std::filesystem::status(tls->keyFile).permissions();
    EXPECT_EQ(keyPermissions & std::filesystem::perms::others_read, std::filesystem::perms::none);

    const std::string certificate = fileText(tls->certificateFile);
    auto again = ListenerCertificate::forInstallation(home / "certs", secrets);
    ASSERT_TRUE(again.ok());
    EXPECT_EQ(fileText(again->certificateFile), certificate) << "kept, not made again";

    const int port = test::freeLoopbackPort();
    auto listener = RedirectListener::open(port, "/auth", *tls, [](const QueryParams&) { return true; });
    ASSERT_TRUE(listener.ok()) << listener.error();
    // Connections that never begin their handshake, or stop in the middle of it, keep the
    // browser waiting no more than plain ones do.
    std::vector<std::unique_ptr<test::RawClient>> idle;
    for (unsigned i = 0; i < std::max(8u, std::thread::hardware_concurrency()); ++i) {
        idle.push_back(std::make_unique<test::RawClient>(port));
        ASSERT_TRUE(idle.back()->connected);
        if (i % 2 == 1) {
            ASSERT_TRUE(idle.back()->send(std::string("\x16\x03\x01\x02\x00\x01\x00\x01\xfc\x03\x03", 11)));
        }
    }
    httplib::SSLClient browser("127.0.0.1", port);
    browser.set_connection_timeout(std::chrono::seconds(2));
    browser.set_read_timeout(std::chrono::seconds(2));
    const auto asked = std::chrono::steady_clock::now();
    browser.set_ca_cert_path(tls->certificateFile.string().c_str());
    browser.enable_server_certificate_verification(true);
    auto page = browser.Get("/auth?code=c");
    ASSERT_TRUE(page) << httplib::to_string(page.error());
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(1));
    EXPECT_EQ(page->body, RedirectListener::kReceivedPage);
    EXPECT_EQ((*listener)->waitForAnswer(std::chrono::seconds(1)), (QueryParams{{"code", "c"}}));

    // A key whose password the store lost is replaced.
    ASSERT_TRUE(secrets.remove(ListenerCertificate::kSecretOwner, ListenerCertificate::kPasswordName).ok());
    auto remade = ListenerCertificate::forInstallation(home / "certs", secrets);
    ASSERT_TRUE(remade.ok());
    EXPECT_NE(fileText(remade->certificateFile), certificate);
}

TEST(RedirectListenerTest, WrongKeyPasswordIsRefused)
{
    test::TempDir home;
    InMemorySecretStore secrets;
    auto tls = ListenerCertificate::forInstallation(home.path(), secrets);
    ASSERT_TRUE(tls.ok());
    tls->keyPassword = "wrong";
    EXPECT_FALSE(
        RedirectListener::open(test::freeLoopbackPort(), "/auth", *tls, [](const QueryParams&) { return true; }).ok());
}


// The hellos of a TLS client on its own memory, its bytes handed over by the test.
class HelloWriter {
public:
    HelloWriter()
    {
        SSL_set_bio(_tls.get(), _in, _out);  // the session owns both from here
        SSL_set_connect_state(_tls.get());
    }
    // What the client sends after it read `received` (nothing at first).
    std::string next(const std::string& received = "")
    {
        BIO_write(_in, received.data(), static_cast<int>(received.size()));
        SSL_do_handshake(_tls.get());
        char* bytes = nullptr;
        const long length = BIO_get_mem_data(_out, &bytes);
        std::string sent(bytes, static_cast<std::size_t>(length));
        BIO_reset(_out);
        return sent;
    }

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> _tls{SSL_new(_context.get()), SSL_free};
    BIO* _in = BIO_new(BIO_s_mem());
    BIO* _out = BIO_new(BIO_s_mem());
};

// A hello is first answered with a retry that carries the listener's cookie; the hello
// that brings it back starts the handshake on its own connection alone, so a pair of
// hellos replayed on other connections costs the listener no handshake.
TEST(RedirectListenerTest, AHelloStartsAHandshakeOnlyWithItsOwnConnectionsCookie)
{
    using namespace std::chrono_literals;
    constexpr char kHandshakeRecord = 0x16;
    test::TempDir home;
    InMemorySecretStore secrets;
    const auto tls = ListenerCertificate::forInstallation(home / "certs", secrets);
    ASSERT_TRUE(tls.ok()) << tls.error();
    const int port = test::freeLoopbackPort();
    auto listener = RedirectListener::open(port, "/auth", *tls, [](const QueryParams&) { return true; });
    ASSERT_TRUE(listener) << listener.error();

    HelloWriter client;
    test::RawClient own(port);
    ASSERT_TRUE(own.connected);
    ASSERT_TRUE(own.send(client.next()));
    const std::string retry = own.receiveAll(300ms);
    ASSERT_FALSE(retry.empty()) << "no retry came";
    EXPECT_EQ(retry[0], kHandshakeRecord);
    const std::string secondHello = client.next(retry);
    ASSERT_FALSE(secondHello.empty());

    test::RawClient other(port);
    ASSERT_TRUE(other.connected);
    ASSERT_TRUE(other.send(secondHello));
    const std::string refused = other.receiveAll(2s);
    EXPECT_TRUE(refused.empty() || refused[0] != kHandshakeRecord) << "another connection's cookie started a handshake";

    ASSERT_TRUE(own.send(secondHello));
    const std::string handshake = own.receiveAll(300ms);
    ASSERT_FALSE(handshake.empty());
    EXPECT_EQ(handshake[0], kHandshakeRecord) << "the cookie's own connection got no handshake";
}

}  // namespace
}  // namespace plexar
