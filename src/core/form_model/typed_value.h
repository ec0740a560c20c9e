#pragma once
// What a document shows under a field name: the text typed into its control, else a
// value the document holds.
#include <initializer_list>
#include <string>

#include "form/form_header.h"
#include "util/json.h"

namespace plexar {

// The text of the document's last field named `name` whose control holds a usable text,
// else the first usable value under `name` in the `held` maps (objects; null entries are
// skipped). Null without one.
Json typedOrHeldValue(const FormHeader& document, const std::string& name, std::initializer_list<const Json*> held);

}  // namespace plexar
