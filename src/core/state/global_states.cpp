/*
 * Fills, resets and reads the per-session state that lives in the Session passed in. Stored
 * preferences and single named values flow into session.settings, and getPerPage later combines
 * those settings with what was typed into the page-size input. The class holds no data of its own,
 * so two sessions do not affect each other here. Log keys take their time from the session's
 * clock, so replacing that clock also changes the keys.
 */
#include "state/global_states.h"

#include <charconv>
#include <ctime>
#include <cstdio>

#include "platform/preference_store.h"
#include "util/common_utils.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

namespace {

// A preference the store holds replaces the member; a missing one leaves it.
template <class Member, class Value>
void readInto(Member& member, const std::optional<Value>& preference)
{
    // Tests whether a preference is present, not what it holds: a stored false or empty text still
    // replaces the member.
    if (preference)
        member = *preference;
}

}  // namespace

// Members are reset one by one, so a member added to the session needs its own line here or its
// value carries over into the next test.
void GlobalStates::resetForTests(Session& session)
{
    session.settings = {};
    session.logins = {};
    session.caches = {};
    session.formMessages = {};
    session.qvUniqueIds.clear();
    session._activeSessionsMap.clear();
    session._oracleCloudLoginMapData.clear();
    session._sapOnPremiseLoginMapData.clear();
    session._sapCloudLoginMapData.clear();
    session._issuedUniqueIds.clear();
    session._entityScreens.clear();
    session._printTemplates.clear();
    session._clock = nullptr;
}

// Flags and the limit come through the store's typed getters, and the other values as text. A
// stored false for "PathSyncStatus" replaces a status that was true.
void GlobalStates::readSettings(Session& session, const PreferenceStore& store)
{
    const auto text = [&](const char* key) { return store.getString(key); };
    const auto flag = [&](const char* key) { return store.getBool(key); };
    GlobalSettings& settings = session.settings;

    if (const auto limit = store.getInt("SearchResultLimit"))
        settings.perPage = *limit;
    if (const auto displayType = text("SearchResultDisplayType"))
        settings.searchResultDisplayType = CommonUtils::getSearchResultDisplayType(*displayType);
    readInto(settings.selectedColorSchemeName, text("SelectedColorSchemeName"));
    readInto(settings.useMultiColorTheme, flag("UseMultiColorTheme"));
    readInto(settings.showBackGroundImage, flag("ShowBackGroundImage"));
    readInto(settings.showExpansionTileForMenus, flag("ShowExpansionTileForMenus"));
    readInto(settings.showOnlyDefinedTabsForOracle, flag("ShowOnlyDefinedTabsOracle"));
    readInto(settings.showOnlyDefinedTabsForEbs, flag("ShowOnlyDefinedTabsEbs"));
    readInto(settings.javaScriptUrl, text("JavaScriptUrl"));
    readInto(settings.defaultMainDashboard, text("DefaultMainDashboard"));
    readInto(settings.defaultEmployeeId, text("DefaultEmployeeId"));
    readInto(settings.defaultEmployeeName, text("DefaultEmployeeName"));
    readInto(settings.d365bcCompanyId, text("D365bcCompanyId"));
    readInto(settings.d365bcCompanyName, text("D365bcCompanyName"));
    readInto(settings.quickBookDefaultCompany, text("QuickBookDefaultCompany"));
    readInto(settings.dataSyncStatus, flag("PathSyncStatus"));
    readInto(settings.webBaseUrl, text("WebBaseUrl"));
    readInto(settings.erpBaseUrl, text("ErpBaseUrl"));
    readInto(settings.webHostPort, text("WebHostPort"));
    readInto(settings.actingUserName, text("ActingUserName"));
    readInto(settings.actingUserId, text("ActingUserId"));
}

Result<> GlobalStates::setGlobalStateValues(Session& session, std::string_view name, std::string_view value)
{
    if (name == "searchResultDisplayType") {
        session.settings.searchResultDisplayType = CommonUtils::getSearchResultDisplayType(value);
    } else if (name == "PerPage") {
        const std::string_view digits = trimText(value);
        std::int64_t number = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // from_chars stops at the first character it cannot use, so the end check is what rejects
        // "25abc" and "12.5". " 25 " passes as 25 because it was trimmed, "-5" is read as a
        // negative number, and "+5" or a number too large for 64 bits fails. perPage is assigned
        // after this check, so a failure leaves it untouched.
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size())
            return Error{"Invalid whole number: " + std::string(value)};
        session.settings.perPage = number;
    }
    return {};
}

std::int64_t GlobalStates::getPerPage(const Session& session)
{
    const Json text = session.settings.perPageController;
    // Numeric text that getInt still cannot turn into a number falls through to settings.perPage
    // as well.
    if (StringExtension::isNotNull(session.settings.perPageController) && CommonUtils::isNumeric(text))
        if (const auto size = CommonUtils::getInt(text))
            return *size;
    return session.settings.perPage;
}

std::string GlobalStates::getSessionLogKey(const Session& session, std::string_view text)
{
    using namespace std::chrono;
    const auto time = session.now();
    // floor rounds towards the past, so the remainder is always 0 to 999999 microseconds, even for
    // a clock set before 1970.
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto micros = duration_cast<microseconds>(time - seconds).count();
    const std::time_t stamp = system_clock::to_time_t(seconds);
    // localtime_r writes into this local buffer, whereas localtime would share one static result
    // between callers.
    std::tm local{};
    localtime_r(&stamp, &local);
    char formatted[64];
    std::strftime(formatted, sizeof formatted, "%Y-%m-%d %H:%M:%S", &local);
    char fraction[32];
    // Whole milliseconds print three digits and anything finer prints six: 123000 gives ".123",
    // 123456 gives ".123456" and 0 gives ".000". The zero padding keeps 5000 as ".005".
    if (micros % 1000 == 0)
        std::snprintf(fraction, sizeof fraction, ".%03lld", static_cast<long long>(micros / 1000));
    else
        std::snprintf(fraction, sizeof fraction, ".%06lld", static_cast<long long>(micros));
    return "Transaction-" + std::string(text) + "-at-" + formatted + fraction;
}

EntityScreen& GlobalStates::getEntityScreen(Session& session, const std::string& key)
{
    // The reference points into the session's own map, so changes made through it are kept; it
    // must not be used after resetForTests clears that map.
    return session._entityScreens[key];
}

}  // namespace plexar
