/*
 * Treats a null document as one without entity type, so callers need no check.
 */
#include "form/document_system.h"

#include "backend/backend_system.h"

namespace plexar {

const BackendSystem& backendSystemOf(const FormHeader* document)
{
    return backendSystemOf(document ? document->entityType() : std::nullopt);
}

}  // namespace plexar
