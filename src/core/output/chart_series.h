#pragma once
// The one series a chart draws from its rows: the rows grouped by the column of the
// chart's first "FIELD" field and the column of its first "VALUE" field summed per group.
// Rebuilt from the same inputs on every draw, so drawing again gives the same totals.
#include <string>
#include <vector>

#include "definition/chart_field.h"
#include "definition/chart_header.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

// What a chart shows instead of a drawing when its fields name no group or no value column.
inline constexpr std::string_view kInvalidDataSet = "Invalid Data Set";

struct ChartPoint {
    std::string label;  // the group's text; "null" for rows without a value there
    double total = 0;

    bool operator==(const ChartPoint&) const = default;
};

struct ChartSeries {
    std::string id;           // the chart header's id as text
    std::string displayName;  // its name
    std::vector<ChartPoint> points;  // in the order the groups first appear

    bool operator==(const ChartSeries&) const = default;
};

// The groups and their totals. Rows that are not maps are skipped; a value that is a
// number, or a text that reads as one, is added, anything else counts as 0. Fails with
// kInvalidDataSet when the fields lack a "FIELD" or a "VALUE" entry.
Result<ChartSeries> prepareChartSeries(const ChartHeader& header, const std::vector<ChartField>& fields,
                                       const Json& rows);

// The pie label of each point: its share of the grand total in whole percent, truncated,
// as digits. Every label is "0" when the grand total is 0.
std::vector<std::string> pieLabels(const std::vector<ChartPoint>& points);

}  // namespace plexar
