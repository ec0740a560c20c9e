/*
 * Finds the choices for a form field, from the cache, the fixed lists or a REST request.
 * findLOVValue tries these in that order; getLovValueFromPathCode goes straight to the shared
 * fetch with a path its caller already knows. The fetch settles path and column, checks the cache
 * again under that path, builds the URL, reads the pages and turns the rows into a list. The
 * outcome is stored even when there is no list, but an error is returned without being stored, so
 * a later call tries again.
 */
#include "backend/lov/lov_cloud.h"

#include <algorithm>

#include "backend/entity_urls.h"
#include "backend/lov/lov_rest_values.h"
#include "backend/lov/static_lov_values.h"
#include "backend/request_origin.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "definition/value_list_cache.h"
#include "services/core_services.h"
#include "session/session.h"
#include "util/log.h"
#include "util/bounded_json.h"

namespace plexar {

ValueListReads ValueListReads::of(Session& session)
{
    return {session.valueLists(), BackendParts::of(session)};
}
namespace {

// The entry under the instance key of the code (when there is one), else under the path key.
std::optional<LovValues> cachedList(const ValueListCache& caches, const std::optional<std::string>& instanceCode,
                                    const std::string& entityPath, const std::string& fieldName)
{
    // A null entry under the instance key also counts as found, so the path key is not tried after
    // it.
    if (instanceCode)
        if (auto found = LovCache::lookUp(caches, LovCache::instanceKey(*instanceCode, entityPath, fieldName)))
            return found;
    return LovCache::lookUp(caches, LovCache::pathKey(entityPath, fieldName));
}

constexpr const char* kNextLink = "@odata.nextLink";
// The rows a list holds at most.
constexpr std::size_t kListRows = std::size_t(kListRowLimit);

// The note of a list cut short: how many of its entries it shows.
std::string listCutNote(const Json& answer)
{
    // Counts the rows left in the answer, so it must be called after readNextPages has put the
    // shortened rows back.
    const std::size_t rows = answer.value("value", Json::array()).size();
    return "Only the first " + std::to_string(rows) + " entries of this list are shown";
}

bool isHtml(const HttpResponse& response)
{
    const auto contentType = response.header("content-type");
    // A substring search, because the header may carry a charset after the type, as in "text/html;
    // charset=utf-8".
    return contentType && contentType->find("text/html") != std::string::npos;
}

}  // namespace

Result<LovValues> LovCloud::findLOVValue(const std::string& formFieldName, const LovFindOptions& options)
{
    const std::string label =
        options.fieldLabel && !options.fieldLabel->empty() ? *options.fieldLabel : formFieldName;
    const std::optional<std::string> instanceCode = appInstance ? appInstance->instanceCode : std::nullopt;

    // Without an entity path no key can be formed here, and the first cache check is left to the
    // fetch.
    if (options.entityPath)
        if (auto cached = cachedList(_reads.lists, instanceCode, *options.entityPath, formFieldName))
            return *cached;

    if (StaticLovValues::isFixedListField(formFieldName)) {
        Json fixed = StaticLovValues::findLov(formFieldName, options.entityPath);
        // Fixed lists are stored under their bare names, not under instance or path keys, and the
        // caller gets the whole object of lists by name.
        for (const auto& [name, list] : fixed.items())
            LovCache::store(_reads.lists, name, list);
        return LovValues{std::move(fixed)};
    }

    // The entity type is tested for presence only; the request itself goes by the instance's type.
    // Without both, the result is none and nothing is cached.
    if (options.lovEntityType && appInstance)
        return _getLovValueForOthers(formFieldName, label, instanceCode);
    return LovValues{};
}

Result<LovValues> LovCloud::getLovValueFromPathCode(const std::optional<std::string>& dbFieldName,
                                                    const std::optional<std::string>& entityPathOfLov,
                                                    const std::string& fieldLabel, const std::string& formFieldName,
                                                    const std::optional<std::string>& instanceCode)
{
    // searchFromPathCode keeps the given path and column from being replaced by those of a list
    // record, and leaves out the extra transaction types.
    return _getLovValueForOthers(formFieldName, fieldLabel, instanceCode,
                                 {.dbFieldName = dbFieldName,
                                  .entityPathOfLov = entityPathOfLov,
                                  .searchFromPathCode = true});
}

Result<LovValues> LovCloud::_getLovValueForOthers(const std::string& formFieldName, const std::string& fieldLabel,
                                                  const std::optional<std::string>& instanceCode,
                                                  LovFetchOptions options)
{
    const ValueListCache& lists = _reads.lists;
    // For a known field, the list record decides path and column, even over values already in the
    // options.
    if (!options.searchFromPathCode && lists.hasListOfValues(formFieldName)) {
        if (const ListOfValue* record = lists.listRecordOf(formFieldName)) {
            options.entityPathOfLov = record->entityPath;
            options.dbFieldName = record->dbFieldName;
        } else {
            _reads.backend.log->write("LovCloud: no list_of_value record for the field " + formFieldName);
        }
    }
    // Without a record or an option, the field name serves as both: "Unit" is then requested from
    // the path "Unit" and ordered by "Unit".
    const std::string entityPathOfLov = options.entityPathOfLov.value_or(formFieldName);
    const std::string dbFieldName = options.dbFieldName.value_or(formFieldName);

    const std::optional<std::string> ownCode = appInstance ? appInstance->instanceCode : std::nullopt;
    if (auto cached = cachedList(_reads.lists, ownCode, entityPathOfLov, formFieldName))
        return *cached;

    auto decoded = fetchDecoded(lovUrl(entityPathOfLov, dbFieldName));
    if (!decoded)
        return Error{decoded.error()};
    LovValues values;
    if (*decoded) {
        Json& answer = **decoded;
        const auto cut = readNextPages(answer);
        if (!cut)
            return Error{cut.error()};
        // Reading appInstance is valid here because fetchDecoded yields an answer only when an
        // instance is set.
        values = _findLovValuesFromRestData(fieldLabel, dbFieldName, appInstance->type, answer);
        // The note is added after the conversion, since it is an entry of the finished list and
        // not a row of the answer.
        if (*cut)
            values = LovCache::withNote(std::move(*values), listCutNote(answer));
    }

    // When nothing was decoded, values is still empty and a null entry is stored, which later
    // lookups take as the answer without a new request.
    LovCache::store(_reads.lists, instanceCode ? LovCache::instanceKey(*instanceCode, entityPathOfLov, formFieldName)
                                 : LovCache::pathKey(entityPathOfLov, formFieldName),
                    values);
    if (!options.searchFromPathCode)
        _addExtraLovValues(formFieldName);
    return values;
}

Json LovCloud::_findLovValuesFromRestData(const std::string& fieldLabel, const std::string& dbFieldName,
                                          std::optional<EntityType> entityType, const Json& answer) const
{
    // The definition's type takes precedence; the instance's type counts only when there is no
    // definition.
    const std::optional<EntityType> type = entityDefinition ? entityDefinition->entityType : entityType;
    return lovValuesFromRows(lovRowsOfAnswer(answer, type), fieldLabel, dbFieldName);
}

void LovCloud::_addExtraLovValues(const std::string& formFieldName)
{
    if (formFieldName != "TransactionType")
        return;
    // These choices go to the entry under the bare field name; the list just stored under its path
    // key, and returned to the caller, does not receive them.
    _reads.lists.addToValues(formFieldName, Json{{"DELIVER", "Deliver"},
                                                          {"ACCEPT", "Accept"},
                                                          {"REJECT", "Reject"},
                                                          {"RETURNS", "Return"},
                                                          {"CORRECTIONS", "Correction"}});
}

std::optional<std::string> LovCloud::lovUrl(const std::string& entityPathOfLov, const std::string& dbFieldName) const
{
    if (!appInstance)
        return std::nullopt;
    const std::optional<EntityType> type = appInstance->type;
    const LookupRules& rules = backendSystemOf(type).profile().lookup;
    // Systems that look up lists by query get their whole URL from getLovSearchUrl, so the limit
    // and order below are not added to it.
    if (entityDefinition && rules.lovByQuery)
        return EntityUrls::getLovSearchUrl(_reads.backend.settings, &*appInstance, entityDefinition.get(),
                                           entityPathOfLov);
    // The module of the definition comes first, then the profile's; with neither it stays unset.
    std::optional<std::string> module;
    if (entityDefinition && entityDefinition->entityModule)
        module = entityDefinition->entityModule;
    else if (!rules.lovModule.empty())
        module = std::string(rules.lovModule);
    const auto url = EntityUrls::getFullEntityUrl(
        _reads.backend.settings, &*appInstance, entityDefinition.get(),
        {.dontUseEntityModule = rules.lovModuleOnlyInMenus && !menuPath,
         .entityModule = module,
         .entityPath = entityPathOfLov,
         .entityType = type});
    if (!url)
        return std::nullopt;
    // One row more than a list holds tells whether there are more.
    return EntityUrls::getPathWithLimitAndOrderBy(*url, type, dbFieldName,
                                                  kListRowLimit + (rules.lovFollowsNextLinks ? 1 : 0));
}

// Three outcomes: an error when the request or the parsing fails, none when there is nothing to
// ask or the reply is unusable, else the parsed JSON. Callers treat the first two differently, as
// only none is cached.
Result<std::optional<Json>> LovCloud::fetchDecoded(const std::optional<std::string>& url) const
{
    if (!appInstance || !url)
        return std::optional<Json>{};
    auto answer = _reads.backend.clients.clientOf(*appInstance)->get(url);
    if (!answer)
        return Error{answer.error()};
    if (!*answer)
        return std::optional<Json>{};
    const HttpResponse& response = **answer;
    const bool readAnyStatus = backendSystemOf(appInstance->type).profile().lookup.lovReadsAnyStatus;
    // With lovReadsAnyStatus these checks are skipped and whatever body arrived is parsed, so a
    // body that is not JSON becomes an error instead of none.
    if (!readAnyStatus && (response.statusCode != 200 || isHtml(response) || response.body.empty()))
        return std::optional<Json>{};
    auto reply = parseBoundedJson(response.body);
    if (!reply)
        return Error{"list of values reply is not JSON: " + reply.error()};
    return std::optional<Json>{std::move(*reply)};
}

// Collects the rows of all pages in the first answer and tells whether the list was cut short. For
// systems that do not follow links, or an answer without a row array, it leaves the answer as it
// is and reports false.
Result<bool> LovCloud::readNextPages(Json& answer) const
{
    if (!appInstance || !backendSystemOf(appInstance->type).profile().lookup.lovFollowsNextLinks || !answer.is_object() ||
        !answer.value("value", Json()).is_array())
        return false;
    // The rows are moved out while pages are added and must be put back at the end; after an error
    // the answer lacks them, and the caller drops it.
    Json rows = std::move(answer["value"]);
    Json next = answer.value(kNextLink, Json());
    answer.erase(kNextLink);
    bool unread = false;  // a page the links lead to was not read
    // Counting starts at 1 because the first page is already read. A list exactly at the row limit
    // still follows its link, as only a further row or an unread page shows that something is left
    // out.
    for (std::size_t pages = 1; next.is_string() && rows.size() <= kListRows; ++pages) {
        // The instance's credentials go to its own host only: a page elsewhere is not read.
        unread = pages == kMostListPages || originOf(next.get<std::string>()) != originOfInstance(*appInstance);
        if (unread)
            break;
        auto page = fetchDecoded(next.get<std::string>());
        if (!page)
            return Error{page.error()};
        // A page without usable rows ends the reading but keeps those gathered so far, whereas a
        // failed request above gives up the whole list.
        unread = !*page || !(*page)->is_object() || !(*page)->value("value", Json()).is_array();
        if (unread)
            break;
        for (Json& row : (**page)["value"])
            rows.push_back(std::move(row));
        next = (*page)->value(kNextLink, Json());
    }
    // Decided before the surplus is erased, since afterwards the size no longer shows it. With a
    // row limit of 3 and 4 rows read, cut is true, 3 rows remain and the note speaks of the first
    // 3 entries.
    const bool cut = unread || rows.size() > kListRows;
    if (rows.size() > kListRows)
        rows.erase(rows.begin() + std::ptrdiff_t(kListRows), rows.end());
    answer["value"] = std::move(rows);
    return cut;
}

}  // namespace plexar
