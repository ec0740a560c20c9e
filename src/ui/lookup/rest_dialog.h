#pragma once
// The list-of-values picker, as far as the dialogs need it for now: it lists the ready
// rows it is given and closes with the picked row, or with the text
// "NoUserActionIsSelected" when it is closed without a choice. Searching the back-end
// for rows comes with the field controls.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/definition/app_instance.h"
#include "core/definition/menu_form_field.h"
#include "core/util/enums.h"
#include "core/util/json.h"
#include "ui/dialogs/dialog_frame.h"

namespace plexar {

inline constexpr const char* kNoUserActionIsSelected = "NoUserActionIsSelected";

class RestDialog final : public DialogFrame {
    Q_OBJECT
public:
    RestDialog(const QString& title, const QString& message, std::vector<std::pair<Json, std::string>> rowMap,
               std::vector<std::pair<std::string, std::string>> fieldLabels, std::string entityPath,
               std::optional<AppInstance> appInstance, MenuFormField menuFormField,
               std::optional<EntityType> entityType, QWidget* parent = nullptr);

    Json pickedValue() const { return _picked; }

private:
    std::vector<std::pair<Json, std::string>> _rowMap;
    std::vector<std::pair<std::string, std::string>> _fieldLabels;
    std::string _entityPath;
    std::optional<AppInstance> _appInstance;
    MenuFormField _menuFormField;
    std::optional<EntityType> _entityType;
    Json _picked = kNoUserActionIsSelected;
};

}  // namespace plexar
