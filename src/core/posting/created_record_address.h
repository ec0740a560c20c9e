#pragma once
// Where a record created on a back-end lives from then on, when its reply names no "self"
// link of its own: the address an OData reply gives ("@odata.id", else the Location
// header), else, on Dynamics, the address made from the record's key as a search row's
// is. The rows of its child tabs (an order's lines) are then added under that address.
#include "services/http_transport.h"
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "session/session_state.h"

namespace plexar {

// After a successful create whose reply left the document without an address: the
// document's entity path becomes the record's address (on the instance's own origin), and
// each child tab whose rows have no address yet, with its lines, takes the collection under
// that record. So the next save changes the record instead of creating it again.
void addressCreatedRecord(const GlobalSettings& settings, FormHeader& document, const HttpResponse& reply,
                          const AppInstance& instance);

}  // namespace plexar
