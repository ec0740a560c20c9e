/*
 * Finds required fields left without a value in a form and its filled parts, and words the
 * question shown before saving.
 */
#include "form_model/required_fields.h"

#include "form/unfilled_row.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// The name the form shows for the field: its label, else its name.
std::string shownName(const MenuFormField& field)
{
    return StringExtension::isNotNull(field.label) ? *field.label : field.name;
}

void testFields(const FormHeader& document, std::vector<std::string>& missing)
{
    if (!document.formFields)
        return;
    // Without form data the fields are tested against an empty object, so only typed text can fill
    // them.
    const Json data = document.formData.value_or(Json::object());
    for (const MenuFormField& field : *document.formFields)
        if (!RequiredFields::checkRequired(field, data))
            missing.push_back(shownName(field));
}

}  // namespace

bool RequiredFields::checkRequired(const MenuFormField& field, const Json& data)
{
    if (field.isRequired != true || field.isNotPosted == true)
        return true;
    // Typed text is enough, even if it has not reached the data yet.
    if (StringExtension::isNotNull(field.textEditingController))
        return true;
    // The member is looked for first, because indexing constant JSON by a missing name is not
    // allowed.
    return data.is_object() && data.contains(field.name) && StringExtension::isNotNull(data[field.name]);
}

std::vector<std::string> RequiredFields::validateForMandatoryFields(const FormHeader& formHeader)
{
    std::vector<std::string> missing;
    forEachFilledPart(formHeader, [&missing](const FormHeader& part) { testFields(part, missing); });
    return missing;
}

std::string RequiredFields::missingFieldsMessage(const std::vector<std::string>& missing)
{
    // Missing Company and Qty are listed as [Company, Qty].
    return "Below fields are missing : \n[" + joinText(missing, ", ") + "]\n\nDo you want to proceed with the save ?";
}

}  // namespace plexar
