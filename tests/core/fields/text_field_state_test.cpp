/*
 * Covers what a text field shows and hands on: its line count and height, label and error, start
 * text, read-only and locked flags, and the edit produced on leaving it. A state is constructed
 * from a description and then updated with the same description and the screen width before it is
 * questioned. Several answers depend on earlier calls, because height, locking and label position
 * are remembered across updates or texts. Typing followed by leaving is the path by which a value
 * reaches the definition.
 */
#include "fields/text_field_state.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

// Construction alone is not enough for these tests: update also takes the screen width. Tests that
// need a second, different update make both calls themselves.
TextFieldState madeAndUpdated(const FieldDescription& description, bool wide = false)
{
    TextFieldState state(description);
    state.update(description, wide);
    return state;
}

// One row of the height table: a text length and an optional maximum go in, the line count and
// height factor come out.
struct HeightCase {
    const char* name;
    std::size_t characters;
    std::optional<std::int64_t> maxLength;
    int lines;
    double heightFactor;
};

class TextFieldHeight : public ::testing::TestWithParam<HeightCase> {};

TEST_P(TextFieldHeight, LongTextsAndLongMaximumsTakeMoreLines)
{
    const auto& c = GetParam();
    auto state = madeAndUpdated({.eName = "note", .maxLength = c.maxLength});
    // noteText must run before heightFactor is read, because the height follows from the texts
    // noted so far. In the rows with a maximum the text is empty, so the lines come from maxLength
    // alone.
    EXPECT_EQ(state.noteText(std::string(c.characters, 'a')), c.lines);
    EXPECT_DOUBLE_EQ(state.heightFactor(), c.heightFactor);
}

