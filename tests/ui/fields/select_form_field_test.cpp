/*
 * Drives a select field as a user would and checks both what it shows and what reaches the form's
 * documents. Each test builds a form with one field, hands its description to the control together
 * with the fixture's sink, then picks, types or validates. Edits travel through the sink, so
 * settle() has to run before formData, changedData or the field's own state is checked.
 */
#include "ui/fields/select_form_field.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolButton>

#include "ui/fields/field_fixture.h"
#include "ui/fields/text_field_with_scanner.h"

namespace plexar {
namespace {

class SelectFormFieldTest : public test::FieldFixture {
protected:
    FieldDescription statusField(std::optional<Json> value, bool readOnly = false)
    {
        *document->formData = Json{{"Status", value ? *value : Json()}};
        addField(MenuFormField("Status", {.selectList = Json{{"A", "Active"}, {"I", "Inactive"}}}));
        return {.entityFormField = fieldNamed("Status"),
                .eName = "Status",
                .eLabel = "Status",
                .eValue = std::move(value),
                .isReadOnly = readOnly};
    }
};

TEST_F(SelectFormFieldTest, AValueWithBlanksIsSelectedAndAPickReachesTheDocument)
{
    SelectFormField field(statusField(Json(" A ")), sink);
    EXPECT_EQ(field.comboBox()->currentText(), "Active");
    EXPECT_EQ(field.comboBox()->count(), 2);

    // QComboBox emits activated for a user's pick, not for setCurrentIndex, so the test emits it
    // itself. Row 1 is key I: the box shows the label Inactive while the documents get the key.
    emit field.comboBox()->activated(1);
    settle();
    EXPECT_EQ(field.comboBox()->currentText(), "Inactive");
    EXPECT_EQ((*document->formData)["Status"], "I");
    EXPECT_EQ((*document->changedData)["Status"], "I");
    EXPECT_EQ(fieldNamed("Status").textEditingController, "I");
    EXPECT_TRUE(fieldNamed("Status").isValueChanged);
}

TEST_F(SelectFormFieldTest, AReadOnlyFieldOffersItsValueAloneAndRefusesAPick)
{
    SelectFormField field(statusField(Json("A"), true), sink);
    ASSERT_EQ(field.comboBox()->count(), 1);
    EXPECT_FALSE(field.viewAsTextButton());
    // Set up before the pick, because the refusal dialog opens while the pick is being handled.
    const auto seen = test::answerNextDialog("Ok");
    emit field.comboBox()->activated(0);
    settle();
    EXPECT_EQ(seen->title, "Action not allowed");
    EXPECT_TRUE(seen->texts.contains("Read only field.\nEither you are not allowed to change the field or you don't have "
                               "the necessary authority to change the value"));
    EXPECT_EQ((*document->formData)["Status"], "A");
    EXPECT_TRUE(document->changedData->empty());
    EXPECT_FALSE(fieldNamed("Status").isValueChanged);
}

TEST_F(SelectFormFieldTest, ARequiredFieldWithoutValueShowsNoSelectionAndFailsItsCheck)
{
    FieldDescription description = statusField(std::nullopt);
    description.isRequired = true;
    SelectFormField field(description, sink);
    EXPECT_EQ(field.comboBox()->currentIndex(), -1);
    EXPECT_EQ(field.labelText(), "* Status");
    EXPECT_EQ(field.validate(), "* Status is required ");
    EXPECT_EQ(field.errorText(), "* Status is required ");
}

TEST_F(SelectFormFieldTest, ViewAsTextShowsTheValueAsTextAndRecordsAnEdit)
{
    SelectFormField field(statusField(Json("A")), sink);
    ASSERT_TRUE(field.viewAsTextButton());
    EXPECT_EQ(field.viewAsTextButton()->toolTip(), "View as text field");
    field.viewAsTextButton()->click();
    ASSERT_TRUE(field.textField());
    EXPECT_TRUE(field.comboBox()->isHidden());
    EXPECT_EQ(field.textField()->text(), "A");

    field.textField()->editor()->moveCursor(QTextCursor::End);
    QTest::keyClicks(field.textField()->editor(), "X");
    // The edit is finished by a focus-out sent by hand after typing; A with X typed at the end
    // gives AX.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field.textField()->editor(), &out);
    settle();
    EXPECT_EQ((*document->formData)["Status"], "AX");
    EXPECT_EQ((*document->changedData)["Status"], "AX");
}

}  // namespace
}  // namespace plexar
