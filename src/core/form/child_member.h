#pragma once
// Where a new record carries the rows of its child tabs when its service takes the record
// with them: under the service's own name of the child collection.
#include <string>

#include "form/form_header.h"

namespace plexar {

// The service's name of the child collection: the name its menu path gives it under the
// parent ("path_url_as_child"), else the last segment of the child's address
// (a navigation property "to_PurchaseOrderItem", a collection under the record
// "purchaseOrderLines" or ".../child/lines"), else of its entity path; a path named after
// its parent's ("purchaseOrders-lines") without the parent's part.
std::string childCollectionName(const FormHeader& parent, const FormHeader& child);

// Names the member of each child form of the new record `record`, as its service takes
// the record with its rows; nothing for a service that takes them otherwise.
void nameChildMembers(FormHeader& record);

}  // namespace plexar
