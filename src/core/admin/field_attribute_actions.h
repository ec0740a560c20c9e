#pragma once
// The eight field-attribute actions, each with the names of its parameters, and the texts
// an administrator last entered for them. A parameter's text is kept for the whole session
// under "<action>_<parameter>" (MakeHidden_fieldName), so a form opened again shows it, and
// the action reads it when it runs. Used on the core worker only.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plexar {

class Session;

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

    // The texts typed in the session, kept as long as it runs.
    static ActionParameters& of(Session& session);

    // The text held under the key; an empty holder is made when there is none.
    const std::string& text(const std::string& key) { return _texts[key]; }
    void setText(const std::string& key, std::string text) { _texts[key] = std::move(text); }

    // Forgets every text; for tests.
    void clear() { _texts.clear(); }

private:
    std::map<std::string, std::string> _texts;
};

}  // namespace plexar
