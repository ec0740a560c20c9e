#include "form_model/line_menu.h"

#include <algorithm>

#include "backend/backend_system.h"
#include "definition/local_data_repository.h"
#include "form/line_identity.h"
#include "form_model/line_actions.h"
#include "form_model/line_documents.h"
#include "form_model/line_permissions.h"
#include "form_model/new_line_values.h"
#include "session/global_settings.h"
#include "session/issued_ids.h"
#include "session/session_clock.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kChildPathsSql =
    "SELECT * FROM menu_path WHERE path_url <> parent_path_url AND (parent_path_code = ? OR parent_path_code = ?)";

// Without defined fields the clicked row's keys are copied: "id" emptied, "error" dropped,
// the record's values kept on duplicate and emptied on add; what is no value of the record
// (its keys, links and version, the audit values the service keeps) is never copied.
Json copyOfRowKeys(const Json& row, FormAction action, const BackendSystem& system)
{
    Json values = Json::object();
    if (!row.is_object())
        return values;
    for (const auto& [key, value] : row.items()) {
        const std::string lower = toLowerText(key);
        if (lower == "error")
            continue;
        const bool copied = action == FormAction::duplicate && system.recordMember(key, value, row) == RecordMember::value;
        values[key] = lower == "id" ? Json() : copied ? value : Json("");
    }
    return values;
}

// A key the line shares with the record that owns it, and that has to be given (an
// order's company), starts with the record's value, as a foreign key does.
std::vector<MenuFormField> withRecordKeys(const std::vector<MenuFormField>& fields, const FormHeader* record)
{
    std::vector<MenuFormField> marked = fields;
    if (!record)
        return marked;
    for (MenuFormField& field : marked)
        if (sharesRecordKey(field, *record))
            field.isForeignKey = true;
    return marked;
}

std::string entityPathBeforeParenthesis(const EntityDefinition& definition)
{
    const std::string path = definition.entityPath.value_or("");
    return path.substr(0, path.find('('));
}

// The tab's rows as its "items": a tab that shows its own data as its one row (the first
// line of a new record) keeps that row as the first of them; "items" that are no list
// start anew.
Json& itemsOf(FormHeader& tab)
{
    Json& data = *tab.formData;
    if (!data.is_object() || !data.contains("items")) {
        Json items = Json::array();
        if (data.is_object()) {
            Json row = data;
            row.erase("error");
            items.push_back(std::move(row));
        }
        data = Json{{"items", std::move(items)}};
    } else if (!data["items"].is_array()) {
        data["items"] = Json::array();
    }
    return data["items"];
}

// The new row joins the tab's rows as the row of an added line, with a line document of its
// own and an id never given before; the rows before it keep their lines, with what was typed
// in them. The row the menu was opened on stays as it is.
Result<> addRow(const LineMenuParts& parts, const LineMenuSelection& selection)
{
    FormHeader& tab = *selection.tabDocument;
    auto made = LineMenu::newRow(parts.tokens, selection);
    if (!made)
        return Error{made.error()};
    Json& row = *made;
    auto links = LineMenu::childLinks(parts.localTables, parts.tokens, *tab.entityDefinition);
    if (!links)
        return Error{links.error()};
    itemsOf(tab);
    tab.formData->erase("error");
    if (!links->empty())
        row["links"] = std::move(*links);
    const IssueLineId issue = lineIdsOf(parts.tokens.ids, parts.tokens.clock);
    LineDocuments::appendAddedLine(parts.tokens.settings, selection.appInstance, tab, std::move(row), issue(),
                                   selection.parentDocument.get(), issue);
    return {};
}

// Delete runs where the menu offers it: where the line's own path allows it, and on the
// tab of an entity's definition.
bool deletesFromThisTab(const LineMenuSelection& selection)
{
    if (selection.lineDocument && checkDeleteEnabled(*selection.lineDocument, selection.menuPath))
        return true;
    const FormTabTitle& tab = selection.formTabTitle;
    return tab.name && (tab.path == "entity_definition" || tab.name == "entity_definition");
}

// Where the line stands among the lines of its tab, from 0.
std::optional<std::size_t> positionOf(const FormHeader* tab, const FormHeader& line)
{
    if (!tab || !tab->formLines)
        return std::nullopt;
    const FormHeaderList& lines = *tab->formLines;
    const auto found = std::ranges::find_if(lines, [&](const FormHeaderPtr& shown) { return shown.get() == &line; });
    if (found == lines.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - lines.begin());
}

