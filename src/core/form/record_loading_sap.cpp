// Read of SAP HANA and SAP HANA cloud records; the record is the "d" of the reply.
#include "form/record_loading.h"
#include "session/session.h"

namespace plexar {

FormHeaderPtr FormHeaderRepository::fetchSAPCloudEntityDetails()
{
    if (!formHeader)
        return nullptr;
    const auto instance =
        appInstance ? appInstance : session.logins().getAppInstance(EntityType::sapHanaCloud);
    return readRecord(*this, instance,
                      {formHeader->entityPath, AcceptedStatus::anySuccess,
                       "Error at FormHeaderRepository -> fetchSAPCloudEntityDetails "});
}

}  // namespace plexar
