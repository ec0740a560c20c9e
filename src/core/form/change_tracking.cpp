/*
 * Collects what a save has to send, as a map from a document's save path to its values. A row
 * yields all its filled values for a new record, or just the typed fields for an existing one. The
 * single-form variant starts from that result, then builds one map of plain values and child
 * lines, lets the top document's transaction rewrite it and stores it under the same path. Child
 * lines are prepared as new records and lose their path level, so that they can sit inside the
 * parent's map. Collecting also writes to the documents: typed texts go into the form data, and
 * view modes are set on children.
 */
#include "form/change_tracking.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "backend/entity_urls.h"
#include "backend/backend_system.h"
#include "form/line_identity.h"
#include "form/unfilled_row.h"
#include "form/user_edits.h"
#include "util/object_values.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// An entry of this name is left out of the changes gathered from a row.
constexpr std::string_view kLinksKey = "links";

bool isFilled(const Json& value)
{
    return !value.is_null() && StringExtension::isNotNull(textForm(value));
}

bool isTrue(const std::optional<bool>& flag)
{
    return flag.value_or(false);
}

std::string textBefore(const std::string& text, std::string_view marker)
{
    // Without the marker, find gives npos and the whole text is returned.
    return text.substr(0, text.find(marker));
}

// The result key of a child: before "(" for a keyed copy ("Lines_QVUK_1(2)"), else the
// part after the last "_" ("PO_LINES" gives "LINES").
std::string childDataKey(const std::string& key)
{
    if (key.find("_QVUK_") != std::string::npos)
        return textBefore(key, "(");
    const auto underscore = key.rfind('_');
    return underscore == std::string::npos ? key : key.substr(underscore + 1);
}

// A list entry stands for its first element; an empty list stays as it is.
Json firstOfList(const Json& list)
{
    return list.empty() ? list : list[0];
}

// What a child's line list contributes to the single-form map: the first nested list it
// carries, else a copy of the lines with every list-valued entry cut to its first element.
Json mergedChildValue(const Json& value)
{
    if (!value.is_array())
        return value;
    std::optional<Json> chosen;
    for (const Json& element : value) {
        // Such an element is, for example, a line that carries nothing but one child's lines:
        // {"Sub": [[x, y]]} gives [x, y], as does {"Sub": [x, y]}, because one further list level
        // is taken off.
        if (element.is_object() && element.size() == 1 && element.begin()->is_array()) {
            const Json& list = *element.begin();
            chosen = !list.empty() && list[0].is_array() ? list[0] : list;
        } else if (element.is_array() && !element.empty()) {
            chosen = element[0].is_array() ? element[0] : element;
        }
    }
    if (chosen)
        return *chosen;
    Json copy = Json::array();
    for (const Json& element : value) {
        if (!element.is_object()) {
            copy.push_back(element);
            continue;
        }
        Json entries = Json::object();
        // An entry [[a, b]] becomes [a, b] and [{...}] becomes {...}.
        for (const auto& [key, entry] : element.items())
            entries[key] = entry.is_array() ? firstOfList(entry) : entry;
        copy.push_back(std::move(entries));
    }
    return copy;
}

bool hasLines(const FormHeader& document)
{
    return document.formLines && !document.formLines->empty();
}

// A line the user never filled (form/unfilled_row.h) that carries no lines of its own.
bool isEmptyLine(const FormHeader& line)
{
    if (!isUnfilledRow(line))
        return false;
    // A child counts as soon as it has lines, whether or not those are filled; only direct
    // children are looked at.
    return !line.childForms || std::ranges::none_of(*line.childForms, [](const auto& child) {
        return child.second && hasLines(*child.second);
    });
}

}  // namespace

bool createsLinesAfterRecord(const FormHeader& document)
{
    // For such a document the single-form map leaves the child lines out.
    return isNewEntry(document) && backendSystemOf(document.entityType()).profile().write.linesAfterRecord;
}

ChangeTracking::ChangeTracking(const GlobalSettings& settings, Clock now, const AppInstance* appInstance,
                               FormHeaderPtr topDocument)
    : _settings(settings),
      _now(std::move(now)),
      _appInstance(appInstance),
      _topDocument(std::move(topDocument))
{}

