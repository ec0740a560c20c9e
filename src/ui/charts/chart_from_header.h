#pragma once
// One configured chart with its rows, read through its menu path on the back-end
// instance (the chart application's last one when none is given), drawn as a chart card
// inside the space it is given. The full-screen chart of the chart list wraps it with a
// title bar.
#include <QWidget>
#include <optional>

#include "core/definition/app_instance.h"
#include "core/definition/chart_header.h"
#include "ui/common/screen_context.h"

class QVBoxLayout;

namespace plexar {

struct LoadedChart;

class ChartFromHeader final : public QWidget {
    Q_OBJECT
public:
    ChartFromHeader(const ScreenContext& screens, ChartHeader chartHeader,
                    std::optional<AppInstance> instance = std::nullopt, QWidget* parent = nullptr);

    // Shown when the chart or its menu path cannot be found, or its read failed.
    static constexpr const char* kNoChart = "No default chart header is defined for this module.";

signals:
    // The chart card, or the text without a chart, is shown.
    void loaded();

private:
    void showLoaded(const LoadedChart& result);

    ScreenContext _screens;
    ChartHeader _chartHeader;
    QVBoxLayout* _body;
};

// A screen with a title bar (the chart's name, "Chart" without one) around one chart.
class IndependentChartScreen final : public QWidget {
    Q_OBJECT
public:
    IndependentChartScreen(const ScreenContext& screens, ChartHeader chartHeader, QWidget* parent = nullptr);

    static QString titleFor(const ChartHeader& chartHeader);
};

}  // namespace plexar
