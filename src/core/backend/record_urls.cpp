/*
 * Builds the links and full addresses of single records from a definition's key fields and the
 * record's JSON. The ServiceNow link is one encoded value; the Dynamics link is a path ending in a
 * key in parentheses, in one of two forms chosen by the profile of the definition's system.
 * getRecordUrlForDynamics starts from that link and either places it under the instance's host or
 * moves its key onto the collection's own address. The key fields are cached on the definition,
 * which is why it is passed as non-const.
 */
#include "backend/record_urls.h"

#include <memory>

#include "backend/entity_urls.h"
#include "definition/app_instance.h"
#include "backend/backend_system.h"
#include "definition/entity_definition.h"
#include "session/session_state.h"
#include "util/percent_encoding.h"
#include "util/text_replace.h"
#include "util/url_join.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The definition's primary-key form fields, found once and kept on the definition.
const std::vector<MenuFormField>& primaryKeyFields(EntityDefinition& definition)
{
    // An empty list is searched for again on each call, so form fields that arrive after the first
    // call are still found.
    if (!definition.primaryKeyFields || definition.primaryKeyFields->empty()) {
        auto keys = std::make_shared<std::vector<MenuFormField>>();
        if (definition.formFields) {
            for (const MenuFormField& field : *definition.formFields) {
                if (field.isPrimaryKey == true)
                    keys->push_back(field);
            }
        }
        // Set even when there are no form fields, so the dereference below always has a list to
        // return.
        definition.primaryKeyFields = std::move(keys);
    }
    return *definition.primaryKeyFields;
}

// The record's value of a field; none when the record lacks it or holds null.
std::optional<std::string> recordValue(const Json& data, const std::string& name)
{
    if (!data.is_object())
        return std::nullopt;
    const auto found = data.find(name);
    if (found == data.end() || found->is_null())
        return std::nullopt;
    return textForm(*found);
}

// A text key inside an OData key predicate: quotes doubled, then encoded.
std::string odataTextLiteral(std::string value)
{
    // The doubling must come before the encoding, which could turn a quote into an escape this
    // replacement would not find: O'Neil becomes O''Neil first. The outer quotes are added last
    // and stay literal.
    replaceAll(value, "'", "''");
    return "'" + percentEncode(value) + "'";
}

std::optional<std::string> financeAndOperationsLink(EntityDefinition& definition, const Json& data)
{
    std::string pairs;
    for (const MenuFormField& field : primaryKeyFields(definition)) {
        const std::optional<std::string> value = recordValue(data, field.name);
        if (!value)
            continue;
        // The comma depends on what has been written and not on the field's position, so a skipped
        // first key leaves no leading comma.
        if (!pairs.empty())
            pairs += ",";
        // A number goes without quotes and a text key with them: an Area field holding "us" and a
        // numeric Line field holding 5 give Area='us',Line=5.
        pairs += field.name + "=" +
                 (field.inputType == InputType::number ? percentEncode(*value) : odataTextLiteral(*value));
    }
    if (pairs.empty())
        return std::nullopt;
    return definition.entityPath.value_or("") + "(" + pairs + ")";
}

std::optional<std::string> businessCentralLink(const GlobalSettings& settings, const EntityDefinition& definition,
                                               const Json& data)
{
    const std::optional<std::string> id = recordValue(data, "id");
    if (!id)
        return std::nullopt;
    // Leading slashes are removed so that "/companies" also matches the comparison below, and so
    // that none ends up in the middle of the link after "companies(...)/".
    const std::string path(withoutLeadingSlashes(definition.initialEntityPath.value_or("")));
    const std::string record = path + "(" + percentEncode(*id) + ")";
    if (path == "companies" || path == "company")
        return record;
    // Reached only for records inside a company; the companies themselves have returned above and
    // need no company setting.
    const std::optional<std::string>& company = settings.instanceCompanyId();
    if (!company)
        return std::nullopt;
    return "companies(" + percentEncode(*company) + ")/" + record;
}

}  // namespace

std::optional<std::string> RecordUrls::getLinkForServiceNow(EntityDefinition& definition, const Json& data)
{
    std::optional<std::string> link;
    for (const MenuFormField& field : primaryKeyFields(definition)) {
        // There is no break: with several key fields the later value replaces the earlier one, so
        // the order of the form fields decides the link.
        if (std::optional<std::string> value = recordValue(data, field.name))
            link = percentEncodeSegment(*value);
    }
    return link;
}

std::optional<std::string> RecordUrls::getLinkForDynamics(const GlobalSettings& settings, EntityDefinition& definition,
                                                           const Json& data)
{
    if (backendSystemOf(definition.entityType).profile().links.linksByNamedKeys)
        return financeAndOperationsLink(definition, data);
    primaryKeyFields(definition);  // found now, as for every record link
    return businessCentralLink(settings, definition, data);
}

std::optional<std::string> RecordUrls::getRecordUrlForDynamics(const GlobalSettings& settings,
                                                                const AppInstance& instance,
                                                                EntityDefinition& definition, const Json& data)
{
    const std::optional<std::string> link = getLinkForDynamics(settings, definition, data);
    if (!link)
        return std::nullopt;
    // Both link builders write a "(", so rfind finds one whenever there is a link. For
    // Orders(Id='7') the predicate is (Id='7').
    const std::string predicate = link->substr(link->rfind('('));
    std::string collection = definition.initialEntityPath.value_or("");
    // When only the link is absolute, the collection is what remains of it once the predicate is
    // cut from its end.
    if (!collection.starts_with("http") && link->starts_with("http"))
        collection = link->substr(0, link->size() - predicate.size());
    // Finance and Operations reads an order's lines through the order's navigation property
    // (named as the lines' entity set), but addresses a line only in its own entity set.
    const bool readThroughNavigation = collection.find(")/") != std::string::npos;
    // A collection ending in /Orders(5)/Lines gives "Lines" plus the predicate, placed directly
    // under the instance's host and prefix; the order's part of the path is dropped.
    if (collection.starts_with("http") && backendSystemOf(definition.entityType).profile().links.addressesLinesInOwnSet &&
        readThroughNavigation)
        return joinUrl({instance.hostName.value_or(""), EntityUrls::getPathPreFix(&definition, &instance),
                        collection.substr(collection.rfind('/') + 1) + predicate});
    // An absolute collection already names its host and prefix, so joining them again would double
    // them.
    if (collection.starts_with("http"))
        return collection + predicate;
    return joinUrl({instance.hostName.value_or(""), EntityUrls::getPathPreFix(&definition, &instance), *link});
}

}  // namespace plexar