std::string ChangeTracking::getSaveEntityPath(const FormHeader& document) const
{
    // An absolute address already known to the document wins, the full one first; otherwise the
    // address is built from settings, instance and definition, and is empty if that gives none.
    if (document.fullEntityPath && document.fullEntityPath->starts_with("http"))
        return *document.fullEntityPath;
    if (document.entityPath && document.entityPath->starts_with("http"))
        return *document.entityPath;
    return EntityUrls::getFullEntityUrl(_settings, _appInstance, document.entityDefinition.get()).value_or("");
}

std::optional<Json> ChangeTracking::getChangedValueForUpdateChangedDataFromFields(const FormHeader& document,
                                                                                 Json* row, bool asNew)
{
    // No row gives no value at all, while a row without changes gives an empty map; callers tell
    // the two apart when they build a list of lines.
    if (!row || row->is_null())
        return std::nullopt;
    if (!row->is_object())
        throw std::runtime_error("A row of the form data is not a map: " + textForm(*row));
    Json changes = Json::object();
    if (asNew) {
        if (!document.entityDefinition)
            throw std::runtime_error("A new record without entity definition cannot be saved");
        const auto& fields = document.entityDefinition->formFields;
        // Without a field list every filled entry of the row is sent; with one, only the fields it
        // names, less those marked as not posted or intransient.
        if (!fields || fields->empty()) {
            for (const auto& [key, value] : row->items()) {
                if (key != kLinksKey && isFilled(value))
                    changes[key] = value;
            }
        } else {
            for (const MenuFormField& field : *fields) {
                if (field.name == kLinksKey || isTrue(field.isNotPosted) || isTrue(field.isIntransient))
                    continue;
                const auto value = row->find(field.name);
                if (value != row->end() && isFilled(*value))
                    changes[field.name] = *value;
            }
        }
    }
    // Runs for new and existing records alike, and after the step above, so a typed text replaces
    // the value taken from the row.
    if (document.formFields) {
        for (const MenuFormField& field : *document.formFields) {
            // A field typed back to what it held is no change.
            if (field.isValueChanged && field.name != kLinksKey && field.textEditingController &&
                !isTypedBack(document, field)) {
                const Json typed = withTypedText(row->value(field.name, Json()), *field.textEditingController);
                // The row is updated too, so the form data holds the typed value from here on; the
                // single-form map depends on that.
                changes[field.name] = typed;
                (*row)[field.name] = typed;
            }
        }
    }
    return changes;
}

void ChangeTracking::updateChangedDataFromFields(FormHeader& document) const
{
    updateChangedData(document, isNewEntry(document));
}

void ChangeTracking::updateChangedData(FormHeader& document, bool asNew) const
{
    // A fresh map each time: changes from an earlier call do not linger, and whoever shares the
    // old map keeps it unaltered.
    document.changedData = std::make_shared<Json>(Json::object());
    Json& changedData = *document.changedData;
    const std::string savePath = getSaveEntityPath(document);
    Json* data = document.formData ? &*document.formData : nullptr;
    // Data wrapped in a non-empty "items" list is handled per item; anything else, an empty list
    // included, is treated as one row.
    if (data && data->is_object() && data->contains("items") && (*data)["items"].is_array() &&
        !(*data)["items"].empty()) {
        Json& items = (*data)["items"];
        if (items.size() == 1) {
            const auto changes = getChangedValueForUpdateChangedDataFromFields(document, &items[0], asNew);
            if (changes && !changes->empty())
                changedData[savePath] = *changes;
            return;
        }
        // Several items give a list with one place per item, so positions match the form data: an
        // unchanged item leaves {} and a null one leaves null. A single item is stored as a plain
        // map, and only if it has changes.
        Json lines = Json::array();
        for (Json& line : items)
            lines.push_back(
                getChangedValueForUpdateChangedDataFromFields(document, &line, asNew).value_or(nullptr));
        changedData[savePath] = std::move(lines);
        return;
    }
    const auto changes = getChangedValueForUpdateChangedDataFromFields(document, data, asNew);
    if (changes && !changes->empty())
        changedData[savePath] = *changes;
}

