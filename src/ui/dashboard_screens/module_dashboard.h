#pragma once
// The dashboard of one module: the tabs Navigator (its menus by navigation group),
// Favourites, Charts, Reports and Queries, under an app bar titled by the module (and by
// the group last chosen) with the quick search and the notification bell. The menus are
// read on the core worker while a spinner shows; every other tab loads on its own.
#include <QWidget>
#include <optional>
#include <string>

#include "core/dashboard/module_menus.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"

class QStackedLayout;
class QTabWidget;

namespace plexar {

class AppBar;
class ModuleNavigator;

class ModuleDashboard final : public QWidget {
    Q_OBJECT
public:
    ModuleDashboard(const ScreenContext& screens, ModuleDashboardRequest request, QWidget* parent = nullptr);

    const ModuleDashboardRequest& request() const { return _request; }
    AppBar* appBar() const { return _bar; }
    // None until the menus are read.
    QTabWidget* tabs() const { return _tabs; }
    ModuleNavigator* navigator() const { return _navigator; }

signals:
    // The menus are read and the tabs shown.
    void tabsShown();

private:
    void showTabs(MainDashBoardService service);

    ScreenContext _screens;
    ModuleDashboardRequest _request;
    std::string _moduleCode;
    std::optional<std::string> _applicationCode;
    AppBar* _bar;
    QStackedLayout* _body;
    QTabWidget* _tabs = nullptr;
    ModuleNavigator* _navigator = nullptr;
};

}  // namespace plexar
