#pragma once
// The client of Salesforce instances. An OAuth2 client kept for the instance is used whatever its
// authorization type; a plain GET carries the headers of the instance's authorization type.
#include "backend/basic_auth_rest.h"

namespace plexar {

class SalesForceRest final : public BasicAuthRest {
public:
    SalesForceRest(const RestClientParts& parts, AppInstance instance, std::shared_ptr<HttpTransport> transport);
};

}  // namespace plexar
