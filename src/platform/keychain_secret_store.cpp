#include "platform/keychain_secret_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

#include "core/util/log.h"

namespace plexar {
namespace {

// The entry of one secret: the instance code, then the secret's name, which holds no "/".
QString entryKey(const std::string& instanceCode, const std::string& name)
{
    return QString::fromStdString(instanceCode + "/" + name);
}

// Runs the job and waits for it in a local event loop.
void runToCompletion(QKeychain::Job& job, const QString& key)
{
    job.setAutoDelete(false);
    job.setKey(key);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec();
}

std::string failureText(const char* what, const QKeychain::Job& job)
{
    return std::string("The credential store could not ") + what + " a secret: "
        + job.errorString().toStdString();
}

}  // namespace

KeychainSecretStore::KeychainSecretStore(QString service) : _service(std::move(service)) {}

bool KeychainSecretStore::fellBack(int jobError)
{
    if (jobError != QKeychain::NoBackendAvailable && jobError != QKeychain::NotImplemented
        && jobError != QKeychain::OtherError)
        return false;
    _inProcessOnly = true;
    qorLog(kFallbackWarning);
    return true;
}

std::optional<std::string> KeychainSecretStore::get(const std::string& instanceCode, const std::string& name)
{
    if (!_inProcessOnly) {
        QKeychain::ReadPasswordJob job(_service);
        runToCompletion(job, entryKey(instanceCode, name));
        if (job.error() == QKeychain::NoError)
            return job.textData().toStdString();
        if (job.error() == QKeychain::EntryNotFound)
            return std::nullopt;
        if (!fellBack(job.error())) {
            qorLog(failureText("read", job));
            return std::nullopt;
        }
    }
    return _inProcess.get(instanceCode, name);
}

Result<> KeychainSecretStore::set(const std::string& instanceCode, const std::string& name, const std::string& value)
{
    if (!_inProcessOnly) {
        QKeychain::WritePasswordJob job(_service);
        job.setTextData(QString::fromStdString(value));
        runToCompletion(job, entryKey(instanceCode, name));
        if (job.error() == QKeychain::NoError)
            return {};
        if (!fellBack(job.error()))
            return Error{failureText("keep", job)};
    }
    return _inProcess.set(instanceCode, name, value);
}

Result<> KeychainSecretStore::remove(const std::string& instanceCode, const std::string& name)
{
    if (!_inProcessOnly) {
        QKeychain::DeletePasswordJob job(_service);
        runToCompletion(job, entryKey(instanceCode, name));
        if (job.error() == QKeychain::NoError || job.error() == QKeychain::EntryNotFound)
            return {};
        if (!fellBack(job.error()))
            return Error{failureText("remove", job)};
    }
    return _inProcess.remove(instanceCode, name);
}

std::optional<std::string> KeychainSecretStore::warning() const
{
    return _inProcessOnly ? std::optional<std::string>(kFallbackWarning) : std::nullopt;
}

}  // namespace plexar
