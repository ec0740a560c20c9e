/*
 * Runs two kinds of queued job that fill the value-list cache: the start-up seeding and the
 * preload for one instance. initPrograms and addRequest only queue work; the tables and the cache
 * are touched once runPending takes the jobs off the queue and passes them its Parts. Seeding
 * copies the stored list records into the cache, whereas a preload resolves the menu path of each
 * list and calls a fetch function for it. Errors returned by either job end in the log, so the
 * next job still runs.
 */
#include "session/local_schedule_program.h"

#include <map>
#include <utility>

#include "definition/entity_definition.h"
#include "definition/icon_name_map.h"
#include "definition/list_of_value.h"
#include "definition/value_list_cache.h"
#include "util/enum_traits.h"
#include "util/log.h"
#include "util/string_extension.h"

namespace plexar {

namespace {

// The lists fetched for one preload, by form field name. The transaction types of
// inventory arrive under "transactionTypeData"; their names are kept for posting.
void keepFetchedLists(ValueListCache& caches, const std::map<std::string, std::optional<Json>>& fetched)
{
    // A list that was asked for but came back without values has an entry holding none, hence the
    // second test.
    if (const auto types = fetched.find("transactionTypeData"); types != fetched.end() && types->second)
        caches.addInventoryTransactionTypes(*types->second);
}

}  // namespace

LocalScheduleProgram::LocalScheduleProgram() : _iconNames(iconNameMap) {}

void LocalScheduleProgram::initPrograms()
{
    _pending.emplace_back(std::nullopt);
}

void LocalScheduleProgram::_initPrograms(const Parts& parts)
{
    if (auto seeded = _setLovValues(parts); !seeded)
        parts.log.write("LocalScheduleProgram: the lists of values were not seeded: " + seeded.error());
}

// Can be repeated without redoing work: icon names are kept only while the cache has none, and the
// table is read only while no field names are known. The icons come first, so they are there even
// when reading the table fails.
Result<> LocalScheduleProgram::_setLovValues(const Parts& parts)
{
    auto& caches = parts.valueLists;
    const std::string iconKey(kLocalIconKey);
    if (!caches.valuesOf(iconKey) && _iconNames)
        caches.keepValues(iconKey, _iconNames());
    if (caches.lovFieldNames() && !caches.lovFieldNames()->empty())
        return {};
    auto lists = parts.localTables.getAllRecordsAsObjects<ListOfValue>();
    if (!lists)
        return Error{lists.error()};
    caches.keepListRecords(std::move(*lists));
    return {};
}

void LocalScheduleProgram::addRequest(Request request)
{
    _requests.push_back(std::move(request));
    _runPendingRequests();
}

void LocalScheduleProgram::_runPendingRequests()
{
    for (auto& request : _requests) {
        // Finished requests stay in the list, so this test keeps a later pass from queueing their
        // preload again.
        if (request.status != RequestStatus::scheduled)
            continue;
        // Set before the name is checked, so a request whose name is no back-end type is not
        // looked at again. Completed means handled by this pass, not that the preload has run.
        request.status = RequestStatus::completed;
        if (!EntityDefinition::getEntityTypeFromString(request.name))
            continue;
        _pending.emplace_back(request.instance);
    }
}

void LocalScheduleProgram::getCommonLovsForEntities(const AppInstance& instance, const Parts& parts)
{
    if (auto preloaded = getCommonLovs(instance, parts); !preloaded)
        parts.log.write("LocalScheduleProgram: the lists of values were not preloaded: " + preloaded.error());
}

Result<> LocalScheduleProgram::getCommonLovs(const AppInstance& instance, const Parts& parts)
{
    if (!instance.type)
        return {};
    // Not exact: an oracleCloud instance also gets the lists of oracleCloudSimilar.
    const Json byType = {{"type", std::string(toValue(*instance.type))}};
    const auto lists = parts.localTables.searchRecordsAsObjects<ListOfValue>(byType, ListOfValue::kTableName);
    if (!lists)
        return Error{lists.error()};

    // A fetch set with setLovFetch wins over the one in the parts. Both may be empty, which is
    // tested for each list below.
    const LovFetch& fetch = _lovFetch ? _lovFetch : parts.fetch;
    std::map<std::string, std::optional<Json>> fetched;
    for (const auto& list : *lists) {
        if (!StringExtension::isNotNull(list.menuPathCode) || !list.formFieldName)
            continue;
        const Json menuKey = {{"path_code", *list.menuPathCode},
                              {"type", list.type ? Json(*list.type) : Json()}};
        const auto found = parts.localTables.searchRecordsAsObjects<MenuPath>(menuKey, MenuPath::kTableName, {}, true);
        // A read error ends the whole preload, while a menu path that is not found only skips its
        // list.
        if (!found)
            return Error{found.error()};
        const std::vector<MenuPath>& menuPaths = *found;
        if (menuPaths.empty())
            continue;
        if (!fetch) {
            parts.log.write("LocalScheduleProgram: no list-of-values loader for " + *list.formFieldName);
            continue;
        }
        const MenuPath& menuPath = menuPaths.front();
        // Lists with the same field name share one entry, so the result of the later fetch
        // replaces the earlier one.
        fetched[*list.formFieldName] = fetch({.instance = instance,
                                              .menuPath = menuPath,
                                              .formFieldName = *list.formFieldName,
                                              .entityPath = menuPath.pathUrl,
                                              .fieldLabel = list.formFieldLabel,
                                              .lovEntityType = menuPath.type});
    }
    keepFetchedLists(parts.valueLists, fetched);
    return {};
}

std::size_t LocalScheduleProgram::runPending(const Parts& parts)
{
    std::size_t count = 0;
    while (!_pending.empty()) {
        // The job is moved out and removed before it runs, so it stays intact if the queue changes
        // meanwhile.
        const std::optional<AppInstance> job = std::move(_pending.front());
        _pending.pop_front();
        if (job)
            getCommonLovsForEntities(*job, parts);
        else
            _initPrograms(parts);
        ++count;
    }
    return count;
}

}  // namespace plexar
