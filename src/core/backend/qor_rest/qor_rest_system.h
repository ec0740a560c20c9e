#pragma once
// The maker's ERP (its type qorREST), which is also the system of every type without one
// of its own: reached as the base reaches a service (backend/backend_system.h), its write
// answered as the systems of its family answer one (backend/flagged_answer_system.h). Its
// transaction paths every system answers (backend/qor_rest/qor_rest_transactions.h).
#include "backend/flagged_answer_system.h"

namespace plexar {

// The profile of the maker's ERP: searched through its own pages, its replies read as
// they are, its records not kept by the REST service.
BackendProfile qorRestProfile();

class QorRestSystem : public FlaggedAnswerSystem {
public:
    explicit QorRestSystem(const BackendProfile& profile = qorRestProfile());

    // "<ErpBaseUrl>/rest/<entity path>/form/<id>".
    Result<std::string> recordAddressById(const GlobalSettings& settings, std::string_view entityPath,
                                          std::string_view id) const override;
};

}  // namespace plexar
