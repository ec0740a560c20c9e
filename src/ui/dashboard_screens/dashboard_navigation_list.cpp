/*
 * Lays out one module group according to the width of the window, which is read once, in the
 * constructor. A narrow window gets the module list alone; a wider one gets a scrolling column
 * with the list and messages, and the charts next to it. The message and chart pointers stay null
 * whenever those parts are not built.
 */
#include "ui/dashboard_screens/dashboard_navigation_list.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

#include "ui/charts/chart_for_module.h"
#include "ui/common/window_device.h"
#include "ui/dashboard_screens/message_for_module.h"

namespace plexar {
namespace {

constexpr double kColumnShare = 0.48;

}  // namespace

DashboardNavigationList::DashboardNavigationList(const ScreenContext& screens, ModuleListRequest request,
                                                 bool hideChart, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("dashboardNavigationList"));
    // The width comes from the parent's window, and an unknown width counts as 0, which leads to
    // the narrow layout.
    const int deviceWidth = static_cast<int>(windowDevice(parent).deviceWidth.value_or(0));
    // The fraction is cut off: a window 1001 wide gives 0.48 * 1001 = 480.48, so 480 per column.
    // With charts hidden the column gets all 1001.
    _columnWidth = hideChart ? deviceWidth : static_cast<int>(kColumnShare * deviceWidth);
    _modules = new ModuleNavigationList(screens, request);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (deviceWidth <= kNarrowWindowWidth) {
        layout->addWidget(_modules, 0, Qt::AlignTop);
        // Returning here leaves the list without its own scroll area, and _messages and _charts at
        // null.
        return;
    }
    auto* left = new QWidget;
    auto* column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    // Each as tall as its rows: the room below goes to the stretch.
    _modules->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    column->addWidget(_modules);
    if (!hideChart) {
        _messages = new MessageForModule(screens, request.appInstance, request.moduleGroupType);
        _messages->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        column->addWidget(_messages);
    }
    column->addStretch();
    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("moduleColumn"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(left);
    scroll->setFixedWidth(_columnWidth);
    layout->addWidget(scroll);
    if (!hideChart) {
        _charts = new ChartForModule(screens, {.instance = request.appInstance, .groupType = request.moduleGroupType});
        _charts->setFixedWidth(_columnWidth);
        layout->addWidget(_charts);
    }
    layout->addStretch();
}

}  // namespace plexar
