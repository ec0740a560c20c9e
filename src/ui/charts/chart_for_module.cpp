/*
 * Loads a module's charts on the core worker and lays them out as cards, or shows a message card
 * when there are none or a read failed. load() empties the list and puts up a progress ring,
 * loadCharts() reads through the session, and showLoaded() swaps the result in and emits loaded().
 * Hiding a chart queues a job that saves the change and then starts another load, so the cards are
 * rebuilt from stored data instead of being edited in place.
 */
#include "ui/charts/chart_for_module.h"

#include <QScrollArea>
#include <QVBoxLayout>

#include "core/search/search_parts.h"
#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "core/session/session.h"
#include "ui/charts/chart_message_card.h"
#include "ui/charts/generic_chart.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/progress_ring.h"
#include "ui/screen_navigation/flow_layout.h"

namespace plexar {

// What one load read: the chart_header table's own menu path and the charts, or why a
// read failed.
struct LoadedModuleCharts {
    std::optional<MenuPath> chartMenuPath{};
    std::vector<ChartHeaderWithData> charts{};
    // loadCharts() fills either this or the two members above, never both.
    std::optional<std::string> failure{};
};

namespace {

constexpr int kVerticalInset = 16;

// The menu path is looked up first, and a failure there ends the load before any chart is read.
LoadedModuleCharts loadCharts(Session& session, const ModuleChartsRequest& request)
{
    FoundMenuPath chartMenuPath = LocalMenuPaths(session.definitions(), localData(session)).getChatMenuPath();
    if (!chartMenuPath)
        return {.failure = chartMenuPath.error()};
    Result<std::vector<ChartHeaderWithData>> charts = loadModuleCharts(SearchParts::of(session), request);
    if (!charts)
        return {.failure = charts.error()};
    return {.chartMenuPath = std::move(*chartMenuPath), .charts = std::move(*charts)};
}

}  // namespace

ChartForModule::ChartForModule(const ScreenContext& screens, ModuleChartsRequest request, QWidget* parent)
    : QWidget(parent), _screens(screens), _request(std::move(request)), _body(new QVBoxLayout(this))
{
    _body->setContentsMargins(0, 0, 0, 0);
    load();
}

void ChartForModule::load()
{
    // charts() is therefore empty from here until showLoaded() has stored a new result.
    _charts.clear();
    showInBody(new ProgressRing(palette().color(QPalette::Highlight), kThickRingStroke));
    // The job carries its own copy of the request, so the work done with the session reads nothing
    // from the widget.
    _screens.worker().call<LoadedModuleCharts>(
        [request = _request](Session& session) { return loadCharts(session, request); }, this,
        [this](LoadedModuleCharts result) { showLoaded(std::move(result)); });
}

void ChartForModule::showLoaded(LoadedModuleCharts result)
{
    // A failure shows its own text and an empty list shows kNoCharts; both still emit loaded(), so
    // each delivered result is announced.
    if (result.failure || result.charts.empty()) {
        showInBody(chartMessageCard(result.failure ? QString::fromStdString(*result.failure) : tr(kNoCharts), *this));
        emit loaded();
        return;
    }
    _charts = std::move(result.charts);
    // All cards share this one path, while each gets its own dataMenuPath because the rows of
    // different charts can come from different tables.
    const auto chartMenuPath = result.chartMenuPath ? std::make_shared<MenuPath>(*result.chartMenuPath) : nullptr;
    auto* cards = new QWidget;
    auto* flow = new FlowLayout(cards);
    // pointSize() is -1 for a font sized in pixels, hence the fallback of 14.
    const int side = font().pointSize() > 0 ? font().pointSize() : 14;
    flow->setContentsMargins(side, kVerticalInset, side, kVerticalInset);
    for (const ChartHeaderWithData& chart : _charts)
        flow->addWidget(new GenericChart(_screens,
                                         {.chartHeader = chart.chartHeader,
                                          .rows = chart.rows.value_or(Json::array()),
                                          .insideTab = true,
                                          .hide = [this](const ChartHeader& header) { hideChart(header); },
                                          .chartMenuPath = chartMenuPath,
                                          .dataMenuPath = std::make_shared<MenuPath>(chart.menuPath)}));
    auto* area = new QScrollArea;
    area->setObjectName(QStringLiteral("moduleCharts"));
    area->setFrameShape(QFrame::NoFrame);
    // Lets the cards widget follow the area's width, so the flow layout wraps the cards again on
    // resize.
    area->setWidgetResizable(true);
    area->setWidget(cards);
    showInBody(area);
    emit loaded();
}

void ChartForModule::hideChart(const ChartHeader& chartHeader)
{
    const auto matches = [&](const ChartHeaderWithData& chart) { return chart.chartHeader.id == chartHeader.id; };
    // load() empties the list, so hiding the same chart again before the reload ends matches
    // nothing and saves nothing twice. The job copies the header because the reference may belong
    // to a card that the reload replaces.
    if (std::erase_if(_charts, matches) > 0)
        _screens.worker().call<Result<>>(
            [chartHeader](Session& session) { return hideModuleChart(localData(session), chartHeader); }, this,
            [this](Result<> hidden) {
                if (!hidden)
                    showFailure(_screens.look(), this, hidden.error());
            });
    // Jobs run in order, so the load that follows sees the saved flags.
    load();
}

void ChartForModule::showInBody(QWidget* content)
{
    clearLayout(*_body);
    _body->addWidget(content, 1);
}

}  // namespace plexar
