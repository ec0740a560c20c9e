#include "backend/lov/scheduled_lov_work.h"

#include <memory>

#include "backend/lov/lov_cloud.h"
#include "session/local_data.h"
#include "session/session.h"

namespace plexar {

LocalScheduleProgram::Parts scheduledLovWork(Session& session)
{
    ValueListCache& lists = session.valueLists();
    const std::shared_ptr<const Log> log = session.services().log;
    auto fetch = [&lists, clients = RestClients::of(session), log](const LovFetchRequest& request) {
        LovCloud cloud(lists, clients);
        cloud.appInstance = request.instance;
        cloud.entityDefinition = request.menuPath.entityDefinition;
        cloud.menuPath = std::make_shared<MenuPath>(request.menuPath);
        auto values = cloud.findLOVValue(request.formFieldName, {.entityPath = request.entityPath,
                                                                 .fieldLabel = request.fieldLabel,
                                                                 .lovEntityType = request.lovEntityType});
        if (!values) {
            log->write("LocalScheduleProgram: the list of " + request.formFieldName + " was not loaded: " +
                       values.error());
            return std::optional<Json>();
        }
        return std::optional<Json>(*values);
    };
    return {.valueLists = lists, .localTables = localData(session), .log = *log, .fetch = std::move(fetch)};
}

}  // namespace plexar
