/*
 * Learns the element names of one entity and writes them into its definition and into the page
 * being opened. A local table gives them through a sample row; a back-end gives them through one
 * probe request, whose reply readProbeReply turns into a JSON object. Both ways end in
 * setEntityElementsOf, which uses only the keys of that object. The page is pointed at the entity
 * before any names are added. A failed probe is logged and reported as not learned, while a failed
 * local lookup is returned as an error.
 */
#include "backend/entity_definition_repository.h"


#include <algorithm>
#include <optional>
#include <utility>

#include "backend/rest_service.h"
#include "backend/service_refusal.h"
#include "backend/backend_system.h"
#include "definition/local_data_repository.h"
#include "session/session.h"
#include "session/local_entity_definitions.h"
#include "services/local_table_forms.h"
#include "definition/menu_path.h"
#include "definition/table_repository.h"
#include "session/local_data.h"
#include "backend/login_urls.h"
#include "util/bounded_json.h"
#include "util/server_words.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The local tables whose definitions carry the fields of their administration form.
// The fourteen extra tables are reserved names that no part of the program creates.
constexpr std::string_view kTablesWithAdminForms[] = {
    "user_dashboard", "dashboard_tab", "saved_search_result", "chart_definition", "menu_path",
    "menu_form_field", "navigation_group", "app_instance", "menu_form_field_v", "app_default",
    "report_definition", "report_header", "report_line", "action_header", "action_assignment",
    "qorvane_application", "module", "module_group", "module_group_assignment", "list_of_value",
    "print_template", "chart_header", "chart_field", "message_box", "tab_header", "tab_line",
    "rest_type", "extra_table_01", "extra_table_02", "extra_table_03", "extra_table_04",
    "extra_table_05", "extra_table_06", "extra_table_07", "extra_table_08", "extra_table_09",
    "extra_table_10", "extra_table_11", "extra_table_12", "extra_table_13", "extra_table_14",
};

// A refused probe lists the attributes it wants: the phrase, one more character, the
// names joined by "," and a trailer of twelve characters.
constexpr std::string_view kAttributeListPhrase = "At least one of the following attributes";
// The phrase has 40 characters, so the list starts at 41, and a body needs at least 41 + 12 = 53
// characters. In a body of 60 the list is the 60 - 12 - 41 = 7 characters from 41 on, enough for
// "Id,Name".
constexpr std::size_t kAttributeListStart = kAttributeListPhrase.size() + 1;
constexpr std::size_t kAttributeListTrailer = 12;

// The record of a decoded 200 reply, when it has one.
using RecordPicker = std::optional<Json> (*)(const Json& body);

// Picks the first entry of "items". A missing, empty or differently shaped list gives none;
// whether the entry is itself an object is left to readProbeReply.
std::optional<Json> firstItem(const Json& body)
{
    if (!body.is_object() || !body.contains("items"))
        return std::nullopt;
    const Json& items = body["items"];
    if (!items.is_array() || items.empty())
        return std::nullopt;
    return items.front();
}

// Accepts both shapes of an OData reply: a collection under "d"."results", of which the first
// entry is taken, and a single record directly under "d".
std::optional<Json> firstSapResult(const Json& body)
{
    if (!body.is_object() || !body.contains("d") || !body["d"].is_object())
        return std::nullopt;
    const Json& d = body["d"];
    // Only a missing "results" makes "d" the record. An empty one means that no record was found,
    // and taking "d" then would teach "results" as an element name.
    if (!d.contains("results"))
        return d;
    const Json& results = d["results"];
    if (!results.is_array() || results.empty())
        return std::nullopt;
    return results.front();
}

// The attribute names of a refused probe, each with null; none for another body.
std::optional<Json> listedAttributes(const std::string& body)
{
    if (!body.starts_with(kAttributeListPhrase) || body.size() < kAttributeListStart + kAttributeListTrailer)
        return std::nullopt;
    const std::string_view list =
        std::string_view(body).substr(kAttributeListStart, body.size() - kAttributeListTrailer - kAttributeListStart);
    Json attributes = Json::object();
    // The names become keys of an object so that setEntityElementsOf can read them like a
    // record's. The blanks around a name are trimmed, and a name listed twice counts once.
    for (const std::string& part : splitText(list, ","))
        attributes[std::string(trimText(part))] = nullptr;
    return attributes;
}

