/*
 * Offers the menu of a child line and carries out the chosen entry. Adding and copying make a row
 * from the definition's fields and append it to the collection's "items"; updating and deleting
 * are handed to LineActions, the menu path repository or the navigator's delete dialog. Rows and
 * line documents correspond by index, so the code touches the lines only while both lists have the
 * same length. A plain add also clears error entries and marks the collection as new in the child
 * forms of the enclosing records.
 */
#include "form_model/child_line_menu.h"

#include "form/line_identity.h"
#include "form/menu_path_repository.h"
#include "form_model/line_actions.h"
#include "form_model/line_permissions.h"
#include "form_model/new_line_values.h"
#include "form_model/line_menu_parts.h"
#include "session/login_state.h"

namespace plexar {
namespace {

// True for a row that carries an error and no data at all; a row with an "error" key beside other
// values is kept.
bool isOnlyError(const Json& item)
{
    return item.is_object() && item.size() == 1 && item.contains("error");
}

// The collection's entry in a record's child forms follows the new row.
void markCollectionNew(const FormHeaderPtr& record, const FormHeader& child)
{
    // A record without child forms, or a collection without an entity path, has no entry to follow
    // the change, and that is not an error.
    if (!record || !record->childForms || !child.entityPath)
        return;
    auto found = record->childForms->find(*child.entityPath);
    if (found == record->childForms->end() || !found->second)
        return;
    FormHeader& entry = *found->second;
    entry.formViewMode = FormViewMode::create;
    // Only an entry with exactly one line gets the collection's data copied into that line; with
    // several lines just the entry's own view mode changes.
    if (entry.formLines && entry.formLines->size() == 1 && (*entry.formLines)[0]) {
        (*entry.formLines)[0]->formData = child.formData;
        (*entry.formLines)[0]->formViewMode = FormViewMode::create;
    }
}

// The row joins the collection's rows; while the collection's lines stand for its rows, the
// row's line joins them as an added line known by `id`, which the collection's lines drawn
// anew keep (form/line_identity.h).
void addRowOfAddedLine(FormHeader& collection, Json row, std::string id)
{
    Json& items = (*collection.formData)["items"];
    // Compared before the row is appended, since afterwards the counts would differ by one. When
    // the lists are out of step the row is still added, but no line is, because its index would
    // not match.
    const bool inStep = collection.formLines && collection.formLines->size() == items.size();
    items.push_back(row);
    if (!inStep)
        return;
    FormHeaderPtr line = FormHeader::withEntityDefinition(collection.entityDefinition, std::move(row));
    line->parentFormCopy = collection.parentFormCopy;
    line->lineLife = LineLife{.id = std::move(id), .state = LineState::added};
    collection.formLines->push_back(std::move(line));
}

}  // namespace

std::vector<ChildLineMenuEntry> ActionForFormLines::getPopupMenuEntries() const
{
    // One permission governs adding, copying and updating; deleting has its own check, which also
    // looks at the menu path.
    const bool canCreate = checkCreateNewEnabled(*_params.childFormHeader);
    std::vector<ChildLineMenuEntry> entries = {
        {"Add New Line", FormAction::add, canCreate},
        {"Copy Line", FormAction::duplicate, canCreate},
        {"Delete", FormAction::delete_, checkDeleteEnabled(*_params.childFormHeader, _params.menuPath)},
        {"Update Entity", FormAction::updateEntity, canCreate},
    };
    const auto& record = _params.formHeader;
    if (record && record->entityDefinition && record->entityDefinition->postUrl)
        entries.push_back({"Post", FormAction::navigateToPost, false});
    return entries;
}

Json ActionForFormLines::getForeignKeyValue(const std::string& name) const
{
    // The link to the parent copy is weak, so it is locked for the length of the call. The copy is
    // preferred only when it holds a non-empty map; an expired or empty one gives way to the
    // enclosing form's document.
    const FormHeaderPtr copy = _params.childFormHeader->parentFormCopy.lock();
    const bool copyHasData = copy && copy->formData && copy->formData->is_object() && !copy->formData->empty();
    return foreignKeyValueForAll(name, copyHasData ? copy.get() : _params.parentFormHeader.get());
}

Result<Json> ActionForFormLines::updateNewLineValues(const TokenSources& tokens, FormAction action) const
{
    // Without field definitions the new line is an empty map and not a failure, so a row can still
    // be added.
    const auto& definition = _params.childFormHeader->entityDefinition;
    if (!definition || !definition->formFields)
        return Json(Json::object());
    return newLineValues(tokens, *definition->formFields, _params.formData, action,
                         [this](const MenuFormField& field) { return getForeignKeyValue(field.name); },
                         _params.childFormHeader);
}

Result<> ActionForFormLines::addRow(const TokenSources& tokens, FormAction action)
{
    FormHeader& child = *_params.childFormHeader;
    child.formViewMode = FormViewMode::create;
    auto made = updateNewLineValues(tokens, action);
    if (!made)
        return Error{made.error()};
    // With no map to append to, the call ends without a row and without an error.
    if (!child.formData || !child.formData->is_object())
        return {};
    Json& data = *child.formData;
    // The id is drawn only when a row is really added; it is used only if a line document joins
    // the row.
    if (data.contains("items") && data["items"].is_array())
        addRowOfAddedLine(child, std::move(*made), lineIdsOf(tokens.ids, tokens.clock)());
    // A copied line stops here: clearing errors and marking the collection as new belong to a
    // plain add.
    if (action != FormAction::add)
        return {};
    data.erase("error");
    if (data.contains("items") && data["items"].is_array()) {
        Json& items = data["items"];
        // Walks from the end and stops at the first match, so at most one error row goes. With an
        // error row at index 0 and the new row at 1, index 1 is passed over and index 0 is
        // removed. The decrement inside the condition keeps the unsigned index from running below
        // 0.
        for (std::size_t i = items.size(); i-- > 0;)
            if (isOnlyError(items[i])) {
                // The line at the same index goes first, while the counts can still be compared;
                // once the row is erased they would no longer match.
                if (child.formLines && child.formLines->size() == items.size())
                    child.formLines->erase(child.formLines->begin() + static_cast<std::ptrdiff_t>(i));
                items.erase(i);
                break;
            }
    }
    // Comes after the clean-up, because the child's data is copied into the entries and would
    // otherwise carry the removed error along.
    markCollectionNew(_params.formHeader, child);
    markCollectionNew(_params.parentFormHeader, child);
    return {};
}

void ActionForFormLines::popupMenuOnSelect(const LineMenuParts& parts, FormAction action, FormNavigator& navigator,
                                           ShowFormCubit& cubit)
{
    cubit.emitShowFormLoading();
    switch (action) {
    case FormAction::add:
    case FormAction::duplicate:
        if (auto added = addRow(parts.tokens, action); !added)
            navigator.showBottomSheet(added.error(), kFailureDeepOrange);
        // Sent after a failed add as well, so the form leaves its loading state and the error
        // sheet appears over it.
        cubit.emitShowFormLoaded(cubit.getFormWidget());
        break;
    case FormAction::delete_:
        if (_params.page)
            _params.page->isNewForm = true;
        // Deleting needs the menu path's permission, except on the "entity_definition" tab, where
        // fields are deleted without asking it.
        if ((_params.menuPath && _params.menuPath->allowDelete == 1) ||
            _params.formTabTitle.name == "entity_definition")
            completeFormActionOnEntity(parts, action, navigator);
        break;
    case FormAction::updateEntity:
        if (_params.childFormHeader->entityDefinition)
            completeFormActionOnEntity(parts, action, navigator);
        break;
    default:
        break;
    }
}

void ActionForFormLines::completeFormActionOnEntity(const LineMenuParts& parts, FormAction action,
                                                    FormNavigator& navigator)
{
    const FormHeader& child = *_params.childFormHeader;
    // Tested before the tab, so an update on the "entity_definition" tab takes this road too and
    // never reaches the field deletion.
    if (action == FormAction::updateEntity) {
        LineActions::updateEntity(parts.localTables, navigator, child);
        return;
    }
    if (_params.formTabTitle.name == "entity_definition") {
        MenuPathRepository paths(parts.localTables.database(), parts.localTables.secrets());
        const Result<bool> deleted = paths.deleteFieldsFromEntityDefinition(
            _params.formData, _params.openForms ? *_params.openForms : OpenForms{});
        // Three outcomes: an error is shown, true is confirmed, and false passes without a
        // message.
        if (!deleted)
            navigator.showBottomSheet(deleted.error(), kFailureDeepOrange);
        else if (*deleted)
            navigator.showBottomSheet("Action is successfully competed");
        return;
    }
    // A row for which no record link can be found has nothing to address, so no delete dialog
    // opens.
    const auto link = LineActions::recordLinkOf(_params.formData, child);
    if (!link)
        return;
    // The line's own instance wins; otherwise the logins are asked for the one belonging to the
    // child's entity type.
    const auto instance =
        _params.appInstance ? _params.appInstance : parts.tokens.logins.getAppInstance(child.entityType());
    navigator.showDelete(instance, *link);
}

}  // namespace plexar
