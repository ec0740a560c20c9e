#pragma once
// What the user changed of a record, measured against what the record held: whether the
// record on screen differs from what the service holds of it, which is when leaving it asks
// before the work is dropped. Each document keeps, for every field the user changed, the text
// it held before the first change (FormHeader::textsBeforeEdits); a save of the document that
// lands makes what it holds the service's again.
#include <optional>
#include <string>

#include "definition/menu_form_field.h"
#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// Whether the text the user left in the field changes what it held (`held`; none where the
// service holds nothing of it, as for a line not made yet): a switch by whether it is on,
// any other field by its text. A character typed and rubbed out, or a box ticked and
// unticked again, changes nothing; any text typed into an empty field ("null" too) does.
bool changesHeldValue(const MenuFormField& field, const std::optional<std::string>& held);

// Whether the field is a switch (a check box) that `value` leaves off, as an untouched one is.
bool isSwitchOff(const MenuFormField& field, const Json& value);

// The user is changing the field of that name: the text it holds now is kept, on the first
// change only, as what the change is measured against.
void noteUserEdit(FormHeader& document, const std::string& fieldName);

// Whether the field is one the user typed back to what it held before: no change of the
// record, which a save does not send.
bool isTypedBack(const FormHeader& document, const MenuFormField& field);

// A save of the document landed: what it holds is the service's now. With `parts`, also of
// every child form and line it carried.
void forgetUserEdits(FormHeader& document, bool parts = false);

// Whether the record on screen differs from what the service holds: a field the user changed
// in the record, one of its child forms or one of its lines, that no longer holds what it
// held; or a line added (by the user, or copied from another) that the save would create.
// What the program filled in itself (defaults, the keys a new line takes from its record)
// does not count, nor does an added line left or made empty again.
bool holdsUnsavedWork(const FormHeader& record);

}  // namespace plexar
