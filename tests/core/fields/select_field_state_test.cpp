/*
 * Pins down how a select field derives its choices, its selected index and its answer to a pick
 * from a FieldDescription. The tests start from statusField, which supplies a two-entry list, and
 * then remove or override parts of it to reach one rule at a time. A pick returns a result plus an
 * optional edit, and the state remembers an applied pick, so later questions about value, label or
 * error depend on the calls made before.
 */
#include "fields/select_field_state.h"

#include <gtest/gtest.h>

#include "fields/field_look.h"

namespace plexar {
namespace {

// The blanks around the second key and its words are deliberate: the tests expect them trimmed to
// "I" and "Inactive", at index 1 after "A" at index 0.
const Json kStatuses = Json::parse(R"({"A": "Active", " I ": " Inactive "})");

// Passing std::nullopt gives a field without a stored value, which the state treats differently
// from one with a value when it is read-only. The list sits on the description, not on its
// definition, so tests can add a competing list to the definition.
FieldDescription statusField(std::optional<Json> value, bool readOnly = false)
{
    return {.entityFormField = MenuFormField("Status"),
            .eName = "Status",
            .eLabel = "Status",
            .eValue = std::move(value),
            .isReadOnly = readOnly,
            .selectList = kStatuses};
}

TEST(SelectFieldState, ChoicesAreTrimmedAndTheDefinitionsListWinsWhenItHasAny)
{
    FieldDescription description = statusField(std::nullopt);
    // An empty object in the definition does not count as a list, so the choices still come from
    // the description.
    description.entityFormField->selectList = Json::object();
    SelectFieldState fallback(description);
    EXPECT_EQ(fallback.choices(), (std::vector<SelectChoice>{{"A", "Active"}, {"I", "Inactive"}}));

    // A definition list with an entry replaces the description's list entirely instead of merging
    // with it, and the number 1 turns into the words "1".
    description.entityFormField->selectList = Json{{"X", 1}};
    EXPECT_EQ(SelectFieldState(description).choices(), (std::vector<SelectChoice>{{"X", "1"}}));

    // With the list gone from both places the field has no choices, and asking for them is no
    // error.
    description.entityFormField->selectList.reset();
    description.selectList.reset();
    EXPECT_TRUE(SelectFieldState(description).choices().empty());
}

TEST(SelectFieldState, AValueWithBlanksAroundItIsSelectedAndNullOrUnknownIsNot)
{
    // The stored value is trimmed before it is compared with the trimmed keys, so " A " finds
    // index 0.
    EXPECT_EQ(SelectFieldState(statusField(Json(" A "))).selectedIndex(), 0u);
    EXPECT_EQ(SelectFieldState(statusField(Json("I"))).selectedIndex(), 1u);
    // The text "null" stands for no value, and "Z" matches no key. Both leave the index empty
    // instead of falling back to the first choice.
    EXPECT_EQ(SelectFieldState(statusField(Json("null"))).selectedIndex(), std::nullopt);
    EXPECT_EQ(SelectFieldState(statusField(Json("Z"))).selectedIndex(), std::nullopt);
}

TEST(SelectFieldState, AnEditablePickIsKeptAndHandedOnTrimmed)
{
    SelectFieldState state(statusField(Json("A")));
    const auto pick = state.pick(" I ");
    // The edit is optional, so the result is asserted first; the lines below dereference it.
    ASSERT_EQ(pick.result, SelectPickResult::applied);
    EXPECT_EQ(pick.edit->kind, FieldEditKind::picked);
    EXPECT_EQ(pick.edit->text, "I");
    EXPECT_EQ(state.fieldValue(), "I");
    // A later description from the caller does not undo the pick.
    state.update(statusField(Json("A")));
    // Index 1 is the picked "I", although the description just passed in still carries "A".
    EXPECT_EQ(state.selectedIndex(), 1u);
}

TEST(SelectFieldState, AReadOnlyFieldRefusesWithAValueAndIgnoresWithout)
{
    SelectFieldState withValue(statusField(Json("A"), true));
    // A read-only field with a value offers just the selected entry, so the other status cannot
    // even be seen as a choice.
    EXPECT_EQ(withValue.offeredChoices(), (std::vector<SelectChoice>{{"A", "Active"}}));
    // Picking the value that is already selected is refused too. The refusal carries no edit, so a
    // caller must check before using it.
    const auto refused = withValue.pick("A");
    EXPECT_EQ(refused.result, SelectPickResult::refused);
    EXPECT_FALSE(refused.edit);
    EXPECT_EQ(withValue.fieldValue(), "A");
    EXPECT_FALSE(withValue.offersViewAsText());

    // Without a value the same read-only field ignores the pick instead of refusing it, keeps both
    // choices on offer and offers the view as text.
    SelectFieldState empty(statusField(std::nullopt, true));
    EXPECT_EQ(empty.pick("A").result, SelectPickResult::ignored);
    EXPECT_EQ(empty.offeredChoices().size(), 2u);
    EXPECT_TRUE(empty.offersViewAsText());
}

TEST(SelectFieldState, AnUnselectedFieldWithoutDefinitionIgnoresPicks)
{
    FieldDescription description = statusField(std::nullopt);
    // A pick is kept in the definition, so without one there is nowhere to put it and the field
    // stays unselected, even though it is editable and "A" is in the list.
    description.entityFormField.reset();
    EXPECT_EQ(SelectFieldState(description).pick("A").result, SelectPickResult::ignored);
}

TEST(SelectFieldState, RequiredLabelAndError)
{
    FieldDescription description = statusField(std::nullopt);
    description.isRequired = true;
    SelectFieldState state(description);
    EXPECT_EQ(state.label(), "* Status");
    EXPECT_EQ(state.labelColor(), kRequiredLabelColor);
    // The error is the label, star included, followed by " is required " with its closing blank;
    // comparisons must keep that blank.
    EXPECT_EQ(state.validationError(), "* Status is required ");
    // The result is dropped on purpose, since what counts is that the picked value clears the
    // error.
    state.pick("A");
    EXPECT_EQ(state.validationError(), std::nullopt);
}

// A choice shows by its words, never by its code; a value outside the list as it is.
TEST(SelectFieldState, TheTextViewShowsTheCurrentValueOfTheSameFieldByItsWords)
{
    SelectFieldState state(statusField(Json("A")));
    // The pick changes the value from "A" to "I", so the text view must follow the current state
    // and not the description the field was built from.
    state.pick("I");
    const FieldDescription text = state.textFieldDescription();
    EXPECT_EQ(text.inputType, InputType::textField);
    EXPECT_EQ(text.entityFormField->textEditingController, "Inactive");
    EXPECT_EQ(text.controller, "Inactive");
    EXPECT_EQ(text.eName, "Status");
    const FieldDescription stored = SelectFieldState(statusField(Json("A"))).textFieldDescription();
    EXPECT_EQ(stored.controller, "Active");
    EXPECT_FALSE(stored.entityFormField->isValueChanged) << "showing the words changes no value";
    // "ARCHIVED" has no entry in the list and therefore no words, so the stored text is shown
    // unchanged instead of an empty field.
    EXPECT_EQ(SelectFieldState(statusField(Json("ARCHIVED"))).textFieldDescription().controller, "ARCHIVED");
}

}  // namespace
}  // namespace plexar
