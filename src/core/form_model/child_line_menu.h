#pragma once
// The row menu of an embedded child collection (the lines of a record drawn inside one of
// its sections): add a new row, copy the row, delete its record or update the entity
// definition from it. Adding and copying change the collection's data in memory and
// redraw the tab; deleting goes through the delete dialog, or on the entity-definition
// tab removes a field from the stored definitions.
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form/open_forms.h"
#include "form_model/form_navigator.h"
#include "form_model/show_form_cubit.h"
#include "session/page_state.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

struct LineMenuParts;
struct TokenSources;

struct ChildLineMenuEntry {
    std::string label;
    FormAction action;
    bool enabled;

    bool operator==(const ChildLineMenuEntry&) const = default;
};

class ActionForFormLines {
public:
    struct Params {
        FormHeaderPtr childFormHeader;  // the collection: rows under formData "items"
        FormHeaderPtr formHeader;       // the record showing the collection
        const MenuPath* menuPath = nullptr;
        Json formData = Json::object();  // this row's values
        FormTabTitle formTabTitle;
        std::optional<AppInstance> appInstance{};
        FormHeaderPtr parentFormHeader;  // the record owning formHeader
        std::shared_ptr<PageState> page{};  // of the form screen showing the record
        std::shared_ptr<const OpenForms> openForms{};  // of that screen
    };

    explicit ActionForFormLines(Params params) : _params(std::move(params)) {}

    std::vector<ChildLineMenuEntry> getPopupMenuEntries() const;
    // Puts the tab into its loading state (the tab rebuilds from it), then runs the choice.
    void popupMenuOnSelect(const LineMenuParts& parts, FormAction action, FormNavigator& navigator, ShowFormCubit& cubit);

    // The values of a new (add) or copied (duplicate) row, the tokens of their defaults read
    // from `tokens`.
    Result<Json> updateNewLineValues(const TokenSources& tokens, FormAction action) const;
    // The owning record's value for a foreign key: from the collection's parent copy when
    // it holds data, else from the parent document.
    Json getForeignKeyValue(const std::string& name) const;

private:
    Result<> addRow(const TokenSources& tokens, FormAction action);
    void completeFormActionOnEntity(const LineMenuParts& parts, FormAction action, FormNavigator& navigator);

    Params _params;
};

}  // namespace plexar
