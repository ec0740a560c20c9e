/*
 * Evaluates a form field's formula for one occasion and turns the outcome into text. The entry
 * method picks the formula text and settles which forms it runs against; the text is then cut at
 * "|" and the sections are evaluated in turn, with their assignments written into the forms on
 * change and on copy. Exceptions thrown while sections run end at the entry method, which returns
 * them as an error naming the formula.
 */
#include "formula/formula_field.h"

#include <exception>

#include "formula/scripting_formula.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The section with its tag word and every ":" removed when it carries the tag, trimmed.
std::string untagged(std::string section, std::string_view tag)
{
    // "ON_CHANGE: total=5" becomes "total=5"; in a section without the tag the colons stay.
    if (section.find(tag) != std::string::npos) {
        replaceAll(section, tag, "");
        replaceAll(section, ":", "");
    }
    return std::string(trimText(section));
}

std::string resultText(const std::optional<Json>& result)
{
    if (!result)
        return "null";
    // {"value": 5} gives the text of 5, while {"total": 5} has no "value" and gives the text of
    // the whole object.
    if (result->is_object() && result->contains("value"))
        return textForm((*result)["value"]);
    return textForm(*result);
}

}  // namespace

Result<std::optional<std::string>> FormulaField::getValueFromFieldFormula(const TokenSources& tokens, FormAction action,
                                                                          FormHeaderPtr givenFormHeader,
                                                                          FormHeaderPtr givenTopLevelFormHeader)
{
    std::optional<std::string> text;
    if (formula && StringExtension::isNotNull(*formula))
        text = formula;
    else if (menuFormField)
        text = menuFormField->fieldFormula;
    if (!text)
        return std::optional<std::string>();

    if (givenFormHeader)
        formHeader = std::move(givenFormHeader);
    // Without a separate top-level form the form itself takes that role, so aggregates run over
    // its own lines.
    topLevelFormHeader = givenTopLevelFormHeader ? std::move(givenTopLevelFormHeader) : formHeader;
    if (topLevelFormHeader) {
        if (FormHeaderPtr parent = topLevelFormHeader->parentFormCopy.lock())
            parentFormHeader = std::move(parent);
    }
    try {
        return std::optional<std::string>(resultText(_getValueFromFieldFormula(tokens, action, *text)));
    } catch (const std::exception& error) {
        return Error{"The formula " + *text + " failed: " + error.what()};
    }
}

std::optional<Json> FormulaField::_getValueFromFieldFormula(const TokenSources& tokens, FormAction action,
                                                            const std::string& text)
{
    // Overwritten by each section, so the last one decides the answer even though earlier ones
    // have already been applied.
    std::optional<Json> result;
    for (const std::string& section : splitText(text, "|")) {
        switch (action) {
        case FormAction::onDuplicate:
            // An untagged section is not evaluated on copy, but still resets the result:
            // "ON_COPY:a=1|b=2" assigns a and answers "".
            if (section.find("ON_COPY") != std::string::npos)
                result = _getValueFromFormula(tokens, untagged(section, "ON_COPY"), true);
            else
                result = Json("");
            break;
        case FormAction::onChange:
            result = _getValueFromFormula(tokens, untagged(section, "ON_CHANGE"), true);
            break;
        case FormAction::onPrint:
        case FormAction::print:
            result = _getValueFromFormula(tokens, untagged(section, "ON_PRINT"), false);
            break;
        default:
            return result;
        }
    }
    return result;
}

std::optional<Json> FormulaField::_getValueFromFormula(const TokenSources& tokens, const std::string& section,
                                                       bool applyResults)
{
    if (section.empty())
        return std::nullopt;
    const Json results =
        ScriptingFormula(tokens, section, formHeader, topLevelFormHeader, parentFormHeader).getValue();
    // Written only after the whole section is evaluated: in "a=1;b={{a}}", b gets the value a had
    // before.
    if (applyResults) {
        for (const auto& [target, value] : results.items())
            _updateFormValue(target, value);
    }
    return results;
}

}  // namespace plexar
