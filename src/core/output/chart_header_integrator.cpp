/*
 * Finds the rows of a configured chart by way of its menu path. getChartData settles the
 * application instance first, then the menu path, then hands both to readChartRows, which builds a
 * search service and lets the cache decide whether a request is made. Failures to look up or
 * search come back as an Error, while a missing instance is an empty result and a message from the
 * search travels beside the rows. The chart list takes a separate way, a query on the local
 * tables.
 */
#include "output/chart_header_integrator.h"

#include "definition/local_data_repository.h"
#include "definition/module_records.h"
#include "output/all_rows_search.h"
#include "session/global_settings.h"
#include "session/login_state.h"
#include "session/search_result_cache.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

// The last loaded instance of the application.
std::optional<AppInstance> lastInstanceOf(const LoginState& logins, const std::optional<std::string>& applicationCode)
{
    // The loop runs to the end on purpose of "last": with instances A1, B, A2 and application A
    // wanted, A2 replaces A1. A list that was not loaded counts as empty.
    std::optional<AppInstance> found;
    for (const AppInstance& instance : logins.loadedAppInstanceList().value_or(std::vector<AppInstance>{}))
        if (instance.applicationCode == applicationCode)
            found = instance;
    return found;
}

bool cachedWithRows(SearchResultCache& caches, const std::string& url)
{
    // An entry without rows is treated like no entry, which makes readChartRows ask the server.
    const auto cached = caches.find(url);
    return cached && cached->hasRows();
}

}  // namespace

Result<std::optional<MenuPath>> chartMenuPathOf(const LocalDataRepository& local, const ChartHeader& header)
{
    // A chart without a path_url is searched with the empty text, so the condition is never
    // dropped; path_code narrows the search only when it is set.
    Json values = {{"path_url", header.pathUrl.value_or("")}};
    if (StringExtension::isNotNull(header.pathCode))
        values["path_code"] = *header.pathCode;
    auto found = local.searchRecordsAsObjects<MenuPath>(values, MenuPath::kTableName);
    if (!found)
        return Error{found.error()};
    // No match is a normal result here; getChartData is the one that turns it into an Error.
    if (found->empty())
        return std::optional<MenuPath>{};
    return std::optional<MenuPath>{std::move(found->front())};
}

Result<ChartRows> readChartRows(const SearchParts& parts, const MenuPath& menuPath, const ChartHeader& header,
                                const std::optional<AppInstance>& instance)
{
    auto service = allRowsSearch(parts, menuPath.entityDefinition, instance, header.pathUrl,
                                 parts.backend.settings.maximumSearchResult());
    if (!service)
        return Error{service.error()};
    // The service has to be made before this question, because the cache is looked up by the full
    // URL held in its search result.
    const bool askServer = !cachedWithRows(parts.cache, (*service)->searchResult->fullSearchUrl.value_or(""));
    auto page = (*service)->getSearchResult(askServer);
    if (!page)
        return Error{page.error()};
    // The page's message is kept whether or not rows follow, so a page without a list still yields
    // a result and not an Error.
    ChartRows read{std::nullopt, (*page)->errorMessage};
    if ((*page)->items && (*page)->items->is_array())
        read.rows = (*page)->items;
    return read;
}

ChartHeaderIntegrator::ChartHeaderIntegrator(std::optional<std::string> moduleName,
                                             std::optional<std::string> applicationCode,
                                             std::optional<AppInstance> appInstance)
    : _moduleName(std::move(moduleName)), _applicationCode(std::move(applicationCode)),
      _appInstance(std::move(appInstance))
{
}

Result<std::optional<ChartHeaderWithData>> ChartHeaderIntegrator::getChartData(const SearchParts& parts,
                                                                              const ChartHeader& chartHeader) const
{
    // The integrator's own instance wins. The fallback goes by the application of the chart, not
    // by _applicationCode, which serves the chart list.
    const auto instance = _appInstance ? _appInstance : lastInstanceOf(parts.backend.logins, chartHeader.applicationCode);
    if (!instance)
        return std::optional<ChartHeaderWithData>();
    auto found = chartMenuPathOf(parts.localTables(), chartHeader);
    if (!found)
        return Error{found.error()};
    auto& menuPath = *found;
    if (!menuPath)
        return Error{"No menu path for the chart " + chartHeader.chartName.value_or("") + " (" +
                     chartHeader.pathUrl.value_or("") + ")"};
    auto read = readChartRows(parts, *menuPath, chartHeader, instance);
    if (!read)
        return Error{read.error()};
    // The menu path is moved out only now, since readChartRows needed it intact.
    return std::optional<ChartHeaderWithData>(
        ChartHeaderWithData{chartHeader, std::move(read->rows), std::move(*menuPath), std::move(read->errorMessage)});
}

Result<std::vector<ChartHeader>> ChartHeaderIntegrator::getAllCharts(const LocalDataRepository& local) const
{
    return moduleRecords<ChartHeader>(local,
                                      "SELECT * FROM chart_header WHERE module_name = ? AND application_code = ?",
                                      _moduleName, _applicationCode);
}

std::string ChartHeaderIntegrator::noChartsText() const
{
    return noModuleRecordsText("charts", _moduleName);
}

}  // namespace plexar
