// The decisions behind one field cell: control by name, read-only, value lookup, width.
#include "form_model/field_cells.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

using W = CellKind;

// The rules read only the field's name, and the two cell kinds judge some names differently, so
// every case states the expected control for both.
TEST(FieldCellsTest, InputTypeFollowsTheNameInBothCellKinds)
{
    struct Case {
        const char* name;
        InputType withDetails;
        InputType withoutDetails;
    };
    // An ending counts only if the name is longer than the ending: Date has exactly 4 characters
    // and stays a text field, while OrderDate with 9 becomes a date. StartTime is a dateTime only
    // without details. Letter case and surrounding blanks make no difference, as closing_DATE and
    // " isRequired " show.
    const Case cases[] = {
        {"OrderDate", InputType::date, InputType::date},
        {"Date", InputType::textField, InputType::textField},  // not longer than 4
        {"CreationDateTime", InputType::dateTime, InputType::dateTime},
        {"StartTime", InputType::textField, InputType::dateTime},
        {"DateTime", InputType::textField, InputType::dateTime},  // not longer than 8
        {"closing_DATE", InputType::date, InputType::date},
        {" isRequired ", InputType::checkBox, InputType::checkBox},
        {"enable_flag", InputType::checkBox, InputType::checkBox},
        {"Supplier", InputType::textField, InputType::textField},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FieldCells::inputTypeFromName(c.name, W::withFieldDetails), c.withDetails) << c.name;
        EXPECT_EQ(FieldCells::inputTypeFromName(c.name, W::withoutFieldDetails), c.withoutDetails) << c.name;
    }
}

TEST(FieldCellsTest, ReadOnlyForAuditNamesInBothKindsAndForFlagsOnlyWithDetails)
{
    FormHeader form;
    MenuFormField createdBy("CreatedBy");
    MenuFormField customer("customerId");
    EXPECT_TRUE(FieldCells::isReadOnly(form, createdBy, W::withFieldDetails));
    EXPECT_TRUE(FieldCells::isReadOnly(form, createdBy, W::withoutFieldDetails));
    EXPECT_FALSE(FieldCells::isReadOnly(form, customer, W::withFieldDetails));

    // The field's own flag is honoured with details and ignored without them, unlike the audit
    // name above, which locks both kinds.
    customer.isReadonly = true;
    EXPECT_TRUE(FieldCells::isReadOnly(form, customer, W::withFieldDetails));
    EXPECT_FALSE(FieldCells::isReadOnly(form, customer, W::withoutFieldDetails));

    // The flag is taken back first, so that only the form's view mode can make the cell read-only
    // here.
    customer.isReadonly = false;
    form.formViewMode = FormViewMode::readOnly;
    EXPECT_TRUE(FieldCells::isReadOnly(form, customer, W::withFieldDetails));
}

TEST(FieldCellsTest, ValueIsFoundUnderTheNameThenPascalThenCamelCase)
{
    // For creation_date the keys tried are creation_date, CreationDate and creationDate, in that
    // order.
    EXPECT_EQ(FieldCells::cellValue({{"CreationDate", "2026-01-02"}}, "creation_date"), Json("2026-01-02"));
    EXPECT_EQ(FieldCells::cellValue({{"creationDate", "x"}}, "creation_date"), Json("x"));
    // The first key present decides, even when it holds null.
    EXPECT_EQ(FieldCells::cellValue({{"creation_date", nullptr}, {"CreationDate", "y"}}, "creation_date"),
              std::nullopt);
    EXPECT_EQ(FieldCells::cellValue({{"other", 1}}, "creation_date"), std::nullopt);
    // A row that is not an object gives no value instead of an exception.
    EXPECT_EQ(FieldCells::cellValue(Json::array(), "a"), std::nullopt);
}

TEST(FieldCellsTest, ValueTextHidesNullTexts)
{
    EXPECT_EQ(FieldCells::valueText(Json(12)), "12");
    // The word null is hidden in capitals too, so a user does not see it as if it were data.
    EXPECT_EQ(FieldCells::valueText(Json("NULL")), "");
    EXPECT_EQ(FieldCells::valueText(std::nullopt), "");
}

TEST(FieldCellsTest, DetailsNeedTwoDefinedFieldsOutsideTheActionsTab)
{
    // The form keeps a pointer to this definition, so replacing its field list further down
    // changes what the form sees without setting it again.
    auto definition = std::make_shared<EntityDefinition>();
    definition->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector{MenuFormField("a")});
    FormHeader form;
    form.entityDefinition = definition;
    EXPECT_EQ(FieldCells::kindFor(form, "Basics"), W::withoutFieldDetails);
    definition->formFields =
        std::make_shared<const std::vector<MenuFormField>>(std::vector{MenuFormField("a"), MenuFormField("b")});
    EXPECT_EQ(FieldCells::kindFor(form, "Basics"), W::withFieldDetails);
    // The tab decides before the count: the same two fields that gave details on Basics give none
    // on Actions.
    EXPECT_EQ(FieldCells::kindFor(form, "Actions"), W::withoutFieldDetails);
}

TEST(FieldCellsTest, LinkSectionsAndReadOnlyPagesSpanTheDevice)
{
    // Device 1200, field 300 and passed width 50 are all different, so each result shows which one
    // was picked. The passed width is used only for the empty section name.
    DeviceDetails device;
    device.deviceWidth = 1200;
    device.fieldWidth = 300;
    FormHeader form;
    EXPECT_EQ(FieldCells::width("Links", form, device, 50), 1200);
    EXPECT_EQ(FieldCells::width("attachments", form, device, 50), 1200);
    EXPECT_EQ(FieldCells::width("DEFAULT", form, device, 50), 300);
    EXPECT_EQ(FieldCells::width("", form, device, 50), 50);
    // The mode alone lifts DEFAULT from 300 to the full 1200.
    form.formViewMode = FormViewMode::noFormReadOnly;
    EXPECT_EQ(FieldCells::width("DEFAULT", form, device, 50), 1200);
}

}  // namespace
}  // namespace plexar
