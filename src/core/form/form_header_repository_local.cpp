// The repository's local configuration records and new records.
#include "form/form_header_repository.h"
#include "form/local_records_load.h"
#include "form/local_records_repository.h"
#include "form/new_record.h"

namespace plexar {

// The whole repository is handed over, so the loader works on its current document.
FormHeaderPtr FormHeaderRepository::fetchLocalEntityDetails(std::optional<FormHeaderEvent> loadEvent)
{
    return loadLocalRecord(*this, loadEvent);
}

SaveOutcome FormHeaderRepository::saveLocalEntityDetails()
{
    return FormHeaderRepositoryLocal::saveLocalEntity(parts.local(), parts.log(), formHeader);
}

// Without a document nothing is deleted, and the result is a success holding an empty optional.
// Callers must tell that apart from an error and from a held true or false.
Result<std::optional<bool>> FormHeaderRepository::deleteLocalEntityDetails()
{
    if (!formHeader)
        return std::optional<bool>();
    return FormHeaderRepositoryLocal::deleteLocalEntity(parts.local(), *formHeader);
}

Result<FormHeaderPtr> FormHeaderRepository::prepareNewRecord()
{
    return NewRecord::prepare(*this);
}

}  // namespace plexar
