#pragma once
// The in-app file browser: one folder at a time, reached by tapping folders, by the
// drop-down of the folders above, by typing a path and by "Last Folder"; "Home Folder"
// on the empty page goes back to where it opened. Tapping a file chooses it. A link is
// listed with where it goes, and opening it shows that place as the current folder.
// Folders are listed on the core worker, with a spinner meanwhile.
#include <QWidget>

#include "core/files/file_details.h"
#include "core/files/folder_browser.h"
#include "core/util/result.h"
#include "ui/common/screen_context.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedLayout;

namespace plexar {

class FolderEntriesModel;
class NoticeCard;

class FilesInFolder final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCurrentFolderWidth = 400;

    FilesInFolder(const ScreenContext& screens, const QString& openingFolder, QWidget* parent = nullptr);

    const FolderBrowser& browser() const { return _browser; }
    QComboBox* folderChoices() const { return _choices; }
    QLineEdit* currentFolderField() const { return _currentFolder; }
    FolderEntriesModel* entries() const { return _entries; }
    // The empty page is shown: the folder holds nothing or cannot be listed.
    bool showsEmptyPage() const;

    // Opens a folder entry, or chooses a file.
    void activate(int row);

signals:
    void fileChosen(const FileDetails& file);

private:
    QWidget* buildListing();
    QWidget* buildEmptyPage();
    // Lists the current folder again and then shows the listing or the empty page.
    void refresh();
    void showListing(const std::string& folder, Result<std::vector<FileDetails>> listing);

    ScreenContext _screens;
    FolderBrowser _browser;
    FolderEntriesModel* _entries;
    QStackedLayout* _pages = nullptr;
    QComboBox* _choices = nullptr;
    QLineEdit* _currentFolder = nullptr;
    QWidget* _emptyPage = nullptr;
    QWidget* _loadingPage = nullptr;
};

}  // namespace plexar
