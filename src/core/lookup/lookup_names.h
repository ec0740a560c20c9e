#pragma once
// The two forms of a lookup column name. Lookup entities hold a code column and often a
// display column of the same name with the prefix "vv" ("calendarName", "vvCalendarName").
#include <string>
#include <string_view>
#include <vector>

#include "util/json.h"

namespace plexar {

// "vvCalendarName" gives "calendarName"; a name without the prefix is its own plain form.
std::string plainColumnOf(std::string_view name);
// "calendarName" gives "vvCalendarName"; a name with the prefix is its own "vv" form.
std::string vvColumnOf(std::string_view name);

// The names of the fields a picked row is copied into, from the label columns
// ("a|b|c"): with "QV_ADD_ALL" and a row map, every column of the row first; then, per
// entry of two characters or more, its "vv" form and its plain form. The entries
// themselves stay in the list as markers ("QV_REMOVE_ALL") only through those forms.
std::vector<std::string> copyNamesOf(std::string_view labelColumns, const Json& pickedRow);

}  // namespace plexar
