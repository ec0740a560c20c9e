#pragma once
// Chart drawings made with the parts while this lives show at once what their first
// animation would end on, so that pictures taken without time passing show the finished
// charts.
#include "ui/common/shared_screen_parts.h"

namespace plexar::test {

class NoChartAnimations {
public:
    explicit NoChartAnimations(SharedScreenParts& parts) : _parts(parts) { _parts.setChartAnimations(false); }
    ~NoChartAnimations() { _parts.setChartAnimations(true); }
    NoChartAnimations(const NoChartAnimations&) = delete;
    NoChartAnimations& operator=(const NoChartAnimations&) = delete;

private:
    SharedScreenParts& _parts;
};

}  // namespace plexar::test
