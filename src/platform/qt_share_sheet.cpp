/*
 * Builds a mailto address from a subject and a text and queues it for opening; for files, one open
 * request per file is queued ahead of the mail.
 */
#include "platform/qt_share_sheet.h"


#include "platform/desktop_open.h"

namespace plexar {

bool QtShareSheet::canAttachFiles() const
{
#if defined(Q_OS_WIN) || defined(Q_OS_LINUX)
    return false;
#else
    return true;
#endif
}

QUrl QtShareSheet::mailUrl(const std::string& text, const std::string& subject)
{
    // Encoding each part by itself keeps its own & or = from being read as a separator: "A & B"
    // becomes "A%20%26%20B".
    const auto encoded = [](const std::string& part) {
        return QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(part)));
    };
    return QUrl(QStringLiteral("mailto:?subject=") + encoded(subject) + QStringLiteral("&body=") + encoded(text),
                QUrl::TolerantMode);
}

void QtShareSheet::shareText(const std::string& text, const std::string& subject)
{
    openLaterOnApplicationThread(mailUrl(text, subject));
}

void QtShareSheet::shareFiles(const std::vector<std::filesystem::path>& files, const std::string& text,
                              const std::string& subject)
{
    for (const auto& file : files)
        openLaterOnApplicationThread(QUrl::fromLocalFile(QString::fromStdString(file.string())));
    shareText(text, subject);
}

}  // namespace plexar
