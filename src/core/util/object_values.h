#pragma once
// Values of a record that are objects. Some a user reads as one value: a reference
// ({"value": id, ...}) or an object of one member (a phone {"FreeFormNumber": text}, an
// email {"Address": text}). The form shows that member's value, and what the user types
// goes back into the same object, so that the service gets the shape it keeps. Any other
// object (an address, a list) is read as its words and never typed over.
#include <optional>
#include <string>

#include "util/json.h"

namespace plexar {

// The member of the object that the user reads: "value" of a reference, else the one
// member of an object of one member unless that is the service's bookkeeping (util/
// service_keys.h); none for other objects and for other values.
std::optional<std::string> shownMember(const Json& value);

// What the user reads of a value: its shown member's value, else the value itself.
Json shownValue(const Json& value);

// The value with `text` typed in place of what the user read of it: the value itself when
// the text is what it showed (a number stays a number, a reference keeps the words it
// carries); else an object read as one value holding its shown member alone, set to the
// text (a reference names the record typed, and no words of the one it named before);
// else the text.
Json withTypedText(const Json& value, const std::string& text);

// The text a field holds for a value: what the user reads of it (an object read as one
// value as that value's text), the words of an object read as words; "" for none.
std::string fieldText(const Json& value);

// Whether the value is read as words and cannot be typed over: an object that is no one
// value (an address) or a list.
bool isReadAsWords(const Json& value);

// The words a user reads of a value, for showing only. A reference reads as the words it
// carries besides the id it names ({"value": "56", "name": "Bob's Burger Joint"}), else
// as that id; an object of one member as that member; any other object as the words of
// its members in order, joined by ", " (an address {"Id": "200", "Line1": "10 Vendor Way",
// "City": "Palo Alto"} reads "10 Vendor Way, Palo Alto"), leaving out its identifiers, web
// addresses, flags, empty values and the service's bookkeeping keys; a list as the words
// of its elements, objects apart by "; ". None is "", a text itself, any other value its
// text form.
std::string valueWords(const Json& value);

}  // namespace plexar