// The line leaves the tab: its document, and the row of its tab that stands for it.
void takeOutOfTab(const LineMenuParts& parts, const LineMenuSelection& selection)
{
    const LineAddressing addressing{.settings = &parts.tokens.settings, .appInstance = selection.appInstance};
    takeLineOutOfTab(addressing, *selection.tabDocument, *selection.lineDocument);
}

// A line the user added that the service does not hold yet is no record of the service:
// deleting it takes it off the tab, without a request. A line the service holds is deleted
// on the service and leaves the tab once the service took the delete.
void deleteRow(const LineMenuParts& parts, const LineMenuSelection& selection, FormNavigator& navigator)
{
    const FormHeaderPtr& line = selection.lineDocument;
    const std::string name = LineActions::lineName(positionOf(selection.tabDocument.get(), *line));
    if (line->isAddedLine()) {
        if (LineActions::confirm(FormAction::delete_, navigator, name) == UserAction::Yes && selection.tabDocument)
            takeOutOfTab(parts, selection);
        return;
    }
    const Json row = selection.row.value_or(Json::object());
    const EntityActionEnd end = LineActions::completeFormActionOnEntity(
        parts.localTables, parts.clients, FormAction::delete_, navigator, *line, row, selection.appInstance, name);
    if (end.deleted && selection.tabDocument)
        takeOutOfTab(parts, selection);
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

Result<Json> LineMenu::newRow(const TokenSources& tokens, const LineMenuSelection& selection)
{
    const Json row = selection.row.value_or(Json::object());
    const FormHeaderPtr& line = selection.lineDocument;
    Json values;
    if (line && line->entityDefinition && line->entityDefinition->formFields &&
        !line->entityDefinition->formFields->empty()) {
        const FormHeader* parent = selection.parentDocument.get();
        auto made = newLineValues(
            tokens, withRecordKeys(*line->entityDefinition->formFields, parent), row, selection.action,
            [parent](const MenuFormField& field) { return foreignKeyValue(field, parent); }, line);
        if (!made)
            return Error{made.error()};
        values = std::move(*made);
    } else {
        const FormHeaderPtr& tab = selection.tabDocument;
        values = copyOfRowKeys(row, selection.action, backendSystemOf(tab ? tab->entityType() : std::nullopt));
    }
    return values;
}

Result<Json> LineMenu::childLinks(const LocalDataRepository& localTables, const TokenSources& tokens,
                                  const EntityDefinition& tabDefinition)
{
    const Json codes[] = {tabDefinition.menuPathCode ? Json(*tabDefinition.menuPathCode) : Json(),
                          Json(entityPathBeforeParenthesis(tabDefinition))};
    const auto children = localTables.getRecordsAsObjectsFromSQLForMenu(kChildPathsSql, {codes[0], codes[1]});
    if (!children)
        return Error{children.error()};
    Json links = Json::array();
    for (const MenuPath& child : *children) {
        if (!child.pathCode)
            continue;
        std::string href = child.pathUrl.value_or("");
        if (href.find("{{") != std::string::npos)
            href += "_QVUK_" + std::to_string(tokens.ids.getNextUniqueId(tokens.clock.now()));
        links.push_back({{"href", href}, {"kind", "collection"}, {"name", *child.pathCode}, {"rel", "child"}});
    }
    return links;
}

void LineMenu::popupMenuOnSelectForLines(const LineMenuParts& parts, const LineMenuSelection& selection,
                                         FormNavigator& navigator, const std::function<void()>& redraw)
{
    const FormHeaderPtr& tab = selection.tabDocument;
    switch (selection.action) {
    case FormAction::add:
    case FormAction::duplicate:
        if (tab && tab->formData && tab->entityDefinition && selection.row)
            if (auto added = addRow(parts, selection); !added)
                navigator.showBottomSheet(added.error(), kFailureDeepOrange);
        break;
    case FormAction::delete_:
        if (selection.page)
            selection.page->isNewForm = true;
        if (selection.lineDocument && deletesFromThisTab(selection))
            deleteRow(parts, selection, navigator);
        break;
    case FormAction::updateEntity:
        if (selection.lineDocument && selection.lineDocument->entityDefinition)
            LineActions::completeFormActionOnEntity(
                parts.localTables, parts.clients, FormAction::updateEntity, navigator, *selection.lineDocument,
                selection.row.value_or(Json::object()), selection.appInstance,
                LineActions::lineName(positionOf(selection.tabDocument.get(), *selection.lineDocument)));
        break;
    default:
        break;
    }
    if (redraw)
        redraw();
}

}  // namespace plexar
