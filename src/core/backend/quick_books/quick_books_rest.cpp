/*
 * Fixes the options with which the shared basic-auth client serves QuickBooks instances; the
 * constructor passes them on with the parts, the instance and the transport, and adds no behaviour
 * itself.
 */
#include "backend/quick_books/quick_books_rest.h"

namespace plexar {

QuickBooksRest::QuickBooksRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport)
    : BasicAuthRest(parts, std::move(instance), std::move(transport),
                    {.name = "QuickBooksRest",
                     .entityType = EntityType::quickBooks,
                     .oauthWhateverAuthorization = true,
                     .getFollowsAuthorization = true,
                     .asksForJson = true})
{
}

}  // namespace plexar
