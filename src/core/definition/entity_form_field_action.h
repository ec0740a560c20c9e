#pragma once
// The bulk flag actions of a menu path's form: sixteen buttons that set or clear one
// flag (read-only, hidden, required, ...) on every stored form field of the path.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "util/enums.h"
#include "util/result.h"

namespace plexar {

// The named arguments of the constructor.
struct EntityFormFieldActionParams {
    std::optional<std::string> tabName{};
    std::optional<MenuPath> menuPath{};
};

class EntityFormFieldAction {
public:
    explicit EntityFormFieldAction(EntityFormFieldActionParams params = {});

    // One button field per action, in the order of the form; each asks for
    // confirmation and then runs its action on the menu path's stored fields.
    std::vector<MenuFormField> getAllFormFields() const;

    // Sets the value's flag on every stored field of the menu path and saves the
    // fields whose flag changed, all in one transaction or none. Gives the number
    // of rows saved; nothing happens without a stored menu path.
    Result<std::size_t> _makeChanges(EntityFormFieldActionValue value) const;

    std::string toString() const;

    std::optional<std::string> tabName;
    std::optional<MenuPath> menuPath;
};

}  // namespace plexar
