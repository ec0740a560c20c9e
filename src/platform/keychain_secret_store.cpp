#include "platform/keychain_secret_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <qt6keychain/keychain.h>
#include <vector>

#include "core/util/log.h"
#include "core/util/text_basics.h"

namespace plexar {
namespace {

struct JobOutcome {
    QKeychain::Error error = QKeychain::NoError;
    QString errorText;
    QString text;  // what a read found
};

// The entry of one secret: the instance code, then the secret's name, which holds no "/".
QString entryKey(const std::string& instanceCode, const std::string& name)
{
    return QString::fromStdString(instanceCode + "/" + name);
}

// Makes the job and runs it to completion. qtkeychain queues every job of the process on
// one object, made in the thread that starts the first job and serving only that thread's
// event loop; so every job is made and started on the application's main thread, which
// lives as long as the program. A caller on another thread (the core worker) waits until
// the main thread has run it; the main thread itself waits in a local event loop.
JobOutcome runJob(const std::function<QKeychain::Job*()>& makeJob)
{
    auto outcome = std::make_shared<JobOutcome>();
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        outcome->error = QKeychain::NoBackendAvailable;
        return *outcome;
    }
    auto finished = std::make_shared<QSemaphore>();
    const bool onMainThread = QThread::currentThread() == application->thread();
    std::optional<QEventLoop> localLoop;
    if (onMainThread)
        localLoop.emplace();
    QEventLoop* waitingLoop = localLoop ? &*localLoop : nullptr;

    auto start = [makeJob, outcome, finished, waitingLoop] {
        QKeychain::Job* job = makeJob();  // deletes itself once finished
        QObject::connect(job, &QKeychain::Job::finished, [outcome, finished, waitingLoop](QKeychain::Job* done) {
            outcome->error = done->error();
            outcome->errorText = done->errorString();
            if (const auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
                outcome->text = read->textData();
            if (waitingLoop)
                waitingLoop->quit();
            finished->release();
        });
        job->start();
    };
    if (onMainThread) {
        start();
        if (!finished->tryAcquire())
            localLoop->exec();
    } else {
        QMetaObject::invokeMethod(application, start, Qt::QueuedConnection);
        finished->acquire();
    }
    return *outcome;
}

// Runs a job of the given kind on the secret's entry; `configure` adds what it writes.
template <class JobKind>
JobOutcome runEntryJob(const QString& service, const QString& key,
                       const std::function<void(JobKind&)>& configure = {})
{
    return runJob([&service, &key, &configure]() -> QKeychain::Job* {
        auto* job = new JobKind(service);
        job->setKey(key);
        if (configure)
            configure(*job);
        return job;
    });
}

KeyringAnswer::Outcome outcomeOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError: return KeyringAnswer::Outcome::done;
    case QKeychain::EntryNotFound: return KeyringAnswer::Outcome::notFound;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented: return KeyringAnswer::Outcome::noKeyring;
    case QKeychain::OtherError: return KeyringAnswer::Outcome::unclear;
    default: return KeyringAnswer::Outcome::refused;
    }
}

KeyringAnswer answerOf(const JobOutcome& outcome)
{
    return {outcomeOf(outcome.error), outcome.error == QKeychain::NoError ? outcome.text : outcome.errorText};
}

// The desktop's credential store, its entries filed under the service name.
class DesktopKeyring final : public Keyring {
public:
    explicit DesktopKeyring(QString service) : _service(std::move(service)) {}

    KeyringAnswer read(const QString& key) override
    {
        return answerOf(runEntryJob<QKeychain::ReadPasswordJob>(_service, key));
    }
    KeyringAnswer write(const QString& key, const QString& text) override
    {
        return answerOf(runEntryJob<QKeychain::WritePasswordJob>(
            _service, key, [&text](auto& job) { job.setTextData(text); }));
    }
    KeyringAnswer remove(const QString& key) override
    {
        return answerOf(runEntryJob<QKeychain::DeletePasswordJob>(_service, key));
    }

private:
    QString _service;
};

