#pragma once
// One page of search results: the app bar with the entity's name and the paging buttons
// (above 600; else one menu), and the rows as cards in a list. Activating a row, or
// "View" in its menu, opens its record in the form screen by the row's record link: on a
// page of its own up to 900, beside the list above. The page can also be shown as tiles or
// as a table, switched by the navigation bar at the bottom. The link and the pages are
// found on the core worker.
#include <QWidget>

#include "core/search/row_selection.h"
#include "core/search/search_screen_session.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"

class QAction;
class QComboBox;
class QHBoxLayout;
class QListView;
class QVBoxLayout;
class QToolButton;

namespace plexar {

class AppBar;
class ResultRowsModel;
class SearchResultNavBar;
class SearchResultTableView;
class SearchResultTileView;

class SearchResultScreen final : public QWidget {
    Q_OBJECT
public:
    SearchResultScreen(const ScreenContext& screens, SearchScreenRequest request, ResultPageView page,
                       QWidget* parent = nullptr);

    QListView* list() const { return _list; }
    // Above 900 the record opens here, beside the list, instead of on a page of its own.
    QWidget* rightPanel() const { return _rightPanel; }
    QToolButton* dividerButton() const { return _divider; }
    QToolButton* previousButton() const { return _previous; }
    QToolButton* nextButton() const { return _next; }
    QToolButton* menuButton() const { return _menu; }
    const ResultPageView& page() const { return _page; }
    // "Select Action": shown only when the entity posts somewhere, else null.
    QComboBox* selectActions() const { return _selectActions; }
    const ResultRowsModel& rows() const { return *_model; }
    SearchResultNavBar* navBar() const { return _navBar; }
    SearchResultTileView* tiles() const { return _tiles; }
    SearchResultTableView* table() const { return _table; }
    SearchResultDisplayType displayType() const { return _displayType; }

    // Shows the page in that view: the card list, the tiles or the table.
    void rebuildWithSearchResultDisplayType(SearchResultDisplayType displayType);
    // Inside another page: without its own app bar, or without the bottom bar.
    void hideAppBar();
    void hideBottomBar();

    void showNextPage() { turnPage(false); }
    void showPreviousPage() { turnPage(true); }
    void openRow(int row);
    // What the row menu's entry of the action does for the row.
    void runRowAction(int row, FormAction action, const QString& label);
    // Without picked rows it asks to select rows first.
    void runSelectAction(const QString& label);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void addSelectActions(QVBoxLayout* layout, const std::vector<SelectAction>& actions);
    // Picks the rows of a tile, or drops them when all are picked.
    void toggleTileRows(const QList<int>& rows);
    // Opens the search screen of the menu path a menu_path row describes.
    void searchMenuPathOfRow(int row);
    void showRowMenu(const QPoint& position);
    // Opens the row's record with the given first event (none: the record's own). Beside
    // the list it takes the place of the record there, once that one agrees to go
    // (askScreensWithin); while it stays, its row stays the current one.
    void openRowWith(int row, std::optional<FormOpenEvent> firstEvent);
    void loadRowToOpen(int row, std::optional<FormOpenEvent> firstEvent);
    // Makes the row whose record is beside the list the list's current one again.
    void markRowBeside();
    // Delete, reset, update or sync: asks first, then reports what happened, or why nothing did.
    void changeRow(int row, FormAction action);
    void turnPage(bool previous);
    void showPage(ResultPageView page);
    // The row of the page shown takes the values its record was saved with.
    void keepSaved(int row, const Json& record);
    void placeForWidth();
    void showInRightPanel(QWidget* content);
    void toggleList();
    void addViews(QHBoxLayout* panes, const std::vector<SelectAction>& selectActions);
    QWidget* shownView() const;
    // The tiles and the table are made from a page only once they are to show it.
    void fillShownView();
    // Only the card list keeps a pane for the record beside it.
    bool showsTwoPanes() const;
    void placeBottomBar();

    ScreenContext _screens;
    SearchScreenRequest _request;
    ResultPageView _page;
    AppBar* _appBar;
    QToolButton* _previous;
    QToolButton* _next;
    QToolButton* _menu;
    QAction* _nextInMenu = nullptr;  // "Get next set of results" of the narrow bar's menu
    QComboBox* _selectActions = nullptr;
    QListView* _list;
    ResultRowsModel* _model;
    QToolButton* _divider;
    QWidget* _rightPanel;
    bool _showResultList = true;
    int _pagesShown = 0;  // a row's number names the same record only on the page it was opened from
    std::optional<int> _rowBeside;  // the row of the page shown whose record is beside the list
    int _rowsLoaded = 0;            // the records asked for; only the last one asked goes beside the list
    SearchResultDisplayType _displayType = SearchResultDisplayType::LIST;
    SearchResultTileView* _tiles = nullptr;
    SearchResultTableView* _table = nullptr;
    SearchResultNavBar* _navBar = nullptr;
    bool _tilesHavePage = false;
    bool _tableHasPage = false;
    QWidget* _bottomBar = nullptr;
    int _bottomBarWidth = 0;
    bool _showBottomBar = true;
};

}  // namespace plexar
