/*
 * Runs the searches of a lookup dialog. A search reads the lookup's definition and fields from the
 * local menu tables, settles the entity type, builds the criteria and fetches a page of rows, from
 * a local table or from a back-end. Later pages go through page(), which reuses the criteria and
 * type the last search left in the object, so a search must come first. A failed read of the menu
 * tables is remembered, and later fetches then return that error as their single row.
 */
#include "lookup/lookup_search.h"

#include "backend/entity_urls.h"
#include "backend/rest_replies.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "definition/changed_copy.h"
#include "definition/local_data_repository.h"
#include "lookup/local_lookup_rows.h"
#include "lookup/lookup_display.h"
#include "lookup/lookup_page_url.h"
#include "session/local_data.h"
#include "session/login_state.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/common_utils.h"
#include "util/enum_traits.h"
#include "util/identifier_labels.h"
#include "util/percent_encoding.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

LookupReads LookupReads::of(Session& session)
{
    return {localData(session), BackendParts::of(session)};
}
namespace {

// A stored label that is the word "null", in any case, counts as missing; the label is then made
// from the field name.
std::string labelOf(const MenuFormField& field)
{
    if (field.label && !field.label->empty() && !equalsIgnoringCase(*field.label, "null"))
        return *field.label;
    return getCapitalWords(field.name).value_or(field.name);
}

// The one row the dialog shows as the reason no rows came.
Json errorRows(const std::string& error)
{
    return Json::array({Json{{"error", error}}});
}

}  // namespace

// Reads the type from the member because the parameter has been moved from. This needs _input to
// be declared before _entityType, as members are initialised in order of declaration.
LookupSearch::LookupSearch(LookupDialogInput input) : _input(std::move(input)), _entityType(_input.entityType) {}

const FieldLabels& LookupSearch::fieldNames(const LocalDataRepository& local)
{
    if (_fieldsRead)
        return _fieldNames;
    // Set before the reads, so a failed or empty read is not repeated and later calls return
    // whatever was collected.
    _fieldsRead = true;
    const auto& field = _input.menuFormField;
    if (!field || !field->selectPathCode)
        return _fieldNames;
    // With no known type the path code alone selects the menu path, and the first match is taken.
    Json values = {{"path_code", *field->selectPathCode}};
    if (_entityType)
        values["type"] = std::string(toValue(*_entityType));
    const auto paths = local.searchRecordsAsObjects<MenuPath>(values, "menu_path", {}, true);
    if (!paths) {
        _failure = paths.error();
        return _fieldNames;
    }
    if (paths->empty())
        return _fieldNames;
    _lovMenuPath = paths->front();
    const auto stored = local.getMenuFields(_lovMenuPath->id);
    if (!stored) {
        _failure = stored.error();
        return _fieldNames;
    }
    const auto fields = stored->value_or(std::vector<MenuFormField>{});
    // The fields are set on a copy of the definition, and the menu path held here is then pointed
    // at that copy.
    if (_lovMenuPath->entityDefinition)
        _lovMenuPath->entityDefinition = changedCopy(_lovMenuPath->entityDefinition, [&](EntityDefinition& copy) {
            copy.formFields = std::make_shared<std::vector<MenuFormField>>(fields);
        });
    for (const MenuFormField& each : fields)
        _fieldNames.emplace_back(each.name, labelOf(each));
    return _fieldNames;
}

std::vector<SearchCriteria> LookupSearch::criteriaOf(const std::vector<LookupInput>& inputs,
                                                     const std::optional<std::string>& entityPath)
{
    std::vector<SearchCriteria> criteria;
    for (const LookupInput& input : inputs) {
        // Inputs left blank do not restrict the search; a value without a condition is compared
        // with "=".
        if (!StringExtension::isNotNull(input.value))
            continue;
        criteria.push_back({input.fieldName, input.value,
                            StringExtension::isNotNull(input.condition) ? input.condition : "="});
    }
    // Only a "?q=" query adds criteria; a path with another kind of query contributes none.
    const std::size_t at = entityPath ? entityPath->rfind("?q=") : std::string::npos;
    if (at == std::string::npos)
        return criteria;
    const std::string text = entityPath->substr(at + 3);
    // One separator serves the whole text: with an "&" anywhere it is "&", otherwise ";".
    // "A=1;B=2" gives two criteria.
    for (const std::string& piece : splitText(text, text.find('&') != std::string::npos ? "&" : ";")) {
        // A piece must split into exactly two parts, so "A>5" or "A=1=2" is skipped. Decoding
        // after the split lets an encoded "=" survive: "Name=a%3Db" gives the value "a=b".
        const std::vector<std::string> parts = splitText(piece, "=");
        // Values filled into the path arrive encoded: decoded here, the criteria text encodes them once.
        if (StringExtension::isNotNull(piece) && parts.size() == 2)
            criteria.push_back({parts[0], percentDecode(parts[1]), "="});
    }
    return criteria;
}

