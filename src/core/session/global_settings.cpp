/*
 * Fills the settings from the preference store in two ways: readSettings asks the store for typed
 * values, while getSetPreferences takes each one as text and converts it itself. A missing key
 * leaves its member alone in both, except for the colour scheme, which getSetPreferences resets
 * first, and the company pair, which both hand to readCompany. The remaining methods change
 * members in memory only, so a later read of a stored key can replace a choice made during the
 * run.
 */
#include "session/global_settings.h"

#include <algorithm>
#include <charconv>

#include "services/preference_store.h"
#include "session/color_schemes.h"
#include "util/common_utils.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {

namespace {

// A preference the store holds replaces the member; a missing one leaves it.
template <class Member, class Value>
void readInto(Member& member, const std::optional<Value>& preference)
{
    // Where the member is itself optional, a missing preference keeps its present value rather
    // than unsetting it.
    if (preference)
        member = *preference;
}

bool isFlagTrue(const std::string& text)
{
    // The comparison is exact: "True" or "yes" counts as false, so such a text switches a setting
    // off instead of being skipped.
    return text == "true" || text == "1";
}

bool isKnownScheme(const std::string& name)
{
    const auto schemes = colorSchemes();
    // Letter case counts here: a name that differs from a scheme's only in capitals is unknown.
    return std::any_of(schemes.begin(), schemes.end(), [&](const ColorScheme& s) { return s.name == name; });
}

}  // namespace

void GlobalSettings::readSettings(const PreferenceStore& store)
{
    const auto text = [&](const char* key) { return store.getString(key); };
    const auto flag = [&](const char* key) { return store.getBool(key); };

    if (const auto limit = store.getInt("SearchResultLimit"))
        _perPage = *limit;
    if (const auto displayType = text("SearchResultDisplayType"))
        _searchResultDisplayType = CommonUtils::getSearchResultDisplayType(*displayType);
    readInto(_selectedColorSchemeName, text("SelectedColorSchemeName"));
    readInto(_useMultiColorTheme, flag("UseMultiColorTheme"));
    readInto(_showBackGroundImage, flag("ShowBackGroundImage"));
    readInto(_showExpansionTileForMenus, flag("ShowExpansionTileForMenus"));
    readInto(_showOnlyDefinedTabs, flag("ShowOnlyDefinedTabsOracle"));
    readInto(_showOnlyDefinedTabsOfSuite, flag("ShowOnlyDefinedTabsEbs"));
    readInto(_javaScriptUrl, text("JavaScriptUrl"));
    readInto(_defaultMainDashboard, text("DefaultMainDashboard"));
    readInto(_defaultEmployeeId, text("DefaultEmployeeId"));
    readInto(_defaultEmployeeName, text("DefaultEmployeeName"));
    readCompany(store);
    readInto(_quickBookDefaultCompany, text("QuickBookDefaultCompany"));
    readInto(_dataSyncStatus, flag("PathSyncStatus"));
    readInto(_webBaseUrl, text("WebBaseUrl"));
    readInto(_erpBaseUrl, text("ErpBaseUrl"));
    readInto(_webHostPort, text("WebHostPort"));
    readInto(_actingUserName, text("ActingUserName"));
    readInto(_actingUserId, text("ActingUserId"));
}

Result<> GlobalSettings::setGlobalStateValues(std::string_view name, std::string_view value)
{
    if (name == "searchResultDisplayType") {
        _searchResultDisplayType = CommonUtils::getSearchResultDisplayType(value);
    } else if (name == "PerPage") {
        // Blanks around the number are dropped first because from_chars does not skip leading
        // ones.
        const std::string_view digits = trimText(value);
        std::int64_t number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars stops at the first character it cannot use, so the end is checked too: "25x"
        // yields 25 but stops before the "x" and is refused. A number too large for 64 bits is
        // reported in `ec`. The page size is assigned only after these checks, so a refused text
        // leaves it as it was.
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
            return Error{"Invalid whole number: " + std::string(value)};
        _perPage = number;
    }
    return {};
}

void GlobalSettings::getSetPreferences(const PreferenceStore& store)
{
    // Each key on its own: a value that does not read as its kind is skipped.
    const auto read = [&](const char* key, const auto& apply) {
        // `apply` runs only for a key the store holds, which is how a missing key leaves its
        // member alone.
        if (const auto value = store.getString(key))
            apply(*value);
    };
    const auto flag = [&](const char* key, bool& member) {
        read(key, [&](const std::string& text) { member = isFlagTrue(text); });
    };
    // `member` is generic because the text settings are partly plain strings and partly optional
    // ones.
    const auto text = [&](const char* key, auto& member) {
        read(key, [&](const std::string& value) { member = value; });
    };

    // The status is optional, and both unset and false differ from true, so either lets the key be
    // read. Once it is true, a stored "false" does not turn it back here.
    if (_dataSyncStatus != true)
        read("PathSyncStatus", [&](const std::string& value) { _dataSyncStatus = isFlagTrue(value); });
    read("SearchResultLimit", [&](const std::string& value) {
        // The text is parsed here rather than by the store, and one that gives no number keeps the
        // current page size.
        if (const auto number = parseWholeNumber(value))
            _perPage = *number;
    });
    flag("ShowExpansionTileForMenus", _showExpansionTileForMenus);
    text("JavaScriptUrl", _javaScriptUrl);
    flag("UseMultiColorTheme", _useMultiColorTheme);
    flag("ShowBackGroundImage", _showBackGroundImage);
    flag("ShowOnlyDefinedTabsOracle", _showOnlyDefinedTabs);
    flag("ShowOnlyDefinedTabsEbs", _showOnlyDefinedTabsOfSuite);
    read("SearchResultDisplayType", [&](const std::string& value) {
        _searchResultDisplayType = CommonUtils::getSearchResultDisplayType(value);
    });
    readCompany(store);
    text("DefaultMainDashboard", _defaultMainDashboard);
    text("DefaultEmployeeName", _defaultEmployeeName);
    text("DefaultEmployeeId", _defaultEmployeeId);

    // The reset comes before the read, so a missing or unknown name ends at the default even when
    // an earlier read had set another scheme.
    _selectedColorSchemeName = std::string(kDefaultColorSchemeName);
    read("SelectedColorSchemeName", [&](const std::string& value) {
        if (isKnownScheme(value))
            _selectedColorSchemeName = value;
    });
}

void GlobalSettings::keepDisplayType(SearchResultDisplayType shown)
{
    _searchResultDisplayType = shown;
}

// The company's name and id are one choice, stored together: where the store holds
// either, both come from it, the one it lacks unset (the service's company list completes
// it from the other). The start company serves only while none was ever chosen.
void GlobalSettings::readCompany(const PreferenceStore& store)
{
    const std::optional<std::string> name = store.getString("D365bcCompanyName");
    const std::optional<std::string> id = store.getString("D365bcCompanyId");
    if (!name && !id)
        return;
    // With only an id stored, the name becomes empty instead of staying at the start company, so
    // the id is not paired with another company's name. With only a name stored, an id chosen
    // earlier is dropped in the same way.
    _instanceCompanyName = name.value_or("");
    _instanceCompanyId = id;
}

void GlobalSettings::chooseCompanyByName(std::string name)
{
    // The id stays as it is; chooseCompanyById changes that half separately.
    _instanceCompanyName = std::move(name);
}

void GlobalSettings::chooseCompanyById(std::optional<std::string> id)
{
    _instanceCompanyId = std::move(id);
}

void GlobalSettings::chooseQuickBookCompany(std::string realm)
{
    _quickBookDefaultCompany = std::move(realm);
}

}  // namespace plexar
