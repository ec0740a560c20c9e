#pragma once
// The outside REST interfaces that the configuration points at: the maker's ERP's rules,
// sent through their own client (backend/external_rest/external_rest.h).
#include "backend/qor_rest/qor_rest_system.h"

namespace plexar {

class ExternalRestSystem final : public QorRestSystem {
public:
    ExternalRestSystem();

    std::unique_ptr<RestService> restClient(const RestClientParts& parts, AppInstance instance,
                                            std::shared_ptr<HttpTransport> transport) const override;
};

}  // namespace plexar