// The menu path of the lookup entity, which gives the back-end URL, the result columns
// and whether the rows are local.
void LookupSearch::findLookupEntity(const LocalDataRepository& local)
{
    const auto& field = _input.menuFormField;
    std::optional<std::string> path;
    // A relative entity path is used whole, query included, while the field's own path is cut at
    // "?". A full URL cannot match a stored path and is passed over.
    if (_input.entityPath && !_input.entityPath->starts_with("http"))
        path = _input.entityPath;
    else if (field && StringExtension::isNotNull(field->lovHrefPath))
        path = field->lovHrefPath->substr(0, field->lovHrefPath->find('?'));
    const Json pathValue = path ? Json(*path) : Json();
    Result<std::vector<MenuPath>> found = std::vector<MenuPath>{};
    // Without an instance the type comes from the field's application or is 'local'. With one, its
    // type narrows the match, and the field's path code is preferred over the URL.
    if (!_input.appInstance) {
        if (field && field->applicationCode) {
            found = local.getRecordsAsObjectsFromSQLForMenu(
                "SELECT * FROM menu_path WHERE path_url = ? AND type = "
                "(SELECT type FROM qorvane_application WHERE code = ? LIMIT 1)",
                {pathValue, *field->applicationCode});
        } else {
            found = local.getRecordsAsObjectsFromSQLForMenu(
                "SELECT * FROM menu_path WHERE path_url = ? AND type = 'local'", {pathValue});
        }
    } else {
        const Json type = _input.appInstance->type ? Json(std::string(toValue(*_input.appInstance->type))) : Json();
        if (field && StringExtension::isNotNull(field->selectPathCode)) {
            found = local.getRecordsAsObjectsFromSQLForMenu(
                "SELECT * FROM menu_path WHERE path_code = ? AND type = ?", {*field->selectPathCode, type});
        } else {
            found = local.getRecordsAsObjectsFromSQLForMenu(
                "SELECT * FROM menu_path WHERE path_url = ? AND type = ?", {pathValue, type});
        }
    }
    if (!found) {
        _failure = found.error();
    } else if (!found->empty()) {
        _entityDefinition = found->front().entityDefinition;
        // The definition's own type goes before the type of the menu path that holds it.
        _entityType = _entityDefinition && _entityDefinition->entityType ? _entityDefinition->entityType
                                                                         : found->front().type;
    } else if (!_entityType) {
        // Nothing found and no type given means a local table. A type that is already known is
        // kept, so its back-end is still asked.
        _entityType = EntityType::local;
    }
}

LookupPage LookupSearch::search(const LookupReads& reads, const std::vector<LookupInput>& inputs, int pageNo)
{
    // Comes first because it finds the menu path that names the local table. The entity lookup
    // after it settles the type, which decides between local and back-end rows.
    fieldNames(reads.local);
    findLookupEntity(reads.local);
    _criteria = criteriaOf(inputs, _input.entityPath);
    return page(reads, pageNo);
}

LookupPage LookupSearch::page(const LookupReads& reads, int pageNo)
{
    LookupPage page;
    // The URL is filled in by reference, and only on the back-end route; for local rows it stays
    // empty.
    page.rows = fetchRows(reads, pageNo, page.url);
    page.entityDefinition = _entityDefinition;
    if (page.rows.is_array()) {
        // A row without a display text remains in the rows but gets no entry to pick.
        for (const Json& row : page.rows)
            if (auto text = lookupRowText(row, _input.menuFormField))
                page.entries.emplace_back(row, *text);
    }
    return page;
}

Json LookupSearch::fetchRows(const LookupReads& reads, int pageNo, std::string& url) const
{
    // Checked before either route, since the type and table may not have been settled when a menu
    // read failed.
    if (_failure)
        return errorRows(*_failure);
    if (backendSystemOf(_entityType).profile().address.localTable)
        return localRows(reads.local, *reads.backend.log);
    return backEndRows(reads, pageNo, url);
}

// Local rows always start at the first row.
Json LookupSearch::localRows(const LocalDataRepository& local, const Log& log) const
{
    std::optional<std::string> table;
    int limit = kLocalTableLimit;
    if (_lovMenuPath) {
        // The menu path's table name is preferred, then its path code. Without a menu path the
        // table is the entity path up to "?": "Items?q=A=1" reads "Items".
        table = _lovMenuPath->restTableName ? _lovMenuPath->restTableName : _lovMenuPath->pathCode;
        limit = kLocalMenuPathLimit;
    } else if (_input.entityPath) {
        table = _input.entityPath->substr(0, _input.entityPath->find('?'));
    }
    if (!table)
        return Json::array();
    auto rows = localLookupRows(local, log, *table, _criteria, limit);
    return rows ? std::move(*rows) : errorRows(rows.error());
}

Json LookupSearch::backEndRows(const LookupReads& reads, int pageNo, std::string& url) const
{
    // The dialog's own instance goes before the login for the type; with neither, the user sees
    // one row asking for a login.
    const std::optional<AppInstance> instance =
        _input.appInstance ? _input.appInstance : reads.backend.logins.getAppInstance(_entityType);
    if (!instance)
        return errorRows(std::string(kLoginToTheInstance));
    std::optional<std::string> base;
    // A full URL is taken as it is; otherwise the URL is built from the instance and the entity
    // definition.
    if (_input.entityPath && _input.entityPath->starts_with("http"))
        base = _input.entityPath;
    else
        base = EntityUrls::getEntitySearchUrl(reads.backend.settings, &*instance, _entityDefinition.get());
    if (!base)
        return nullptr;
    // Written before the request is sent, so the page carries the URL even when the request fails.
    url = lookupPageUrl(_entityType, *base, _criteria, pageNo);
    const auto answer = reads.backend.clients.clientOf(*instance)->get(url);
    // Covers a failed call, an empty answer and a status other than 200. These give null rather
    // than an error row, and page() makes no entries from null.
    if (!answer || !*answer || (*answer)->statusCode != 200)
        return nullptr;
    const Json reply = boundedJsonOrDiscarded((*answer)->body);
    if (reply.is_discarded())
        return nullptr;
    const Json data = RestReplies::getDataFromRestResult(reply, _entityType);
    // A reply without "items" also gives null, which differs from an empty array: that one means
    // the search ran and matched nothing.
    return data.is_object() && data.contains("items") ? data["items"] : Json();
}

}  // namespace plexar
