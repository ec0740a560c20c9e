// The read of a record from its back-end: the system of the document's type says with
// which instance, at which address and taking which statuses (BackendSystem::recordRead);
// the read itself is the same for every system.
#include "backend/backend_system.h"
#include "form/record_loading.h"

namespace plexar {

FormHeaderPtr FormHeaderRepository::fetchEntityDetails(std::optional<AppInstance> instance)
{
    if (!formHeader)
        return nullptr;
    const std::optional<AppInstance>& given = instance ? instance : appInstance;
    const auto read = backendSystemOf(formHeader->entityType())
                          .recordRead(parts.save.tokens.settings, parts.save.tokens.logins,
                                      {.definition = formHeader->entityDefinition.get(),
                                       .entityPath = formHeader->entityPath,
                                       .formData = formHeader->formData,
                                       .given = given});
    if (!read)
        return nullptr;
    if (read->remembersInstance && !appInstance)
        appInstance = read->instance;
    if (read->keepsAddress)
        formHeader->fullEntityPath = read->url;
    return readRecord(*this, read->instance, {read->url, read->accepted, read->logPrefix});
}

}  // namespace plexar
