#pragma once
// The texts an administrator last entered for the parameters of the field-attribute actions
// (admin/field_attribute_actions.h), kept for the whole session under
// "<action>_<parameter>" (MakeHidden_fieldName): a form opened again shows them, and the
// action reads them when it runs. Used on the core worker only.
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace plexar {

class ActionParameters final {
public:
    static std::string key(std::string_view actionName, std::string_view parameter)
    {
        return std::string(actionName) + "_" + std::string(parameter);
    }

    // The text held under the key; an empty holder is made when there is none.
    const std::string& text(const std::string& key) { return _texts[key]; }
    void setText(const std::string& key, std::string text) { _texts[key] = std::move(text); }

private:
    std::map<std::string, std::string> _texts;
};

}  // namespace plexar
