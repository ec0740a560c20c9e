/*
 * Checks web addresses and hands them, or local files, to QDesktopServices. launch and openFile
 * share one helper that moves the call to the application's thread, waits for its result, and
 * gives false when no application object exists.
 */
#include "platform/url_launcher.h"

#include <QCoreApplication>
#include <QThread>
#include <QUrl>
#include <QtGui/QDesktopServices>

namespace plexar {
namespace {

// The desktop services belong to the application's thread.
bool openOnApplicationThread(const QUrl& url)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    // A blocking queued call to the current thread would deadlock, so this case opens directly.
    if (QThread::currentThread() == application->thread())
        return QDesktopServices::openUrl(url);
    // The lambda can write to this local because the blocking call keeps the frame alive until it
    // has run.
    bool opened = false;
    QMetaObject::invokeMethod(
        application, [&] { opened = QDesktopServices::openUrl(url); }, Qt::BlockingQueuedConnection);
    return opened;
}

}  // namespace

bool QtUrlLauncher::canLaunch(const std::string& url)
{
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    return address.isValid() && !address.host().isEmpty() && (scheme == "http" || scheme == "https");
}

bool QtUrlLauncher::launch(const std::string& url)
{
    return canLaunch(url) && openOnApplicationThread(QUrl(QString::fromStdString(url), QUrl::StrictMode));
}

bool QtUrlLauncher::openFile(const std::filesystem::path& file)
{
    return openOnApplicationThread(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

}  // namespace plexar
