/*
 * Serves the links that need no back-end: one copies a company name or id from a record into the
 * settings and the preferences, the other turns a slash-separated link into a parameterised SELECT
 * on a local table. Both report bad input as an error result, while an unknown table or column
 * counts as an empty answer.
 */
#include "form_links/local_links.h"

#include "definition/live_schema.h"
#include "definition/local_data_repository.h"
#include "services/preference_store.h"
#include "session/global_settings.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr const char* kCompanyName = "D365bcCompanyName";
constexpr const char* kCompanyId = "D365bcCompanyId";

// The record's text under `key`; fails for a value that is not text and for none.
Result<std::string> recordText(const FormHeader& formHeader, const char* key, bool& missing)
{
    const Json data = formHeader.formData.value_or(Json::object());
    const Json value = data.is_object() ? data.value(key, Json()) : Json();
    // Set before the type test, so the caller can tell an absent or null value, which clears the
    // setting, from one of the wrong type, which leaves it alone.
    missing = value.is_null();
    if (!value.is_string())
        return Error{std::string("The record has no text under \"") + key + "\"."};
    return value.get<std::string>();
}

}  // namespace

Result<> LocalLinks::updateLocalVariables(GlobalSettings& settings, PreferenceStore& prefs, const std::string& link,
                                          const FormHeader& formHeader)
{
    const bool isName = link == kCompanyName;
    if (!isName && link != kCompanyId)
        return {};
    bool missing = false;
    const Result<std::string> value = recordText(formHeader, isName ? "name" : "id", missing);
    if (!value) {
        if (missing && isName)
            settings.chooseCompanyByName("");
        else if (missing)
            settings.chooseCompanyById(std::nullopt);
        return Error{value.error()};
    }
    if (isName)
        settings.chooseCompanyByName(*value);
    else
        settings.chooseCompanyById(*value);
    // The link text doubles as the preference key; only the two company links get this far.
    prefs.setString(link, *value);
    return {};
}

Result<Json> LocalLinks::getLocalData(const LocalDataRepository& local, const std::string& link)
{
    const std::vector<std::string> parts = splitText(link, "/");
    // A table plus column and value pairs makes an odd count: "Items/No/7" has 3 parts and passes,
    // "Items/No" has 2 and fails.
    if (parts.size() % 2 == 0)
        return Error{"A local link names a column without a value: " + link};
    const auto read = liveColumns(local, parts[0]);
    if (!read)
        return Error{read.error()};
    const std::vector<std::string>& columns = *read;
    if (columns.empty())
        return Json::array();
    std::string sql = "SELECT * FROM \"" + parts[0] + "\"";
    std::vector<Json> args;
    const char* joint = " WHERE ";
    // "Items/No/7/Site/A" ends in WHERE "No" = ? AND "Site" = ? with "7" and "A" bound. The column
    // name put into the SQL is the one the live schema returned, not the link's text.
    for (std::size_t i = 1; i < parts.size(); i += 2) {
        const auto column = liveColumnNamed(columns, parts[i]);
        if (!column)
            return Json::array();
        sql += joint + ("\"" + *column + "\" = ?");
        args.emplace_back(parts[i + 1]);
        joint = " AND ";
    }
    return local.runSQL(sql, args);
}

}  // namespace plexar
