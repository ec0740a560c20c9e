#pragma once
// The eight field-attribute actions, each with the names of its parameters; the texts an
// administrator last entered for them are the session's ActionParameters
// (session/action_parameters.h).
#include <string_view>
#include <vector>

namespace plexar {

struct FieldAttributeAction {
    std::string_view name;
    std::vector<std::string_view> parameters;
};

// In catalogue order.
const std::vector<FieldAttributeAction>& fieldAttributeActions();
const FieldAttributeAction* findFieldAttributeAction(std::string_view actionName);

}  // namespace plexar
