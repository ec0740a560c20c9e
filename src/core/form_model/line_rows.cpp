/*
 * Keeps the line documents of a tab in step with its rows and hands the choices made on a row to
 * LineMenu. Preparing comes before drawing: the documents are rebuilt if LineCollection asks for
 * it, then the lines of a record being created take over its current keys. Choosing and adding a
 * first line both end in the same LineMenu call; one passes the line document at an index, the
 * other a fresh document made from the tab's definition, since no row exists yet.
 */
#include "form_model/line_rows.h"

#include "form/line_identity.h"
#include "form_model/line_collection.h"
#include "form_model/line_documents.h"
#include "form_model/line_menu.h"
#include "form_model/line_permissions.h"
#include "form_model/new_line_values.h"
#include "session/default_value_tokens.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// A line of a new record shows the keys it shares with the record as the record holds them
// now (an order's company, typed or changed after the line was made), unless the user typed
// them into the line.
void takeKeysOfNewRecord(FormHeader& line, const FormHeader& record)
{
    if (!line.formFields)
        return;
    for (MenuFormField& field : *line.formFields) {
        if (field.isValueChanged || !sharesRecordKey(field, record))
            continue;
        const Json value = foreignKeyValueForAll(field.name, &record);
        // A record without a usable value leaves the line's old key standing, and a line that
        // already shows the record's text is not written to.
        if (!StringExtension::isNotNull(value) || field.textEditingController == textForm(value))
            continue;
        // Text and form data are set together, so the control and the data to be posted hold the
        // same key. The data is made an object first because a member can't be set by name in an
        // array or a plain value.
        field.textEditingController = textForm(value);
        if (!line.formData || !line.formData->is_object())
            line.formData = Json::object();
        (*line.formData)[field.name] = value;
    }
}

// A collection whose list of rows is empty.
bool holdsNoRows(const FormHeader& tab)
{
    // Missing form data, a missing "items" or one that is not an array does not count as empty:
    // only a list that is there and has no rows does.
    if (!tab.formData || !tab.formData->is_object())
        return false;
    const auto rows = tab.formData->find("items");
    return rows != tab.formData->end() && rows->is_array() && rows->empty();
}

}  // namespace

void LineRows::prepare(const TokenSources& tokens, const AppInstance* appInstance, FormHeader& tabDocument,
                       Json& rows, const FormHeader* parentDocument)
{
    const std::size_t rowCount = rows.is_array() ? rows.size() : 0;
    if (LineCollection::needsRebuild(tabDocument, parentDocument, rowCount))
        LineDocuments::buildFormsForMultipleLines(tokens.settings, appInstance, tabDocument, rows, parentDocument,
                                                  lineIdsOf(tokens.ids, tokens.clock));
    // Runs after the rebuild, so documents made just now get the keys too. Once the record is no
    // longer in create mode, its lines keep the keys they have.
    if (parentDocument && parentDocument->formViewMode == FormViewMode::create && tabDocument.formLines)
        for (const FormHeaderPtr& line : *tabDocument.formLines)
            if (line)
                takeKeysOfNewRecord(*line, *parentDocument);
}

void LineRows::choose(const LineMenuParts& parts, const LineRowChoice& choice, FormNavigator& navigator,
                      const std::function<void()>& redraw)
{
    const FormHeaderPtr& tab = choice.tabDocument;
    // The index is compared with the size before it is used, as the list may have become shorter
    // since the menu was opened.
    if (!tab || !tab->formLines || choice.index >= tab->formLines->size() || !(*tab->formLines)[choice.index])
        return;
    const FormHeaderPtr& line = (*tab->formLines)[choice.index];
    // The app instance, menu path and page go in as bare pointers, so the choice and the documents
    // must live until the call returns. The tab's menu path wins over the line's own.
    LineMenu::popupMenuOnSelectForLines(
        parts,
        {
            .appInstance = choice.appInstance ? &*choice.appInstance : nullptr,
            .tabDocument = tab,
            .lineDocument = line,
            .formTabTitle = choice.formTabTitle,
            .menuPath = tab->menuPath ? tab->menuPath.get() : line->menuPath.get(),
            .parentDocument = choice.parentDocument,
            .action = choice.action,
            .row = choice.row,
            .page = choice.page.get(),
        },
        navigator, redraw);
}

bool LineRows::takesFirstLine(const FormHeader& tabDocument, const FormTabTitle& title)
{
    const auto& definition = tabDocument.entityDefinition;
    // A tab named "Actions", in any letter case, takes no first line, and neither does one whose
    // definition lists no fields, as its line would have nothing to type into.
    return holdsNoRows(tabDocument) && toLowerText(title.name.value_or("")) != "actions" && definition &&
           definition->formFields && !definition->formFields->empty() && checkCreateNewEnabled(tabDocument);
}

bool LineRows::addFirst(const LineMenuParts& parts, const LineRowChoice& choice, FormNavigator& navigator)
{
    const FormHeaderPtr& tab = choice.tabDocument;
    if (!tab || !takesFirstLine(*tab, choice.formTabTitle))
        return false;
    // The row is an empty object because there is nothing to copy from, and the redraw is left
    // empty, so drawing the new line is up to the caller.
    LineMenu::popupMenuOnSelectForLines(parts,
                                        {
                                            .appInstance = choice.appInstance ? &*choice.appInstance : nullptr,
                                            .tabDocument = tab,
                                            .lineDocument = FormHeader::withEntity(tab->entityPath, tab->entityDefinition),
                                            .formTabTitle = choice.formTabTitle,
                                            .menuPath = tab->menuPath.get(),
                                            .parentDocument = choice.parentDocument,
                                            .action = FormAction::add,
                                            .row = Json::object(),
                                            .page = choice.page.get(),
                                        },
                                        navigator, nullptr);
    // Told to the page only after the menu call, so that LineCollection sees the tab as the added
    // line left it.
    if (choice.page)
        LineCollection::lineAdded(*choice.page, choice.formTabTitle.name.value_or(""), *tab);
    return true;
}

}  // namespace plexar
