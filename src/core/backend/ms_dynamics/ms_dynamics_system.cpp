#include "backend/ms_dynamics/ms_dynamics_system.h"

#include "backend/answered_address.h"
#include "backend/entity_urls.h"
#include "backend/ms_dynamics/ms_dynamics_rest.h"
#include "backend/record_urls.h"
#include "backend/search_fetch.h"
#include "backend/search_query.h"
#include "backend/system_parts.h"
#include "definition/menu_path.h"
#include "session/session.h"
#include "util/date_texts.h"
#include "util/text_basics.h"
#include "util/uri.h"
#include "util/url_join.h"

namespace plexar {
namespace {

using namespace profile_parts;

// OData V4 asks "contains".
constexpr SearchRules kDynamicsSearch{.filterKey = "$filter", .shortestFilter = 2, .containsFunction = true};

BackendProfile dynamicsProfile(const WriteRules& write, const LinkRules& links, const NavigationRules& navigation,
                               const LookupRules& lookup = {})
{
    BackendProfile profile{.search = kDynamicsSearch,
                           .paging = kODataPaging,
                           .reply = rowsUnder("value"),
                           .address = kLinkedRows,
                           .records = kCachedReadsAndCopies,
                           .probe = kCloudProbe,
                           .write = write,
                           .links = links,
                           .session = {},
                           .navigation = navigation,
                           .lookup = lookup};
    // Both Dynamics systems save an open form without an instance through the Finance and
    // Operations login.
    profile.write.openFormLogin = EntityType::msDynamics;
    return profile;
}

// The standard files of the Finance and Operations and the Business Central applications.
constexpr StandardFile kD365Files[] = {{"assets/init/plexar_MsDynamics_1.txt"},
                                       {"assets/init/plexar_MsDynamics_2.txt"},
                                       {"assets/init/plexar_MsDynamics_mff_1.txt"}};
constexpr StandardFile kD365BcFiles[] = {{"assets/init/plexar_MsDynamicsBusiness_1.txt"},
                                         {"assets/init/mff/plexar_MsDynamicsBusiness_mff_1.txt"}};

// Its records are kept per company: the company is a setting (D365bcCompanyName).
BackendProfile businessCentralProfile()
{
    BackendProfile profile = dynamicsProfile({.numbersAsNumbers = true, .linesNamedByService = true}, {},
                                             {.applicationType = ApplicationType::D365BC, .standardFiles = kD365BcFiles},
                                             {.lovFollowsNextLinks = true});
    profile.roles.companyIsASetting = true;
    return profile;
}

std::string hostOf(const std::optional<AppInstance>& instance)
{
    return instance ? instance->hostName.value_or("") : "";
}

// A line read through its record's navigation property, of a service that addresses lines
// only in their own entity set: the address the answer's record link would make is not one.
bool isLineReadThroughItsRecord(const BackendProfile& profile, const EntityDefinition& definition)
{
    const auto throughRecord = [](const std::optional<std::string>& path) {
        return path && path->find(")/") != std::string::npos;
    };
    return profile.links.addressesLinesInOwnSet &&
           (throughRecord(definition.entityPath) || throughRecord(definition.initialEntityPath));
}

}  // namespace

std::unique_ptr<RestService> DynamicsSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                        std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<MsDynamicsRest>(parts, std::move(instance), std::move(transport));
}

Result<FirstPage> DynamicsSystem::firstSearchPage(const SearchQueryInputs& inputs) const
{
    return odataFirstPage(inputs, true);
}

// With the given instance: "value".
void DynamicsSystem::fetchSearchPage(const LoginState& logins, const RestClients& clients, SearchResult& result,
                                     const std::optional<AppInstance>& given) const
{
    fetchRows(clients, result, searchInstance(logins, result, given), false,
              [](Json& reply) { return listUnder(reply, "value"); });
}

std::string DynamicsSystem::filterText(const std::vector<SearchCriteria>& criteria) const
{
    return odataFilterWithBlanks(criteria, profile().search.containsFunction);
}

std::string DynamicsSystem::lookupPageUrl(std::string url, const std::vector<SearchCriteria>& criteria, int pageSize,
                                          int offset) const
{
    return filterParameterPage(*this, std::move(url), criteria, pageSize, offset);
}

// The entity URL with the row's key values.
std::string DynamicsSystem::recordLinkOfRow(const GlobalSettings& settings, EntityDefinition& definition,
                                            const Json& row, const std::optional<AppInstance>&) const
{
    return RecordUrls::getLinkForDynamics(settings, definition, row).value_or("");
}

// "<host>/<prefix>/<entity path>" (a whole address as it is: a record created in the
// form) with the given instance, else the logged-in one of the definition's type; 200 only.
std::optional<RecordRead> DynamicsSystem::recordRead(const GlobalSettings&, const LoginState& logins,
                                                     const RecordToRead& record) const
{
    const EntityDefinition& definition = definitionToRead(record);
    const AppInstance chosen = chosenInstance(logins, record.given, definition.entityType);
    std::string url = isWholeAddress(record.entityPath)
                          ? *record.entityPath
                          : joinUrl({chosen.hostName.value_or(""), EntityUrls::getPathPreFix(&definition),
                                     record.entityPath.value_or("")});
    return exactReadAt(chosen, std::move(url), "Error at FormHeaderRepository -> fetchD365EntityDetails  ");
}

std::optional<std::string> DynamicsSystem::documentName(const EntityDefinition* definition,
                                                        const std::optional<Json>&) const
{
    return definition ? definition->entityPathCode : std::nullopt;
}

