#pragma once
// Texts written as templates, whose `{{name}}` placeholders take the values of other fields.
#include <string_view>

namespace plexar {

// Whether the text is such a template: it holds both "{{" and "}}".
bool holdsPlaceholder(std::string_view text);

}  // namespace plexar
