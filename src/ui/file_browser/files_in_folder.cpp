/*
 * Browses folders on three stacked pages: the listing, an empty page and a spinner. Each way of
 * moving, whether by a tap, the drop-down, a typed path or a button, first changes _browser and
 * then calls refresh(), which shows the spinner and has the worker list the folder. showListing()
 * takes the reply, drops it if the user has moved on, and otherwise fills the model and picks the
 * page. _browser decides which folder is current; the widgets follow it.
 */
#include "ui/file_browser/files_in_folder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "core/session/session.h"
#include "platform/qt_folder_listing.h"
#include "ui/common/core_worker.h"
#include "ui/file_browser/folder_entries_model.h"
#include "ui/file_browser/notice_card.h"
#include "ui/shell/loading_views.h"

namespace plexar {
namespace {

constexpr int kListingMargin = 12;
constexpr int kGapAboveEntries = 8;

}  // namespace

FilesInFolder::FilesInFolder(const ScreenContext& screens, const QString& openingFolder, QWidget* parent)
    : QWidget(parent), _screens(screens), _browser(openingFolder.toStdString()), _entries(new FolderEntriesModel(this))
{
    _pages = new QStackedLayout(this);
    // The listing has to be the first page, since showListing() finds it as widget(0). It also
    // creates the widgets that refresh() fills, so refresh() comes last.
    _pages->addWidget(buildListing());
    _emptyPage = buildEmptyPage();
    _pages->addWidget(_emptyPage);
    _loadingPage = new plain::ShowCircularProgressIndicator(std::nullopt, this);
    _pages->addWidget(_loadingPage);
    refresh();
}

QWidget* FilesInFolder::buildListing()
{
    auto* page = new QWidget(this);
    page->setObjectName(QStringLiteral("folderListing"));
    // An alpha of 13 out of 255 is a green tint of about 5 %.
    page->setStyleSheet(QStringLiteral("#folderListing { background: rgba(76, 175, 80, 13); }"));
    page->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(kListingMargin, kListingMargin, kListingMargin, kListingMargin);

    _choices = new QComboBox(page);
    _choices->setPlaceholderText(tr("Change Folder"));
    _choices->setStyleSheet(QStringLiteral("QComboBox { color: rgba(0, 0, 0, 222); } "
                                           "QComboBox QAbstractItemView { color: #607d8b; }"));
    // activated comes from the user's choice alone. A signal for any index change would also fire
    // when refresh() refills the box, and start another refresh.
    connect(_choices, &QComboBox::activated, this, [this](int index) {
        _browser.openFolder(_choices->itemText(index).toStdString());
        refresh();
    });
    column->addWidget(_choices);

    column->addWidget(new QLabel(tr("Current Folder"), page));
    _currentFolder = new QLineEdit(page);
    _currentFolder->setFixedWidth(kCurrentFolderWidth);
    _currentFolder->setFrame(false);
    // refresh() then overwrites the typed text with the folder the browser settled on.
    connect(_currentFolder, &QLineEdit::returnPressed, this, [this] {
        _browser.submitTyped(_currentFolder->text().toStdString());
        refresh();
    });
    column->addWidget(_currentFolder);

    QPushButton* lastFolder =
        fileButton(tr("Last Folder"), QStringLiteral("chevron_left"), _screens.colorScheme(), page);
    lastFolder->setObjectName(QStringLiteral("lastFolder"));
    connect(lastFolder, &QPushButton::clicked, this, [this] {
        _browser.lastFolder();
        refresh();
    });
    column->addWidget(lastFolder, 0, Qt::AlignLeft);
    column->addSpacing(kGapAboveEntries);

    auto* list = new QListView(page);
    list->setModel(_entries);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Spares the view measuring each row, which holds only while all rows have the same height.
    list->setUniformItemSizes(true);
    connect(list, &QListView::clicked, this, [this](const QModelIndex& index) { activate(index.row()); });
    column->addWidget(list, 1);
    return page;
}

QWidget* FilesInFolder::buildEmptyPage()
{
    // Both buttons start without a parent and are adopted by the card below.
    QPushButton* lastFolder = fileButton(tr("Last Folder"), QStringLiteral("chevron_left"), _screens.colorScheme());
    QPushButton* homeFolder = fileButton(tr("Home Folder"), QStringLiteral("folder"), _screens.colorScheme());
    lastFolder->setObjectName(QStringLiteral("emptyLastFolder"));
    homeFolder->setObjectName(QStringLiteral("homeFolder"));
    connect(lastFolder, &QPushButton::clicked, this, [this] {
        _browser.lastFolderWhenEmpty();
        refresh();
    });
    connect(homeFolder, &QPushButton::clicked, this, [this] {
        _browser.homeFolder();
        refresh();
    });
    return new NoticeCard(tr("No files found."), {lastFolder, homeFolder}, this);
}

bool FilesInFolder::showsEmptyPage() const
{
    // False while the spinner shows, even if the folder turns out to be empty.
    return _pages->currentWidget() == _emptyPage;
}

void FilesInFolder::activate(int row)
{
    // The row must exist, as entryAt() throws for one out of range. The entry is copied, so it
    // stays valid if a listener of fileChosen makes the model change.
    const FileDetails entry = _entries->entryAt(row);
    if (!entry.isDirectory) {
        emit fileChosen(entry);
        return;
    }
    _browser.openFolder(entry.openedPath());
    refresh();
}

void FilesInFolder::refresh()
{
    // Kept by value for the reply, which compares it with the folder current by then.
    const std::string folder = _browser.current();
    // Has to run before the box is filled from choices() below.
    _browser.addChoicesOfCurrent();
    _choices->clear();
    for (const std::string& choice : _browser.choices())
        _choices->addItem(QString::fromStdString(choice));
    // With no entry current the box shows its placeholder, and any folder in it can be picked.
    _choices->setCurrentIndex(-1);
    _currentFolder->setText(QString::fromStdString(folder));
    _pages->setCurrentWidget(_loadingPage);
    // The worker lists the path made by listingPathOf(), but the reply carries the folder as the
    // browser names it, so that showListing() compares like with like.
    _screens.worker().call<Result<std::vector<FileDetails>>>(
        [path = QString::fromStdString(listingPathOf(folder))](Session&) { return listFolder(path); }, this,
        [this, folder](Result<std::vector<FileDetails>> listing) { showListing(folder, std::move(listing)); });
}

void FilesInFolder::showListing(const std::string& folder, Result<std::vector<FileDetails>> listing)
{
    // If the user opens A and then B before A is listed, the reply for A ends here and the spinner
    // stays until B's arrives.
    if (folder != _browser.current())
        return;  // the user moved on; that folder's listing is on its way
    // The session is used on the worker, so the error is posted there to be logged.
    if (!listing)
        _screens.worker().post([error = listing.error()](Session& session) { session.log(error); });
    // A failed listing counts as an empty one, so the user lands on the page with the buttons that
    // lead out.
    _entries->setEntries(listing ? std::move(*listing) : std::vector<FileDetails>{});
    _pages->setCurrentWidget(_entries->rowCount() == 0 ? _emptyPage : _pages->widget(0));
}

}  // namespace plexar
