/*
 * Holds the behaviour the Oracle systems share: the profile they are built from, the address of a
 * search's first page, and how a row's links and member names are interpreted. A row's own links
 * supply its address and its key, so little is derived from the entity definition once rows have
 * arrived. Deletes and child tabs are handed on to common helpers.
 */
#include "backend/oracle/oracle_system.h"

#include "backend/login_urls.h"
#include "backend/search_query.h"
#include "backend/system_parts.h"
#include "session/login_state.h"
#include "util/uri.h"
#include "util/value_text.h"
#include "util/url_join.h"

namespace plexar {

BackendProfile oracleProfile(const WriteRules& write, const SessionRules& session, const NavigationRules& navigation,
                             const LookupRules& lookup)
{
    using namespace profile_parts;
    // Search, paging, reply, address, record and probe parts are the same for each caller; only
    // the four arguments vary. Rows are taken from the reply's "items".
    return {.search = kOracleSearch,
            .paging = kOraclePaging,
            .reply = rowsUnder("items"),
            .address = kLinkedRows,
            .records = kCachedReads,
            .probe = kCloudProbe,
            .write = write,
            .session = session,
            .navigation = navigation,
            .lookup = lookup};
}

BackendProfile oracleEbsProfile()
{
    // Write and session rules stay at their defaults here; only navigation and lookup differ from
    // them.
    return oracleProfile({}, {}, {.dashboardWhenAtBottom = true}, {.lovLinks = true});
}

Result<FirstPage> OracleSystem::firstSearchPage(const SearchQueryInputs& in) const
{
    const auto instance = requiredInstance(in);
    // Stops before any address is built, since the host lookup below dereferences the instance.
    if (!instance)
        return Error{instance.error()};
    const EntityDefinition& d = in.entityDefinition;
    const std::string host = in.logins.getHostDetails(d.entityType, *instance).value_or("");
    const std::string module = d.entityModule.value_or("");
    const auto baseApi = getOracleCloudBaseApi(in.logins);
    // The "resources" form needs one of these two modules and a known base API, which also guards
    // the dereference below. With module "hcmRestApi", base API "v1" and path "workers" the
    // address ends in "hcmRestApi/resources/v1/workers?"; without a base API it ends in
    // "hcmRestApi/workers?".
    const bool resources = (module == "fscmRestApi" || module == "hcmRestApi") && baseApi;
    const std::string base = resources ? joinUrl({host, module, "resources", *baseApi, d.entityPath.value_or("")})
                                       : joinUrl({host, module, d.entityPath.value_or("")});
    return oracleFirstPage(in, base + "?");
}

std::string OracleSystem::recordLinkOfRow(const GlobalSettings&, EntityDefinition&, const Json& row,
                                          const std::optional<AppInstance>&) const
{
    return linkHrefOfRow(row);
}

// Always the logged-in instance of the type, whatever the reader holds.
std::optional<RecordRead> OracleSystem::recordRead(const GlobalSettings&, const LoginState& logins,
                                                   const RecordToRead& record) const
{
    // Without a definition the login is asked with no entity type. The address is the record's
    // path as given.
    return RecordRead{
        .instance = logins.getAppInstance(record.definition ? record.definition->entityType : std::nullopt),
        .url = record.entityPath,
        .logPrefix = "Error at FormHeaderRepository -> fetchCloudEntityDetails  "};
}

namespace {

// The last segment of the row's "self" link, which is the row's key; empty without one.
std::string selfLinkKey(const Json& row)
{
    // The first "self" link with a text href decides; a row that is no map, or has no list of
    // links, gives an empty key.
    const Json links = row.is_object() ? row.value("links", Json()) : Json();
    if (links.is_array())
        for (const Json& link : links)
            if (link.is_object() && link.value("rel", Json()) == "self" && link.value("href", Json()).is_string())
                return lastPathSegment(link["href"].get<std::string>());
    return {};
}

}  // namespace

// Its links and its key (the "...Id" attribute its self link ends in) name a record;
// statuses, totals and the audit values are the service's own.
RecordMember OracleSystem::recordMember(std::string_view member, const Json& value, const Json& row) const
{
    // The key is compared as text, so a number matches too: with a self link ending in "/3001",
    // "OrderId": 3001 is identity, while "CustomerId": 42 goes on to the tests below. The check
    // for an empty key keeps an empty "...Id" value from matching a row without a self link.
    if (member == "@context" ||
        (member.ends_with("Id") && value.is_primitive() && !value.is_null() && !selfLinkKey(row).empty() &&
         textForm(value) == selfLinkKey(row)))
        return RecordMember::identity;
    // Names are matched by their ending or beginning, in exact letter case, so "TotalAmount"
    // counts as well.
    if (member.ends_with("Status") || member.ends_with("StatusCode") || member.starts_with("Total") ||
        member == "LastUpdateLogin")
        return RecordMember::bookkeeping;
    return BackendSystem::recordMember(member, value, row);
}

// The login of the last change, beside the audit dates and users every service keeps alike.
std::optional<InputType> OracleSystem::serviceOnlyMember(std::string_view member) const
{
    // recordMember names this member too, as bookkeeping; keep both in step.
    static constexpr KeptMember kKeptByTheService[] = {{"LastUpdateLogin", InputType::textField}};
    return keptMemberKind(kKeptByTheService, member);
}

Result<DeleteTarget> OracleSystem::deleteTarget(const GlobalSettings& settings, const EntityDefinition& definition,
                                                const RecordAt& record, const AppInstance& instance) const
{
    return deleteAtEntityUrl(settings, definition, record, instance);
}

Result<> OracleSystem::findChildTabs(ChildTabSources& sources) const
{
    return sources.tabsFromRecordLinks();
}

}  // namespace plexar
