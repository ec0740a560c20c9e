/*
 * Runs the secret store against two kinds of keyring: the desktop's own, under a separate service
 * name, and a scripted one whose write answers each test chooses. Both fixtures route the log into
 * logLines, so tests can count warnings and search for leaked secrets. Against the desktop's
 * keyring the outcome depends on the machine, so those tests accept either a working store or the
 * in-process fallback, and insist on the fallback warning when no session bus address is set.
 */
#include "platform/keychain_secret_store.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/log.h"
#include "support/scripted_keyring.h"

namespace plexar {
namespace {

// Entries of its own, so a run on a desktop leaves the user's secrets alone.
const QString kTestService = QStringLiteral("Qorvane Plexar tests");

class KeychainSecretStoreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink receives a view, so each line is copied into a string that outlives the call.
        // Lines logged while the store was being constructed came earlier and are not caught.
        log->replaceSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    void TearDown() override
    {
        // A real credential store outlives the process, so what a test wrote would be found by the
        // next one, whose first read expects nothing. Removing an absent entry succeeds, so tests
        // need not tidy up themselves.
        for (const char* code : {"FIN_PROD", "FIN_TEST"})
            (void)store.remove(code, "password");
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    KeychainSecretStore store{log, kTestService};
    std::vector<std::string> logLines;
};

TEST_F(KeychainSecretStoreTest, KeepsReplacesAndRemovesSecretsPerInstance)
{
    EXPECT_EQ(store.get("FIN_PROD", "password"), std::nullopt);
    ASSERT_TRUE(store.set("FIN_PROD", "password", "first"));
    ASSERT_TRUE(store.set("FIN_TEST", "password", "other"));
    // Replaces "first" with a text holding quotes and a non-ASCII character, which has to come
    // back unchanged.
    ASSERT_TRUE(store.set("FIN_PROD", "password", "s3cret ✓ \"quoted\""));

    EXPECT_EQ(store.get("FIN_PROD", "password"), "s3cret ✓ \"quoted\"");
    EXPECT_EQ(store.get("FIN_TEST", "password"), "other");
    // The kind of secret is part of the key: a stored "password" does not answer for "secret" of
    // the same instance.
    EXPECT_EQ(store.get("FIN_PROD", "secret"), std::nullopt);

    ASSERT_TRUE(store.remove("FIN_PROD", "password"));
    EXPECT_EQ(store.get("FIN_PROD", "password"), std::nullopt);
    EXPECT_EQ(store.get("FIN_TEST", "password"), "other");
    EXPECT_TRUE(store.remove("FIN_PROD", "password")) << "removing what is not kept succeeds";
}

TEST_F(KeychainSecretStoreTest, ServesTheWorkerThreadWhileTheMainThreadRunsItsEvents)
{
    // Stays empty if the worker's write fails, so the comparison below covers the write as well as
    // the read.
    std::optional<std::string> readOnWorker;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        if (store.set("FIN_PROD", "password", "from the worker"))
            readOnWorker = store.get("FIN_PROD", "password");
    }));
    QEventLoop mainLoop;
    // Connected before the worker starts, so its end cannot be missed. The loop belongs to the
    // main thread, so the signal is queued and still ends the loop if the worker finishes before
    // exec is entered.
    QObject::connect(worker.get(), &QThread::finished, &mainLoop, &QEventLoop::quit);
    // Bounds the test at 30 seconds; a worker that is still blocked then fails the wait below
    // instead of hanging the run.
    QTimer::singleShot(30000, &mainLoop, &QEventLoop::quit);
    worker->start();
    mainLoop.exec();
    // Waiting also joins the worker, which makes its result readable here without a lock.
    ASSERT_TRUE(worker->wait(QDeadlineTimer(1000))) << "the worker is still waiting for the credential store";
    EXPECT_EQ(readOnWorker, "from the worker");
    // The main thread can go on using the store afterwards.
    EXPECT_EQ(store.get("FIN_PROD", "password"), "from the worker");
}

TEST_F(KeychainSecretStoreTest, AskedFirstTheStoreTellsWhetherSecretsCanBeKept)
{
    const auto warning = store.warning();  // no secret was read or written before
    // Only the missing bus has a certain outcome. With an address set a store may or may not
    // answer, so the checks below follow whatever the warning says.
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        ASSERT_TRUE(warning.has_value()) << "no session bus, so no credential store";
    }
    if (warning) {
        EXPECT_EQ(*warning, KeychainSecretStore::kFallbackWarning);
        EXPECT_EQ(std::count(logLines.begin(), logLines.end(), KeychainSecretStore::kFallbackWarning), 1);
    }
    EXPECT_EQ(store.warning(), warning) << "asked once";
}

