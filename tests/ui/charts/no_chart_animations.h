#pragma once
// Chart drawings made while this lives show at once what their first animation would
// end on, so that pictures taken without time passing show the finished charts.
#include "ui/charts/chart_canvas.h"
#include "ui/common/screen_application.h"

namespace plexar::test {

class NoChartAnimations {
public:
    NoChartAnimations() { ScreenApplication::instance().setChartAnimations(false); }
    ~NoChartAnimations() { ScreenApplication::instance().setChartAnimations(true); }
    NoChartAnimations(const NoChartAnimations&) = delete;
    NoChartAnimations& operator=(const NoChartAnimations&) = delete;
};

}  // namespace plexar::test
