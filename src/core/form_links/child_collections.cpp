/*
 * Turns a loaded collection into the panel shown for a record link. collectionOf decides which
 * document's collection counts, rowsOf splits its data, and addButtonChildElements makes the line
 * document, title and menu of each row in one pass, so the same index means the same row in all
 * the lists. The collection itself is changed too: its formLines are replaced once the pass is
 * over.
 */
#include "form_links/child_collections.h"

#include "backend/backend_system.h"
#include "form/line_identity.h"
#include "form/title_fields.h"
#include "session/session.h"
#include "util/date_texts.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::size_t kLongestRowTitleValue = 39;

// The shared null value lets this return a reference that stays valid when the document has no
// data.
const Json& dataOf(const FormHeader& document)
{
    static const Json none;
    return document.formData ? *document.formData : none;
}

// Counts the members of an object, not its rows: {"items": [a, b, c]} has one entry, and with a
// "count" member beside it two. Null and plain values count as none.
std::size_t entriesOf(const FormHeader& document)
{
    const Json& data = dataOf(document);
    return data.is_object() || data.is_array() ? data.size() : 0;
}

// Both documents stand for the same line the user added.
bool sameAddedLine(const FormHeader& collection, const FormHeader& document)
{
    // isAddedLine is asked of both first, as lineLife is read only for added lines.
    return collection.isAddedLine() && document.isAddedLine() && collection.lineLife->id == document.lineLife->id;
}

FormHeaderPtr heldUnder(const FormHeader& document, const std::string& key)
{
    if (!document.childForms || document.childForms->count(key) == 0)
        return nullptr;
    return document.childForms->at(key);
}

// `found` is the fallback, returned when no better collection turns up; it may be null.
FormHeaderPtr lookFurther(FormHeaderPtr found, const FormHeader& document, const FormHeader* parent,
                          const std::string& key)
{
    // A document with lines never asks its parent, even when none of the lines holds the key.
    if (document.formLines && !document.formLines->empty()) {
        for (const FormHeaderPtr& line : *document.formLines)
            if (FormHeaderPtr held = line ? heldUnder(*line, key) : nullptr)
                found = held;
        return found;
    }
    const FormHeaderPtr held = parent ? heldUnder(*parent, key) : nullptr;
    if (!held)
        return found;
    // The ids matter only when both are added lines: ids 4 and 7 keep `found`, 4 and 4 take the
    // parent's. If just one of them is an added line, the parent's is taken.
    const bool guarded = held->isAddedLine() && document.isAddedLine();
    return !guarded || sameAddedLine(*held, document) ? held : found;
}

// Without a "_", rfind gives npos, and npos + 1 wraps round to 0, so the whole name is used;
// "order_sales_lines" is cut to "lines".
std::string lastPartCapitalised(const std::string& name)
{
    return StringExtension::camelToCapitalize(name.substr(name.rfind('_') + 1));
}

}  // namespace

ActionForFormLines ChildCollections::rowMenu(const RecordLinkContext& context, const FormHeaderPtr& collection,
                                             const Json& row)
{
    return ActionForFormLines({.childFormHeader = collection,
                               .formHeader = context.formHeader,
                               .menuPath = context.menuPath.get(),
                               .formData = row.is_object() ? row : Json::object(),
                               .formTabTitle = context.formTabTitle,
                               .appInstance = context.appInstance,
                               .parentFormHeader = context.parentFormHeader,
                               .page = context.page,
                               .openForms = context.openForms});
}

FormHeaderPtr ChildCollections::findCollection(const FormHeader& document, const FormHeader* parent,
                                               const std::string& key)
{
    FormHeaderPtr found = heldUnder(document, key);
    // A new record's collection refused here is also lost as the fallback, so the result is null
    // unless the lines or the parent hold one.
    if (found && document.formViewMode == FormViewMode::create && !sameAddedLine(*found, document))
        found = nullptr;
    if (found && entriesOf(*found) >= 2)
        return found;
    return lookFurther(std::move(found), document, parent, key);
}

