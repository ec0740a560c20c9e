/*
 * Opens web addresses and local files through openOnApplicationThread; launch asks canLaunch
 * first, so an address it rejects never reaches the desktop.
 */
#include "platform/qt_url_launcher.h"

#include <QUrl>

#include "platform/desktop_open.h"

namespace plexar {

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
