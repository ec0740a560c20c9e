/*
 * Serves a folder's entries to a view, one row each, from the copy that setEntries() replaces as a
 * whole.
 */
#include "ui/file_browser/folder_entries_model.h"

#include <QColor>

#include "ui/common/material_icons.h"

namespace plexar {

void FolderEntriesModel::setEntries(std::vector<FileDetails> entries)
{
    // The reset tells views to drop their old indexes; without it they would keep asking for rows
    // that are gone.
    beginResetModel();
    _entries = std::move(entries);
    endResetModel();
}

int FolderEntriesModel::rowCount(const QModelIndex& parent) const
{
    // Only the root has rows, as entries in a list have no children.
    return parent.isValid() ? 0 : static_cast<int>(_entries.size());
}

QVariant FolderEntriesModel::data(const QModelIndex& index, int role) const
{
    // Stops stale or foreign indexes before entryAt() can throw.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FileDetails& entry = entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QString::fromStdString(entryLabel(entry));
    case Qt::DecorationRole:
        return MaterialIcons::icon(QString::fromStdString(entry.iconData), QColor(0x54, 0x6E, 0x7A));
    case Qt::ToolTipRole:
        return QString::fromStdString(entry.openedPath());
    default:
        return {};
    }
}

}  // namespace plexar