TEST_F(KeychainSecretStoreTest, WithoutACredentialStoreWarnsOnceAndKeepsSecretsInProcess)
{
    const std::string secretValue = "correct-horse-battery";
    // Succeeds with or without a credential store, because the fallback keeps the secret in
    // memory.
    ASSERT_TRUE(store.set("FIN_PROD", "password", secretValue));
    EXPECT_EQ(store.get("FIN_PROD", "password"), secretValue);
    ASSERT_TRUE(store.remove("FIN_PROD", "password"));

    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        ASSERT_TRUE(store.warning().has_value()) << "no session bus, so no credential store";
    }
    // With a session bus the test has not asked for the warning yet, so a line counted here was
    // logged by the calls above, not by the question.
    const auto warnings = std::count(logLines.begin(), logLines.end(), KeychainSecretStore::kFallbackWarning);
    EXPECT_EQ(warnings, store.warning() ? 1 : 0);
    if (store.warning()) {
        EXPECT_EQ(*store.warning(), KeychainSecretStore::kFallbackWarning);
    }
    for (const auto& line : logLines)
        EXPECT_EQ(line.find(secretValue), std::string::npos) << "a secret in the log: " << line;
}

// Gives the store a scripted keyring, so refusals can be staged without a desktop prompt.
class RefusingKeychainTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        log->replaceSink([this](std::string_view line) { logLines.emplace_back(line); });
    }

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::vector<std::string> logLines;
    // The store below takes ownership; this pointer stays valid for as long as the store lives and
    // serves to change answers and read entries. It must be declared first because the store's
    // initializer uses it.
    test::ScriptedKeyring* keyring = new test::ScriptedKeyring;
    KeychainSecretStore store{log, std::unique_ptr<Keyring>(keyring)};
};

// A running store that refuses a secret (its prompt cancelled, access denied, or a failure
// of no stated kind once it has answered) keeps the others; the refused secret serves this
// run, and the store's warning names its instance and says it lasts until the program closes.
TEST_F(RefusingKeychainTest, ARefusedSecretLastsUntilTheProgramClosesAndTheWarningSaysSo)
{
    // This success has to come first: it shows that the keyring answers, so the unclear failure
    // further down counts as a refusal and not as a missing store.
    ASSERT_TRUE(store.set("FIN", "password", "kept"));
    EXPECT_EQ(store.warning(), std::nullopt);

    keyring->writeAnswer = KeyringAnswer{KeyringAnswer::Outcome::refused, "The user cancelled the prompt"};
    ASSERT_TRUE(store.set("HR", "password", "hr-pass"));
    keyring->writeAnswer =
        KeyringAnswer{KeyringAnswer::Outcome::unclear, "Prompt /org/freedesktop/secrets/prompt/u8 dismissed"};
    ASSERT_TRUE(store.set("OPS", "secret", "ops-secret"));
    EXPECT_EQ(store.get("HR", "password"), "hr-pass");
    EXPECT_EQ(store.get("OPS", "secret"), "ops-secret");
    EXPECT_EQ(store.get("FIN", "password"), "kept");
    // In the user's words: the store's own (a D-Bus object path) are for the log.
    EXPECT_EQ(store.warning(),
              "The keyring did not keep the password or client secret of HR, OPS: its prompt was cancelled or it "
              "refused access. It is kept only until the program closes; after a restart, type the password on the "
              "login page and the client secret of an OAuth2 instance on its login page.");
    // The keyring's own wording must still reach the log, since the warning leaves it out.
    EXPECT_TRUE(std::ranges::any_of(logLines, [](const std::string& line) {
        return line.find("/org/freedesktop/secrets/prompt/u8") != std::string::npos;
    }));

    // Without a scripted answer the keyring accepts writes again. HR leaves the warning by being
    // stored, OPS by being removed; either one left over would keep the warning alive.
    keyring->writeAnswer.reset();
    ASSERT_TRUE(store.set("HR", "password", "hr-pass"));
    ASSERT_TRUE(store.remove("OPS", "secret"));
    EXPECT_EQ(store.warning(), std::nullopt) << "every secret is kept in the store again";
    // Read from the keyring itself, since the store's get could also answer from memory. The
    // entry's key is the instance code, a slash and the kind.
    EXPECT_EQ(keyring->entries.at(QStringLiteral("HR/password")), QStringLiteral("hr-pass"));
    for (const auto& line : logLines) {
        EXPECT_EQ(line.find("hr-pass"), std::string::npos) << line;
        EXPECT_EQ(line.find("ops-secret"), std::string::npos) << line;
    }
}

// Before the store has ever answered, a failure of no stated kind means there is none.
TEST_F(RefusingKeychainTest, AFailureOfNoStatedKindBeforeAnyAnswerMeansNoCredentialStore)
{
    // The same unclear outcome as in the test above, but with no earlier success, so it leads to
    // the general fallback warning, which names no instance.
    keyring->writeAnswer = KeyringAnswer{KeyringAnswer::Outcome::unclear, "No D-Bus session"};
    ASSERT_TRUE(store.set("HR", "password", "hr-pass"));
    EXPECT_EQ(store.warning(), KeychainSecretStore::kFallbackWarning);
    EXPECT_EQ(store.get("HR", "password"), "hr-pass");
}

}  // namespace
}  // namespace plexar
