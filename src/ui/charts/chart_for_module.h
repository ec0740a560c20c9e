#pragma once
// The charts of one module, or of one module group's dashboards, each as a chart card
// with the rows read for it; the cards flow side by side in a scrolling area. "Hide" on a
// card keeps that chart off the dashboards and navigators and loads the charts again.
#include <QWidget>
#include <vector>

#include "core/output/module_charts.h"
#include "ui/common/screen_context.h"

class QVBoxLayout;

namespace plexar {

struct LoadedModuleCharts;

class ChartForModule final : public QWidget {
    Q_OBJECT
public:
    ChartForModule(const ScreenContext& screens, ModuleChartsRequest request, QWidget* parent = nullptr);

    // Shown when no chart is selected or a read failed.
    static constexpr const char* kNoCharts = "No default chart is defined for this module.";

    // The charts shown by the last load, in their order.
    const std::vector<ChartHeaderWithData>& charts() const { return _charts; }
    void hideChart(const ChartHeader& chartHeader);

signals:
    // A load has ended and its charts, or the text without any, are shown.
    void loaded();

private:
    void load();
    void showLoaded(LoadedModuleCharts result);
    void showInBody(QWidget* content);

    ScreenContext _screens;
    ModuleChartsRequest _request;
    std::vector<ChartHeaderWithData> _charts;
    QVBoxLayout* _body;
};

}  // namespace plexar
