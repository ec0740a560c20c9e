#pragma once
// Secrets kept in the desktop's credential store (Keychain, Credential Manager, the
// Secret Service or KWallet) through qtkeychain. Where the system offers none, as on a
// desktop without a running keyring service, secrets are kept only for the running
// process and `warning()` says so; the switch is made once and logged once. A secret the
// running store refuses to keep (its prompt cancelled, access denied ...) is kept for
// the running process all the same, and `warning()` says which instance's secrets last
// only until the program closes, and why in the user's words; the store's own words (a
// D-Bus object path, an error code) go to the log only.
//
// Each call returns when its credential-store job has finished. The jobs run on the
// application's main thread: a call from another thread (the core worker) waits for the
// main thread's event loop, which must therefore not be waiting for the caller. Use it
// from one thread at a time. Without a QCoreApplication there is no credential store.
#include <QString>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "core/services/secret_store.h"

namespace plexar {

class Log;

// How the credential store answered one job.
struct KeyringAnswer {
    enum class Outcome {
        done,       // read, written or removed
        notFound,   // a read or removal of an entry the store does not hold
        noKeyring,  // no credential store serves this desktop
        unclear,    // a failure of no stated kind: no store, or a refusal of a running one
        refused,    // the running store refused the job (access denied, prompt cancelled ...)
    };
    Outcome outcome = Outcome::done;
    QString text;  // what a read found, or the store's words for a failure
};

// The jobs of a credential store, one entry (a key) at a time.
class Keyring {
public:
    virtual ~Keyring() = default;
    virtual KeyringAnswer read(const QString& key) = 0;
    virtual KeyringAnswer write(const QString& key, const QString& text) = 0;
    virtual KeyringAnswer remove(const QString& key) = 0;
};

class KeychainSecretStore final : public SecretStore {
public:
    static constexpr const char* kFallbackWarning =
        "Passwords and client secrets cannot be stored: no credential store (keyring) is running. "
        "They are kept only until the program closes; after a restart, type the password on the login "
        "page and the client secret of an OAuth2 instance on its login page.";

    // Secrets are filed under the service name in the desktop's store; tests use one of
    // their own. The switch to the in-process store, failed reads and refused writes are
    // written to `log`.
    explicit KeychainSecretStore(std::shared_ptr<const Log> log, QString service = QStringLiteral("Qorvane Plexar"));
    // The same over another credential store.
    KeychainSecretStore(std::shared_ptr<const Log> log, std::unique_ptr<Keyring> keyring);

    std::optional<std::string> get(const std::string& instanceCode, const std::string& name) override;
    // Succeeds whenever the secret is kept, in the credential store or else for the running
    // process (see warning()).
    Result<> set(const std::string& instanceCode, const std::string& name, const std::string& value) override;
    Result<> remove(const std::string& instanceCode, const std::string& name) override;
    // Before any other call has told whether the credential store answers, a read of an
    // entry that is never written asks it.
    std::optional<std::string> warning() override;

private:
    // Whether the answer means there is no credential store; if so, switches to the
    // in-process store.
    bool fellBack(const KeyringAnswer& answer);
    void heard(const KeyringAnswer& answer);

    std::shared_ptr<const Log> _log;
    std::unique_ptr<Keyring> _keyring;
    bool _answered = false;  // the credential store has answered a job
    bool _inProcessOnly = false;
    InMemorySecretStore _inProcess;
    // The secrets the running store refused, kept in process: by instance code and name.
    std::set<std::pair<std::string, std::string>> _unkept;
};

}  // namespace plexar
