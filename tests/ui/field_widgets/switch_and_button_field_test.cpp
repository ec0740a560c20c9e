/*
 * Checks the on/off switch and the button control of a form. A toggle is followed through the sink
 * into the field's definition, so settle() comes before the checks; a button calls its onPressed
 * handler directly or after a confirmation dialog, so its results are read right after the click.
 */
#include "ui/field_widgets/toggle_switch.h"
#include <QPushButton>

#include "ui/common/snack_bar.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/switch_form_field.h"

namespace plexar {
namespace {

class SwitchAndButtonTest : public test::FieldFixture {};

TEST_F(SwitchAndButtonTest, ASwitchKeepsItsTogglesInTheDocumentsDefinition)
{
    addField(MenuFormField("active"));
    SwitchFormField field(context(), {.entityFormField = fieldNamed("active"), .eName = "active", .eValue = Json("1")},
                          sink);
    EXPECT_TRUE(field.toggle()->isChecked());
    field.toggle()->click();
    settle();
    EXPECT_FALSE(field.toggle()->isChecked());
    // The switch stores its state as the text "0" or "1".
    EXPECT_EQ(fieldNamed("active").textEditingController, "0");
    EXPECT_TRUE(fieldNamed("active").isValueChanged);
    // A toggle marks the definition as changed but leaves no entry in changedData, unlike a typed
    // text or a picked choice.
    EXPECT_TRUE(document->changedData->empty());
    field.toggle()->click();
    settle();
    EXPECT_EQ(fieldNamed("active").textEditingController, "1");
}

TEST_F(SwitchAndButtonTest, AReadOnlySwitchKeepsItsState)
{
    addField(MenuFormField("active"));
    // The text "true" counts as on, just as "1" does above.
    SwitchFormField field(
        context(),
        {.entityFormField = fieldNamed("active"), .eName = "active", .eValue = Json("true"), .isReadOnly = true}, sink);
    field.toggle()->click();
    settle();
    EXPECT_TRUE(field.toggle()->isChecked());
    EXPECT_FALSE(fieldNamed("active").isValueChanged);
}

TEST_F(SwitchAndButtonTest, AConfirmedButtonAsksFirstAndANoIsNoticed)
{
    std::vector<std::optional<Json>> ran;
    QWidget window;
    // The window is the parent because the notice of a cancelled action is looked for among its
    // children.
    auto* field = new ButtonFormField(context(),
                                      {.eName = "post",
                                       .eLabel = "Post",
                                       .onPressed = [&](const std::optional<Json>& value) { ran.push_back(value); },
                                       .buttonPath = "orders/7",
                                       .isConfirmationRequired = true,
                                       .application = Json("ignored")},
                                      &window);
    // Must be armed before the click, which returns only once the dialog has been answered.
    const auto seen = test::answerNextDialog("No");
    field->button()->click();
    EXPECT_EQ(seen->title, "Confirm Action");
    EXPECT_TRUE(seen->texts.contains("Do you really want to Post"));
    EXPECT_TRUE(ran.empty());
    auto* notice = window.findChild<SnackBar*>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "Post action is cancelled");

    test::answerNextDialog("Yes");
    field->button()->click();
    // One run in all: the "No" added none, and the handler received buttonPath, not the value in
    // `application`.
    EXPECT_EQ(ran, (std::vector<std::optional<Json>>{Json("orders/7")}));
}

TEST_F(SwitchAndButtonTest, AReadOnlyLinkCannotBePressed)
{
    bool ran = false;
    ButtonFormField field(context(), {.eName = "open",
                                      .isReadOnly = true,
                                      .onPressed = [&](const std::optional<Json>&) { ran = true; },
                                      .buttonType = ButtonType::href});
    // A link that is read-only is disabled, and click() on a disabled button does nothing, so the
    // handler never runs.
    EXPECT_FALSE(field.button()->isEnabled());
    EXPECT_TRUE(field.button()->isFlat());
    field.button()->click();
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace plexar
