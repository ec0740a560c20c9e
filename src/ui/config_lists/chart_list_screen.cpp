/*
 * Fills the shared configuration list with chart headers: the base class runs the read on the
 * worker, then makes a row of each chart whose tap pushes the chart's own screen. The search icon
 * belongs to the title bar, so an embedded list has neither.
 */
#include "ui/config_lists/chart_list_screen.h"

#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "core/output/chart_header_integrator.h"
#include "core/session/session.h"
#include "ui/charts/chart_from_header.h"

namespace plexar {

ChartListScreen::ChartListScreen(const ScreenContext& screens, std::optional<std::string> moduleName, bool isEmbedded,
                                 std::optional<std::string> applicationCode, QWidget* parent) :
    ConfigListScreen(screens, isEmbedded ? std::nullopt : std::optional<QString>(tr(kTitle)),
                     {.pathCode = "chart_header",
                      .menuPath =
                          [](Session& session) {
                              return LocalMenuPaths(session.definitions(), localData(session)).getChatMenuPath();
                          }},
                     parent)
{
    const ChartHeaderIntegrator integrator(std::move(moduleName), std::move(applicationCode));
    // The read holds its own copy of the integrator, because it runs on the worker when this
    // constructor's local may be gone.
    loadEach<ChartHeader>([integrator](Session& session) { return integrator.getAllCharts(localData(session)); },
                          integrator.noChartsText(),
                          [this](const ChartHeader& chart) {
                              // The tap keeps a copy of the chart, since the records last only
                              // while the rows are made. A chart without a name gets an empty
                              // title.
                              return NavigationListTileFields{
                                  .title = QString::fromStdString(chart.chartName.value_or("")),
                                  .icon = QStringLiteral("bar_chart"),
                                  .onTap = [this, chart] { open(chart); },
                                  .uriPath = "chart_header"};
                          });
}

void ChartListScreen::open(const ChartHeader& chart)
{
    push([&]() -> QWidget* { return new IndependentChartScreen(_screens, chart); });
}

}  // namespace plexar
