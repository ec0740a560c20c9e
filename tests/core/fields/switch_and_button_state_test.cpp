/*
 * Exercises two small field states: a switch that turns a toggle into an edit on its definition,
 * and a button that prepares confirmation texts and passes a value to its action. The switch tests
 * read isOn after each toggle to tell a kept change from a dropped one. The button tests alter one
 * description step by step and collect what the action receives, so their order decides the
 * expected list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "fields/button_field_state.h"
#include "fields/switch_field_state.h"

namespace plexar {
namespace {

TEST(SwitchFieldState, TogglesAreKeptInTheDefinitionAsOneAndZero)
{
    // The start value is the text "true", whereas the read-only test below starts from the number
    // 1; both count as on.
    SwitchFieldState state({.entityFormField = MenuFormField("active"), .eName = "active", .eValue = Json("true")});
    EXPECT_TRUE(state.isOn());
    const auto off = state.toggle(false);
    ASSERT_TRUE(off);
    EXPECT_EQ(off->kind, FieldEditKind::switched);
    EXPECT_EQ(off->text, "0");
    // The edit carries the definition marked as changed, which is how the new value is told apart
    // from a loaded one.
    EXPECT_TRUE(off->definition->isValueChanged);
    EXPECT_FALSE(state.isOn());
    EXPECT_EQ(state.toggle(true)->text, "1");
    EXPECT_TRUE(state.isOn());
}

TEST(SwitchFieldState, AReadOnlySwitchOrOneWithoutDefinitionKeepsItsState)
{
    SwitchFieldState readOnly(
        {.entityFormField = MenuFormField("active"), .eName = "active", .eValue = Json(1), .isReadOnly = true});
    // A refused toggle returns no edit and leaves the switch on, so callers must test the result
    // before they dereference it.
    EXPECT_EQ(readOnly.toggle(false), std::nullopt);
    EXPECT_TRUE(readOnly.isOn());

    SwitchFieldState bare({.eName = "isActive"});
    EXPECT_EQ(bare.toggle(true), std::nullopt);
    EXPECT_FALSE(bare.isOn());
    // With no label given, the name "isActive" is split at the capital and becomes "Is Active ",
    // including a trailing blank.
    EXPECT_EQ(bare.label(), "Is Active ");
}

TEST(ButtonFieldState, ConfirmationTextsAndTheValueHandedToTheAction)
{
    // The action captures this vector by reference, so the copies of the description used below
    // all report into the same list.
    std::vector<std::optional<Json>> received;
    FieldDescription description{.eName = "post",
                                 .eLabel = "Post",
                                 .onPressed = [&](const std::optional<Json>& value) { received.push_back(value); },
                                 .buttonPath = "orders/1",
                                 .isConfirmationRequired = true,
                                 .application = Json("Install")};
    ButtonFieldState withPath(description);
    EXPECT_TRUE(withPath.needsConfirmation());
    EXPECT_EQ(withPath.confirmationQuestion(), "Do you really want to Post");
    EXPECT_EQ(withPath.cancelNotice(), "Post action is cancelled");
    // Both buttonPath and application are set here, and the path wins: the action gets "orders/1".
    withPath.run();
    // Removing the path makes application the next source, giving "Install"; removing that as well
    // leaves the action called with std::nullopt, not skipped.
    description.buttonPath.reset();
    ButtonFieldState(description).run();
    description.application.reset();
    ButtonFieldState(description).run();
    // A read-only button does not call its action. Four runs therefore leave three entries, the
    // last being the empty value of the third run.
    description.isReadOnly = true;
    ButtonFieldState(description).run();
    EXPECT_EQ(received, (std::vector<std::optional<Json>>{Json("orders/1"), Json("Install"), std::nullopt}));
}

TEST(ButtonFieldState, TheNameStandsInForAMissingLabelAndNormalForAMissingType)
{
    ButtonFieldState button({.eName = "refresh"});
    EXPECT_EQ(button.text(), "refresh");
    EXPECT_EQ(button.buttonType(), ButtonType::normal);
    // No onPressed was given, so the button has a text and a type but cannot be pressed.
    EXPECT_FALSE(button.canPress());
}

}  // namespace
}  // namespace plexar
