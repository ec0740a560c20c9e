#pragma once
// A tab page made of configuration records: one block per tab line of a tab header, each
// placed in a display region and naming the one thing it shows — a module group's
// buttons, a chart, a message tile, a saved query or a report — found by its code, with
// the back-end instance the block reads from. Runs on the core worker; the screen turns
// the blocks into widgets.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/chart_header.h"
#include "definition/message_box.h"
#include "definition/report_header.h"
#include "definition/saved_search_result.h"
#include "definition/tab_header.h"
#include "definition/tab_line.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class LoginState;
class LocalDataRepository;

// The region of a region name, bare or after "DisplayArea."; contentTop for anything else.
DisplayArea getDisplayAreaFromString(const std::optional<std::string>& text);
// Whether the region is a left or right one: half the page wide on a page wider than 600.
bool isSideRegion(DisplayArea area);
int regionWidth(DisplayArea area, int deviceWidth);

enum class TabBlockKind { noData, moduleGroup, chart, message, savedQuery, report };

struct TabBlock {
    DisplayArea region = DisplayArea::contentTop;
    TabBlockKind kind = TabBlockKind::noData;
    std::optional<AppInstance> instance{};
    std::optional<ModuleGroupType> moduleGroupType{};
    std::optional<ChartHeader> chart{};
    std::optional<MessageBox> message{};
    std::optional<SavedSearchResult> query{};
    std::optional<ReportHeader> report{};
};

// A chart block's chart: the stored width and height above 400, else 400.
struct ChartBlockSize {
    int width = 0;
    int height = 0;
};
ChartBlockSize chartBlockSize(const ChartHeader& chart);

inline constexpr const char* kNoTabsFound = "No tabs found";
inline constexpr const char* kTabNoDataFound = "No data found .";

class TabHeaderIntegrator {
public:
    TabHeaderIntegrator(std::optional<std::int64_t> tabHeaderId, std::optional<AppInstance> appInstance,
                        std::optional<TabHeader> tabHeader);

    // Every tab page, in the store's order.
    static Result<std::vector<TabHeader>> getAllTabHeaders(const LocalDataRepository& data);

    // The page's blocks in the order of its lines (ascending sequence); the no-data block
    // at contentTop alone for a page without header or lines. An error when a block
    // cannot be built. The blocks take the session's loaded instances.
    Result<std::vector<TabBlock>> getAllMappedTabContents(const LoginState& logins, const LocalDataRepository& data);

    // The form data that opens the page's header for editing: its row with camelCase
    // keys, a missing id as -1; none without a header.
    std::optional<Json> tabHeaderFormData() const;

    // The instance a line's block reads from: by the line's instance code, the header's
    // instance code, the line's application code, the header's application code, then
    // the page's own instance (when its id is above 0); first match among the loaded
    // instances.
    std::optional<AppInstance> getAppInstance(const LoginState& logins, const TabLine& line) const;

    const std::optional<TabHeader>& tabHeader() const { return _tabHeader; }

private:
    Result<> _setTabHeader(const LocalDataRepository& data);
    Result<std::vector<TabLine>> _getAllTabLines(const LocalDataRepository& data, std::int64_t tabHeaderId) const;
    Result<TabBlock> _getWidgetFromTabLine(const LoginState& logins, const LocalDataRepository& data, const TabLine& line) const;

    std::optional<std::int64_t> _tabHeaderId;
    std::optional<AppInstance> _appInstance;
    std::optional<TabHeader> _tabHeader;
};

}  // namespace plexar
