/*
 * Works out the tabs of a report and keeps them in the service. getAllSearchResults makes sure a
 * header was looked up, gathers codes from the header or from the report's lines, and passes one
 * kind of them to addTabs. That looks each code up in the local tables and, for a menu path, runs
 * its search at once. The tabs share one list of titles and find their own by position, so both
 * must grow together. When the header itself names the entity, splitFirstTab rebuilds tabs and
 * titles from the first tab's rows.
 */
#include "output/report_service.h"

#include "backend/backend_system.h"
#include "definition/local_data_repository.h"
#include "definition/report_line.h"
#include "output/all_rows_search.h"
#include "output/report_row_groups.h"
#include "backend/search_fetch.h"
#include "session/global_settings.h"
#include "util/bounded_json.h"
#include "util/json_text.h"

namespace plexar {
namespace {

constexpr std::string_view kMenu = "MENU";
constexpr std::string_view kSavedQuery = "SAVED_QUERY";

bool filled(const std::optional<std::string>& text)
{
    return text && !text->empty();
}

// Types other than these two add nothing. A missing code is kept as an empty text and looked up
// like any other code.
void addCode(std::string_view type, const std::optional<std::string>& code, std::vector<std::string>& menuCodes,
             std::vector<std::string>& queryCodes)
{
    if (type == kMenu)
        menuCodes.push_back(code.value_or(""));
    else if (type == kSavedQuery)
        queryCodes.push_back(code.value_or(""));
}

// An empty optional means that no record matched, an Error that the read failed, so callers can
// skip the one and stop on the other. Of several matches the first one found is taken.
template <class Record>
Result<std::optional<Record>> firstWith(const LocalDataRepository& local, std::string_view table, const char* column,
                                        const std::string& code)
{
    auto found = local.searchRecordsAsObjects<Record>({{column, code}}, table, {}, true);
    if (!found)
        return Error{found.error()};
    if (found->empty())
        return std::optional<Record>{};
    return std::optional<Record>{std::move(found->front())};
}

// The tab of the saved query with the code; none when no query has it.
Result<std::optional<MenuAndSearchResult>> savedQueryTab(const LocalDataRepository& local, const std::string& code)
{
    auto query = firstWith<SavedSearchResult>(local, SavedSearchResult::kTableName, "saved_result_code", code);
    if (!query)
        return Error{query.error()};
    if (!*query)
        return std::optional<MenuAndSearchResult>{};
    MenuAndSearchResult tab(MenuAndSearchResultType::SAVED_QUERY);
    tab.savedSearchResult = std::move(*query);
    return std::optional<MenuAndSearchResult>{std::move(tab)};
}

// Missing text and text that yields no JSON list both give an empty list, so the caller can group
// the outcome without checking it.
Json storedRows(const std::optional<std::string>& text)
{
    if (!text)
        return Json::array();
    Json rows = boundedJsonOrDiscarded(*text);
    return rows.is_array() ? rows : Json::array();
}

// The tab of one group of a menu path's rows: a search result holding just those rows.
MenuAndSearchResult menuGroupTab(const SearchParts& parts, const MenuAndSearchResult& first, ReportRowGroup& group)
{
    const SearchResult& firstResult = *first.searchResultService->searchResult;
    // Each group gets a service of its own, so its rows and count do not overwrite those of the
    // first tab or of another group.
    auto service = std::make_shared<SearchResultService>(parts, firstResult.searchUrl, std::nullopt, 0,
                                                         first.searchResultService->appInstance);
    SearchResult& result = *service->searchResult;
    result.fullSearchUrl = firstResult.fullSearchUrl;
    result.entityDefinition = firstResult.entityDefinition;
    // The count is taken before the next line moves the rows out of the group; three rows give a
    // count of 3.
    result.count = static_cast<std::int64_t>(group.rows.size());
    result.items = std::move(group.rows);
    MenuAndSearchResult tab(MenuAndSearchResultType::MENU);
    tab.searchResultService = std::move(service);
    return tab;
}

// The tab of one group of a saved query's rows: the query holding just those rows.
MenuAndSearchResult savedQueryGroupTab(const SearchParts&, const MenuAndSearchResult& first, ReportRowGroup& group)
{
    // Works on a copy because every group starts from the same first tab. The rows go back to
    // text, the form in which a saved query holds them.
    SavedSearchResult query = *first.savedSearchResult;
    query.resultItems = jsonText(group.rows);
    MenuAndSearchResult tab(MenuAndSearchResultType::SAVED_QUERY);
    tab.savedSearchResult = std::move(query);
    return tab;
}

}  // namespace

ReportService::ReportService(SearchParts parts, std::optional<ReportHeader> reportHeader,
                             std::int64_t reportHeaderId)
    : reportHeaderId(reportHeaderId), reportHeader(std::move(reportHeader)), _parts(std::move(parts))
{
}

bool ReportService::isHeaderReport() const
{
    // Both texts must be filled: a type with an empty code makes the report fall back to its
    // lines.
    return reportHeader && filled(reportHeader->headerEntityType) && filled(reportHeader->headerEntityCode);
}

Result<std::vector<MenuAndSearchResult>> ReportService::getAllSearchResults()
{
    if (!_menuAndSearchResults.empty())
        return _menuAndSearchResults;
    // A header without a positive id counts as not loaded and is replaced by what the local table
    // holds for reportHeaderId. If that is nothing, the lines are still searched by the same id.
    if (!reportHeader || !reportHeader->id || *reportHeader->id <= 0) {
        auto found = _parts.localTables().findEntityById<ReportHeader>(reportHeaderId);
        if (!found)
            return Error{found.error()};
        reportHeader = std::move(*found);
    }
    std::vector<std::string> menuCodes;
    std::vector<std::string> queryCodes;
    if (isHeaderReport()) {
        // A header type that is neither menu nor saved query gathers no code here, so the report
        // has no tabs; its lines are not read instead.
        addCode(*reportHeader->headerEntityType, reportHeader->headerEntityCode, menuCodes, queryCodes);
    } else {
        const auto lines = _parts.localTables().searchRecordsAsObjects<ReportLine>(
            {{"report_header_id", std::to_string(reportHeaderId)}}, ReportLine::kTableName, {}, true);
        if (!lines)
            return Error{lines.error()};
        for (const ReportLine& line : *lines)
            addCode(line.lineEntityType.value_or(""), line.lineEntityCode, menuCodes, queryCodes);
    }
    // Stays a success when no code was gathered, so a report without usable lines gives an empty
    // list and not an error.
    Result<> added;
    if (!queryCodes.empty())
        added = addTabs(MenuAndSearchResultType::SAVED_QUERY, queryCodes);
    else if (!menuCodes.empty())
        added = addTabs(MenuAndSearchResultType::MENU, menuCodes);
    if (!added)
        return Error{added.error()};
    return _menuAndSearchResults;
}

Result<> ReportService::addTabs(MenuAndSearchResultType type, const std::vector<std::string>& codes)
{
    const bool menus = type == MenuAndSearchResultType::MENU;
    // The tabs hold a pointer to this list and not a copy, so a tab made early also sees the
    // titles added after it.
    _reportTitles = std::make_shared<ReportTitles>();
    for (const std::string& code : codes) {
        auto found = menus ? menuPathTab(code) : savedQueryTab(_parts.localTables(), code);
        if (!found)
            return Error{found.error()};
        std::optional<MenuAndSearchResult>& tab = *found;
        // Skipping before the title is added keeps positions equal: for codes A, X, B with X
        // unknown, the titles are those of A and B, and B's tab is at index 1 in both lists.
        if (!tab)
            continue;
        // The title has to be read before the tab is moved into the list below.
        _reportTitles->push_back(menus ? tab->menuPath->label : tab->savedSearchResult->savedResultName);
        tab->reportTitle = _reportTitles;
        _menuAndSearchResults.push_back(std::move(*tab));
    }
    if (!isHeaderReport() || _menuAndSearchResults.empty())
        return {};
    const MenuAndSearchResult& first = _menuAndSearchResults.front();
    // Both calls pass a separate copy of the rows, so they stay valid when splitFirstTab replaces
    // the list that `first` refers to.
    if (menus)
        splitFirstTab(first.searchResultService->searchResult->items.value_or(Json::array()), &menuGroupTab);
    else
        splitFirstTab(storedRows(first.savedSearchResult->resultItems), &savedQueryGroupTab);
    return {};
}

Result<std::optional<MenuAndSearchResult>> ReportService::menuPathTab(const std::string& code) const
{
    auto menuPath = firstWith<MenuPath>(_parts.localTables(), MenuPath::kTableName, "path_code", code);
    if (!menuPath)
        return Error{menuPath.error()};
    if (!*menuPath)
        return std::optional<MenuAndSearchResult>{};
    MenuAndSearchResult tab(MenuAndSearchResultType::MENU);
    // The search is made first because the next line moves the menu path out.
    tab.searchResultService = searchOf(**menuPath);
    tab.menuPath = std::move(*menuPath);
    return std::optional<MenuAndSearchResult>{std::move(tab)};
}

// Up to the most rows a search asks for in one request; a local table up to its own
// limit. A search that cannot be made (no login for its URL) is a result without rows
// that says why, and sends nothing.
std::shared_ptr<SearchResultService> ReportService::searchOf(const MenuPath& menuPath) const
{
    const auto& definition = menuPath.entityDefinition;
    const bool local = definition && backendSystemOf(definition->entityType).profile().address.localTable;
    std::optional<AppInstance> instance;
    if (definition && !local) {
        // An empty result that only carries the definition, enough to ask which login the search
        // would use. Local tables skip this and keep no instance.
        SearchResult probe(0, std::nullopt);
        probe.entityDefinition = definition;
        instance = searchInstance(_parts.backend.logins, probe, std::nullopt);
    }
    auto made = allRowsSearch(_parts, definition, instance, std::nullopt, _parts.backend.settings.maximumSearchResult());
    // The failure is stored on a result and not returned as an Error, so one menu path that cannot
    // be searched does not cost the report its other tabs.
    if (!made) {
        auto service = std::make_shared<SearchResultService>(_parts, menuPath.pathUrl, std::nullopt, 0);
        service->searchResult->entityDefinition = definition;
        service->searchResult->errorMessage = made.error();
        return service;
    }
    auto service = *made;
    service->searchResult->searchUrl = menuPath.pathUrl;
    if (local) {
        service->getLocalSearchResult(definition, kLocalRowLimit, 0);
    } else if (auto page = service->getSearchResult(); !page) {
        // A failed request likewise keeps the tab, with the reason on its result.
        service->searchResult->errorMessage = page.error();
    }
    return service;
}

void ReportService::splitFirstTab(const Json& rows,
                                  MenuAndSearchResult (*tabOf)(const SearchParts& parts, const MenuAndSearchResult& first,
                                                               ReportRowGroup& group))
{
    const MenuAndSearchResult first = _menuAndSearchResults.front();
    auto groups = groupRowsByFirstEntry(rows);
    // Without groups the single tab stays as it is, with its own title and any error message its
    // search left.
    if (groups.empty())
        return;
    // A new list, because the titles now are the group keys and no longer the label of the menu
    // path or query. Keys and tabs are added in the same order, one of each per group.
    _reportTitles = std::make_shared<ReportTitles>();
    std::vector<MenuAndSearchResult> tabs;
    for (ReportRowGroup& group : groups) {
        _reportTitles->push_back(group.key);
        MenuAndSearchResult tab = tabOf(_parts, first, group);
        tab.menuPath = first.menuPath;
        tab.reportTitle = _reportTitles;
        tabs.push_back(std::move(tab));
    }
    // The old tab is given up only here, once the tabs of all groups are made.
    _menuAndSearchResults = std::move(tabs);
}

}  // namespace plexar
