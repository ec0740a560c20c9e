/*
 * Ties the scheduler to one session: lists, tables and log are handed over directly, while
 * fetching goes through a callable that builds a new LovCloud for each request, so no request sees
 * another's instance or path.
 */
#include "backend/lov/scheduled_lov_work.h"

#include <memory>

#include "backend/lov/lov_cloud.h"
#include "session/local_data.h"
#include "session/session.h"

namespace plexar {

LocalScheduleProgram::Parts scheduledLovWork(Session& session)
{
    const ValueListReads reads = ValueListReads::of(session);
    const std::shared_ptr<const Log> log = reads.backend.log;
    // Captured by value because the callable is used after this function has returned; the copy of
    // `reads` still refers to the session's list cache, which has to outlive it.
    auto fetch = [reads, log](const LovFetchRequest& request) {
        LovCloud cloud(reads);
        cloud.appInstance = request.instance;
        cloud.entityDefinition = request.menuPath.entityDefinition;
        // A copy of its own, so the shared pointer does not depend on how long the request lives.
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
    return {.valueLists = reads.lists, .localTables = localData(session), .log = *log, .fetch = std::move(fetch)};
}

}  // namespace plexar
