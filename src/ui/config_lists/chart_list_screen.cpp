#include "ui/config_lists/chart_list_screen.h"

#include <QVBoxLayout>

#include "core/definition/local_menu_paths.h"
#include "ui/charts/chart_from_header.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/config_list_parts.h"
#include "ui/navigation/navigation_list_tile.h"
#include "ui/navigation/shell_navigation.h"

namespace plexar {

ChartListScreen::ChartListScreen(CoreWorker& worker, std::optional<std::string> moduleName, bool isEmbedded,
                                 std::optional<std::string> applicationCode, QWidget* parent)
    : QWidget(parent), _worker(worker), _integrator(std::move(moduleName), std::move(applicationCode)),
      _body(configListFrame(*this, isEmbedded ? std::nullopt : std::optional<QString>(tr(kTitle)),
                            [this] { searchCharts(); }))
{
    _worker.call<std::vector<ChartHeader>>([integrator = _integrator] { return integrator.getAllCharts(); }, this,
                                           [this](std::vector<ChartHeader> charts) { showCharts(std::move(charts)); });
}

void ChartListScreen::showCharts(std::vector<ChartHeader> charts)
{
    _charts = std::move(charts);
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> entries;
    for (const ChartHeader& chart : _charts)
        entries.push_back(new NavigationListTile({.title = QString::fromStdString(chart.chartName.value_or("")),
                                                  .icon = QStringLiteral("bar_chart"),
                                                  .onTap = [this, &chart] { open(chart); },
                                                  .uriPath = "chart_header"},
                                                 device));
    _body->addWidget(configList(entries, _integrator.noChartsText(), device), 1);
    emit chartsShown();
}

void ChartListScreen::searchCharts()
{
    _worker.call<std::optional<MenuPath>>([] { return LocalMenuPaths::getChatMenuPath(); }, this,
                                          [this](std::optional<MenuPath> menuPath) {
                                              navigateToSearchScreen(
                                                  _worker, this, "chart_header",
                                                  menuPath ? std::make_shared<MenuPath>(*menuPath) : nullptr);
                                          });
}

void ChartListScreen::open(const ChartHeader& chart)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push([&]() -> QWidget* { return new IndependentChartScreen(_worker, chart); });
}

}  // namespace plexar
