#pragma once
// Where a record created on a back-end lives from then on: the address its system reads
// from the create's answer (BackendSystem::addressOfCreatedRecord). The rows of its child
// tabs (an order's lines) are then added under that address, unless the answer links the
// record's child collections itself.
#include <optional>
#include <string>

#include "services/http_transport.h"
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "session/session_state.h"

namespace plexar {

// After a successful create of the document at `collectionUrl`: the document's entity path
// becomes the record's address, and each child tab whose rows have no address yet, with
// its lines, takes the collection under that record. So the next save changes the record
// instead of creating it again. An answer that names only addresses outside the
// instance's service root leaves the document without one, and the warning returned says
// so; none when the address was taken or there was none to take.
std::optional<std::string> addressCreatedRecord(const GlobalSettings& settings, FormHeader& document,
                                                const HttpResponse& reply, const AppInstance& instance,
                                                const std::string& collectionUrl);

}  // namespace plexar
