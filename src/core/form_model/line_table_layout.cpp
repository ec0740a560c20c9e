/*
 * Turns a tab's line documents, or a single record, into the columns, rows and cells that a view
 * draws. The column fields are settled once and every row is built from that same list, so a
 * cell's position in its row is also its column's position. Each row registers its document in
 * ViewDocuments for later edits and ends with a snapshot of that document. Building is not
 * read-only: lines are aligned with the tab, and making a cell may change the line document.
 */
#include "form_model/line_table_layout.h"

#include <algorithm>
#include <iterator>

#include "backend/backend_system.h"
#include "form_model/line_collection.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

std::vector<MenuFormField> columnFields(const FormHeader& tabDocument, const BackendSystem& system)
{
    const auto& definition = tabDocument.entityDefinition;
    std::vector<MenuFormField> fields;
    if (definition && definition->formFields && !definition->formFields->empty()) {
        // Only the name can be tested here, hence the null value; the fallback below has real data
        // and passes the value as well.
        std::ranges::copy_if(*definition->formFields, std::back_inserter(fields),
                             [&](const MenuFormField& field) { return !system.isBookkeeping(field.name, Json()); });
        return fields;
    }
    // Relies on the caller having checked that formLines is set. Only the first line is looked at,
    // so a key found just in later lines gets no column.
    const FormHeaderList& lines = *tabDocument.formLines;
    if (lines.empty() || !lines.front() || !lines.front()->formData || !lines.front()->formData->is_object())
        return fields;
    for (const auto& [key, value] : lines.front()->formData->items())
        if (!system.isBookkeeping(key, value))
            fields.push_back(MenuFormField(key, {}));
    return fields;
}

}  // namespace

LineTableLayout LineTableLayout::of(const CellSources& sources, FormHeader& tabDocument, const std::string& tabName,
                                    const std::optional<AppInstance>& appInstance, bool hideRowActions,
                                    const FieldDocuments& tab, ViewDocuments& documents)
{
    LineTableLayout layout;
    layout.hideRowActions = hideRowActions;
    // Leaves before the page is asked for the row to type into, so a tab without line documents
    // does not touch that state.
    if (!tabDocument.formLines)
        return layout;
    if (tab.page)
        layout.rowToType = LineCollection::takeLineToType(*tab.page, tabName);
    const BackendSystem& system = backendSystemOf(tabDocument.entityType());
    const std::vector<MenuFormField> fields = columnFields(tabDocument, system);
    for (const MenuFormField& field : fields) {
        // A field without a label gets one made from its name, and the plain name if that gives
        // nothing.
        const std::string label = field.label.value_or(getCapitalWords(field.name).value_or(field.name));
        layout.columns.push_back({field.name, std::string(trimText(label)), field.isHidden.value_or(false)});
    }
    // "Expand All" opens every line's panel as it opens every section of the form.
    const bool allOpen = tab.topLevelFormHeader && tab.topLevelFormHeader->formExpanded.value_or(false);
    const FormHeaderList& lines = *tabDocument.formLines;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineRowLayout row;
        const FormHeaderPtr& line = lines[i];
        // The copy keeps the tab's page and top-level document and swaps in the line, so that
        // edits of this row reach the line and not the tab.
        FieldDocuments edited = tab;
        edited.formHeader = line;
        row.documents = documents.add(edited);
        row.startsOpen = allOpen || (tab.page && LineCollection::panelStartsOpen(*tab.page, i));
        if (line) {
            // Must come before the values are copied: whatever it changes in the line then shows
            // in the title, the menu and the cells.
            LineCollection::alignLine(*line, tabDocument);
            row.values = line->formData && line->formData->is_object() ? *line->formData : Json::object();
            row.title = LineCollection::lineTitle(system.withoutBookkeeping(row.values), i, line->isAddedLine());
            if (!hideRowActions)
                row.listMenu = LineCollection::listRowMenuEntries(*line, tabDocument, tabDocument.menuPath.get());
            for (const MenuFormField& column : fields) {
                // A fresh copy for each cell, so nothing done to the field for one row carries
                // over to the next.
                MenuFormField field = column;
                row.cells.push_back(FormSectionLayout::cellOf(sources, *line, field, row.values, tabName, appInstance));
            }
            // Taken last, because aligning the line and making its cells may have changed it.
            row.lineSnapshot = snapshotOf(line);
        } else {
            // A missing line still gets a row, which keeps row i matched to line i. With five
            // columns it holds five empty cells.
            row.title = LineCollection::lineTitle(Json(), i, false);
            row.cells.resize(fields.size());
        }
        layout.rows.push_back(std::move(row));
    }
    return layout;
}

LineTableLayout LineTableLayout::ofRecord(const CellSources& sources, const FieldDocuments& record, const Json& row,
                                          const std::string& tabName, const std::optional<AppInstance>& appInstance,
                                          ViewDocuments& documents)
{
    const FormHeaderPtr& document = record.formHeader;
    LineTableLayout layout;
    // Set before the check for a document, so even the empty layout offers no row actions.
    layout.hideRowActions = true;
    if (!document)
        return layout;
    const auto& definition = document->entityDefinition;
    // A copy: drawing a cell may add the field to the document's own list.
    const std::vector<MenuFormField> fields =
        document->formFields && !document->formFields->empty() ? *document->formFields
        : definition && definition->formFields                 ? *definition->formFields
                                                               : std::vector<MenuFormField>{};
    LineRowLayout step;
    step.documents = documents.add(record);
    // The values come from the row passed in, not from the document's form data; anything but an
    // object counts as no values.
    step.values = row.is_object() ? row : Json::object();
    for (const MenuFormField& listed : fields) {
        MenuFormField field = listed;
        layout.columns.push_back({field.name, field.label.value_or(field.name)});
        step.cells.push_back(FormSectionLayout::cellOf(sources, *document, field, step.values, tabName, appInstance));
    }
    // As with the lines of a tab, the snapshot waits until the cells are made.
    step.lineSnapshot = snapshotOf(document);
    layout.rows.push_back(std::move(step));
    return layout;
}

}  // namespace plexar
