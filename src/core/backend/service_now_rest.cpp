/*
 * Builds the ServiceNow client from an instance and a transport, with its fixed settings handed to
 * BasicAuthRest.
 */
#include "backend/service_now_rest.h"

#include "backend/rest_dialects.h"

namespace plexar {

ServiceNowRest::ServiceNowRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(std::move(instance), std::move(transport),
                    {.name = "ServiceNowRest",
                     .entityType = EntityType::serviceNow,
                     .oauthWhateverAuthorization = false,
                     .getFollowsAuthorization = false})
{
}

// The caller owns the client and holds it as a RestService, so it needs no knowledge of the
// concrete class.
std::unique_ptr<RestService> makeServiceNowRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
{
    return std::make_unique<ServiceNowRest>(std::move(instance), std::move(transport));
}

}  // namespace plexar
