/*
 * Reuses the QorRestSystem rules with a profile marked as reading outside addresses, and overrides
 * the client factory so that requests go through ExternalRest, which takes ownership of the
 * instance.
 */
#include "backend/external_rest/external_rest_system.h"

#include "backend/external_rest/external_rest.h"

namespace plexar {

ExternalRestSystem::ExternalRestSystem()
    : QorRestSystem(profile_parts::playing(qorRestProfile(), {.readsOutsideAddresses = true}))
{
}

std::unique_ptr<RestService> ExternalRestSystem::restClient(const RestClientParts& parts, AppInstance instance,
                                                            std::shared_ptr<HttpTransport> transport) const
{
    return std::make_unique<ExternalRest>(parts, std::move(instance), std::move(transport));
}

}  // namespace plexar
