#pragma once
// Static helpers shared by every subsystem, grouped by what they convert. Values arrive
// loosely typed (numbers as texts, flags as true, "true", "1" or 1, keys in several letter
// cases); conversions of such values go through here rather than ad hoc.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/enums.h"
#include "util/json.h"
#include "util/uri.h"

namespace plexar {

struct AppInstance;
struct GlobalSettings;
struct LoginState;
class Session;
class EntityDefinition;
struct FormHeader;

// The named choices of CommonUtils::getFullEntityUrl.
struct EntityUrlOptions {
    bool dontUseEntityModule = false;
    std::optional<std::string> entityModule{};
    std::optional<std::string> entityPath{};  // wins over the definition's paths unless empty
    std::optional<EntityType> entityType{};
};

class CommonUtils final {
public:
    CommonUtils() = delete;

    // --- Value conversion (common_utils_conversion.cpp) ---
    // "Numeric text" and "text form" are those of util/value_text.h.

    // Null for null and for non-numeric values; an integer unchanged; anything else parsed
    // from its text and truncated toward zero ('-3.7' gives -3, a floating 4 gives 4).
    static std::optional<std::int64_t> getInt(const Json& value);
    // Null for null and for non-numeric values; an integer unchanged; anything else the
    // floating value of its text.
    static Json getNumber(const Json& value);
    static bool isNumeric(const Json& value);
    // True for the boolean true, the texts "true" and "1", and the number 1 (also 1.0).
    static bool isTrue(const Json& value);
    // 1 when isTrue, else 0: how flags are stored in 0/1 columns.
    static int intFromBool(const Json& value);
    // Null for null; a boolean unchanged; else whether the text form is "true" or "1".
    static std::optional<bool> getBool(const Json& value);
    // Whether the text is "true" in any letter case, or "1".
    static bool boolFromString(std::string_view text);
    // The value under the first of these keys that the map holds: the key, its upper case,
    // its lower case, snake to camel, snake to Pascal, dash to camel, and dash to camel with
    // a small first letter. Null when none is held (or the value itself is null).
    static Json getCaseInsensitiveKeyValue(const Json& map, std::string_view key);
    // A map of at most one entry, label to value, read from a row. Each of the two field
    // texts names one field, or several joined by a separator (getSeparator); several
    // fields give their text forms joined by that separator, skipping fields the row lacks.
    // Empty when the label is null.
    static Json getFieldValueMapFromDataAndSeparator(const Json& data,
                                                     std::optional<std::string_view> nameFields,
                                                     std::optional<std::string_view> labelFields);

    // --- Separators (common_utils_conversion.cpp) ---

    // The first of "|", ".", "-", "_", "&" that occurs in the text; null when none does.
    static std::optional<std::string> getSeparator(std::optional<std::string_view> text);
    // The text split at the first of ".", "-", "|", "_" that occurs in it (note the order);
    // the text alone when none does.
    static std::vector<std::string> getSegmentsFromCombination(std::string_view text);

    // --- Texts of enumeration values (common_utils_conversion.cpp) ---

    // From the bare or qualified name; Equal for any other text.
    static SelectCriteriaType getSelectCriteriaTypeFormString(std::string_view text);
    // The bare name; "HorizontalBar" for null.
    static std::string getChartTypeAsString(std::optional<ChartType> type);
    // From the bare or qualified name; HorizontalBar for any other text.
    static ChartType getChartTypeFromString(std::string_view text);
    // "TABLE" and "TILE" in any letter case; LIST for any other text.
    static SearchResultDisplayType getSearchResultDisplayType(std::string_view text);
    // {"TABLE": "Table", "LIST": "List", "TILE": "Tile"}: the display-type choices.
    static Json getResultDisplayTypesInString();
    // "post"/"POST", "delete"/"DELETE", "patch"/"PATCH", "local_update"/"LOCAL_UPDATE",
    // "local_get"/"LOCAL_GET"; get for any other text.
    static HrefLinkAction getActionType(std::string_view text);

    // --- Back-end URLs (common_utils_urls.cpp) ---
    // Hosts, modules, prefixes and entity paths come from configuration and are used as
    // they are; values from logins and records are percent-encoded where they are inserted.
    // An absent instance or definition is passed as a null pointer.

