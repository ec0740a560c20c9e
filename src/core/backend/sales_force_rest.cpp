/*
 * Gives BasicAuthRest its Salesforce name, entity type and authorization switches, and offers a
 * factory for the client.
 */
#include "backend/sales_force_rest.h"

#include "backend/rest_dialects.h"

namespace plexar {

SalesForceRest::SalesForceRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(std::move(instance), std::move(transport),
                    {.name = "SalesForceRest",
                     .entityType = EntityType::salesForce,
                     .oauthWhateverAuthorization = true,
                     .getFollowsAuthorization = true})
{
}

// Returns the client as a RestService, so a caller can own and use it without naming
// SalesForceRest.
std::unique_ptr<RestService> makeSalesForceRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
{
    return std::make_unique<SalesForceRest>(std::move(instance), std::move(transport));
}

}  // namespace plexar
