// Builds and first-paints 10,000 rows x 20 columns offscreen, once through the data
// table and once through a bare QTableView over a plain model of the same data, and
// prints both times and their ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QAbstractTableModel>
#include <QTableView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

#include "ui/table/qorvane_table.h"

namespace {

constexpr int kRows = 10000;
constexpr int kColumns = 20;
constexpr int kRuns = 5;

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

// The plain model of the comparison: the cell texts in a flat list.
class PlainModel final : public QAbstractTableModel {
public:
    explicit PlainModel(const std::vector<plexar::Json>& rows)
    {
        _cells.reserve(rows.size() * kColumns);
        for (const auto& row : rows) {
            for (const auto& [key, value] : row.items())
                _cells.push_back(QString::fromStdString(value.get<std::string>()));
        }
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kRows; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kColumns; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        return _cells[std::size_t(index.row() * kColumns + index.column())];
    }

private:
    std::vector<QString> _cells;
};

// Milliseconds to build the view and paint it once.
template <class Build>
double timed(Build build)
{
    QElapsedTimer clock;
    clock.start();
    auto widget = build();
    widget->resize(1280, 800);
    const QPixmap painted = widget->grab();
    const double elapsed = double(clock.nsecsElapsed()) / 1e6;
    return painted.isNull() ? -1 : elapsed;
}

double bestOf(const std::function<double()>& run)
{
    double best = run();
    for (int i = 1; i < kRuns; ++i)
        best = std::min(best, run());
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const auto rows = makeRows();

    const double table = bestOf([&] {
        return timed([&] {
            return std::make_unique<plexar::QorvaneTable>(std::nullopt, nullptr, rows,
                                                          plexar::QorvaneTableType::searchResult);
        });
    });
    const double bare = bestOf([&] {
        return timed([&] {
            auto model = std::make_unique<PlainModel>(rows);
            auto view = std::make_unique<QTableView>();
            view->setModel(model.get());
            model.release()->setParent(view.get());
            return view;
        });
    });
    std::printf("rows=%d columns=%d (best of %d)\n", kRows, kColumns, kRuns);
    std::printf("QorvaneTable     build+first paint: %8.2f ms\n", table);
    std::printf("bare QTableView  build+first paint: %8.2f ms\n", bare);
    std::printf("ratio table/bare: %.3f\n", table / bare);
    return 0;
}
