/*
 * Forwards the two poster operations to the classes that do the work. A save builds a
 * FormHeaderRepositoryCloud for that one call, working on the caller's document, and a map rewrite
 * goes straight to TransactionRewrites. The poster itself keeps no state between calls.
 */
#include "posting/rest_transaction_poster.h"

#include "posting/form_header_repository_cloud.h"
#include "posting/transaction_rewrites.h"
#include "session/session.h"

namespace plexar {

SavedPart RestTransactionPoster::saveCloudEntityChangedData(Session& session,
                                                            const std::optional<AppInstance>& appInstance,
                                                            FormHeader& document)
{
    return FormHeaderRepositoryCloud(session, appInstance, document).saveCloudEntityChangedData();
}

std::optional<Json> RestTransactionPoster::overrideDataMap(std::chrono::system_clock::time_point now, const Json& data,
                                                           const std::string& entityPath)
{
    return TransactionRewrites::overrideDataMap(now, data, entityPath);
}

}  // namespace plexar
