#pragma once
// The documents one open form screen shows in its tabs, by tab name: the record under
// "Basics" and the document of every child tab drawn so far. Each form screen keeps its
// own on the core worker; the open-form save and the formulas and lookups that name
// another tab's form read it.
#include <map>
#include <string>

#include "form/form_header.h"

namespace plexar {

using OpenForms = std::map<std::string, FormHeaderPtr>;

}  // namespace plexar
