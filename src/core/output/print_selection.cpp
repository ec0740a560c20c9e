/*
 * Settles what a print shows before layout, through chains of fallbacks. The template found for
 * the document's menu path feeds the title and the field choice, and both accept a null template,
 * so a document without one still prints. The name passed to the title is itself checked again
 * before use.
 */
#include "output/print_selection.h"

#include <algorithm>

#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

std::string documentName(const FormHeader& document)
{
    if (StringExtension::isNotNull(document.name))
        return *document.name;
    if (const auto& definition = document.entityDefinition) {
        if (StringExtension::isNotNull(definition->entityName))
            return *definition->entityName;
        if (StringExtension::isNotNull(definition->entityPath))
            return *definition->entityPath;
    }
    return kDocumentHeaderMissing;
}

const PrintTemplate* selectPrintTemplate(const std::vector<PrintTemplate>& templates, const FormHeader& document)
{
    // These checks must come first, since the next line dereferences both the menu path and its
    // code.
    if (templates.empty() || !document.menuPath || !StringExtension::isNotNull(document.menuPath->printTemplateCode))
        return nullptr;
    const std::string& code = *document.menuPath->printTemplateCode;
    // Searching from the back makes the later of two templates with the same code win.
    const auto match = std::find_if(templates.rbegin(), templates.rend(),
                                    [&](const PrintTemplate& candidate) { return candidate.templateCode == code; });
    // The pointer refers into the caller's vector and dangles once that vector is changed or
    // destroyed.
    return match == templates.rend() ? nullptr : &*match;
}

std::string printTitle(const PrintTemplate* printTemplate, const std::string& name)
{
    if (printTemplate && StringExtension::isNotNull(printTemplate->documentName))
        return *printTemplate->documentName;
    return StringExtension::isNotNull(name) ? name : kDocumentHeaderMissing;
}

std::vector<MenuFormField> printFields(const PrintTemplate* printTemplate, const FormHeader& document)
{
    if (!document.formFields)
        return {};
    const std::vector<MenuFormField>& fields = *document.formFields;
    std::vector<MenuFormField> printed;
    if (printTemplate && StringExtension::isNotNull(printTemplate->contentBody)) {
        // The template's order decides and unknown names are dropped: "b|x|a" over fields a and b
        // prints b, then a.
        for (const std::string& name : splitText(*printTemplate->contentBody, "|")) {
            const auto field = std::find_if(fields.begin(), fields.end(),
                                            [&](const MenuFormField& candidate) { return candidate.name == name; });
            if (field != fields.end())
                printed.push_back(*field);
        }
    } else {
        std::copy_if(fields.begin(), fields.end(), std::back_inserter(printed),
                     [](const MenuFormField& field) { return field.isPrintable.value_or(false); });
    }
    // Also reached when a content body matches no field; then every field is printed, not just the
    // printable ones.
    return printed.empty() ? fields : printed;
}

}  // namespace plexar
