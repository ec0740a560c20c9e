#pragma once
// The eight field-attribute actions, each with the names of its parameters, and the texts
// an administrator last entered for them. A parameter's text is kept for the whole run of
// the program under "<action>_<parameter>" (MakeHidden_fieldName), so a form opened again
// shows it, and the action reads it when it runs. Used on the core worker only.
#include <map>
#include <optional>
#include <string>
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

class ActionParameters {
public:
    static std::string key(std::string_view actionName, std::string_view parameter);

    // The text held under the key; an empty holder is made when there is none.
    static const std::string& text(const std::string& key);
    static void setText(const std::string& key, std::string text);

    // Forgets every text; for tests.
    static void clear();

private:
    static std::map<std::string, std::string>& holders();
};

}  // namespace plexar
