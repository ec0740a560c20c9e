/*
 * Shapes the JSON that a save sends, as separate passes over plain maps that keep no state between
 * calls. A new record's body is merged from form data, changes and default values, while the
 * changes of an existing record are only converted. What differs between services, such as version
 * members and the form of an object value, is asked of the document's BackendSystem. A default
 * value can itself be a token, so tokens have to be replaced after the merge. The remaining passes
 * turn number texts into numbers, add form values that are lacking, drop links and name the keys
 * that tell rows apart.
 */
#include "form/outgoing_data.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "backend/backend_system.h"
#include "backend/rest_service.h"
#include "session/default_value_tokens.h"
#include "util/bounded_json.h"
#include "util/object_values.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/typed_field_texts.h"
#include "util/value_text.h"

namespace plexar {
namespace {

constexpr std::array<std::string_view, 2> kMarkerKeys = {"dataDefinition", "links"};

// The fixed names are compared in their exact letter case; the version members depend on the
// service.
bool isMarkerKey(const std::string& key, const BackendSystem& system)
{
    return std::ranges::find(kMarkerKeys, key) != kMarkerKeys.end() || system.isVersionMember(key);
}

// Judged by the text form, so a value that isn't a string is unset as well when
// StringExtension::isNotNull refuses its text.
bool isSet(const Json& value)
{
    return !value.is_null() && StringExtension::isNotNull(textForm(value));
}

// Puts one form value into the body in the shape its kind needs. An object the service can take
// stays under its key; other objects and lists are dissolved into the record's own members, and
// their key is not sent.
void mergeFormValue(Json& result, const std::string& key, const Json& value, const BackendSystem& system)
{
    if (value.is_object()) {
        if (auto sent = system.objectAsSent(value)) {
            result[key] = std::move(*sent);
            return;
        }
    }
    if (value.is_array()) {
        for (const Json& line : value) {
            if (!line.is_object())
                continue;
            // Lines are merged in order and a later one replaces an earlier one:
            // [{"a":"1"},{"a":"2"}] leaves "a" as "2". Null values are skipped so that they don't
            // wipe out a value from an earlier line.
            for (const auto& [lineKey, lineValue] : line.items()) {
                if (!lineValue.is_null())
                    result[lineKey] = textForm(lineValue);
            }
        }
    } else if (value.is_object()) {
        // Members of a dissolved object only fill gaps, while a plain value of the record replaces
        // what is there. The record's own value therefore wins whichever of the two comes first.
        for (const auto& [innerKey, innerValue] : value.items()) {
            if (!result.contains(innerKey))
                result[innerKey] = innerValue;
        }
    } else {
        result[key] = textForm(value);
    }
}

// Unlike a form value, a change that is no object keeps its JSON type, and a list stays a list.
// Members of an object the service doesn't take as such are added as text, and only where the body
// has none yet.
void mergeChange(Json& result, const std::string& key, const Json& value, const BackendSystem& system)
{
    if (!value.is_object()) {
        result[key] = value;
        return;
    }
    if (auto sent = system.objectAsSent(value)) {
        result[key] = std::move(*sent);
        return;
    }
    for (const auto& [innerKey, innerValue] : value.items()) {
        if (!result.contains(innerKey))
            result[innerKey] = textForm(innerValue);
    }
}

// A key that is present but unset counts as missing. With the default "Open", a change that sets
// the field to null is sent as "Open".
void addDefaultValue(Json& result, const MenuFormField& field)
{
    if (field.isNotPosted.value_or(false) || !StringExtension::isNotNull(field.defaultValue))
        return;
    const auto current = result.find(field.name);
    if (current == result.end() || !isSet(*current))
        result[field.name] = *field.defaultValue;
}

// Values are replaced in place and no key is added or removed, so the loop over the map stays
// valid. A token that yields no value becomes null.
void replaceTokenValues(const TokenSources& tokens, Json& map)
{
    for (auto& [key, value] : map.items()) {
        if (isDefaultValueToken(value)) {
            const auto replaced = DefaultValueTokens::getDefaultValueOverride(tokens, value.get<std::string>());
            value = replaced ? Json(*replaced) : Json();
        }
    }
}

}  // namespace

Json changesAsSent(Json changes, const FormHeader& document)
{
    if (!changes.is_object())
        return changes;
    const BackendSystem& system = backendSystemOf(document.entityType());
    // Only object values are touched. Where the service has no form for the object, the text shown
    // for it is sent instead.
    for (auto& [key, value] : changes.items())
        if (value.is_object())
            value = system.objectAsSent(value).value_or(Json(textForm(shownValue(value))));
    return changes;
}

Json mergeChangedAndFormData(const Json& changes, const FormHeader& document)
{
    Json result = Json::object();
    const BackendSystem& system = backendSystemOf(document.entityType());
    if (document.formData && document.formData->is_object()) {
        for (const auto& [key, value] : document.formData->items()) {
            // Unset form values are left out here, so an object's member of the same name or a
            // default value can still take the key.
            if (isMarkerKey(key, system) || !isSet(value))
                continue;
            mergeFormValue(result, key, value, system);
        }
    }
    if (changes.is_object()) {
        for (const auto& [key, value] : changes.items())
            mergeChange(result, key, value, system);
    }
    // Defaults come last because they look at what form data and changes have left unset.
    if (document.formFields) {
        for (const MenuFormField& field : *document.formFields)
            addDefaultValue(result, field);
    }
    return result;
}

bool isDefaultValueToken(const Json& value)
{
    // The type is checked first, since get_ref throws on a value that isn't a string.
    return value.is_string() && DefaultValueTokens::isToken(value.get_ref<const std::string&>());
}

// Goes down through lists only: in {"a":[{"b":[{"c":token}]}]} the token is replaced. A map held
// directly as a member, not in a list, is not entered.
void updateQVConstants(const TokenSources& tokens, Json& map)
{
    if (!map.is_object())
        return;
    for (auto& [key, value] : map.items()) {
        if (!value.is_array())
            continue;
        for (Json& element : value) {
            if (!element.is_object())
                continue;
            for (auto& [innerKey, innerValue] : element.items()) {
                if (!innerValue.is_array())
                    continue;
                for (Json& line : innerValue) {
                    if (line.is_object())
                        replaceTokenValues(tokens, line);
                }
            }
            replaceTokenValues(tokens, element);
        }
    }
    replaceTokenValues(tokens, map);
}

void updateTopLevelQVConstants(const TokenSources& tokens, Json& map)
{
    if (map.is_object())
        replaceTokenValues(tokens, map);
}

void updateChangedData(const FormHeader& document, Json& map)
{
    if (!document.formData || !document.formData->is_object() || !map.is_object())
        return;
    for (const auto& [key, value] : document.formData->items()) {
        // A key already in the map stays even when its value is null, so a field the user cleared
        // isn't filled again from the form data.
        if (!map.contains(key) && isSet(value))
            map[key] = value;
    }
}

// Works from the child lines up. Each line is converted by the fields of its own child form,
// through the same function, and then the record's values by the record's definition. A child form
// that names no member in the parent is skipped, as its lines can't be found in the map.
Json withNumbersAsNumbers(Json map, const FormHeader& document)
{
    if (!map.is_object())
        return map;
    if (document.childForms)
        for (const auto& [key, child] : *document.childForms) {
            if (!child || !child->memberInParent)
                continue;
            const auto lines = map.find(*child->memberInParent);
            if (lines != map.end() && lines->is_array())
                for (Json& line : *lines)
                    line = withNumbersAsNumbers(std::move(line), *child);
        }
    if (!document.entityDefinition || !document.entityDefinition->formFields)
        return map;
    for (const MenuFormField& field : *document.entityDefinition->formFields) {
        const auto value = map.find(field.name);
        if (field.inputType != InputType::number || value == map.end() || !value->is_string())
            continue;
        // As the field reads it; any other text stays as it is.
        const auto text = numberTextOf(value->get_ref<const std::string&>());  // a view into the value
        // Text that can't be read leaves a null or discarded value here, neither of which is a
        // number, so the original text stays. "12.5" becomes 12.5 and "abc" remains "abc".
        Json number = text ? boundedJsonOrDiscarded(*text) : Json();
        if (number.is_number())
            *value = std::move(number);
    }
    return map;
}

// Keys the lines share with their record are left out because they are equal on all its lines.
// With the record key OrderNo and the line keys OrderNo and LineNo, the list gets just LineNo.
RowKeysOfLists rowKeysOfLists(const FormHeader& document)
{
    RowKeysOfLists keys;
    if (!document.childForms)
        return keys;
    const auto& recordDefinition = document.entityDefinition;
    const auto isRecordKey = [&](const std::string& name) {
        return recordDefinition && recordDefinition->formFields &&
               std::ranges::any_of(*recordDefinition->formFields, [&](const MenuFormField& field) {
                   return field.name == name && field.isPrimaryKey == true;
               });
    };
    for (const auto& [name, child] : *document.childForms) {
        if (!child || !child->memberInParent || !child->entityDefinition || !child->entityDefinition->formFields)
            continue;
        // The entry is made before any key is known, so a list whose lines have no key of their
        // own still appears, with an empty vector. Child forms sent under the same member add to
        // one vector.
        std::vector<std::string>& own = keys[*child->memberInParent];
        for (const MenuFormField& field : *child->entityDefinition->formFields)
            if (field.isPrimaryKey == true && !isRecordKey(field.name))
                own.push_back(field.name);
    }
    return keys;
}

// Looks at the top level only; links inside nested values stay.
Json withoutLinks(const Json& map)
{
    Json body = Json::object();
    for (const auto& [key, value] : map.items()) {
        if (toLowerText(key) != "links")
            body[key] = value;
    }
    return body;
}

bool sendsNoValue(const Json& newRecord)
{
    return RestService::cleanDataBeforePosting(newRecord).empty();
}

}  // namespace plexar
