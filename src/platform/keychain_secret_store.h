#pragma once
// Secrets kept in the desktop's credential store (Keychain, Credential Manager, the
// Secret Service or KWallet) through qtkeychain. Where the system offers none, as on a
// desktop without a running keyring service, secrets are kept only for the running
// process and `warning()` says so; the switch is made once and logged once.
//
// Each call returns when its credential-store job has finished. The jobs run on the
// application's main thread: a call from another thread (the core worker) waits for the
// main thread's event loop, which must therefore not be waiting for the caller. Use it
// from one thread at a time. Without a QCoreApplication there is no credential store.
#include <QString>
#include <memory>

#include "core/platform/secret_store.h"

namespace plexar {

class Log;

class KeychainSecretStore final : public SecretStore {
public:
    static constexpr const char* kFallbackWarning =
        "Passwords and client secrets cannot be stored: no credential store (keyring) is running. "
        "They are kept only until the program closes; after a restart, type the password on the login "
        "page and the client secret of an OAuth2 instance on its login page.";

    // Secrets are filed under the service name; tests use one of their own. The switch to
    // the in-process store and failed reads are written to `log`.
    explicit KeychainSecretStore(std::shared_ptr<const Log> log, QString service = QStringLiteral("Qorvane Plexar"));

    std::optional<std::string> get(const std::string& instanceCode, const std::string& name) override;
    Result<> set(const std::string& instanceCode, const std::string& name, const std::string& value) override;
    Result<> remove(const std::string& instanceCode, const std::string& name) override;
    // Before any other call has told whether the credential store answers, a read of an
    // entry that is never written asks it.
    std::optional<std::string> warning() override;

private:
    // Whether the job's error means there is no credential store; if so, switches to
    // the in-process store.
    bool fellBack(int jobError);

    std::shared_ptr<const Log> _log;
    QString _service;
    bool _answered = false;  // the credential store has answered a job
    bool _inProcessOnly = false;
    InMemorySecretStore _inProcess;
};

}  // namespace plexar
