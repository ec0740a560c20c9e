// Writing the assignments of an evaluated section into the forms they name: a bare
// target into the fields of the context form, a target "X.name" into the top-level
// document, its child forms keyed X, or else an open form called X. An operator in
// the target ("X.amount*") combines the present value with the assigned one.
#include <functional>
#include <vector>

#include "formula/formula_field.h"
#include "formula/formula_value.h"
#include "session/session.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

using NameMatch = std::function<bool(const std::string&)>;

std::optional<Json> numberOf(const Json& value)
{
    if (value.is_number())
        return value;
    if (value.is_string()) {
        if (const auto number = formulaNumber(value.get_ref<const std::string&>()))
            return *number;
    }
    return std::nullopt;
}

// The text a destination holding `present` takes: the value's text, or for a compound
// target the present value combined with it (0 when either is not a number).
std::string valueAfterOperation(const Json& present, const Json& value, FormulaOperation operation)
{
    if (operation == FormulaOperation::none)
        return textForm(value);
    const auto left = numberOf(present);
    const auto right = numberOf(value);
    if (!left || !right)
        return "0";
    return textForm(formulaArithmetic(*left, *right, operation));
}

Json& requireMap(std::optional<Json>& map)
{
    if (!map || !map->is_object())
        throw FormulaError("a form without form data");
    return *map;
}

Json& requireMap(const std::shared_ptr<Json>& map)
{
    if (!map || !map->is_object())
        throw FormulaError("a form without changed data");
    return *map;
}

// Every field of the form that `matches` takes the new text, is marked changed, and the
// text goes into the form's formData and changedData.
void applyToFields(FormHeader& form, const NameMatch& matches, const Json& value,
                   FormulaOperation operation)
{
    if (!form.formFields)
        return;
    for (MenuFormField& field : *form.formFields) {
        if (!matches(field.name))
            continue;
        if (!field.textEditingController)
            throw FormulaError("the field " + field.name + " has no text");
        Json& formData = requireMap(form.formData);
        Json& changedData = requireMap(form.changedData);
        const std::string text = valueAfterOperation(*field.textEditingController, value, operation);
        field.textEditingController = text;
        field.isValueChanged = true;
        formData[field.name] = text;
        changedData[field.name] = text;
    }
}

std::vector<std::string> definitionFieldNames(const FormHeader& form, const NameMatch& matches)
{
    std::vector<std::string> names;
    if (form.entityDefinition && form.entityDefinition->formFields) {
        for (const MenuFormField& field : *form.entityDefinition->formFields) {
            if (matches(field.name))
                names.push_back(field.name);
        }
    }
    return names;
}

// Each entry named like the target takes the new text computed from the entry itself;
// then every matching field of the definition sets its name from `before`'s entry.
Json itemWithNewTexts(const Json& before, const std::vector<std::string>& fieldNames,
                      const NameMatch& matches, const Json& value, FormulaOperation operation)
{
    Json item = Json::object();
    if (before.is_object()) {
        for (const auto& [key, entry] : before.items())
            item[key] = matches(key) ? Json(valueAfterOperation(entry, value, operation)) : entry;
    }
    for (const std::string& name : fieldNames) {
        const Json present = before.is_object() ? before.value(name, Json()) : Json();
        item[name] = valueAfterOperation(present, value, operation);
    }
    return item;
}

void updateChildForm(FormHeader& child, const NameMatch& matches, const Json& value,
                     FormulaOperation operation)
{
    if (child.formFields && !child.formFields->empty()) {
        applyToFields(child, matches, value, operation);
        return;
    }
    if (child.formLines && !child.formLines->empty()) {
        for (const FormHeaderPtr& line : *child.formLines) {
            if (line)
                applyToFields(*line, matches, value, operation);
        }
        return;
    }
    if (!child.formData || !child.formData->is_object() || child.formData->empty())
        return;
    Json& data = *child.formData;
    if (data.contains("items")) {
        Json& items = data["items"];
        const auto fieldNames = definitionFieldNames(child, matches);
        if (items.is_array()) {
            Json rebuilt = Json::array();
            for (const Json& item : items)
                rebuilt.push_back(itemWithNewTexts(item, fieldNames, matches, value, operation));
            items = std::move(rebuilt);
        } else if (items.is_object()) {
            items = itemWithNewTexts(items, fieldNames, matches, value, operation);
        }
        return;
    }
    Json& changedData = requireMap(child.changedData);
    for (auto& [key, entry] : data.items()) {
        if (matches(key)) {
            entry = valueAfterOperation(entry, value, operation);
            changedData[key] = entry;
        }
    }
}

// The last open form of the screen whose key, entity path or name is `formKey`.
void updateOpenForm(const OpenForms& openForms, const std::string& formKey, const std::string& name,
                    const Json& value, FormulaOperation operation)
{
    FormHeaderPtr found;
    for (const auto& [key, form] : openForms) {
        if (equalsIgnoringCase(key, formKey)) {
            found = form;
            continue;
        }
        if (!form || !form->entityDefinition || !form->entityDefinition->entityPath)
            throw FormulaError("the open form " + key + " has no entity path");
        if (equalsIgnoringCase(*form->entityDefinition->entityPath, formKey) ||
            (form->name && equalsIgnoringCase(*form->name, formKey)))
            found = form;
    }
    if (!found)
        return;
    const std::string vvName = name.starts_with("vv") ? name : vvFormOf(name);
    applyToFields(
        *found, [&](const std::string& field) { return field == name || field == vvName; }, value,
        operation);
}

void updatePrefixedTarget(const FormHeaderPtr& topLevel, const OpenForms* openForms, const std::string& formKey,
                          const std::string& name, const Json& value, FormulaOperation operation)
{
    const std::string partner = vvPartnerOf(name);
    const NameMatch matches = [&](const std::string& field) {
        return field == name || field == partner;
    };
    if (topLevel) {
        const auto& definition = topLevel->entityDefinition;
        if (!definition || !definition->entityPath)
            throw FormulaError("the top-level form has no entity path");
        if (equalsIgnoringCase(*definition->entityPath, formKey)) {
            applyToFields(*topLevel, matches, value, operation);
            return;
        }
        if (topLevel->childForms && !topLevel->childForms->empty()) {
            for (const auto& [key, child] : *topLevel->childForms) {
                if (child && equalsIgnoringCase(key, formKey))
                    updateChildForm(*child, matches, value, operation);
            }
            return;
        }
    }
    if (openForms)
        updateOpenForm(*openForms, formKey, name, value, operation);
}

}  // namespace

void FormulaField::_updateFormValue(const std::string& target, const Json& value)
{
    const FormulaOperation operation = firstFormulaOperation(target);
    if (target.find('.') == std::string::npos) {
        if (!formHeader)
            return;
        applyToFields(
            *formHeader,
            [&](const std::string& field) { return field == target || vvPartnerOf(field) == target; },
            value, operation);
        return;
    }
    const auto parts = splitText(target, ".");
    if (parts.size() != 2)
        return;
    const auto name = StringExtension::replaceAllMathOperators(parts[1]);
    if (!name || name->empty())
        throw FormulaError("no field name after the '.' of " + target);
    updatePrefixedTarget(topLevelFormHeader, openForms, parts[0], *name, value, operation);
}

}  // namespace plexar
