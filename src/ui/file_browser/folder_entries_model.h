#pragma once
// The entries of the folder the browser shows, as a list model over copies of the
// listing: the entry's label (a link with where it goes), its folder or file icon, and
// its full path as tool tip.
#include <QAbstractListModel>
#include <vector>

#include "core/files/file_details.h"

namespace plexar {

class FolderEntriesModel final : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;

    void setEntries(std::vector<FileDetails> entries);
    const FileDetails& entryAt(int row) const { return _entries.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<FileDetails> _entries;
};

}  // namespace plexar
