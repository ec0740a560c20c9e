#include "backend/service_now/service_now_rest.h"

namespace plexar {

ServiceNowRest::ServiceNowRest(Session& session, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(session, std::move(instance), std::move(transport),
                    {.name = "ServiceNowRest",
                     .entityType = EntityType::serviceNow,
                     .oauthWhateverAuthorization = false,
                     .getFollowsAuthorization = false})
{
}

}  // namespace plexar
