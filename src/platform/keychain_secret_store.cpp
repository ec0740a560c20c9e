#include "platform/keychain_secret_store.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSemaphore>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <qt6keychain/keychain.h>

#include "core/util/log.h"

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

// The credential store itself answered, whatever it found.
bool answered(const JobOutcome& outcome)
{
    return outcome.error == QKeychain::NoError || outcome.error == QKeychain::EntryNotFound;
}

std::string failureText(const char* what, const JobOutcome& outcome)
{
    return std::string("The credential store could not ") + what + " a secret: " + outcome.errorText.toStdString();
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(std::shared_ptr<const Log> log, QString service)
    : _log(std::move(log)), _service(std::move(service))
{
}

bool KeychainSecretStore::fellBack(int jobError)
{
    if (jobError != QKeychain::NoBackendAvailable && jobError != QKeychain::NotImplemented
        && jobError != QKeychain::OtherError)
        return false;
    _inProcessOnly = true;
    _log->write(kFallbackWarning);
    return true;
}

std::optional<std::string> KeychainSecretStore::get(const std::string& instanceCode, const std::string& name)
{
    if (!_inProcessOnly) {
        const auto read = runEntryJob<QKeychain::ReadPasswordJob>(_service, entryKey(instanceCode, name));
        _answered = _answered || answered(read);
        if (read.error == QKeychain::NoError)
            return read.text.toStdString();
        if (read.error == QKeychain::EntryNotFound)
            return std::nullopt;
        if (!fellBack(read.error)) {
            _log->write(failureText("read", read));
            return std::nullopt;
        }
    }
    return _inProcess.get(instanceCode, name);
}

Result<> KeychainSecretStore::set(const std::string& instanceCode, const std::string& name, const std::string& value)
{
    if (!_inProcessOnly) {
        const QString text = QString::fromStdString(value);
        const auto written = runEntryJob<QKeychain::WritePasswordJob>(
            _service, entryKey(instanceCode, name), [&text](auto& job) { job.setTextData(text); });
        _answered = _answered || answered(written);
        if (written.error == QKeychain::NoError)
            return {};
        if (!fellBack(written.error))
            return Error{failureText("keep", written)};
    }
    return _inProcess.set(instanceCode, name, value);
}

Result<> KeychainSecretStore::remove(const std::string& instanceCode, const std::string& name)
{
    if (!_inProcessOnly) {
        const auto removed = runEntryJob<QKeychain::DeletePasswordJob>(_service, entryKey(instanceCode, name));
        _answered = _answered || answered(removed);
        if (removed.error == QKeychain::NoError || removed.error == QKeychain::EntryNotFound)
            return {};
        if (!fellBack(removed.error))
            return Error{failureText("remove", removed)};
    }
    return _inProcess.remove(instanceCode, name);
}

std::optional<std::string> KeychainSecretStore::warning()
{
    if (!_answered && !_inProcessOnly) {
        // A name no secret has: instance codes are never empty.
        const auto probe = runEntryJob<QKeychain::ReadPasswordJob>(_service, entryKey("", "availability"));
        _answered = answered(probe);
        if (!_answered)
            fellBack(probe.error);
    }
    return _inProcessOnly ? std::optional<std::string>(kFallbackWarning) : std::nullopt;
}

}  // namespace plexar
