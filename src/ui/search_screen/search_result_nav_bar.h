#pragma once
// The bottom bar of a result page: a switch between the list and the table view, the
// charts of the entity, and the actions: a button whose face, "Save Result", saves the
// query, and whose arrow opens the menu that saves it or downloads the page as CSV.
// "Charts" and the face of the actions serve REST back-ends only; the menu entries serve
// every entity. The work runs on the core worker.
#include <QWidget>
#include <functional>

#include "core/search/search_screen_session.h"
#include "core/util/enums.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"

class QToolButton;

namespace plexar {

class SearchResultNavBar final : public QWidget {
    Q_OBJECT
public:
    using DisplayTypeChanged = std::function<void(SearchResultDisplayType)>;

    SearchResultNavBar(const ScreenContext& screens, SearchResultDisplayType displayType, SearchScreenRequest request,
                       ResultPageView page, DisplayTypeChanged onDisplayType, QWidget* parent = nullptr);

    void setPage(ResultPageView page) { _page = std::move(page); }
    SearchResultDisplayType displayType() const { return _displayType; }
    // 0 the view switch, 1 "Charts", 2 the actions: the item last used, shown checked.
    int selectedIndex() const { return _selectedIndex; }

    QToolButton* switchButton() const { return _switch; }
    QToolButton* chartsButton() const { return _charts; }
    QToolButton* actionsButton() const { return _actions; }

    void switchView();
    void showCharts();
    void saveResult();
    void download();

private:
    void showSwitch();
    // Whether the entity is served; else says so.
    bool servesEntity();
    void select(int index);

    ScreenContext _screens;
    SearchResultDisplayType _displayType;
    int _selectedIndex = 0;
    SearchScreenRequest _request;
    ResultPageView _page;
    DisplayTypeChanged _onDisplayType;
    QToolButton* _switch;
    QToolButton* _charts;
    QToolButton* _actions;
};

}  // namespace plexar
