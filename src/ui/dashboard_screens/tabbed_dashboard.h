#pragma once
// The frame of the dashboards made of tabs (the module-group dashboard, user dashboards):
// the title bar "Qorvane Plexar <instance name>" over a body that says "Preparing the
// application" until the dashboard shows its tabs, or "No modules found" without any.
// The tab bar scrolls on a window narrower than 600.
#include <QIcon>
#include <QWidget>
#include <optional>

#include "core/definition/app_instance.h"
#include "ui/common/screen_context.h"

class QStackedLayout;
class QTabWidget;

namespace plexar {

class ScreenTitle;

class TabbedDashboard : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kPreparing = "Preparing the application";
    static constexpr const char* kNoModules = "No modules found";
    // "Qorvane Plexar " followed by the instance's name.
    static QString titleFor(const std::optional<AppInstance>& instance);

    ScreenTitle* screenTitle() const { return _title; }
    // The tabs once shown; none before and without any.
    QTabWidget* tabs() const { return _tabs; }

signals:
    // The tabs, or the card without any, are shown.
    void loaded();

protected:
    TabbedDashboard(const ScreenContext& screens, const std::optional<AppInstance>& instance, QWidget* parent);

    // Shows new, empty tabs for the dashboard to fill; it then emits loaded.
    QTabWidget* showTabs();
    // Shows the card without tabs and emits loaded.
    void showNoModules();
    // A tab's icon by its name, not_interested for none; in the colour of the tab's words.
    QIcon tabIcon(const std::optional<std::string>& name) const;

private:
    QColor _tabIconColor;
    ScreenTitle* _title;
    QStackedLayout* _body;
    QTabWidget* _tabs = nullptr;
};

}  // namespace plexar
