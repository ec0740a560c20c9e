#include "form_model/line_menu.h"

#include "definition/local_data_repository.h"
#include "form_model/line_actions.h"
#include "form_model/new_line_values.h"
#include "session/local_data.h"
#include "session/session.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kChildPathsSql =
    "SELECT * FROM menu_path WHERE path_url <> parent_path_url AND (parent_path_code = ? OR parent_path_code = ?)";

// Without defined fields the clicked row's keys are copied: "id" emptied, "error" dropped,
// the other values kept on duplicate and emptied on add.
Json copyOfRowKeys(const Json& row, FormAction action)
{
    Json values = Json::object();
    if (!row.is_object())
        return values;
    for (const auto& [key, value] : row.items()) {
        const std::string lower = toLowerText(key);
        if (lower == "error")
            continue;
        values[key] = lower == "id" ? Json() : action == FormAction::duplicate ? value : Json("");
    }
    return values;
}

std::string entityPathBeforeParenthesis(const EntityDefinition& definition)
{
    const std::string path = definition.entityPath.value_or("");
    return path.substr(0, path.find('('));
}

Result<> addRow(Session& session, const LineMenuSelection& selection)
{
    FormHeader& tab = *selection.tabDocument;
    auto made = LineMenu::newRow(session, selection);
    if (!made)
        return Error{made.error()};
    Json& row = *made;
    auto links = LineMenu::childLinks(session, *tab.entityDefinition);
    if (!links)
        return Error{links.error()};
    Json& data = *tab.formData;
    if (!data.contains("items") || !data["items"].is_array())
        data["items"] = Json::array();
    data.erase("error");
    tab.qvNewElementId = row["qvNewElementId"].get<std::string>();
    if (!links->empty())
        row["links"] = std::move(*links);
    data["items"].push_back(row);
    data.erase("error");
    if (selection.lineDocument) {
        selection.lineDocument->formData = row;
        selection.lineDocument->formViewMode = FormViewMode::create;
    }
    return {};
}

bool deletesFromThisTab(const LineMenuSelection& selection)
{
    if (selection.menuPath && selection.menuPath->allowDelete == 1)
        return true;
    const FormTabTitle& tab = selection.formTabTitle;
    return tab.name && (tab.path == "entity_definition" || tab.name == "entity_definition");
}

}  // namespace

Json LineMenu::foreignKeyValue(const MenuFormField& field, const FormHeader* document)
{
    Json value = foreignKeyValueForAll(field.name, document);
    if (StringExtension::isNotNull(value))
        return value;
    if (field.parentFieldName) {
        value = foreignKeyValueForAll(*field.parentFieldName, document);
        if (StringExtension::isNotNull(value))
            return value;
    }
    return field.sourceFieldName ? foreignKeyValueForAll(*field.sourceFieldName, document) : Json();
}

Result<Json> LineMenu::newRow(Session& session, const LineMenuSelection& selection)
{
    const Json row = selection.row.value_or(Json::object());
    const FormHeaderPtr& line = selection.lineDocument;
    Json values;
    if (line && line->entityDefinition && line->entityDefinition->formFields &&
        !line->entityDefinition->formFields->empty()) {
        const FormHeader* parent = selection.parentDocument.get();
        auto made = newLineValues(
            session, *line->entityDefinition->formFields, row, selection.action,
            [parent](const MenuFormField& field) { return foreignKeyValue(field, parent); }, line);
        if (!made)
            return Error{made.error()};
        values = std::move(*made);
    } else {
        values = copyOfRowKeys(row, selection.action);
    }
    addNewRowMarkers(session.getNextUniqueId(), values);
    return values;
}

Result<Json> LineMenu::childLinks(Session& session, const EntityDefinition& tabDefinition)
{
    const Json codes[] = {tabDefinition.menuPathCode ? Json(*tabDefinition.menuPathCode) : Json(),
                          Json(entityPathBeforeParenthesis(tabDefinition))};
    const auto children = localData(session).getRecordsAsObjectsFromSQLForMenu(kChildPathsSql, {codes[0], codes[1]});
    if (!children)
        return Error{children.error()};
    Json links = Json::array();
    for (const MenuPath& child : *children) {
        if (!child.pathCode)
            continue;
        std::string href = child.pathUrl.value_or("");
        if (href.find("{{") != std::string::npos)
            href += "_QVUK_" + std::to_string(session.getNextUniqueId());
        links.push_back({{"href", href}, {"kind", "collection"}, {"name", *child.pathCode}, {"rel", "child"}});
    }
    return links;
}

void LineMenu::popupMenuOnSelectForLines(Session& session, const LineMenuSelection& selection,
                                         FormNavigator& navigator, const std::function<void()>& redraw)
{
    const FormHeaderPtr& tab = selection.tabDocument;
    switch (selection.action) {
    case FormAction::add:
    case FormAction::duplicate:
        if (tab && tab->formData && tab->entityDefinition && selection.row)
            if (auto added = addRow(session, selection); !added)
                navigator.showBottomSheet(added.error(), kFailureDeepOrange);
        break;
    case FormAction::delete_:
        if (selection.page)
            selection.page->isNewForm = true;
        if (deletesFromThisTab(selection) && selection.parentDocument && selection.appInstance &&
            selection.lineDocument)
            LineActions::completeFormActionOnEntity(session, FormAction::delete_, navigator, *selection.lineDocument,
                                                    selection.row.value_or(Json::object()), selection.appInstance);
        break;
    case FormAction::updateEntity:
        if (selection.lineDocument && selection.lineDocument->entityDefinition)
            LineActions::completeFormActionOnEntity(session, FormAction::updateEntity, navigator,
                                                    *selection.lineDocument, selection.row.value_or(Json::object()),
                                                    selection.appInstance);
        break;
    default:
        break;
    }
    if (redraw)
        redraw();
}

}  // namespace plexar
