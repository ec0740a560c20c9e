/*
 * Builds the common frame of a tabbed dashboard: a title bar over a stack that starts with a
 * progress view. A subclass loads its data and then calls showTabs, fills the tabs and emits
 * loaded itself, or calls showNoModules, which emits the signal for it.
 */
#include "ui/dashboard_screens/tabbed_dashboard.h"

#include <QFrame>
#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/session/app_themes.h"
#include "ui/common/app_theme_style.h"
#include "ui/common/material_icons.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/dashboard_bar.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/loading_views.h"

namespace plexar {

QString TabbedDashboard::titleFor(const std::optional<AppInstance>& instance)
{
    return QStringLiteral("Qorvane Plexar ") +
           QString::fromStdString(instance ? instance->instanceName.value_or("") : std::string());
}

TabbedDashboard::TabbedDashboard(const ScreenContext& screens, const std::optional<AppInstance>& instance,
                                 QWidget* parent)
    : QWidget(parent), _tabIconColor(tabLabelColor(appThemeForScheme(screens.colorScheme().name)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const DashboardBar bar = dashboardBar(screens, titleFor(instance), instance, parent);
    _title = bar.title;
    layout->addWidget(bar.bar);
    auto* body = new QWidget;
    _body = new QStackedLayout(body);
    _body->addWidget(new ShowCircularProgressIndicator(tr(kPreparing), windowDevice(parent), screens.colorScheme()));
    layout->addWidget(body, 1);
}

QTabWidget* TabbedDashboard::showTabs()
{
    // Has no parent here; adding it to the stack below hands it to the body widget. Until then
    // tabs() gives null, and it stays null when showNoModules is used.
    _tabs = new QTabWidget;
    _tabs->setObjectName(QStringLiteral("dashboardTabs"));
    _tabs->setDocumentMode(true);
    // An unknown width counts as 0 and so as narrow, which turns the scroll buttons on.
    _tabs->tabBar()->setUsesScrollButtons(windowDevice(this).deviceWidth.value_or(0) < kNarrowWindowWidth);
    _body->setCurrentIndex(_body->addWidget(_tabs));
    return _tabs;
}

QIcon TabbedDashboard::tabIcon(const std::optional<std::string>& name) const
{
    // An empty name is treated like a missing one.
    const bool named = name && !name->empty();
    return MaterialIcons::icon(named ? QString::fromStdString(*name) : QStringLiteral("not_interested"),
                               _tabIconColor);
}

void TabbedDashboard::showNoModules()
{
    _body->setCurrentIndex(_body->addWidget(new FullPageCard(
        {.message = tr(kNoModules), .icon = QStringLiteral("error_outline")}, windowDevice(this))));
    emit loaded();
}

}  // namespace plexar