void ChangeTracking::updateChangedDataFromFieldsForSingleForm(FormHeader& document) const
{
    // Has to run first: it writes the typed texts into the form data, which the loop below reads,
    // and creates the changed-data map that the last step fills.
    updateChangedDataFromFields(document);
    Json result = Json::object();
    const auto& definition = document.entityDefinition;
    if (document.formData && document.formData->is_object() && definition && definition->elementNames) {
        const auto& names = *definition->elementNames;
        for (const auto& [key, value] : document.formData->items()) {
            // Lists are skipped here, since child lines are added from the child forms below.
            if (!value.is_array() && isFilled(value) && std::ranges::find(names, key) != names.end())
                result[key] = value;
        }
    }
    if (document.childForms && !document.childForms->empty() && !createsLinesAfterRecord(document)) {
        const Json childData = getAndSetChildFormData(document);
        // A key such as "Lines_QVUK_1" is cut to "Lines".
        for (const auto& [name, lines] : childData.items())
            result[textBefore(name, "_QVUK_")] = mergedChildValue(lines);
    }
    // The top document's transaction rewrites the map before it is posted.
    const auto& topDefinition = _topDocument ? _topDocument->entityDefinition : nullptr;
    const auto transaction = topDefinition ? transactionOf(*topDefinition) : std::nullopt;
    if (transaction && transaction->rewrite)
        result = transaction->rewrite(std::move(result), {.now = _now(), .formEntityPath = std::nullopt});
    // Replaces the field changes stored under this path by the first step; when the map is empty,
    // those changes stay.
    if (!result.empty())
        (*document.changedData)[getSaveEntityPath(document)] = std::move(result);
}

Json ChangeTracking::getAndSetChildFormData(FormHeader& document) const
{
    Json result = Json::object();
    if (!document.childForms)
        return result;
    // The document's transaction may name a tab that a save never sends.
    const auto transaction = document.entityDefinition ? transactionOf(*document.entityDefinition) : std::nullopt;
    const std::string_view unsentTab = transaction ? transaction->unsentTab : std::string_view();
    for (const auto& [key, child] : *document.childForms) {
        if (!child)
            continue;
        child->formViewMode = document.formViewMode;
        // The returned map is dropped: the call is made for its effect on the forms below, whose
        // view modes are set and whose lines get their changed data.
        if (!hasLines(*child) && child->childForms && !child->childForms->empty())
            getAndSetChildFormData(*child);
        // Checked only now, so the unsent tab and its children still receive their view mode.
        if (!unsentTab.empty() && key == unsentTab)
            continue;
        // A line without any value (the empty line a new record's tab starts with, or one
        // emptied again of all that was typed into it) is not sent, nor is a tab left
        // without lines to send.
        Json lines = Json::array();
        if (hasLines(*child)) {
            for (const FormHeaderPtr& line : *child->formLines) {
                if (!line || isEmptyLine(*line))
                    continue;
                _prepareChildLine(*line);
                // The changed data exists at this point because _prepareChildLine has just created
                // it.
                if (!line->changedData->empty())
                    lines.push_back(*line->changedData);
            }
        }
        if (!lines.empty())
            result[child->memberInParent.value_or(childDataKey(key))] = std::move(lines);
    }
    return result;
}

// A line of a child form posted inside its parent: all its values as a new record, its
// own child forms' lines beside them, without the save path level.
void ChangeTracking::_prepareChildLine(FormHeader& line) const
{
    // The line keeps this mode afterwards, whatever mode its parent has.
    line.formViewMode = FormViewMode::create;
    updateChangedData(line, true);
    Json grandchildren = Json::object();
    if (line.childForms) {
        for (const auto& [key, grandchild] : *line.childForms) {
            if (!grandchild)
                continue;
            grandchild->formViewMode = FormViewMode::create;
            Json values = Json::array();
            if (hasLines(*grandchild)) {
                updateChangedData(*grandchild, true);
                // Iterating over the values drops the save path level: {path: {...}} adds {...},
                // and {path: [a, b]} adds the list [a, b] as one element.
                for (const Json& value : *grandchild->changedData)
                    values.push_back(value);
            }
            // A grandchild without lines still adds its name, with an empty list.
            grandchildren[textBefore(key, "(")] = std::move(values);
        }
    }
    Json& changes = *line.changedData;
    // A line with nothing of its own still carries its children's lines.
    if (!grandchildren.empty() && changes.empty())
        changes[getSaveEntityPath(line)] = Json::object();
    // The children can be added only to a map. A line whose data holds several items has a list
    // here and keeps its save path level.
    if (changes.empty() || !changes.begin()->is_object())
        return;
    for (auto& [name, values] : grandchildren.items())
        (*changes.begin())[name] = std::move(values);
    // Turns {path: {A: 1, Sub: [...]}} into {A: 1, Sub: [...]}. The copy is complete before the
    // old map, which `changes` refers to, is released.
    line.changedData = std::make_shared<Json>(*changes.begin());
}

}  // namespace plexar
