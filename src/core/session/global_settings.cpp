#include "session/global_settings.h"

#include <charconv>

#include "services/preference_store.h"
#include "util/common_utils.h"
#include "util/text_basics.h"

namespace plexar {

namespace {

// A preference the store holds replaces the member; a missing one leaves it.
template <class Member, class Value>
void readInto(Member& member, const std::optional<Value>& preference)
{
    if (preference)
        member = *preference;
}

}  // namespace

void GlobalSettings::readSettings(const PreferenceStore& store)
{
    const auto text = [&](const char* key) { return store.getString(key); };
    const auto flag = [&](const char* key) { return store.getBool(key); };

    if (const auto limit = store.getInt("SearchResultLimit"))
        perPage = *limit;
    if (const auto displayType = text("SearchResultDisplayType"))
        searchResultDisplayType = CommonUtils::getSearchResultDisplayType(*displayType);
    readInto(selectedColorSchemeName, text("SelectedColorSchemeName"));
    readInto(useMultiColorTheme, flag("UseMultiColorTheme"));
    readInto(showBackGroundImage, flag("ShowBackGroundImage"));
    readInto(showExpansionTileForMenus, flag("ShowExpansionTileForMenus"));
    readInto(showOnlyDefinedTabs, flag("ShowOnlyDefinedTabsOracle"));
    readInto(showOnlyDefinedTabsOfSuite, flag("ShowOnlyDefinedTabsEbs"));
    readInto(javaScriptUrl, text("JavaScriptUrl"));
    readInto(defaultMainDashboard, text("DefaultMainDashboard"));
    readInto(defaultEmployeeId, text("DefaultEmployeeId"));
    readInto(defaultEmployeeName, text("DefaultEmployeeName"));
    readInto(instanceCompanyId, text("D365bcCompanyId"));
    readInto(instanceCompanyName, text("D365bcCompanyName"));
    readInto(quickBookDefaultCompany, text("QuickBookDefaultCompany"));
    readInto(dataSyncStatus, flag("PathSyncStatus"));
    readInto(webBaseUrl, text("WebBaseUrl"));
    readInto(erpBaseUrl, text("ErpBaseUrl"));
    readInto(webHostPort, text("WebHostPort"));
    readInto(actingUserName, text("ActingUserName"));
    readInto(actingUserId, text("ActingUserId"));
}

Result<> GlobalSettings::setGlobalStateValues(std::string_view name, std::string_view value)
{
    if (name == "searchResultDisplayType") {
        searchResultDisplayType = CommonUtils::getSearchResultDisplayType(value);
    } else if (name == "PerPage") {
        const std::string_view digits = trimText(value);
        std::int64_t number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
            return Error{"Invalid whole number: " + std::string(value)};
        perPage = number;
    }
    return {};
}

}  // namespace plexar
