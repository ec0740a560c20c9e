/*
 * Seeds the session's cache of value lists and preloads the lists an app instance needs, as jobs
 * that run later. initPrograms and addRequest hand closures to post, and runPending works through
 * the queue of pending jobs. A preload reads the list records for the instance's type, finds a
 * menu path for each usable record and lets LovCloud fetch the values. The jobs have no caller to
 * report to, so their errors end in the session log.
 */
#include "backend/local_schedule_program.h"

#include <map>
#include <memory>
#include <utility>

#include "backend/lov/lov_cloud.h"
#include "definition/entity_definition.h"
#include "definition/icon_name_map.h"
#include "definition/list_of_value.h"
#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/enum_traits.h"
#include "util/string_extension.h"

namespace plexar {

namespace {

// The lists fetched for one preload, by form field name. The transaction types of
// inventory arrive under "transactionTypeData"; their names are kept for posting.
void keepFetchedLists(ValueListCache& caches, const std::map<std::string, std::optional<Json>>& fetched)
{
    // A fetch that failed leaves an empty optional under its name, hence the second test before
    // the value is used.
    if (const auto types = fetched.find("transactionTypeData"); types != fetched.end() && types->second)
        caches.addInventoryTransactionTypes(*types->second);
}

// The list of values of one field from the menu path that names its collection.
std::optional<Json> fetchFromMenuPath(Session& session, const LovFetchRequest& request)
{
    LovCloud cloud(session.valueLists(), RestClients::of(session));
    cloud.appInstance = request.instance;
    cloud.entityDefinition = request.menuPath.entityDefinition;
    // Besides naming the collection, a set menuPath changes the address LovCloud builds: profiles
    // that use the module only in menus leave it out when there is none.
    cloud.menuPath = std::make_shared<MenuPath>(request.menuPath);
    auto values = cloud.findLOVValue(request.formFieldName, {.entityPath = request.entityPath,
                                                             .fieldLabel = request.fieldLabel,
                                                             .lovEntityType = request.lovEntityType});
    // An error becomes a log line and an empty result, so one list that cannot be loaded does not
    // stop the preload of the others.
    if (!values) {
        session.log("LocalScheduleProgram: the list of " + request.formFieldName + " was not loaded: " +
                    values.error());
        return std::nullopt;
    }
    return *values;
}

}  // namespace

// The default loader keeps a reference to the session, so the session must outlive this object.
LocalScheduleProgram::LocalScheduleProgram(Session& session)
    : _session(session),
      _lovFetch([&session](const LovFetchRequest& request) { return fetchFromMenuPath(session, request); }),
      _iconNames(iconNameMap)
{
}

LocalScheduleProgram& LocalScheduleProgram::of(Session& session)
{
    return session.kept<LocalScheduleProgram>([&session] { return std::make_shared<LocalScheduleProgram>(session); });
}

void LocalScheduleProgram::initPrograms()
{
    // The job holds a plain pointer to this object, which must still exist when the job runs.
    post([this] { _initPrograms(); });
}

void LocalScheduleProgram::_initPrograms()
{
    if (auto seeded = _setLovValues(); !seeded)
        _session.log("LocalScheduleProgram: the lists of values were not seeded: " + seeded.error());
}

Result<> LocalScheduleProgram::_setLovValues()
{
    auto& caches = _session.valueLists();
    const std::string iconKey(kLocalIconKey);
    // Icon names are seeded before the early return below, so they are added even when the list
    // records are already in the cache.
    if (!caches.valuesOf(iconKey) && _iconNames)
        caches.keepValues(iconKey, _iconNames());
    // Field names already in the cache mean the records were kept earlier, and the table is not
    // read again.
    if (caches.lovFieldNames() && !caches.lovFieldNames()->empty())
        return {};
    auto lists = localData(_session).getAllRecordsAsObjects<ListOfValue>();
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

// Requests stay in the list after they are handled; their status is what keeps a later addRequest
// from posting them a second time.
void LocalScheduleProgram::_runPendingRequests()
{
    for (auto& request : _requests) {
        if (request.status != RequestStatus::scheduled)
            continue;
        // Set before the name is checked, so a request whose name is no entity type is also
        // finished and not looked at again. The status says nothing about whether the preload
        // succeeded.
        request.status = RequestStatus::completed;
        if (!EntityDefinition::getEntityTypeFromString(request.name))
            continue;
        // The instance is captured by value because a later push_back may move the elements of
        // _requests, and a reference into one would dangle.
        post([this, instance = request.instance] { getCommonLovsForEntities(instance); });
    }
}

void LocalScheduleProgram::getCommonLovsForEntities(const AppInstance& instance)
{
    if (auto preloaded = getCommonLovs(instance); !preloaded)
        _session.log("LocalScheduleProgram: the lists of values were not preloaded: " + preloaded.error());
}

Result<> LocalScheduleProgram::getCommonLovs(const AppInstance& instance)
{
    if (!instance.type)
        return {};
    // Not exact: an oracleCloud instance also gets the lists of oracleCloudSimilar.
    const Json byType = {{"type", std::string(toValue(*instance.type))}};
    const auto lists = localData(_session).searchRecordsAsObjects<ListOfValue>(byType, ListOfValue::kTableName);
    if (!lists)
        return Error{lists.error()};

    // Keyed by form field name: when two records share a name, the later result replaces the
    // earlier one.
    std::map<std::string, std::optional<Json>> fetched;
    for (const auto& list : *lists) {
        if (!StringExtension::isNotNull(list.menuPathCode) || !list.formFieldName)
            continue;
        const Json menuKey = {{"path_code", *list.menuPathCode},
                              {"type", list.type ? Json(*list.type) : Json()}};
        const auto found =
            localData(_session).searchRecordsAsObjects<MenuPath>(menuKey, MenuPath::kTableName, {}, true);
        // Unlike a failed fetch, a failed table search ends the whole preload, and the return
        // skips keepFetchedLists below.
        if (!found)
            return Error{found.error()};
        const std::vector<MenuPath>& menuPaths = *found;
        if (menuPaths.empty())
            continue;
        if (!_lovFetch) {
            _session.log("LocalScheduleProgram: no list-of-values loader for " + *list.formFieldName);
            continue;
        }
        // Where several menu paths match, the first one is used.
        const MenuPath& menuPath = menuPaths.front();
        fetched[*list.formFieldName] = _lovFetch({.instance = instance,
                                                  .menuPath = menuPath,
                                                  .formFieldName = *list.formFieldName,
                                                  .entityPath = menuPath.pathUrl,
                                                  .fieldLabel = list.formFieldLabel,
                                                  .lovEntityType = menuPath.type});
    }
    keepFetchedLists(_session.valueLists(), fetched);
    return {};
}

std::size_t LocalScheduleProgram::runPending()
{
    std::size_t count = 0;
    // Each job leaves the queue before it runs, so a job may add others without disturbing the
    // loop. Those run in the same call and are counted: one queued job that adds one more gives 2.
    while (!_pending.empty()) {
        auto job = std::move(_pending.front());
        _pending.pop_front();
        job();
        ++count;
    }
    return count;
}

}  // namespace plexar
