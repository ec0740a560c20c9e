#pragma once
// The session's scheduler of background work on lists of values. At start-up it
// seeds the list-of-values caches from the local table list_of_value; after a login
// it preloads, for the logged-in instance, the lists that table declares for the
// instance's back-end type.
//
// Work the caller does not wait for (the seeding, each preload) goes into a queue of
// pending jobs; the core worker drains it with runPending(), one job at a time, in
// the order the jobs were queued, with the parts the caller hands it. Nothing is
// locked: use it from the worker only.
#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "session/request.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Log;
class ValueListCache;

// One list of values to fetch for a preload: the field, the menu path its values come
// from (with its entity definition when it carries one) and the instance to ask.
struct LovFetchRequest {
    AppInstance instance;
    MenuPath menuPath;
    std::string formFieldName;
    std::optional<std::string> entityPath;  // the menu path's path_url
    std::optional<std::string> fieldLabel;  // the list's form_field_label
    std::optional<EntityType> lovEntityType;  // the menu path's type
};

class LocalScheduleProgram {
public:
    // Fetches one list of values, stores it in the list-of-values cache and returns it
    // (none when there is none). The program's asks the instance's back-end
    // (backend/lov/scheduled_lov_work.h).
    using LovFetch = std::function<std::optional<Json>(const LovFetchRequest&)>;
    // The list of values of the field "icon" of local records: icon name -> icon name.
    using IconNames = std::function<Json()>;

    // What the work runs with: the caches it fills, the local tables that declare the
    // lists, the log that hears what failed, and the fetch of one list.
    struct Parts {
        ValueListCache& valueLists;
        LocalDataRepository localTables;
        const Log& log;
        LovFetch fetch;
    };

    // The list-of-values cache key of the local records' "icon" field.
    static constexpr std::string_view kLocalIconKey = "EntityType.local-icon";

    // An empty request list; the icon names are those of the icon font.
    LocalScheduleProgram();

    // Queues the seeding of the list-of-values caches and returns at once.
    void initPrograms();
    // Appends the request and runs one pass over the request list.
    void addRequest(Request request);
    // The preload of the lists of values of one instance (runs at once); nothing waits
    // for it, so a failure is written to the log.
    void getCommonLovsForEntities(const AppInstance& instance, const Parts& parts);
    // The same, failing when the local configuration cannot be read.
    Result<> getCommonLovs(const AppInstance& instance, const Parts& parts);

    // Runs the queued jobs, those they queue included, in order, with `parts`; the
    // number run.
    std::size_t runPending(const Parts& parts);

    // Every request ever queued, in order of queueing.
    const std::vector<Request>& requests() const { return _requests; }

    // Lists fetched with `fetch` from now on, in place of the fetch of the parts a run is
    // handed: tests stand in for the back-ends with it.
    void setLovFetch(LovFetch fetch) { _lovFetch = std::move(fetch); }
    void setIconNames(IconNames iconNames) { _iconNames = std::move(iconNames); }

private:
    void _initPrograms(const Parts& parts);
    Result<> _setLovValues(const Parts& parts);
    // One pass: every request still scheduled becomes completed and, when its name is a
    // back-end type, has its preload queued.
    void _runPendingRequests();

    std::vector<Request> _requests;
    // The jobs not yet run: none stands for the seeding, an instance for its preload.
    std::deque<std::optional<AppInstance>> _pending;
    LovFetch _lovFetch;
    IconNames _iconNames;
};

}  // namespace plexar