// The context must have a formHeader, which is read unchecked; its parent may be null.
FormHeaderPtr ChildCollections::collectionOf(const RecordLinkContext& context, const std::string& key)
{
    return findCollection(*context.formHeader, context.parentFormHeader.get(), key);
}

void ChildCollections::addButtonChildElements(const RecordLinkContext& context, const std::string& key,
                                              const std::string& name, LinkParts& output,
                                              std::optional<std::string> title)
{
    const FormHeaderPtr collection = collectionOf(context, key);
    // Leaving here adds no panel and keeps the collection's present line documents.
    if (!collection || entriesOf(*collection) == 0)
        return;
    CollectionPanel panel{
        .collectionKey = key, .name = name, .title = title.value_or(lastPartCapitalised(name)), .rowTitles = {}};
    auto lines = std::make_shared<FormHeaderList>();
    const BackendSystem& system = backendSystemOf(collection->entityType());
    const Json rows = rowsOf(*collection);
    // A row keeps the life of the line it stood for (an added line's, which its row menu
    // made with it); a row no line stood for is one the service holds.
    const PreviousLines previous({}, *collection, rows.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const Json& row = rows[index];
        FormHeaderPtr line = FormHeader::withEntityDefinition(collection->entityDefinition, row);
        line->parentFormCopy = collection->parentFormCopy;
        line->lineLife = lineLifeOfRow({}, *collection, row, previous.of(index, row).get(), false, nullptr);
        // A row's "self" link becomes the path of its line. If there are several, the last one
        // stays; without one the path is not set here.
        if (row.is_object() && row.contains("links") && row["links"].is_array())
            for (const Json& link : row["links"])
                if (link.is_object() && link.value("rel", Json()) == "self" && link.contains("href"))
                    line->fullEntityPath = textForm(link["href"]);
        lines->push_back(std::move(line));
        // Only the title is made from the stripped row; the menu and the panel get the row whole,
        // links included.
        panel.rowTitles.push_back(rowTitle(system.withoutBookkeeping(row)));
        panel.rowMenus.push_back(rowMenu(context, collection, row).getPopupMenuEntries());
        panel.rows.push_back(row);
    }
    // Assigned only after the loop, so that the collection keeps its earlier lines while the new
    // ones are being made.
    collection->formLines = std::move(lines);
    output.emplace_back(std::move(panel));
}

// The result is a copy. Data without an "items" list gives exactly one row, even when it is null,
// which is why addButtonChildElements tests entriesOf first. {"items": []} passes that test with
// one entry and gives a panel without rows.
Json ChildCollections::rowsOf(const FormHeader& collection)
{
    const Json& data = dataOf(collection);
    if (data.is_object() && data.contains("items") && data["items"].is_array())
        return data["items"];
    return Json::array({data});
}

// The first entry that passes both tests ends the search, so the order of the row's members
// decides the title.
std::string ChildCollections::rowTitle(const Json& row)
{
    if (!row.is_object())
        return "";
    for (const auto& [key, value] : row.items()) {
        if (value.is_array() || !namesATitleField(key))
            continue;
        if (const std::string text = shownValueText(value); isTitleText(text, kLongestRowTitleValue))
            return std::string(trimText(getCapitalWords(key).value_or(key))) + " - " + text + " ";
    }
    return "";
}

FormHeaderPtr ChildCollections::separateScreenDocument(const RecordLinkContext& context, const std::string& name,
                                                       LinkNavigator& navigator)
{
    // A null result means that the user has already been told, so the caller has no message left
    // to show.
    if (!context.appInstance || !context.parentFormHeader || !context.menuPath) {
        navigator.showDialogMessage(kInvalidFormTitle, kInvalidFormMessage);
        return nullptr;
    }
    FormHeaderPtr shown = context.formHeader;
    if (context.formHeader->childForms)
        for (const auto& [key, child] : *context.formHeader->childForms)
            if (child && child->entityDefinition && child->entityDefinition->menuPathCode == name)
                shown = child;
    return shown;
}

}  // namespace plexar
