#pragma once
// Defaults derived from another field before a save: a field whose default reads
// N{{source}} takes the N-th part (counting from 1) of the source value, split at its
// first separator of "|", ".", "-", "_", "&". Rows under "items" are filled the same way
// when the document's own data lacks the source.
#include "form/form_header.h"

namespace plexar {

void validateFormHeader(FormHeader& formHeader);

}  // namespace plexar
