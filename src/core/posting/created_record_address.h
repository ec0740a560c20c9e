#pragma once
// Where a record created on a Dynamics back-end lives from then on. Its reply names no
// link of its own, so the address is made from the record's key, as a search row's is;
// the rows of its child tabs (an order's lines) are then added under that address.
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// After a successful create of a Dynamics record that the reply gave no address: the
// document's entity path becomes the record's address, and each child tab whose rows
// have no address yet, with its lines, takes the collection under that record.
void addressCreatedRecord(FormHeader& document, const Json& replyMap, const AppInstance& instance);

}  // namespace plexar
