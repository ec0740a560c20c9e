#include "platform/qt_folder_listing.h"

#include <QDir>
#include <QFileInfo>

namespace plexar {

Result<std::vector<FileDetails>> listFolder(const QString& path)
{
    const QDir folder(path);
    if (!QFileInfo(path).isDir() || !QFileInfo(path).isReadable())
        return Error{"Cannot list the folder " + path.toStdString()};
    std::vector<FileDetails> entries;
    const auto infos = folder.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                                            QDir::NoSort);
    for (const QFileInfo& info : infos) {
        // The native form keeps Windows paths in backslashes, which the browser's folder
        // choices and labels are made from.
        FileDetails entry = FileDetails::entry(QDir::toNativeSeparators(info.absoluteFilePath()).toStdString(),
                                               info.isDir(), info.size());
        if (info.isSymLink())
            entry.linkTarget = QDir::toNativeSeparators(info.symLinkTarget()).toStdString();
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace plexar
