/*
 * Reads the form fields that the report line and report definition services build, and checks
 * their flags, input types and choices by field name. No record is stored or loaded.
 */
#include <gtest/gtest.h>

#include "output/report_form_services.h"

namespace plexar {
namespace {

// Throws when the name is absent, so a renamed field fails the test with its name as the message.
// The reference points into the fields passed in, which must outlive it.
const MenuFormField& fieldNamed(const FormFields& fields, std::string_view name)
{
    for (const MenuFormField& field : fields)
        if (field.name == name)
            return field;
    throw std::out_of_range(std::string(name));
}

TEST(ReportForms, LineTypesAreChosenByTheirNames)
{
    const auto fields = ReportLineService::getEntityDefinitionFormFields();
    ASSERT_TRUE(fields) << fields.error();
    const MenuFormField& type = fieldNamed(*fields, "line_entity_type");
    // The keys are the type values that a report line stores; the values are the words shown for
    // them.
    EXPECT_EQ(type.selectList, Json({{"SAVED_QUERY", "Saved Query"}, {"MENU", "Menu"}}));
    EXPECT_EQ(type.inputType, InputType::select);
    EXPECT_EQ(type.isRequired, true);
    EXPECT_EQ(fieldNamed(*fields, "line_entity_code").isReadonly, true);
    EXPECT_EQ(fieldNamed(*fields, "icon").inputType, InputType::select);
}

TEST(ReportForms, DefinitionRequiresItsNameAndCodeAndKeepsItsIdReadOnly)
{
    const auto fields = ReportDefinitionService::getEntityDefinitionFormFields();
    ASSERT_TRUE(fields) << fields.error();
    // Adding or removing a definition field means changing this count as well.
    ASSERT_EQ(fields->size(), 9u);
    EXPECT_EQ(fieldNamed(*fields, "report_name").isRequired, true);
    EXPECT_EQ(fieldNamed(*fields, "report_code").isRequired, true);
    EXPECT_FALSE(fieldNamed(*fields, "report_code").isReadonly);
    EXPECT_EQ(fieldNamed(*fields, "id").isReadonly, true);
    EXPECT_FALSE(fieldNamed(*fields, "id").isRequired);
    // This icon has choices but no input type, whereas the line form's icon is a select.
    const MenuFormField& icon = fieldNamed(*fields, "icon");
    EXPECT_TRUE(icon.selectList && !icon.selectList->empty());
    EXPECT_FALSE(icon.inputType);
}

}  // namespace
}  // namespace plexar
