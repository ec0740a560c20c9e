#include "admin/field_attribute_actions.h"

#include <algorithm>

#include "session/current_session.h"
#include "session/session.h"

namespace plexar {

const std::vector<FieldAttributeAction>& fieldAttributeActions()
{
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

const FieldAttributeAction* findFieldAttributeAction(std::string_view actionName)
{
    const auto& actions = fieldAttributeActions();
    const auto found = std::ranges::find(actions, actionName, &FieldAttributeAction::name);
    return found == actions.end() ? nullptr : &*found;
}

std::string ActionParameters::key(std::string_view actionName, std::string_view parameter)
{
    return std::string(actionName) + "_" + std::string(parameter);
}

std::map<std::string, std::string>& ActionParameters::holders()
{
    struct Holders : std::map<std::string, std::string> {};
    return currentSession().kept<Holders>();
}

const std::string& ActionParameters::text(const std::string& key) { return holders()[key]; }

void ActionParameters::setText(const std::string& key, std::string text) { holders()[key] = std::move(text); }

void ActionParameters::clear() { holders().clear(); }

}  // namespace plexar