// Reads the answer of one probe into the definition: the status when the element
// names were learned, else why not.
Result<int> readProbeReply(EntityDefinitionRepository& repository, const RestAnswer& answer, RecordPicker pick)
{
    if (!answer)
        return Error{answer.error()};
    // An answer can succeed without a response, as when get was given no URL, so this is tested
    // apart from the transport error above.
    if (!*answer || (*answer)->body.empty())
        return Error{"the back-end sent no reply"};
    EntityDefinition& definition = *repository.entityDefinition();
    // The probe may have set the page to its own path with a suffix; once a reply has come,
    // whatever its status, the page shows the entity's path again. After a transport failure it
    // keeps the probe's path.
    repository.page().pageUrl = definition.entityPath;
    const HttpResponse& reply = **answer;
    switch (reply.statusCode) {
    case 200: {
        const auto body = parseBoundedJson(reply.body);
        if (!body)
            return Error{"the reply cannot be read: " + body.error()};
        const auto record = pick(*body);
        // An array or a plain value has no keys to learn from, so it counts as no record.
        if (!record || !record->is_object())
            return Error{"the reply holds no record: " + shownServerWords(reply.body)};
        repository.setEntityElementsOf(*record);
        return reply.statusCode;
    }
    case 400: {
        const auto attributes = listedAttributes(reply.body);
        // A 400 is a success only when its body starts with the attribute phrase; any other
        // refusal is reported with the back-end's message.
        if (!attributes)
            return Error{"the back-end refused the probe: " + refusalMessage(reply.statusCode, reply.body)};
        repository.setEntityElementsOf(*attributes);
        return reply.statusCode;
    }
    case 403:
        // The message stays in the definition, where the caller can find it, and the same text is
        // returned as the error to be logged.
        definition.errorMessage = std::string(EntityDefinitionRepository::kForbiddenMessage);
        return Error{definition.errorMessage.value()};
    default:
        return Error{"the back-end answered " + refusalMessage(reply.statusCode, reply.body)};
    }
}

// Turns the result of a probe into what callers receive: an error ends here as a log line, and the
// definition is handed back either way, with learned telling the two apart.
DiscoveredDefinition outcome(const Log& log, std::string_view operation,
                             const std::shared_ptr<const EntityDefinition>& definition, const Result<int>& status)
{
    if (!status)
        log.write(std::string(operation) + ": " + status.error());
    return {definition, status.ok()};
}

}  // namespace

// The parts refer to objects of the session instead of copying them all, so the session must
// outlive whatever holds them.
EntityDefinitionParts EntityDefinitionParts::of(Session& session)
{
    return EntityDefinitionParts{session.valueLists(), localData(session), session.logins(), RestClients::of(session),
                                 *session.services().tableForms, session.services().log};
}

EntityDefinitionRepository::EntityDefinitionRepository(EntityDefinitionParts parts, PageState& page,
                                                       std::shared_ptr<EntityDefinition> entityDefinition)
    : _parts(std::move(parts)), _page(page), _entityDefinition(std::move(entityDefinition))
{
}

Result<> EntityDefinitionRepository::setEntityElements(std::string_view text)
{
    // Text that cannot be parsed and JSON of another kind both fail here, before the page or the
    // definition is touched.
    const Json object = boundedJsonOrDiscarded(text);
    if (!object.is_object())
        return Error{"the element names need a JSON object: " + std::string(text)};
    setEntityElementsOf(object);
    return {};
}

// Appends to the definition but starts the page's lists afresh. With the name A present and an
// object with the keys B and C, the definition then lists A, B, C while the page lists B, C.
void EntityDefinitionRepository::setEntityElementsOf(const Json& object)
{
    EntityDefinition& definition = *_entityDefinition;
    PageState& page = _page;
    page.elements.emplace();
    page.elementValues.emplace();
    // A definition without names gets all three members reset together, so that names, values and
    // count start out in step.
    if (!definition.elementNames) {
        definition.elementNames = std::make_shared<std::vector<std::string>>();
        definition.elementValues = std::make_shared<std::vector<Json>>();
        definition.elementCount = 0;
    }
    // This comes after the resets: anything but an object leaves the page with empty lists and the
    // definition with lists that exist, not with absent ones.
    if (!object.is_object())
        return;
    // The lists may be shared with the definition this one was copied from: new lists
    // take their place.
    auto names = *definition.elementNames;
    std::optional<std::vector<Json>> values;
    // A definition that has names but no value list keeps it that way; where the list exists, one
    // null is added per name.
    if (definition.elementValues)
        values = *definition.elementValues;
    for (const auto& [key, value] : object.items()) {
        names.push_back(key);
        if (values)
            values->push_back(nullptr);
        // Only the key is taken. The values of a sample record are dropped here and never reach
        // the definition or the page.
        page.elements->push_back(key);
        page.elementValues->emplace_back();  // no value known yet
    }
    definition.elementNames = std::make_shared<const std::vector<std::string>>(std::move(names));
    if (values)
        definition.elementValues = std::make_shared<const std::vector<Json>>(std::move(*values));
    // The count grows by the keys of this object and is not taken from the length of the list: a
    // count of 1 and two new keys give 3. An absent count stays absent.
    if (definition.elementCount)
        *definition.elementCount += static_cast<std::int64_t>(object.size());
}