// The rows sit on both sides of the limits: 40 characters take one line and 41 take two, a maximum
// of 300 takes one line and 301 takes four. A text of 400 and a maximum of 1000 both give 16.0.
// The lambda supplies the test names, which must be unique and free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextFieldHeight,
    ::testing::Values(HeightCase{"chars40", 40, std::nullopt, 1, 3.0}, HeightCase{"chars41", 41, std::nullopt, 2, 4.1},
                      HeightCase{"chars400", 400, std::nullopt, 4, 16.0}, HeightCase{"max300", 0, 300, 1, 3.0},
                      HeightCase{"max301", 0, 301, 4, 12.04}, HeightCase{"max1000", 0, 1000, 4, 16.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFieldState, AShortenedTextKeepsTheHeightButNotTheLines)
{
    auto state = madeAndUpdated({.eName = "note"});
    // This long text raises the factor to 16.0. The short one that follows brings the lines back
    // to 1 but not the height, so a field does not shrink while its text is edited.
    state.noteText(std::string(400, 'a'));
    EXPECT_EQ(state.noteText("short"), 1);
    EXPECT_DOUBLE_EQ(state.heightFactor(), 16.0);
}

TEST(TextFieldState, CharactersNotBytesCountForTheLines)
{
    auto state = madeAndUpdated({.eName = "note"});
    std::string text;
    // Forty of these make 80 bytes but 40 characters, just within one line; a count by bytes would
    // pass the limit of 40 and give more lines.
    for (int i = 0; i < 40; ++i)
        text += "\xC3\xA9";  // é, two bytes
    EXPECT_EQ(state.noteText(text), 1);
}

TEST(TextFieldState, RequiredLabelsAndTheirErrorTexts)
{
    auto editable = madeAndUpdated({.eName = "name", .eLabel = "Name", .isRequired = true});
    // A required editable label gains a star in front and a blank behind. The error appends " is
    // required " to it, which explains the double blank after "Name" in the next expectation.
    EXPECT_EQ(editable.label(), "* Name ");
    EXPECT_EQ(editable.validationError(""), "* Name  is required ");
    EXPECT_EQ(editable.validationError("x"), std::nullopt);

    auto readOnly = madeAndUpdated({.eName = "name", .eLabel = "Name", .isReadOnly = true, .isRequired = true});
    // Read-only drops both the star and the trailing blank, yet an empty required text is still
    // reported.
    EXPECT_EQ(readOnly.label(), "Name");
    EXPECT_EQ(readOnly.validationError(""), "Name is required ");
    EXPECT_EQ(readOnly.labelColor(), kTextReadOnlyLabelColor);
    EXPECT_EQ(readOnly.textColor(), kReadOnlyColor);

    auto unlabelled = madeAndUpdated({.eName = "name"});
    // The name replaces a missing label.
    EXPECT_EQ(unlabelled.label(), "name");
    // In a table the label is left empty even though eLabel is set, and the scanner is not
    // offered.
    auto cell = madeAndUpdated({.eName = "name", .eLabel = "Name", .resultDisplayType = SearchResultDisplayType::TABLE});
    EXPECT_EQ(cell.label(), "");
    EXPECT_FALSE(cell.offersScanner());
}

TEST(TextFieldState, TheStartTextComesFromTheDefinitionThenTheValueAndNullShowsEmpty)
{
    // Builds a definition holding an optional text. The changed flag matters only for the row that
    // separates an edited "null" from a missing text.
    const auto field = [](std::optional<std::string> text, bool changed = false) {
        MenuFormField definition("name", {.textEditingController = std::move(text)});
        definition.isValueChanged = changed;
        return definition;
    };
    struct Case {
        FieldDescription description;
        std::string shown;
    };
    // A non-empty definition text comes first, and an empty or absent one gives way to eValue. A
    // changed "null" shows empty without falling back to "stored". With no definition the
    // controller text is used, and eValue alone shows nothing, as the last row expects.
    const std::vector<Case> cases = {
        {{.entityFormField = field("typed"), .eValue = Json("stored")}, "typed"},
        {{.entityFormField = field(""), .eValue = Json("stored")}, "stored"},
        {{.entityFormField = field(std::nullopt), .eValue = Json(12)}, "12"},
        {{.entityFormField = field("null", true), .eValue = Json("stored")}, ""},
        {{.entityFormField = field(std::nullopt), .eValue = Json("null")}, ""},
        {{.eValue = Json("stored"), .controller = "caller"}, "caller"},
        {{.eValue = Json("stored")}, ""},
    };
    // The description is printed on failure, because the rows share one assertion and would
    // otherwise be hard to tell apart.
    for (const auto& c : cases)
        EXPECT_EQ(madeAndUpdated(c.description).startText(), c.shown) << c.description.viewData();
}

TEST(TextFieldState, ReadOnlyAndLockedStaySetAndALockedFieldOffersNoAction)
{
    // A disabled definition overrides the explicit isReadOnly = false and also locks the field,
    // which removes the scanner.
    auto disabled = madeAndUpdated({.entityFormField = MenuFormField("name", {.isDisabled = true}),
                                    .eName = "name",
                                    .isReadOnly = false});
    EXPECT_TRUE(disabled.isReadOnly());
    EXPECT_TRUE(disabled.isLocked());
    EXPECT_FALSE(disabled.offersScanner());

    auto locked = std::make_shared<FormHeader>();
    locked->formReadOnly = true;
    FieldDescription description{.eName = "name", .formHeader = locked};
    TextFieldState state(description);
    state.update(description, false);
    // The cause of the lock is taken away and read-only is set to false, yet the second update
    // must not reopen the field: both flags can be set by an update but not cleared.
    description.formHeader = nullptr;
    description.isReadOnly = false;
    state.update(description, false);
    EXPECT_TRUE(state.isReadOnly());
    EXPECT_TRUE(state.isLocked());

    // A read-only definition makes the field read-only without locking it, so the two flags must
    // not be treated as one.
    auto fromDefinition = madeAndUpdated({.entityFormField = MenuFormField("name", {.isReadonly = true}), .eName = "name"});
    EXPECT_TRUE(fromDefinition.isReadOnly());
    EXPECT_FALSE(fromDefinition.isLocked());
}

TEST(TextFieldState, LeavingHandsOnTheTextOnlyWhenAnEditableFieldWasTyped)
{
    const FieldDescription description{.entityFormField = MenuFormField("name", {.fieldFormula = "{{a}}"}),
                                       .eName = "name",
                                       .formName = "orders",
                                       .rowIndex = 2};
    auto state = madeAndUpdated(description);
    // Leaving with a text that differs from the start is not enough; typed must have been called
    // first.
    EXPECT_FALSE(state.leave("x").valueChanged);
    state.typed("x");
    // The edit takes the form name and row index from the description, so the receiver can place
    // the value in row 2 of "orders".
    const FieldEdit edit = state.leave("x");
    EXPECT_TRUE(edit.valueChanged);
    EXPECT_EQ(edit.definition->textEditingController, "x");
    EXPECT_EQ(edit.formName, "orders");
    EXPECT_EQ(edit.rowIndex, 2);
    EXPECT_FALSE(state.leave("x").valueChanged) << "left again, nothing typed since";

    // A control made over a definition changed before (and saved since) hands nothing on
    // until it is typed into.
    FieldDescription changedBefore = description;
    changedBefore.entityFormField->textEditingController = "x";
    changedBefore.entityFormField->isValueChanged = true;
    auto remade = madeAndUpdated(changedBefore);
    EXPECT_FALSE(remade.leave("x").valueChanged);
    // Typing is what makes a remade control report again, whatever the definition's old changed
    // flag says.
    remade.typed("xy");
    EXPECT_TRUE(remade.leave("xy").valueChanged);

    FieldDescription readOnly = description;
    readOnly.isReadOnly = true;
    auto locked = madeAndUpdated(readOnly);
    // The typed call is accepted without an error, but the read-only state keeps it from becoming
    // a change on leaving.
    locked.typed("y");
    EXPECT_FALSE(locked.leave("y").valueChanged);
}

TEST(TextFieldState, AWideScreenPutsTheLabelBesideForGood)
{
    FieldDescription description{.eName = "name"};
    TextFieldState state(description);
    state.update(description, true);
    EXPECT_DOUBLE_EQ(state.fontFactor(), 0.85);
    // Going back to a narrow screen moves the font factor from 0.85 to 0.9 but leaves the label
    // beside the field, so only part of the layout follows the current width.
    state.update(description, false);
    EXPECT_TRUE(state.labelBeside());
    EXPECT_DOUBLE_EQ(state.fontFactor(), 0.9);
}

}  // namespace
}  // namespace plexar
