/*
 * Sets up the shared BasicAuthRest client for Salesforce: the constructor passes a name, an entity
 * type and two authorization switches, and adds no request code.
 */
#include "backend/sales_force/sales_force_rest.h"

namespace plexar {

SalesForceRest::SalesForceRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(parts, std::move(instance), std::move(transport),
                    {.name = "SalesForceRest",
                     .entityType = EntityType::salesForce,
                     .oauthWhateverAuthorization = true,
                     .getFollowsAuthorization = true})
{
}

}  // namespace plexar