// "<host>/<prefix>/<record path>", which becomes the record's full path.
Result<DeleteTarget> DynamicsSystem::deleteTarget(const GlobalSettings&, const EntityDefinition& definition,
                                                  const RecordAt& record, const AppInstance& instance) const
{
    return DeleteTarget{.url = joinUrl({instance.hostName.value_or(""), EntityUrls::getPathPreFix(&definition, &instance),
                                        record.entityPath.value_or("")}),
                        .isFullEntityPath = true};
}

std::optional<std::string> DynamicsSystem::addressOfLine(const GlobalSettings& settings, const AppInstance* instance,
                                                         const EntityDefinition& definition, const Json& row) const
{
    if (!instance)
        return std::nullopt;
    EntityDefinition keyed = definition;  // the address keeps its key fields on it
    return RecordUrls::getRecordUrlForDynamics(settings, *instance, keyed, row);
}

// As the answer names it, else the address its key values make; a line read through its
// record by its key values alone.
Result<std::optional<std::string>> DynamicsSystem::addressOfCreatedRecord(const CreateAnswer& answer) const
{
    const auto byKey = [&] {
        const std::optional<std::string> address =
            addressOfLine(answer.settings, &answer.instance, answer.definition, answer.reply);
        return firstAnsweredRecordAddress({address.value_or("")}, answer.instance);
    };
    if (answer.reply.is_object() && isLineReadThroughItsRecord(profile(), answer.definition))
        if (Result<std::optional<std::string>> keyed = byKey(); keyed && *keyed)
            return keyed;
    Result<std::optional<std::string>> named = BackendSystem::addressOfCreatedRecord(answer);
    if ((named && *named) || !answer.reply.is_object())
        return named;
    Result<std::optional<std::string>> keyed = byKey();
    return keyed && !*keyed ? named : keyed;
}

void DynamicsSystem::saveOpenForm(OpenFormSaves& saves) const
{
    saves.saveAtOwnRecord();
}

// A POST to "<record>/Microsoft.NAV.<link>".
Result<> DynamicsSystem::shapeActionCall(ActionCall& call, const std::optional<std::string>& recordAddress,
                                         const std::optional<Json>&) const
{
    call.url = recordAddress.value_or("") + "/Microsoft.NAV." + call.link;
    call.action = HrefLinkAction::post;
    return {};
}

Result<Json> DynamicsSystem::readChildData(ChildDataReads& reads, const std::optional<std::string>& path,
                                           const std::optional<AppInstance>& instance,
                                           const EntityDefinition* child) const
{
    return reads.readUnderParentRecord(path, instance, child);
}

// --- Finance and Operations ---

// Finance and Operations creates no record with its lines: each line follows the order.
// It reads an order's lines through the order's navigation property but addresses a line
// in its own entity set.
FinanceAndOperationsSystem::FinanceAndOperationsSystem()
    : DynamicsSystem(dynamicsProfile({.numbersAsNumbers = true, .linesAfterRecord = true},
                                     {.addressesLinesInOwnSet = true, .linksByNamedKeys = true},
                                     {.applicationType = ApplicationType::D365, .standardFiles = kD365Files}))
{
}

std::string FinanceAndOperationsSystem::pathPrefix(const EntityDefinition&, const AppInstance*) const
{
    return "data/";
}

// "<host>/data/<entity path>".
std::optional<std::string> FinanceAndOperationsSystem::openFormCreateUrl(const std::optional<AppInstance>& instance,
                                                                         const NewRecordOf& record) const
{
    return hostOf(instance) + "/data/" + record.definition.entityPath.value_or("");
}

// The child's path as a child (else its path) under the record's full path.
std::optional<std::string> FinanceAndOperationsSystem::childUrl(const GlobalSettings&, const EntityDefinition&,
                                                                const std::string& parentUrl, const MenuPath& child,
                                                                std::optional<Json>&, const AppInstance*) const
{
    return joinUrl({parentUrl, child.pathUrlAsChild.value_or(child.pathUrl.value_or(""))});
}

// Its dates are moments (Edm.DateTimeOffset): a day is written at its noon in UTC, as the
// service writes one, so that it names that day in every time zone.
std::optional<std::string> FinanceAndOperationsSystem::ownDayText(const CivilDate& day) const
{
    return dateText(day) + "T12:00:00Z";
}

// --- Business Central ---

BusinessCentralSystem::BusinessCentralSystem()
    : DynamicsSystem(businessCentralProfile())
{
}

// A company to the host, a line to its parent's full entity path (once), a record of its
// own below its entity path.
std::optional<std::string> BusinessCentralSystem::openFormCreateUrl(const std::optional<AppInstance>& instance,
                                                                    const NewRecordOf& record) const
{
    const std::string path = record.definition.entityPath.value_or("");
    if (path.find("company") != std::string::npos || path.find("companies") != std::string::npos)
        return joinUrl({hostOf(instance), path});
    const std::optional<std::string>* parent = record.parentFullEntityPath;
    if (!parent || !*parent)
        return record.entityPath.value_or("") + "/" + path;
    if ((*parent)->ends_with(trimText(path)))
        return **parent;
    return **parent + "/" + path;
}

// Every entity of the API says when it was made and changed and by whom; the service
// writes these on each save and takes none from a write.
std::optional<InputType> BusinessCentralSystem::serviceOnlyMember(std::string_view member) const
{
    static constexpr KeptMember kKeptByTheService[] = {
        {"lastModifiedDateTime", InputType::dateTime}, {"systemCreatedAt", InputType::dateTime},
        {"systemCreatedBy", InputType::textField},     {"systemModifiedAt", InputType::dateTime},
        {"systemModifiedBy", InputType::textField}};
    return keptMemberKind(kKeptByTheService, member);
}

}  // namespace plexar
