#pragma once
// The client of QuickBooks instances. An OAuth2 client kept for the instance is used whatever its
// authorization type; a plain GET carries the headers of the instance's authorization type.
// Every request asks for JSON: QuickBooks answers XML otherwise.
#include "backend/basic_auth_rest.h"

namespace plexar {

class QuickBooksRest final : public BasicAuthRest {
public:
    QuickBooksRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);
};

}  // namespace plexar
