#pragma once
// The texts typed into a form that their fields cannot read: a date "2025-13-45", a time
// "25:00", a number "12,5" (util/typed_field_texts.h). A field keeps such a text as typed,
// so that the user can mend it; a save refuses the form while one is left, sends nothing
// and keeps every text as it is. Looked at: the fields the user changed, of the document,
// of its line documents and of its child forms and their lines (children of children are
// not visited); a row the user never filled is no line and is not looked at. A default
// value's token ("QV_CURRENT_DATE") or template is its default's, not a typed text.
#include <optional>
#include <string>

#include "form/form_header.h"

namespace plexar {

// One line per such field, in the order the required check tests them: its label as the
// form shows it (else its name in words), the text and what to type, as in `Order Date:
// "2025-13-45" cannot be read. Type the date as YYYY-MM-DD`. None when every typed text
// is read.
std::optional<std::string> unreadableValuesMessage(const FormHeader& document);

}  // namespace plexar
