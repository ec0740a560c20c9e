/*
 * Turns a stored tab page into the blocks to be shown, one for each of its lines.
 * getAllMappedTabContents loads the header, reads the lines in sequence and has
 * _getWidgetFromTabLine work out each block: its region, its instance and the record its code
 * names. The header is kept in the integrator after the first load, and getAppInstance and
 * tabHeaderFormData read it from there, so tabHeaderFormData gives nothing until a header has been
 * passed in or loaded. The free functions work out regions and sizes.
 */
#include "dashboard/tab_page.h"

#include <algorithm>

#include "definition/local_data_repository.h"
#include "definition/module_group.h"
#include "definition/module_group_integrator.h"
#include "session/login_state.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

constexpr int kWideScreen = 600;
constexpr int kSmallestChartSide = 400;

// The first row of the table whose column contains the code.
template <class Record>
Result<std::optional<Record>> firstContaining(const LocalDataRepository& data, std::string_view column, const std::string& code)
{
    auto found =
        data.searchRecordsAsObjects<Record>(Json{{std::string(column), code}}, Record::kTableName);
    if (!found)
        return Error{found.error()};
    if (found->empty())
        return std::optional<Record>{};
    return std::optional<Record>{std::move(found->front())};
}

// The pointer to member lets one scan serve both instance codes and application codes. The first
// loaded instance with an equal code wins.
std::optional<AppInstance> loadedInstanceWhere(const LoginState& logins, const std::optional<std::string>& code,
                                               std::optional<std::string> AppInstance::*member)
{
    if (!StringExtension::isNotNull(code) || !logins.loadedAppInstanceList())
        return std::nullopt;
    for (const AppInstance& instance : *logins.loadedAppInstanceList()) {
        if (instance.*member == code)
            return instance;
    }
    return std::nullopt;
}

TabBlock noDataBlock(DisplayArea region)
{
    // Sets the region alone and leaves the rest at its defaults; _getWidgetFromTabLine starts from
    // this and changes the kind only when there is something to show.
    return {.region = region};
}

}  // namespace

DisplayArea getDisplayAreaFromString(const std::optional<std::string>& text)
{
    if (!text)
        return DisplayArea::contentTop;
    // Missing or unknown region text falls back to the top of the content, so the line still gets
    // a place.
    return enumFromText<DisplayArea>(*text).value_or(DisplayArea::contentTop);
}

bool isSideRegion(DisplayArea area)
{
    switch (area) {
    case DisplayArea::pageHeaderLeft:
    case DisplayArea::pageHeaderRight:
    case DisplayArea::contentLeft:
    case DisplayArea::contentRight:
    case DisplayArea::pageFooterLeft:
    case DisplayArea::pageFooterRight:
        return true;
    default:
        return false;
    }
}

int regionWidth(DisplayArea area, int deviceWidth)
{
    // Side regions share the width only on screens wider than 600: contentLeft gets 500 of 1000,
    // but the full 600 of 600.
    return isSideRegion(area) && deviceWidth > kWideScreen ? deviceWidth / 2 : deviceWidth;
}

ChartBlockSize chartBlockSize(const ChartHeader& chart)
{
    // Each side is handled separately, and 400 is both the minimum and the default. A stored width
    // of 650 and height of 300 give 650 by 400, and a chart without sizes gets 400 by 400.
    const auto side = [](const std::optional<std::int64_t>& stored) {
        return stored && *stored > kSmallestChartSide ? static_cast<int>(*stored) : kSmallestChartSide;
    };
    return {side(chart.width), side(chart.height)};
}

TabHeaderIntegrator::TabHeaderIntegrator(std::optional<std::int64_t> tabHeaderId,
                                         std::optional<AppInstance> appInstance, std::optional<TabHeader> tabHeader)
    : _tabHeaderId(tabHeaderId), _appInstance(std::move(appInstance)), _tabHeader(std::move(tabHeader))
{
}

Result<std::vector<TabHeader>> TabHeaderIntegrator::getAllTabHeaders(const LocalDataRepository& data)
{
    return data.getAllRecordsAsObjects<TabHeader>();
}

Result<> TabHeaderIntegrator::_setTabHeader(const LocalDataRepository& data)
{
    // A header passed in or loaded earlier is not read again, so later changes to its row do not
    // show in this integrator. No id, or one that is not positive, is no error; the header simply
    // stays unset.
    if (_tabHeader || !_tabHeaderId || *_tabHeaderId <= 0)
        return {};
    auto found = data.findEntityById<TabHeader>(*_tabHeaderId);
    if (!found)
        return Error{found.error()};
    _tabHeader = std::move(*found);
    return {};
}

Result<std::vector<TabLine>> TabHeaderIntegrator::_getAllTabLines(const LocalDataRepository& data, std::int64_t tabHeaderId) const
{
    return data.getRecordsAsObjectsFromSQL<TabLine>(
        "SELECT * FROM tab_line WHERE tab_header_id = ? ORDER BY sequence", {std::to_string(tabHeaderId)});
}

