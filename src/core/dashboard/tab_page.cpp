#include "dashboard/tab_page.h"

#include <algorithm>

#include "definition/module_group.h"
#include "definition/module_group_integrator.h"
#include "state/global_states.h"
#include "store/local_data_repository.h"
#include "util/string_extension.h"

namespace plexar {
namespace {

constexpr int kWideScreen = 600;
constexpr int kSmallestChartSide = 400;

// The first row of the table whose column contains the code.
template <class Record>
std::optional<Record> firstContaining(std::string_view column, const std::string& code)
{
    std::vector<Record> found =
        LocalDataRepository::searchRecordsAsObjects<Record>(Json{{std::string(column), code}}, Record::kTableName);
    if (found.empty())
        return std::nullopt;
    return std::move(found.front());
}

std::optional<AppInstance> loadedInstanceWhere(const std::optional<std::string>& code,
                                               std::optional<std::string> AppInstance::*member)
{
    if (!StringExtension::isNotNull(code) || !currentSession().logins.loadedAppInstanceList)
        return std::nullopt;
    for (const AppInstance& instance : *currentSession().logins.loadedAppInstanceList) {
        if (instance.*member == code)
            return instance;
    }
    return std::nullopt;
}

TabBlock noDataBlock(DisplayArea region)
{
    return {.region = region};
}

}  // namespace

DisplayArea getDisplayAreaFromString(const std::optional<std::string>& text)
{
    if (!text)
        return DisplayArea::contentTop;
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
    return isSideRegion(area) && deviceWidth > kWideScreen ? deviceWidth / 2 : deviceWidth;
}

ChartBlockSize chartBlockSize(const ChartHeader& chart)
{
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

std::vector<TabHeader> TabHeaderIntegrator::getAllTabHeaders()
{
    return LocalDataRepository::getAllRecordsAsObjects<TabHeader>();
}

void TabHeaderIntegrator::_setTabHeader()
{
    if (!_tabHeader && _tabHeaderId && *_tabHeaderId > 0)
        _tabHeader = LocalDataRepository::findEntityById<TabHeader>(*_tabHeaderId);
}

std::vector<TabLine> TabHeaderIntegrator::_getAllTabLines(std::int64_t tabHeaderId) const
{
    return LocalDataRepository::getRecordsAsObjectsFromSQL<TabLine>(
        "SELECT * FROM tab_line WHERE tab_header_id = ? ORDER BY sequence", {std::to_string(tabHeaderId)});
}

Result<std::vector<TabBlock>> TabHeaderIntegrator::getAllMappedTabContents()
{
    return resultOf([this] {
        _setTabHeader();
        const std::vector<TabBlock> onlyDefault = {noDataBlock(DisplayArea::contentTop)};
        if (!_tabHeader || !_tabHeaderId || *_tabHeaderId <= 0)
            return onlyDefault;
        const std::vector<TabLine> lines = _getAllTabLines(*_tabHeaderId);
        if (lines.empty())
            return onlyDefault;
        std::vector<TabBlock> blocks;
        blocks.reserve(lines.size());
        for (const TabLine& line : lines)
            blocks.push_back(_getWidgetFromTabLine(line));
        return blocks;
    });
}

std::optional<AppInstance> TabHeaderIntegrator::getAppInstance(const TabLine& line) const
{
    const std::optional<std::string> none;
    const std::optional<std::string>& headerInstance = _tabHeader ? _tabHeader->instanceCode : none;
    const std::optional<std::string>& headerApplication = _tabHeader ? _tabHeader->applicationCode : none;
    for (const auto& [code, member] :
         {std::pair{&line.instanceCode, &AppInstance::instanceCode}, std::pair{&headerInstance, &AppInstance::instanceCode},
          std::pair{&line.applicationCode, &AppInstance::applicationCode},
          std::pair{&headerApplication, &AppInstance::applicationCode}}) {
        if (auto found = loadedInstanceWhere(*code, member))
            return found;
    }
    if (_appInstance && _appInstance->id && *_appInstance->id > 0)
        return _appInstance;
    return std::nullopt;
}

TabBlock TabHeaderIntegrator::_getWidgetFromTabLine(const TabLine& line) const
{
    TabBlock block = noDataBlock(getDisplayAreaFromString(line.displayRegion));
    block.instance = getAppInstance(line);
    const bool hasInstance = block.instance.has_value();
    if (StringExtension::isNotNull(line.groupCode)) {
        const auto group = firstContaining<ModuleGroup>("group_code", *line.groupCode);
        if (group && StringExtension::isNotNull(group->moduleGroupType) && hasInstance) {
            block.kind = TabBlockKind::moduleGroup;
            block.moduleGroupType = ModuleGroupIntegrator::getModuleGroupTypeFromString(group->moduleGroupType);
        }
    } else if (StringExtension::isNotNull(line.chartCode)) {
        if ((block.chart = firstContaining<ChartHeader>("chart_code", *line.chartCode)))
            block.kind = TabBlockKind::chart;
    } else if (StringExtension::isNotNull(line.messageCode)) {
        block.message = firstContaining<MessageBox>("message_code", *line.messageCode);
        if (block.message && hasInstance)
            block.kind = TabBlockKind::message;
    } else if (StringExtension::isNotNull(line.queryCode)) {
        block.query = firstContaining<SavedSearchResult>("saved_result_code", *line.queryCode);
        if (block.query && hasInstance)
            block.kind = TabBlockKind::savedQuery;
    } else if (StringExtension::isNotNull(line.reportCode)) {
        block.report = firstContaining<ReportHeader>("report_code", *line.reportCode);
        if (block.report && hasInstance)
            block.kind = TabBlockKind::report;
    }
    return block;
}

std::optional<Json> TabHeaderIntegrator::tabHeaderFormData() const
{
    if (!_tabHeader)
        return std::nullopt;
    Json formData = Json::object();
    const Json row = _tabHeader->toMapFromEntity();
    for (const auto& [key, value] : row.items())
        formData[StringExtension::snakeToCamelCase(key).value_or(key)] = value;
    return formData;
}

}  // namespace plexar
