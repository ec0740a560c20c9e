#pragma once
// Reads what the chart screens draw: the rows of one configured chart, read through the
// search of its menu path, and the configured charts of a module for the chart list.
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/chart_header.h"
#include "definition/menu_path.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
struct SearchParts;

// A configured chart with the rows read for it and the menu path they came from.
struct ChartHeaderWithData {
    ChartHeader chartHeader;
    std::optional<Json> rows;  // a list of the back-end's records; none when it gave none
    MenuPath menuPath;
    // Why there are no rows, when the read failed (no login, an error status, no JSON).
    std::optional<std::string> errorMessage;
};

// The rows of the chart URL on the instance: a cached non-empty page of the URL without a
// request, else a new request (a cached empty page is asked again). Only a 200 reply
// gives rows; anything else leaves them absent with the search's message.
struct ChartRows {
    std::optional<Json> rows;
    std::optional<std::string> errorMessage;
};
// The menu path whose REST resource gives the chart's rows: the first with its path_url,
// and its path_code when the chart has one.
Result<std::optional<MenuPath>> chartMenuPathOf(const LocalDataRepository& local, const ChartHeader& header);

Result<ChartRows> readChartRows(const SearchParts& parts, const MenuPath& menuPath, const ChartHeader& header,
                                const std::optional<AppInstance>& instance);

class ChartHeaderIntegrator {
public:
    ChartHeaderIntegrator(std::optional<std::string> moduleName = std::nullopt,
                          std::optional<std::string> applicationCode = std::nullopt,
                          std::optional<AppInstance> appInstance = std::nullopt);

    // The chart with its rows. None without an instance: the integrator's, else the last
    // loaded instance of the chart's application. Fails when no menu path has the chart's
    // path_url (and path_code, when given) or its URL cannot be made.
    Result<std::optional<ChartHeaderWithData>> getChartData(const SearchParts& parts, const ChartHeader& chartHeader) const;

    // The charts of the chart list: those of the module and application when both are
    // set (an empty text counts as set), else all, in store order.
    Result<std::vector<ChartHeader>> getAllCharts(const LocalDataRepository& local) const;
    // The text of the list's card when it has no chart.
    std::string noChartsText() const;

private:
    std::optional<std::string> _moduleName;
    std::optional<std::string> _applicationCode;
    std::optional<AppInstance> _appInstance;
};

}  // namespace plexar
