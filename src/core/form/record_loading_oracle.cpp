// Reads of Oracle Cloud, Oracle EBS and Oracle-similar records (and of the types
// without a read of their own).
#include <stdexcept>

#include "backend/entity_urls.h"
#include "form/record_loading.h"
#include "session/session.h"

namespace plexar {
namespace {

constexpr std::string_view kOracleLogPrefix = "Error at FormHeaderRepository -> fetchCloudEntityDetails  ";

}  // namespace

// Always the logged-in instance of the definition's type, whatever the repository holds.
FormHeaderPtr FormHeaderRepository::fetchOracleCloudEntityDetails()
{
    if (!formHeader)
        return nullptr;
    return readRecord(*this, session.logins().getAppInstance(formHeader->entityType()),
                      {formHeader->entityPath, AcceptedStatus::anySuccess, kOracleLogPrefix});
}

FormHeaderPtr FormHeaderRepository::fetchNonCloudEntityDetails()
{
    if (!formHeader)
        return nullptr;
    if (!appInstance)
        appInstance = session.logins().getAppInstance(formHeader->entityType());
    std::optional<std::string> url = formHeader->entityPath;
    if (!url) {
        if (!appInstance)
            return nullptr;
        const auto entityUrl =
            EntityUrls::getFullEntityUrl(session.settings(), &*appInstance, formHeader->entityDefinition.get());
        if (entityUrl)
            url = *entityUrl + primaryKeyPartForEbs(*formHeader);
    }
    if (!appInstance)
        throw std::runtime_error("No logged-in instance to read " + *url);
    return readRecord(*this, appInstance, {url, AcceptedStatus::anySuccess, kOracleLogPrefix});
}

}  // namespace plexar