std::string failureText(const char* what, const KeyringAnswer& answer)
{
    return std::string("The credential store could not ") + what + " a secret: " + answer.text.toStdString();
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(std::shared_ptr<const Log> log, QString service)
    : KeychainSecretStore(std::move(log), std::make_unique<DesktopKeyring>(std::move(service)))
{
}

KeychainSecretStore::KeychainSecretStore(std::shared_ptr<const Log> log, std::unique_ptr<Keyring> keyring)
    : _log(std::move(log)), _keyring(std::move(keyring))
{
}

void KeychainSecretStore::heard(const KeyringAnswer& answer)
{
    using Outcome = KeyringAnswer::Outcome;
    _answered = _answered || answer.outcome == Outcome::done || answer.outcome == Outcome::notFound;
}

bool KeychainSecretStore::fellBack(const KeyringAnswer& answer)
{
    using Outcome = KeyringAnswer::Outcome;
    // A failure of no stated kind from a store that has answered before is its refusal.
    const bool noKeyring = answer.outcome == Outcome::noKeyring || (answer.outcome == Outcome::unclear && !_answered);
    if (!noKeyring)
        return false;
    _inProcessOnly = true;
    _log->write(kFallbackWarning);
    return true;
}

std::optional<std::string> KeychainSecretStore::get(const std::string& instanceCode, const std::string& name)
{
    if (!_inProcessOnly && !_unkept.contains({instanceCode, name})) {
        const auto read = _keyring->read(entryKey(instanceCode, name));
        heard(read);
        if (read.outcome == KeyringAnswer::Outcome::done)
            return read.text.toStdString();
        if (read.outcome == KeyringAnswer::Outcome::notFound)
            return std::nullopt;
        if (!fellBack(read)) {
            _log->write(failureText("read", read));
            return std::nullopt;
        }
    }
    return _inProcess.get(instanceCode, name);
}

Result<> KeychainSecretStore::set(const std::string& instanceCode, const std::string& name, const std::string& value)
{
    if (!_inProcessOnly) {
        const auto written = _keyring->write(entryKey(instanceCode, name), QString::fromStdString(value));
        heard(written);
        if (written.outcome == KeyringAnswer::Outcome::done) {
            _unkept.erase({instanceCode, name});
            return _inProcess.remove(instanceCode, name);
        }
        if (!fellBack(written)) {
            _log->write(failureText("keep", written) + " (" + instanceCode + " " + name
                        + " is kept until the program closes)");
            _unkept.insert({instanceCode, name});
        }
    }
    return _inProcess.set(instanceCode, name, value);
}

Result<> KeychainSecretStore::remove(const std::string& instanceCode, const std::string& name)
{
    _unkept.erase({instanceCode, name});
    if (!_inProcessOnly) {
        const auto removed = _keyring->remove(entryKey(instanceCode, name));
        heard(removed);
        const bool gone = removed.outcome == KeyringAnswer::Outcome::done
                          || removed.outcome == KeyringAnswer::Outcome::notFound;
        if (!gone && !fellBack(removed))
            return Error{failureText("remove", removed)};
    }
    return _inProcess.remove(instanceCode, name);
}

std::optional<std::string> KeychainSecretStore::warning()
{
    if (!_answered && !_inProcessOnly) {
        // A name no secret has: instance codes are never empty.
        const auto probe = _keyring->read(entryKey("", "availability"));
        heard(probe);
        if (!_answered)
            fellBack(probe);
    }
    if (_inProcessOnly)
        return std::string(kFallbackWarning);
    if (_unkept.empty())
        return std::nullopt;
    std::vector<std::string> codes;
    for (const auto& [instanceCode, name] : _unkept)
        if (std::find(codes.begin(), codes.end(), instanceCode) == codes.end())
            codes.push_back(instanceCode);
    // The store's own words (a D-Bus object path, an error code) are in the log only.
    return "The keyring did not keep the password or client secret of " + joinText(codes, ", ")
           + ": its prompt was cancelled or it refused access. It is kept only until the program closes; after a "
             "restart, type the password on the login page and the client secret of an OAuth2 instance on its "
             "login page.";
}

}  // namespace plexar
