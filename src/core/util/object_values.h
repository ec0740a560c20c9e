#pragma once
// Values of a record that are objects a user reads as one value: a reference
// ({"value": id, ...}) or an object of one member (a phone {"FreeFormNumber": text}, an
// email {"Address": text}). The form shows that member's value, and what the user types
// goes back into the same object, so that the service gets the shape it keeps.
#include <optional>
#include <string>

#include "util/json.h"

namespace plexar {

// The member of the object that the user reads: "value" of a reference, else the one
// member of an object of one member; none for other objects and for other values.
std::optional<std::string> shownMember(const Json& value);

// What the user reads of a value: its shown member's value, else the value itself.
Json shownValue(const Json& value);

// The value with `text` typed in place of what the user read of it: the object with its
// shown member set to the text, else the text.
Json withTypedText(const Json& value, const std::string& text);

}  // namespace plexar
