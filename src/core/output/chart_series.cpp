/*
 * Groups a chart's rows into labelled totals and turns such totals into pie percentages.
 * prepareChartSeries picks the two column names from the chart's fields, then goes through the
 * rows once, creating a point at the first sight of a label and adding to it afterwards. pieLabels
 * works on finished points and returns one label per point in the same order.
 */
#include "output/chart_series.h"

#include <cmath>
#include <map>
#include <optional>

#include "util/value_text.h"

namespace plexar {
namespace {

// A matching field without a name gives the empty text, not none, so prepareChartSeries treats the
// column as present and looks up the key "".
std::optional<std::string> firstFieldOfType(const std::vector<ChartField>& fields, std::string_view type)
{
    for (const ChartField& field : fields)
        if (field.fieldType == type)
            return field.fieldName.value_or("");
    return std::nullopt;
}

double numberOf(const Json* value)
{
    // The null pointer stands for a row that lacks the column; such a row still makes its group
    // but adds nothing.
    if (!value || value->is_boolean())
        return 0;
    if (value->is_number())
        return value->get<double>();
    if (value->is_string())
        return parseNumericText(value->get_ref<const std::string&>()).value_or(0);
    return 0;
}

const Json* valueUnder(const Json& row, const std::string& key)
{
    const auto found = row.find(key);
    return found == row.end() ? nullptr : &*found;
}

}  // namespace

Result<ChartSeries> prepareChartSeries(const ChartHeader& header, const std::vector<ChartField>& fields,
                                       const Json& rows)
{
    const auto groupKey = firstFieldOfType(fields, "FIELD");
    const auto valueKey = firstFieldOfType(fields, "VALUE");
    if (!groupKey || !valueKey)
        return Error{std::string(kInvalidDataSet)};
    ChartSeries series{header.id ? std::to_string(*header.id) : "null", header.chartName.value_or(""), {}};
    // Holds indexes into series.points, which stay valid when push_back moves the points to new
    // storage.
    std::map<std::string, std::size_t, std::less<>> positionOf;
    for (const Json& row : rows.is_array() ? rows : Json::array()) {
        if (!row.is_object())
            continue;
        const Json* group = valueUnder(row, *groupKey);
        std::string label = group ? textForm(*group) : "null";
        // The size before the push is the index the new point will get. Rows A 2, B 5, A 3 give A
        // index 0 and B index 1, and end as A 5, B 5.
        auto [entry, isNew] = positionOf.try_emplace(label, series.points.size());
        if (isNew)
            series.points.push_back({std::move(label), 0});
        series.points[entry->second].total += numberOf(valueUnder(row, *valueKey));
    }
    return series;
}

std::vector<std::string> pieLabels(const std::vector<ChartPoint>& points)
{
    // Totals of both signs can cancel: 5 and -5 add up to 0, which the share below guards against
    // dividing by.
    double grandTotal = 0;
    for (const ChartPoint& point : points)
        grandTotal += point.total;
    std::vector<std::string> labels;
    labels.reserve(points.size());
    for (const ChartPoint& point : points) {
        // Rounded to a millionth first, so that 29 % held as 28.999999… still reads 29.
        const double share = grandTotal == 0 ? 0 : point.total * 100 / grandTotal;
        // Truncated shares need not add up to 100: totals 1 and 2 give "33" and "66".
        const double percent = std::trunc(std::round(share * 1e6) / 1e6);
        // Infinite or not-a-number totals reach this point, and converting such a value to an
        // integer is undefined.
        labels.push_back(std::isfinite(percent) ? std::to_string(static_cast<long long>(percent)) : "0");
    }
    return labels;
}

}  // namespace plexar
