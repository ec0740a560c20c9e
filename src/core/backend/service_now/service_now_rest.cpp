/*
 * Sets up the ServiceNow client by passing BasicAuthRest the parts, instance, transport and its
 * fixed settings; the requests themselves are left to that base class.
 */
#include "backend/service_now/service_now_rest.h"

namespace plexar {

ServiceNowRest::ServiceNowRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(parts, std::move(instance), std::move(transport),
                    {.name = "ServiceNowRest",
                     .entityType = EntityType::serviceNow,
                     .oauthWhateverAuthorization = false,
                     .getFollowsAuthorization = false})
{
}

}  // namespace plexar
