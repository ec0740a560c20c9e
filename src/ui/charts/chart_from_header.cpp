/*
 * Reads one chart with its rows on the core worker and shows it as a card, or a message when that
 * is not possible. The constructor puts up a progress ring and starts the only read this widget
 * makes; showLoaded() then replaces the ring and emits loaded(). Another header or instance
 * therefore needs a new widget. The full-screen variant places the same widget under a title bar.
 */
#include "ui/charts/chart_from_header.h"

#include <QVBoxLayout>

#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "core/output/chart_header_integrator.h"
#include "core/search/search_parts.h"
#include "core/session/session.h"
#include "ui/charts/chart_message_card.h"
#include "ui/charts/generic_chart.h"
#include "ui/common/app_bar.h"
#include "ui/common/clear_layout.h"
#include "ui/common/core_worker.h"
#include "ui/common/progress_ring.h"

namespace plexar {

// What the worker read for one chart: the chart_header table's own menu path and the
// chart with its rows (none when it has none), or why a read failed.
struct LoadedChart {
    std::optional<MenuPath> chartMenuPath{};
    // Empty while `failure` is empty too means that the read worked but found no chart.
    std::optional<ChartHeaderWithData> chart{};
    std::optional<std::string> failure{};
};

namespace {

LoadedChart loadChart(Session& session, const ChartHeader& header, const std::optional<AppInstance>& instance)
{
    FoundMenuPath chartMenuPath = LocalMenuPaths(session.definitions(), localData(session)).getChatMenuPath();
    if (!chartMenuPath)
        return {.failure = chartMenuPath.error()};
    Result<std::optional<ChartHeaderWithData>> chart =
        ChartHeaderIntegrator(std::nullopt, std::nullopt, instance).getChartData(SearchParts::of(session), header);
    if (!chart)
        return {.failure = chart.error()};
    return {.chartMenuPath = std::move(*chartMenuPath), .chart = std::move(*chart)};
}

// No path becomes a null pointer, which GenericChart answers with a "not available" notice when
// the matching menu entry is chosen.
std::shared_ptr<const MenuPath> shared(const std::optional<MenuPath>& path)
{
    return path ? std::make_shared<MenuPath>(*path) : nullptr;
}

}  // namespace

ChartFromHeader::ChartFromHeader(const ScreenContext& screens, ChartHeader chartHeader,
                                 std::optional<AppInstance> instance, QWidget* parent)
    : QWidget(parent), _screens(screens), _chartHeader(std::move(chartHeader)), _body(new QVBoxLayout(this))
{
    _body->setContentsMargins(0, 0, 0, 0);
    _body->addWidget(new ProgressRing(palette().color(QPalette::Highlight), kThickRingStroke), 0, Qt::AlignCenter);
    // The header is copied because showLoaded() still needs the member; the instance is used by
    // this read alone and is moved into the job.
    _screens.worker().call<LoadedChart>([header = _chartHeader, instance = std::move(instance)](Session& session) {
        return loadChart(session, header, instance);
    },
                              this, [this](LoadedChart result) { showLoaded(result); });
}

void ChartFromHeader::showLoaded(const LoadedChart& result)
{
    clearLayout(*_body);
    // The failure has to be tested first: `chart` is empty in that case as well, and the generic
    // kNoChart text would hide the cause.
    if (result.failure) {
        _body->addWidget(chartMessageCard(QString::fromStdString(*result.failure), *this));
    } else if (!result.chart) {
        _body->addWidget(chartMessageCard(tr(kNoChart), *this));
    } else {
        const std::optional<Json>& rows = result.chart->rows;
        // Only a non-empty array counts as rows. For a JSON null, an object or [] the card is
        // still shown, with an empty array and no data path, so "View Data" has nothing to open.
        const bool hasRows = rows && rows->is_array() && !rows->empty();
        // No `hide` callback is passed, so the card's "Hide" entry has no effect here.
        _body->addWidget(new GenericChart(_screens,
                                          {.chartHeader = _chartHeader,
                                           .rows = hasRows ? *rows : Json::array(),
                                           .insideTab = true,
                                           .chartMenuPath = shared(result.chartMenuPath),
                                           .dataMenuPath = hasRows ? shared(result.chart->menuPath) : nullptr}));
    }
    emit loaded();
}

IndependentChartScreen::IndependentChartScreen(const ScreenContext& screens, ChartHeader chartHeader, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // titleFor() must read the header before the next statement moves it into the chart.
    layout->addWidget(new AppBar(screens.look(), titleFor(chartHeader), this));
    layout->addWidget(new ChartFromHeader(screens, std::move(chartHeader)), 1, Qt::AlignCenter);
}

QString IndependentChartScreen::titleFor(const ChartHeader& chartHeader)
{
    // Only a missing name becomes "Chart"; a name that is present but empty stays empty.
    return chartHeader.chartName ? QString::fromStdString(*chartHeader.chartName) : QStringLiteral("Chart");
}

}  // namespace plexar
