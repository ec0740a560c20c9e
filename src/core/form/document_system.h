#pragma once
// The back-end system a document belongs to.
#include "form/form_header.h"

namespace plexar {

class BackendSystem;

// The system of the document's entity type; for no document, or one without a
// definition, the system of no type.
const BackendSystem& backendSystemOf(const FormHeader* document);

}  // namespace plexar
