#pragma once
// The configured charts as a list, all of them or those of one module and application; a
// tap opens the chart full screen. On its own it has the title bar "Charts List" with a
// search of the chart configurations; inside a module dashboard's tab it has none.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/output/chart_header_integrator.h"

class QVBoxLayout;

namespace plexar {

class CoreWorker;

class ChartListScreen final : public QWidget {
    Q_OBJECT
public:
    ChartListScreen(CoreWorker& worker, std::optional<std::string> moduleName = std::nullopt, bool isEmbedded = false,
                    std::optional<std::string> applicationCode = std::nullopt, QWidget* parent = nullptr);

    static constexpr const char* kTitle = "Charts List";

signals:
    // The list, or the card without charts, is shown.
    void chartsShown();

private:
    void showCharts(std::vector<ChartHeader> charts);
    void searchCharts();
    void open(const ChartHeader& chart);

    CoreWorker& _worker;
    ChartHeaderIntegrator _integrator;
    std::vector<ChartHeader> _charts;
    QVBoxLayout* _body;
};

}  // namespace plexar