    // The text parsed into a URI; throws UriParseError when it is none.
    static Uri getUrl(std::string_view text);
    // The URL of an entity collection: host + path prefix + entity path, or one of the module
    // forms of Oracle Cloud ("<module>/resources/<base API>/"), Salesforce ("<module>/sobjects/"),
    // QuickBooks ("<module>/company/<realm>/") and SAP cloud. The host is the definition's
    // alternate host (never for ServiceNow), else the instance's, with a "/" at its end. A
    // local entity gives the given entity path unchanged. None when there is no host or no
    // entity path, when a QuickBooks form (or a named Oracle Cloud form) has no instance,
    // and for a named type that has no module form.
    static std::optional<std::string> getFullEntityUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                       const EntityDefinition* definition,
                                                       const EntityUrlOptions& options = {});
    // What goes between host and entity path: the installed application's base path (no
    // definition), "data/" (Dynamics F&O), the definition's prefix with a "/" at its end
    // (ServiceNow, Oracle-Cloud-similar, whose default is the application's base path or
    // "ebs/"), the prefix as it is (SAP cloud), else "".
    static std::string getPathPreFix(const EntityDefinition* definition,
                                     const AppInstance* appInstance = nullptr);
    // The entity URL; for Salesforce "sobjects/<path>" becomes "query", QuickBooks
    // searches at "<module>/company/<realm>/query".
    static std::optional<std::string> getEntitySearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                         const EntityDefinition* definition,
                                                         std::optional<std::string> entityPath = std::nullopt);
    // The search URL with, for Salesforce and QuickBooks, the query that selects the
    // first 200 rows of the path's entity.
    static std::optional<std::string> getLovSearchUrl(const GlobalSettings& settings, const AppInstance* instance,
                                                      const EntityDefinition* definition,
                                                      const std::string& path);

    // --- Paging (common_utils_urls.cpp) ---

    // The page-size parameter: "$top", "sysparm_limit", the query clauses "LIMIT " and
    // "MAXRESULTS ", else "limit".
    static std::string getQueryLimit(std::optional<EntityType> type);
    // The offset parameter: "$skip", "sysparm_offset", "OFFSET", "STARTPOSITION", else "offset".
    static std::string getQueryOffset(std::optional<EntityType> type);
    // The path limited to 200 rows ("?" or "&" + limit + "=200"); Salesforce and QuickBooks
    // paths unchanged (their limit is a clause of the query).
    static std::string getPathWithQueryLimit(std::string_view path, std::optional<EntityType> type);
    // The limited path, ordered by the field for the Oracle kinds only.
    static std::string getPathWithLimitAndOrderBy(std::string_view path, std::optional<EntityType> type,
                                                  std::optional<std::string_view> orderField);

    // --- Record links (common_utils_record_links.cpp) ---
    // Both first fill the definition's primaryKeyFields from its form fields when empty.

    // The encoded value of the last primary-key field the record holds; none without one.
    static std::optional<std::string> getLinkForServiceNow(EntityDefinition& definition, const Json& data);
    // F&O: "<entity path>(Key='text',Number=5)" from the key fields the record holds (none
    // without one). Business Central: "companies(<company>)/<path>(<id>)", or
    // "<path>(<id>)" for the companies themselves; none without id or company.
    static std::optional<std::string> getLinkForDynamics(const GlobalSettings& settings, EntityDefinition& definition,
                                                         const Json& data);
    // The address of a Dynamics record: its link under the instance's host (and "data/"
    // for F&O), or, for a record of a collection read at its own address (an order's lines
    // under the order), that address followed by the key that ends the link; an F&O line
    // read through its order's navigation property is addressed in its own entity set.
    static std::optional<std::string> getRecordUrlForDynamics(const GlobalSettings& settings,
                                                              const AppInstance& instance,
                                                              EntityDefinition& definition, const Json& data);

    // --- REST replies and entity tests (common_utils_rest_data.cpp) ---

    // {"items": rows}: the rows found where the back-end type puts them ("d"."results",
    // "value", "result", "records", the list in "QueryResponse", "items"), else the reply
    // itself; a single map becomes a list of one.
    static Json getDataFromRestResult(const Json& reply, std::optional<EntityType> type);
    // Whether replies of the type hold rows that getDataFromRestResult unwraps.
    static bool entityHasRestData(std::optional<EntityType> type);
    // "__metadata" of a SAP document is not shown.
    static bool hideField(std::string_view fieldName, const FormHeader& document);
    // The names of the posted form fields, in form order.
    static std::vector<std::string> getEntityElementNames(const EntityDefinition* definition);

    // --- Link placeholders (common_utils_links.cpp) ---

    // The link with each "{{name}}" placeholder filled from the data (also under the name's
    // camel-case and "vv" forms) and each condition whose value is missing removed. Values
    // are percent-encoded once; in a Salesforce query they become quoted SOQL literals, and
    // between single quotes (OData and filter literals) their quotes are doubled.
    // Keys of the first row under "items" that the data lacks are added to `data`.
    // None for an absent link.
    static std::optional<std::string> replacePathParamsWithValue(std::optional<std::string_view> link,
                                                                 Json& data);

    // --- Default-value tokens (common_utils_tokens.cpp) ---
    // Times are read from the session's clock, in local time.

    static constexpr std::array<std::string_view, 11> kDefaultValueTokens = {
        "QV_CURRENT_DATE_TIME", "QV_CURRENT_DATE_TIME_EBS", "QV_CURRENT_TIME", "QV_CURRENT_DATE",
        "QV_TIMESTAMP",         "QV_UNIQUE_ID",             "QV_EBS_USERNAME", "QV_USER_ID",
        "QV_REMOVE_ALL",        "QV_SELECTED_ACTION",       "QV_USER_DETAILS_FROM_SERVER"};
    static constexpr std::array<std::string_view, 8> kAlwaysDefaultValueTokens = {
        "QV_CURRENT_DATE_TIME_ALWAYS", "QV_CURRENT_DATE_TIME_EBS_ALWAYS", "QV_CURRENT_TIME_ALWAYS",
        "QV_CURRENT_DATE_ALWAYS",      "QV_TIMESTAMP_ALWAYS",             "QV_UNIQUE_ID_ALWAYS",
        "QV_EBS_USERNAME_ALWAYS",      "QV_USER_ID_ALWAYS"};

    // The value of a token (exact text); "" for any other text holding "{{" and "}}";
    // none otherwise, and for QV_REMOVE_ALL and QV_SELECTED_ACTION, which their callers handle.
    static std::optional<std::string> getDefaultValueOverride(
        Session& session, std::optional<std::string_view> value, const AppInstance* appInstance = nullptr,
        std::optional<std::string_view> fieldName = std::nullopt);
    // The text of a user detail that the instance's login answer delivered; "" when missing.
    static std::string getUserDetailsFromServerData(const LoginState& logins, std::optional<std::string_view> fieldName,
                                                    const AppInstance* instance);
};

}  // namespace plexar
