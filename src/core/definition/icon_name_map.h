#pragma once
// The list of values of every "icon" column of the administration forms.
#include "util/json.h"

namespace plexar {

// Every icon name of the Material Design icon font mapped to itself, in the font's order.
const Json& iconNameMap();

}  // namespace plexar