// Fills the definition from a sample row and returns the repository's own object, not a copy. A
// failed lookup returns before the page or the definition changes.
Result<std::shared_ptr<EntityDefinition>> EntityDefinitionRepository::getEntityDetailsForLocalEntity()
{
    const std::string tableName = _entityDefinition->entityPath.value_or("");
    auto sample =
        EntityDefinitionRepositoryLocal::getLocalEntityResponse(_parts.lists, _parts.localTables, tableName);
    if (!sample)
        return Error{sample.error()};
    pointPageAtEntity();
    // A table may have no sample; the definition then gains no element names, but the page is
    // pointed at it and the form fields are still read.
    if (*sample)
        setEntityElementsOf(**sample);
    const auto* end = std::end(kTablesWithAdminForms);
    // Tables outside the list keep the form fields their definition already had.
    if (std::find(std::begin(kTablesWithAdminForms), end, tableName) != end) {
        auto fields = getEntityDefinitionFormFields(tableName);
        if (!fields)
            return Error{fields.error()};
        _entityDefinition->formFields = std::move(*fields);
    }
    return _entityDefinition;
}

// Runs the probe that the profile of the entity's system describes: finds the login, builds the
// URL, asks for one record and reads the reply. The page is changed first, so it points at the
// entity even when no login is found.
DiscoveredDefinition EntityDefinitionRepository::probeEntityDetails()
{
    const DefinitionProbe& probe = backendSystemOf(_entityDefinition->entityType).profile().probe;
    // A path suffix marks a probe with an address of its own: the path "items" and the suffix
    // "/entity" give "items/entity". Without one, the URL is built from the definition and the
    // page.
    const bool onInstance = !probe.pathSuffix.empty();
    const std::string probePath = _entityDefinition->entityPath.value_or("") + std::string(probe.pathSuffix);
    pointPageAtEntity();
    if (onInstance)
        _page.pageUrl = probePath;
    const auto& code = _entityDefinition->entityInstanceCode;
    // The instance code is passed on only when the profile asks for it and the definition has one;
    // otherwise the login is looked up by the probe's kind alone.
    const auto instance = _parts.logins.getAppInstance(probe.login, probe.byInstanceCode && code ? std::optional<std::string_view>(*code) : std::nullopt);
    // An instance found by its code must also say what it is.
    if (!instance || (probe.byInstanceCode && !instance->type))
        return outcome(*_parts.log, probe.operation, _entityDefinition,
                       Error{std::string(probe.missingLogin)});
    const auto url = onInstance ? findEntityDefinitionURL(_parts.logins, *_entityDefinition, probePath)
                                : getFullUrlForEntity(_parts.logins, *_entityDefinition, _page);
    const auto answer = _parts.clients.clientOf(*instance)->get(url);
    // The profile chooses which reply shape is read, and the two pickers are not tried in turn.
    const auto status =
        readProbeReply(*this, answer, probe.recordInODataResults ? firstSapResult : firstItem);
    // Names learned from a refused probe come with status 400 and are not saved; only an actual
    // record changes the stored menu paths.
    if (probe.savesInMenuPaths && status && *status == 200)
        saveInMenuPaths();
    return outcome(*_parts.log, probe.operation, _entityDefinition, status);
}

void EntityDefinitionRepository::saveInMenuPaths()
{
    const auto& entityPath = _entityDefinition->entityPath;
    if (!entityPath)
        return;
    // The column search matches parts of the path; only the entity's own paths take
    // its definition, or "items" would overwrite the definition of "items_lines".
    const Log& log = *_parts.log;
    auto found = _parts.localTables.searchRecordsAsObjectsForMenuPaths({{"path_url", *entityPath}});
    if (!found) {
        log.write("getEntityDetailsForOracleCloudSimilar: the menu paths were not read: " + found.error());
        return;
    }
    for (MenuPath& menuPath : *found) {
        if (menuPath.pathUrl != entityPath)
            continue;
        // Each matching path shares this very definition, not a copy, so a later change to the
        // object would show in all of them.
        menuPath.entityDefinition = _entityDefinition;
        // A failed save is only logged and the loop goes on, so the remaining paths still get
        // their definition.
        const auto saved = _parts.localTables.repository<MenuPath>().save(menuPath);
        if (!saved)
            log.write("getEntityDetailsForOracleCloudSimilar: saving the menu path failed: " + saved.error());
    }
}

// There are three outcomes: an error when the form could not be read, a null list when the table
// has no form, and otherwise the fields, moved into a list that can be shared.
Result<SharedList<MenuFormField>> EntityDefinitionRepository::getEntityDefinitionFormFields(std::string_view tableName) const
{
    auto form = _parts.tableForms.formFieldsOf(_parts.logins, _parts.localTables, tableName);
    if (!form)
        return Error{form.error()};
    if (!*form)
        return SharedList<MenuFormField>{};
    return SharedList<MenuFormField>(std::make_shared<const std::vector<MenuFormField>>(std::move(**form)));
}

std::string EntityDefinitionRepository::toString() const
{
    return "EntityDefinitionRepository{entityDefinition: " + _entityDefinition->toString() + "}";
}

// Overwrites all three fields, so nothing of an entity shown before remains in them. The probe
// relies on this running before it sets its own path or builds a URL from the page.
void EntityDefinitionRepository::pointPageAtEntity()
{
    _page.docTitle = _entityDefinition->entityName;
    _page.module = _entityDefinition->entityModule;
    _page.pageUrl = _entityDefinition->entityPath;
}

}  // namespace plexar
