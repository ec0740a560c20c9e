/*
 * Measures each edited field against the text it held before its first edit, which noteUserEdit
 * keeps in textsBeforeEdits. That call has to come before the field takes the new text, or the new
 * text itself would become the measure. changesHeldValue is the comparison that both isTypedBack
 * and holdsUnsavedWork rest on, and forgetUserEdits drops the kept texts so that measuring starts
 * afresh.
 */
#include "form/user_edits.h"

#include <algorithm>

#include "form/unfilled_row.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/value_text.h"

namespace plexar {
namespace {

bool isSwitch(const MenuFormField& field)
{
    return field.inputType == InputType::checkBox || field.inputType == InputType::switchField;
}

// "true" in any case and "1" are on; any other text, the empty one included, is off.
bool isOn(const std::string& text)
{
    const std::string lower = toLowerText(text);
    return lower == "true" || lower == "1";
}

// The text the document holds of the field now: its control's, else its value.
std::string heldText(const FormHeader& document, const std::string& fieldName)
{
    // A control text that is empty is still returned; only a missing one falls through to the
    // data.
    if (document.formFields)
        for (const MenuFormField& field : *document.formFields)
            if (field.name == fieldName && field.textEditingController)
                return *field.textEditingController;
    if (document.formData && document.formData->is_object())
        if (const Json value = document.formData->value(fieldName, Json()); StringExtension::isNotNull(value))
            return textForm(value);
    return "";
}

// Whether the document, not counting its child forms and lines, differs from what the
// service holds of it.
bool differs(const FormHeader& document)
{
    // An added line has no earlier state to compare with, so anything filled in it counts as a
    // difference.
    if (document.isAddedLine())
        return !isUnfilledRow(document);
    if (!document.formFields)
        return false;
    return std::ranges::any_of(*document.formFields, [&](const MenuFormField& field) {
        // A field without a kept text was not noted as a user's edit and makes no difference, even
        // when isValueChanged is set.
        const auto before = document.textsBeforeEdits.find(field.name);
        return before != document.textsBeforeEdits.end() && changesHeldValue(field, before->second);
    });
}

}  // namespace

bool changesHeldValue(const MenuFormField& field, const std::optional<std::string>& held)
{
    if (!field.isValueChanged || !field.textEditingController)
        return false;
    const std::string& text = *field.textEditingController;
    // Switches compare by state, not spelling: held "1" and now "true" are both on, so nothing
    // changed; with nothing held, "false" is no change either.
    if (isSwitch(field))
        return isOn(text) != (held && isOn(*held));
    return text != held.value_or("");
}

bool isSwitchOff(const MenuFormField& field, const Json& value)
{
    return isSwitch(field) && !isOn(textForm(value));
}

void noteUserEdit(FormHeader& document, const std::string& fieldName)
{
    // A later edit leaves the entry alone: a field going from "A" to "B" to "C" is still compared
    // with "A".
    if (!document.textsBeforeEdits.contains(fieldName))
        document.textsBeforeEdits.emplace(fieldName, heldText(document, fieldName));
}

bool isTypedBack(const FormHeader& document, const MenuFormField& field)
{
    const auto before = document.textsBeforeEdits.find(field.name);
    return field.isValueChanged && before != document.textsBeforeEdits.end() &&
           !changesHeldValue(field, before->second);
}

void forgetUserEdits(FormHeader& document, bool parts)
{
    // Only the kept texts go; isValueChanged stays as it was, and without an entry here neither
    // differs nor isTypedBack counts the field.
    document.textsBeforeEdits.clear();
    if (!parts)
        return;
    if (document.childForms)
        for (const auto& [key, child] : *document.childForms)
            if (child)
                forgetUserEdits(*child, true);
    if (document.formLines)
        for (const FormHeaderPtr& line : *document.formLines)
            if (line)
                forgetUserEdits(*line, true);
}

bool holdsUnsavedWork(const FormHeader& record)
{
    if (differs(record))
        return true;
    if (record.childForms)
        for (const auto& [key, child] : *record.childForms)
            if (child && holdsUnsavedWork(*child))
                return true;
    return record.formLines && std::ranges::any_of(*record.formLines, [](const FormHeaderPtr& line) {
               return line && holdsUnsavedWork(*line);
           });
}

}  // namespace plexar
