#pragma once
// Turns a report header into its tabs: one menu-path search or saved query per report
// line, or, for a header that names one entity itself, that entity's rows split into one
// tab per distinct value of the rows' first entry. Reads the local store and runs
// menu-path searches through the search of each back-end; lives for one computation.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/report_header.h"
#include "output/menu_and_search_result.h"
#include "output/report_row_groups.h"
#include "util/result.h"

namespace plexar {

class ReportService {
public:
    // Rows a report asks of a local table.
    static constexpr std::int64_t kLocalRowLimit = 999;

    // `parts`: the local tables the report is read from, and what its searches use.
    ReportService(SearchParts parts, std::optional<ReportHeader> reportHeader, std::int64_t reportHeaderId);

    std::int64_t reportHeaderId;
    std::optional<ReportHeader> reportHeader;  // loaded by its id when none with an id was given

    // The tabs, computed on the first call; later calls read nothing and give the same
    // tabs (the same searches). Saved-query lines win: when there are any, menu lines make no tab. Codes
    // that name nothing make no tab and no title.
    Result<std::vector<MenuAndSearchResult>> getAllSearchResults();

private:
    bool isHeaderReport() const;
    // A tab for each code that names a menu path (MENU) or a saved query, each with its
    // title; a header report's tab is then split into its groups.
    Result<> addTabs(MenuAndSearchResultType type, const std::vector<std::string>& codes);
    // The tab of the menu path with the code, its search run; none when no path has it.
    Result<std::optional<MenuAndSearchResult>> menuPathTab(const std::string& code) const;
    std::shared_ptr<SearchResultService> searchOf(const MenuPath& menuPath) const;
    // Replaces the single tab of a header report by one tab per group of its `rows`, each
    // made by `tabOf` from that tab and the group.
    void splitFirstTab(const Json& rows, MenuAndSearchResult (*tabOf)(const SearchParts& parts, const MenuAndSearchResult& first,
                                                                      ReportRowGroup& group));

    SearchParts _parts;
    std::shared_ptr<ReportTitles> _reportTitles;
    std::vector<MenuAndSearchResult> _menuAndSearchResults;
};

}  // namespace plexar
