/*
 * Reshapes the changed data of a document, JSON maps keyed mostly by save path, before it is
 * saved. One function merges the changes of child forms and lines, one adds fields that must go
 * with an update, and one spreads header values over line records. The first may write into the
 * document and the second writes into the changes passed in, while the third builds a new map.
 */
#include "posting/changed_data_shapes.h"

#include <memory>


namespace plexar {
namespace {

bool hasPresentValue(const Json& map, const std::string& key)
{
    // The key must be checked first, because reading an absent key of a const JSON map is
    // undefined.
    return map.is_object() && map.contains(key) && !map[key].is_null();
}

void putEntries(Json& into, const std::shared_ptr<Json>& changedData)
{
    if (!changedData || !changedData->is_object())
        return;
    // A path already there is overwritten as a whole, so the order of the calls decides which
    // entry stays.
    for (const auto& [path, value] : changedData->items())
        into[path] = value;
}

void putLines(Json& into, const FormHeader& document)
{
    if (!document.formLines)
        return;
    for (const FormHeaderPtr& line : *document.formLines)
        if (line)
            putEntries(into, line->changedData);
}

bool isEmptyHeaderValue(const Json& value)
{
    // The texts "NULL" and "null" count as empty too, as does an empty text.
    return value.is_null() || value == "" || value == "NULL" || value == "null";
}

}  // namespace

Json getChangedDatFromChildAndLines(FormHeader& document)
{
    const bool ownChanges = document.changedData && document.changedData->is_object() && !document.changedData->empty();
    Json gathered = Json::object();
    // With own changes this refers to the document's map, so the entries added below stay in the
    // document; otherwise they go to a fresh map and the document is left alone. Own {"p": 1} with
    // a child's {"p": 2, "q": 3} ends as {"p": 2, "q": 3}.
    Json& result = ownChanges ? *document.changedData : gathered;
    if (document.childForms && !document.childForms->empty()) {
        for (const auto& [name, child] : *document.childForms) {
            if (!child)
                continue;
            putEntries(result, child->changedData);
            putLines(result, *child);
        }
    } else {
        // The document's own lines are read only here, so they are left out when it has child
        // forms.
        putLines(result, document);
    }
    return result;
}

void addElementsToFormHeaderChangedData(const FormHeader& document, Json& changes)
{
    if (!document.entityDefinition || !document.entityDefinition->formFields || !changes.is_object())
        return;
    const Json formData = document.formData && document.formData->is_object() ? *document.formData : Json::object();
    for (const MenuFormField& field : *document.entityDefinition->formFields) {
        // A field whose posted-on-update flag is not set counts as not posted.
        if (field.isPostedOnPatch != true || hasPresentValue(changes, field.name))
            continue;
        if (!changes.contains("items")) {
            // A field the form has no value for is still added, as null.
            changes[field.name] = formData.contains(field.name) ? formData[field.name] : Json();
            continue;
        }
        Json& lines = changes["items"];
        const Json formLines = formData.contains("items") ? formData["items"] : Json::array();
        // Lines are matched by position: with three changed lines and two in the form, the third
        // gets null.
        for (std::size_t index = 0; lines.is_array() && index < lines.size(); ++index) {
            const bool known = formLines.is_array() && index < formLines.size() && formLines[index].is_object() &&
                               formLines[index].contains(field.name);
            lines[index][field.name] = known ? formLines[index][field.name] : Json();
        }
    }
}

Json headerCopiedIntoLineRecords(const Json& changedData)
{
    Json result = Json::object();
    Json header = Json::object();
    // A first pass sorts the entries, because header values may come after the record URLs they
    // belong to; they are copied only once all are known.
    for (const auto& [key, value] : changedData.items()) {
        if (key.starts_with("http")) {
            result[key] = value;
        } else if (value.is_object()) {
            for (const auto& [name, entry] : value.items()) {
                if (!entry.is_object()) {
                    header[name] = entry;
                    continue;
                }
                for (const auto& [inner, innerValue] : entry.items())
                    if (!isEmptyHeaderValue(innerValue))
                        header[inner] = innerValue;
            }
        } else {
            header[key] = value;
        }
    }
    for (auto& [url, records] : result.items()) {
        if (!records.is_object())
            continue;
        for (auto& [key, record] : records.items()) {
            if (!record.is_object())
                continue;
            // The record's own value wins and null counts as none: record {"Qty": 2, "Site": null}
            // with header {"Qty": 5, "Site": "M1"} becomes {"Qty": 2, "Site": "M1"}.
            for (const auto& [name, value] : header.items())
                if (!hasPresentValue(record, name))
                    record[name] = value;
        }
    }
    return result;
}

}  // namespace plexar
