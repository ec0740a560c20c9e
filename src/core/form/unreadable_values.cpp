#include "form/unreadable_values.h"

#include <vector>

#include "form/unfilled_row.h"
#include "session/default_value_tokens.h"
#include "util/identifier_labels.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/typed_field_texts.h"

namespace plexar {
namespace {

bool isDefaultValueText(const std::string& text)
{
    return DefaultValueTokens::isToken(trimText(text)) ||
           (text.find("{{") != std::string::npos && text.find("}}") != std::string::npos);
}

void lookAtFields(const FormHeader& document, std::vector<std::string>& lines)
{
    if (!document.formFields)
        return;
    for (const MenuFormField& field : *document.formFields) {
        const auto& text = field.textEditingController;
        if (!field.isValueChanged || !field.inputType || !StringExtension::isNotNull(text) ||
            isDefaultValueText(*text))
            continue;
        if (const auto hint = typingHint(*field.inputType, *text)) {
            const std::string shown = StringExtension::isNotNull(field.label)
                                          ? *field.label
                                          : std::string(trimText(getCapitalWords(field.name).value_or(field.name)));
            lines.push_back(shown + ": \"" + *text + "\" cannot be read. " + *hint);
        }
    }
}

void lookAtLines(const FormHeader& document, std::vector<std::string>& lines)
{
    if (!document.formLines)
        return;
    for (const FormHeaderPtr& line : *document.formLines)
        if (line && !isUnfilledRow(*line))
            lookAtFields(*line, lines);
}

}  // namespace

std::optional<std::string> unreadableValuesMessage(const FormHeader& document)
{
    std::vector<std::string> lines;
    lookAtFields(document, lines);
    lookAtLines(document, lines);
    if (document.childForms)
        for (const auto& [key, child] : *document.childForms) {
            if (!child)
                continue;
            if (!isUnfilledRow(*child))
                lookAtFields(*child, lines);
            lookAtLines(*child, lines);
        }
    if (lines.empty())
        return std::nullopt;
    return joinText(lines, "\n");
}

}  // namespace plexar
