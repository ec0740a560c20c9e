/*
 * Hands addresses to QDesktopServices on the application's thread, either waiting for the answer
 * or queueing the call.
 */
#include "platform/desktop_open.h"

#include <QCoreApplication>
#include <QThread>
#include <QtGui/QDesktopServices>

namespace plexar {

bool openOnApplicationThread(const QUrl& url)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    // A blocking queued call to the caller's own thread would deadlock.
    if (QThread::currentThread() == application->thread())
        return QDesktopServices::openUrl(url);
    bool opened = false;
    // Capturing by reference works because the caller is blocked until the lambda has run.
    QMetaObject::invokeMethod(
        application, [&] { opened = QDesktopServices::openUrl(url); }, Qt::BlockingQueuedConnection);
    return opened;
}

bool openLaterOnApplicationThread(const QUrl& url)
{
    auto* application = QCoreApplication::instance();
    if (!application)
        return false;
    // The address is copied, since the caller may have returned before this runs.
    QMetaObject::invokeMethod(application, [url] { QDesktopServices::openUrl(url); }, Qt::QueuedConnection);
    return true;
}

}  // namespace plexar
