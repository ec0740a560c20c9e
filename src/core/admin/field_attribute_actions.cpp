/*
 * Holds the fixed catalogue of field-attribute actions and looks them up by exact name. The
 * catalogue is built on the first call and lives until the program ends, so references and
 * pointers into it may be kept.
 */
#include "admin/field_attribute_actions.h"

#include <algorithm>

namespace plexar {

const std::vector<FieldAttributeAction>& fieldAttributeActions()
{
    // Declared ahead of the catalogue, whose entries each copy this list.
    static const std::vector<std::string_view> onePath = {"applicationCode", "pathUrl", "fieldName",
                                                          "selectCriteriaType"};
    static const std::vector<FieldAttributeAction> actions = {
        {"CreateDefferedLov",
         {"applicationCode", "fieldName", "selectCriteriaType", "lovHrefPath", "selectPathCode",
          "selectPathCodeFieldName", "selectPathCodeFieldLabel"}},
        {"MakeReadOnly", onePath},
        {"MakeHidden", onePath},
        {"MakeRequired", onePath},
        {"MakeRequiredInSearch", onePath},
        {"MakeNotPosted", onePath},
        {"MakeNotCopied", onePath},
        {"MakeInTransient", onePath},
    };
    return actions;
}

// Gives nullptr for an unknown name, so callers must test the result.
const FieldAttributeAction* findFieldAttributeAction(std::string_view actionName)
{
    const auto& actions = fieldAttributeActions();
    const auto found = std::ranges::find(actions, actionName, &FieldAttributeAction::name);
    return found == actions.end() ? nullptr : &*found;
}

}  // namespace plexar
