/*
 * Fixes the options of the QuickBooks client on top of the shared basic-auth client, and offers a
 * function that creates one from an instance and a transport.
 */
#include "backend/quick_books_rest.h"

#include "backend/rest_dialects.h"

namespace plexar {

QuickBooksRest::QuickBooksRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(std::move(instance), std::move(transport),
                    {.name = "QuickBooksRest",
                     .entityType = EntityType::quickBooks,
                     .oauthWhateverAuthorization = true,
                     .getFollowsAuthorization = true,
                     .asksForJson = true})
{
}

// Returns the client as a RestService, so a caller can own and use it without naming the concrete
// class.
std::unique_ptr<RestService> makeQuickBooksRest(AppInstance instance, std::shared_ptr<HttpTransport> transport)
{
    return std::make_unique<QuickBooksRest>(std::move(instance), std::move(transport));
}

}  // namespace plexar