Result<std::vector<TabBlock>> TabHeaderIntegrator::getAllMappedTabContents(const LoginState& logins, const LocalDataRepository& data)
{
    if (auto set = _setTabHeader(data); !set)
        return Error{set.error()};
    const std::vector<TabBlock> onlyDefault = {noDataBlock(DisplayArea::contentTop)};
    // Both a header and a positive id are needed, as the lines are found by the id held here and
    // not by the header's own. A header passed in without an id therefore gives the default block.
    if (!_tabHeader || !_tabHeaderId || *_tabHeaderId <= 0)
        return onlyDefault;
    const auto lines = _getAllTabLines(data, *_tabHeaderId);
    if (!lines)
        return Error{lines.error()};
    if (lines->empty())
        return onlyDefault;
    std::vector<TabBlock> blocks;
    blocks.reserve(lines->size());
    for (const TabLine& line : *lines) {
        auto block = _getWidgetFromTabLine(logins, data, line);
        // One line that cannot be read fails the whole page. A line whose record is merely not
        // found still gives a block.
        if (!block)
            return Error{block.error()};
        blocks.push_back(std::move(*block));
    }
    return blocks;
}

std::optional<AppInstance> TabHeaderIntegrator::getAppInstance(const LoginState& logins, const TabLine& line) const
{
    // Must outlive the loop below, which points at it when there is no header.
    const std::optional<std::string> none;
    const std::optional<std::string>& headerInstance = _tabHeader ? _tabHeader->instanceCode : none;
    const std::optional<std::string>& headerApplication = _tabHeader ? _tabHeader->applicationCode : none;
    // Both instance codes are tried before either application code, and within each pair the line
    // comes before the header. If the line has only an application code and the header names a
    // loaded instance, the header's instance wins.
    for (const auto& [code, member] :
         {std::pair{&line.instanceCode, &AppInstance::instanceCode}, std::pair{&headerInstance, &AppInstance::instanceCode},
          std::pair{&line.applicationCode, &AppInstance::applicationCode},
          std::pair{&headerApplication, &AppInstance::applicationCode}}) {
        // A code that matches no loaded instance does not end the search; the next one is tried.
        if (auto found = loadedInstanceWhere(logins, *code, member))
            return found;
    }
    // The integrator's own instance is the last resort and counts only with a positive id.
    if (_appInstance && _appInstance->id && *_appInstance->id > 0)
        return _appInstance;
    return std::nullopt;
}

Result<TabBlock> TabHeaderIntegrator::_getWidgetFromTabLine(const LoginState& logins, const LocalDataRepository& data, const TabLine& line) const
{
    TabBlock block = noDataBlock(getDisplayAreaFromString(line.displayRegion));
    block.instance = getAppInstance(logins, line);
    const bool hasInstance = block.instance.has_value();
    // The record the line names into `slot`; the block shows it when found (and, unless
    // `withoutInstance`, when the line has an instance).
    const auto fill = [&](auto& slot, std::string_view column, const std::string& code, TabBlockKind kind,
                          bool withoutInstance) -> Result<> {
        // The type held by the slot decides which table is searched, so one lambda serves charts,
        // messages, saved queries and reports.
        auto found = firstContaining<typename std::decay_t<decltype(slot)>::value_type>(data, column, code);
        if (!found)
            return Error{found.error()};
        // The slot is filled even when the block will not show it for lack of an instance; `kind`
        // is what tells whether it is shown.
        slot = std::move(*found);
        if (slot && (withoutInstance || hasInstance))
            block.kind = kind;
        return {};
    };
    Result<> filled;
    // The first code that is set decides, in the order group, chart, message, query, report. Later
    // codes are not tried, even when the first names no record.
    if (StringExtension::isNotNull(line.groupCode)) {
        const auto group = firstContaining<ModuleGroup>(data, "group_code", *line.groupCode);
        if (!group)
            return Error{group.error()};
        // A group block needs an instance and a group type; otherwise the block keeps its default
        // kind.
        if (*group && StringExtension::isNotNull((*group)->moduleGroupType) && hasInstance) {
            block.kind = TabBlockKind::moduleGroup;
            block.moduleGroupType = ModuleGroupIntegrator::getModuleGroupTypeFromString((*group)->moduleGroupType);
        }
    } else if (StringExtension::isNotNull(line.chartCode)) {
        // Charts alone are shown without an instance.
        filled = fill(block.chart, "chart_code", *line.chartCode, TabBlockKind::chart, true);
    } else if (StringExtension::isNotNull(line.messageCode)) {
        filled = fill(block.message, "message_code", *line.messageCode, TabBlockKind::message, false);
    } else if (StringExtension::isNotNull(line.queryCode)) {
        filled = fill(block.query, "saved_result_code", *line.queryCode, TabBlockKind::savedQuery, false);
    } else if (StringExtension::isNotNull(line.reportCode)) {
        filled = fill(block.report, "report_code", *line.reportCode, TabBlockKind::report, false);
    }
    // Collects the outcome of whichever fill ran. A line with no code at all reaches this point as
    // a success and gives the bare block.
    if (!filled)
        return Error{filled.error()};
    return block;
}

std::optional<Json> TabHeaderIntegrator::tabHeaderFormData() const
{
    if (!_tabHeader)
        return std::nullopt;
    Json formData = Json::object();
    // Held in a variable because items() refers to the object it walks, and a temporary could be
    // gone before the loop starts.
    const Json row = _tabHeader->toMapFromEntity();
    // Form keys are the column names in camel case, so "tab_name" becomes "tabName"; a name that
    // cannot be converted is kept as it is.
    for (const auto& [key, value] : row.items())
        formData[StringExtension::snakeToCamelCase(key).value_or(key)] = value;
    return formData;
}

}  // namespace plexar
