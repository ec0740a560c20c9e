/*
 * Collects one line of text for each typed value that typingHint has a hint for, and joins them
 * into one message. forEachFilledPart picks the documents and their order, lookAtFields tests the
 * fields of each and appends to one shared list, and an empty list becomes nullopt, so that any
 * text returned means something is unreadable.
 */
#include "form/unreadable_values.h"

#include <vector>

#include "form/unfilled_row.h"
#include "session/default_value_tokens.h"
#include "util/identifier_labels.h"
#include "util/placeholder_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/typed_field_texts.h"

namespace plexar {
namespace {

bool isDefaultValueText(const std::string& text)
{
    return DefaultValueTokens::isToken(trimText(text)) || holdsPlaceholder(text);
}

void lookAtFields(const FormHeader& document, std::vector<std::string>& lines)
{
    if (!document.formFields)
        return;
    for (const MenuFormField& field : *document.formFields) {
        const auto& text = field.textEditingController;
        // These checks come first because the hint below reads both *field.inputType and *text; a
        // field without an input type has no format to be tested against.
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

}  // namespace

std::optional<std::string> unreadableValuesMessage(const FormHeader& document)
{
    std::vector<std::string> lines;
    forEachFilledPart(document, [&lines](const FormHeader& part) { lookAtFields(part, lines); });
    if (lines.empty())
        return std::nullopt;
    return joinText(lines, "\n");
}

}  // namespace plexar
