/*
 * Answers the program's questions about Salesforce in two ways: the profile given to BackendSystem
 * holds the fixed rules as data, and the overrides hold what needs code. Searches, lookups and
 * lists of values go out as SOQL text inside the URL, and result rows are taken from "records". A
 * row then leads to its record through "attributes", while a created record is located from the
 * create's answer. Most overrides only choose one of the shared helpers, so a change in such a
 * helper reaches other systems too.
 */
#include "backend/sales_force/sales_force_system.h"

#include <utility>

#include "backend/answered_address.h"
#include "backend/entity_urls.h"
#include "backend/sales_force/sales_force_rest.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/system_parts.h"
#include "definition/menu_path.h"
#include "session/session.h"
#include "util/percent_encoding.h"
#include "util/uri.h"
#include "util/url_join.h"

namespace plexar {
namespace {

using namespace profile_parts;

// Record addresses in "attributes"."url" begin with this path themselves, so salesforceHost cuts
// it from the end of a host before the two are put together.
constexpr std::string_view kSalesforceDataPath = "/services/data";

// A link that is a SOQL query: its conditions follow "WHERE", joined by "AND"; its values
// are SOQL literals, and the rows it reads are limited.
constexpr LinkQueryForm kQueryLinks{.marker = "?q=SELECT",
                                    .conditionsAfter = "WHERE+",
                                    .conditionSeparator = "+AND+",
                                    .quotedLiterals = true,
                                    .rowLimit = "+LIMIT 200"};

// Gives the host that a record address can be appended to. A hostName of "<host>/services/data"
// becomes "<host>", so adding "/services/data/<version>/sobjects/Account/<id>" names the path
// once. Without an instance or a hostName the result is empty text.
std::string salesforceHost(const std::optional<AppInstance>& instance)
{
    std::string host = instance ? instance->hostName.value_or("") : std::string();
    // Only an ending is cut, and only in exactly this form: with a slash after "data" the host
    // stays as it is.
    if (host.ends_with(kSalesforceDataPath))
        host.resize(host.size() - kSalesforceDataPath.size());
    return host;
}

// The standard files of the Salesforce application.
constexpr StandardFile kSalesForceFiles[] = {{"assets/init/plexar_SalesForce_1.txt"},
                                             {"assets/init/mff/plexar_SalesForce_mff_1.txt"}};

}  // namespace

// Salesforce writes its criteria quotes escaped and limits with LIMIT. Its collections
// answer with a description of the entity, not its rows: a list of values' rows come
// from a query. Each record carries its type and address under "attributes", which the
// program reads but never shows. Its OAuth applications are registered with "localhost".
SalesForceSystem::SalesForceSystem()
    : BackendSystem(BackendProfile{
          .search = {.filterKey = "q", .shortestFilter = 3},
          .paging = {.pageSizeKey = "LIMIT ", .offsetKey = "OFFSET", .inQueryText = true},
          .queryLanguage = {.select = "q=SELECT+FIELDS(ALL)+from+",
                            .escapesQuotes = true,
                            .pageSizeWord = "LIMIT",
                            .firstPageSize = "+limit "},
          .reply = {.rowsKey = "records", .holdsRestRows = true, .hiddenField = "attributes"},
          .address = {.searchesAtQuery = true, .rowsHaveLinks = true, .opensRowsByLink = true},
          .records = kCachedReads,
          .probe = kCloudProbe,
          .write = {.createsAtEntityUrl = true},
          .links = {.childPathTakesPageSize = false, .queryForm = kQueryLinks},
          .session = {.redirectHost = "localhost"},
          .navigation = {.applicationType = ApplicationType::SalesForce, .standardFiles = kSalesForceFiles},
          .lookup = {.lovByQuery = true, .lookupQuery = "?q=SELECT+FIELDS(ALL)+from+"}})
{
}

// Both instance and transport are taken by value and moved on, so the new client holds its own
// instance and shares the transport with whoever else keeps it.
std::unique_ptr<RestService> SalesForceSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                          std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<SalesForceRest>(parts, std::move(instance), std::move(transport));
}

// "<host>/<module>/sobjects/<prefix>/<path>".
std::optional<std::string> SalesForceSystem::moduleFormUrl(const GlobalSettings&, const EntityUrlParts& parts,
                                                           const AppInstance*) const
{
    // The word "sobjects" stands between module and prefix, so module must be the API root:
    // "<host>/<module>/sobjects/<prefix>/<path>" is not a query address, unlike the ones childUrl
    // builds.
    return joinUrl({parts.host, parts.module, "sobjects", parts.prefix, parts.path});
}

Result<FirstPage> SalesForceSystem::firstSearchPage(const SearchQueryInputs& inputs) const
{
    return queryLanguageFirstPage(inputs);
}

// With the given instance: "records"; a web page holds none.
void SalesForceSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                       const std::optional<AppInstance>& given) const
{
    fetchRows(clients, result, searchInstance(logins, result, given), true,
              [](Json& reply) { return listUnder(reply, "records"); });
}

// The criteria are not read here: only the page size and offset shape the result, written with the
// profile's paging words into the query text of the url.
std::string SalesForceSystem::lookupPageUrl(std::string url, const std::vector<SearchCriteria>&, int pageSize,
                                            int offset) const
{
    return queryWordsPage(profile(), url, pageSize, offset);
}

