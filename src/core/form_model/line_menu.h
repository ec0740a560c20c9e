#pragma once
// The row menus of a line list: add a row, duplicate it, delete it or rebuild the entity
// definition from it. Adding and duplicating happen on the screen only: the new row gets
// foreign keys from the owning record and child links of its menu path, joins the tab's
// "items" as the row of an added line (form/line_identity.h) and is posted when the record
// is saved. Every choice ends by redrawing the tab.
#include <functional>
#include <optional>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "form/form_header.h"
#include "form_model/form_navigator.h"
#include "form_model/line_menu_parts.h"
#include "session/page_state.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {


struct LineMenuSelection {
    const AppInstance* appInstance = nullptr;
    FormHeaderPtr tabDocument;       // owner of "items"
    FormHeaderPtr lineDocument;      // the row's line document
    FormTabTitle formTabTitle{};
    const MenuPath* menuPath = nullptr;
    FormHeaderPtr parentDocument;    // the record owning the tab: foreign-key values
    FormAction action = FormAction::add;
    std::optional<Json> row;         // the values of the row the menu belongs to
    PageState* page = nullptr;       // of the form screen showing the tab
};

class LineMenu final {
public:
    LineMenu() = delete;

    // Runs the choice, then `redraw` (the tab view model's rebuild and publish).
    static void popupMenuOnSelectForLines(const LineMenuParts& parts, const LineMenuSelection& selection,
                                          FormNavigator& navigator, const std::function<void()>& redraw);

    // The new row of an add or duplicate, before it joins the tab; its defaults' tokens come
    // from `tokens`.
    static Result<Json> newRow(const TokenSources& tokens, const LineMenuSelection& selection);

    // One child link per child menu path of the tab's entity ("href", "kind", "name", "rel"),
    // read from the local tables; a templated link's id comes from the ids of `tokens`.
    static Result<Json> childLinks(const LocalDataRepository& localTables, const TokenSources& tokens,
                                   const EntityDefinition& tabDefinition);

    // The owning record's value for a foreign-key field: under its name, then its parent
    // field name, then (whatever it is) its source field name.
    static Json foreignKeyValue(const MenuFormField& field, const FormHeader* document);
};

}  // namespace plexar
