// Builds and first-paints 10,000 rows x 20 columns offscreen: through the data table
// over the rows a screen keeps, against a bare QTableView over the table's own model of
// the same rows (what the table adds to a plain view), and against a bare QTableView
// over a plain model that copies the cell texts (what a view over copied data costs).
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QTableView>
#include <memory>
#include <vector>

#include "core/backend/backend_system.h"
#include "support/plain_table_model.h"
#include "ui/table/qorvane_table.h"
#include "ui/table/table_column.h"
#include "ui/table/table_rows_model.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 20;

using SharedRows = std::shared_ptr<const std::vector<plexar::Json>>;

std::vector<plexar::Json> makeRows()
{
    std::vector<plexar::Json> rows;
    rows.reserve(kRows);
    for (int r = 0; r < kRows; ++r) {
        plexar::Json row = plexar::Json::object();
        for (int c = 0; c < kColumns; ++c)
            row["column" + std::to_string(c) + (c % 5 == 0 ? "Date" : "")] = "value " + std::to_string(r * kColumns + c);
        rows.push_back(std::move(row));
    }
    return rows;
}

// Builds the view and paints it once per iteration.
template <class Build>
void buildAndPaint(benchmark::State& state, Build build)
{
    const SharedRows rows = std::make_shared<const std::vector<plexar::Json>>(makeRows());
    for (auto _ : state) {
        auto widget = build(rows);
        widget->resize(1280, 800);
        const QPixmap painted = widget->grab();
        benchmark::DoNotOptimize(painted.isNull());
    }
}

void BM_QorvaneTableBuildAndFirstPaint(benchmark::State& state)
{
    buildAndPaint(state, [](const SharedRows& rows) {
        return std::make_unique<plexar::QorvaneTable>(std::nullopt, nullptr, rows,
                                                      plexar::QorvaneTableType::searchResult);
    });
}
BENCHMARK(BM_QorvaneTableBuildAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_BareTableViewOverTheSameModel(benchmark::State& state)
{
    buildAndPaint(state, [](const SharedRows& rows) {
        auto view = std::make_unique<QTableView>();
        auto* model = new plexar::TableRowsModel(rows, plexar::tableColumns(rows->front(), {}),
                                                 plexar::backendSystemOf(std::nullopt), view.get());
        view->setModel(model);
        return view;
    });
}
BENCHMARK(BM_BareTableViewOverTheSameModel)->Unit(benchmark::kMillisecond);

void BM_BareTableViewBuildAndFirstPaint(benchmark::State& state)
{
    buildAndPaint(state, [](const SharedRows& rows) {
        auto model = std::make_unique<plexar::bench::PlainTableModel>(*rows);
        auto view = std::make_unique<QTableView>();
        view->setModel(model.get());
        model.release()->setParent(view.get());
        return view;
    });
}
BENCHMARK(BM_BareTableViewBuildAndFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