// The instance's host and "attributes"."url".
std::string SalesForceSystem::recordLinkOfRow(const GlobalSettings&, EntityDefinition&, const Json& row,
                                              const std::optional<AppInstance>& instance) const
{
    // The iterator is compared with end() before it is used, since a row need not carry
    // "attributes". A missing or null member gives an empty link.
    const auto attributes = row.find("attributes");
    if (attributes == row.end() || attributes->is_null())
        return {};
    // find() is meant for objects, so any other kind of value gets end() instead, and the
    // is_object() test is repeated below before the iterator is compared or read.
    const auto url = attributes->is_object() ? attributes->find("url") : attributes->end();
    return salesforceHost(instance) +
           (attributes->is_object() && url != attributes->end() && url->is_string() ? url->get<std::string>() : "");
}

std::optional<RecordRead> SalesForceSystem::recordRead(const GlobalSettings&, const LoginState& logins,
                                                       const RecordToRead& record) const
{
    return readAtRecordAddress(logins, record);
}

// Deletion, audit and activity values are the service's: every object has them, and no
// write may name them.
RecordMember SalesForceSystem::recordMember(std::string_view member, const Json& value, const Json& row) const
{
    // Asked before the base class, so the names in the serviceOnlyMember table are bookkeeping
    // whatever their value is. A name added to that table changes this answer as well.
    if (serviceOnlyMember(member))
        return RecordMember::bookkeeping;
    return BackendSystem::recordMember(member, value, row);
}

std::optional<InputType> SalesForceSystem::serviceOnlyMember(std::string_view member) const
{
    // Each name is paired with the input that suits its value: "CreatedDate" has a time of day and
    // is a dateTime, "LastActivityDate" is a plain date, and the ids of users are text.
    static constexpr KeptMember kKeptByTheService[] = {
        {"IsDeleted", InputType::checkBox},        {"MasterRecordId", InputType::textField},
        {"CreatedDate", InputType::dateTime},      {"CreatedById", InputType::textField},
        {"LastModifiedDate", InputType::dateTime}, {"LastModifiedById", InputType::textField},
        {"SystemModstamp", InputType::dateTime},   {"LastActivityDate", InputType::date},
        {"LastViewedDate", InputType::dateTime},   {"LastReferencedDate", InputType::dateTime}};
    return keptMemberKind(kKeptByTheService, member);
}

// The name comes from the definition alone, as its entityPathCode; the form data is ignored.
// Without a definition, or without that code, there is no name.
std::optional<std::string> SalesForceSystem::documentName(const EntityDefinition* definition,
                                                          const std::optional<Json>&) const
{
    return definition ? definition->entityPathCode : std::nullopt;
}

// A create answers {"id": ..., "success": true, "errors": []} and no Location: the record
// lives at "<object's collection>/<id>".
Result<std::optional<std::string>> SalesForceSystem::addressOfCreatedRecord(const CreateAnswer& answer) const
{
    // value() needs an object, so any other reply, such as a list or plain text, is treated as one
    // without an id.
    const Json id = answer.reply.is_object() ? answer.reply.value("id", Json()) : Json();
    // Only a text id counts. A number or null leaves the key empty, and then no address is built
    // from the collection.
    const std::string key = id.is_string() ? id.get<std::string>() : std::string();
    // With the collection "<host>/<module>/sobjects/Account" and the id "001A" this gives
    // "<host>/<module>/sobjects/Account/001A". The id is percent-encoded as one segment, so a
    // slash in it cannot add a level to the path.
    const std::string underCollection = !key.empty() && isWholeAddress(answer.collectionUrl)
                                            ? joinUrl({answer.collectionUrl, percentEncodeSegment(key)})
                                            : std::string();
    // The order of the candidates matters: a Location header comes before the address built from
    // the id. Either one may be empty text here.
    return firstAnsweredRecordAddress({answer.location.value_or(""), underCollection}, answer.instance);
}

// A create goes to the address of the entity itself, which is also the collection that
// addressOfCreatedRecord extends with the new id. When no address can be formed the result is
// empty text, not an error.
std::string SalesForceSystem::createUrl(const GlobalSettings& settings, const AppInstance* instance,
                                        const EntityDefinition& definition, const RecordAt&) const
{
    return EntityUrls::getFullEntityUrl(settings, instance, &definition).value_or("");
}

void SalesForceSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveAsOneRecord();
}

Result<Json> SalesForceSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                             const std::optional<AppInstance>& instance,
                                             const EntityDefinition* child) const
{
    return reads.readUnderParentRecord(path, instance, child);
}

// A child's path is already a query: "<host>/<child's module API>/<path with the record's values>".
std::optional<std::string> SalesForceSystem::childUrl(const GlobalSettings&, const EntityDefinition&,
                                                      const std::string&, const MenuPath& child,
                                                      std::optional<Json>& formData, const AppInstance* instance) const
{
    // The record's values must be put into the path before it is joined, because they are part of
    // the query text.
    const std::string path = childPathWithValues(child, formData);
    // The hostName is used as stored, without the cut salesforceHost makes. A missing instance,
    // hostName or moduleApi is passed to joinUrl as empty text.
    return joinUrl({instance ? instance->hostName.value_or("") : std::string(), child.moduleApi.value_or(""), path});
}

}  // namespace plexar
