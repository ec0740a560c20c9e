/*
 * Checks SelectFormField from the list it offers to the value it stores. The list shows words
 * while the document keeps the keys behind them, so a test picks or types on the control, calls
 * settle(), and then compares the control with formData, changedData and the field's definition.
 * Picks are made by emitting the combo box's activated signal, and leaving the text view by
 * sending it a focus-out event, so neither needs a window with real focus.
 */
#include "ui/field_widgets/select_form_field.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QAbstractItemView>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTest>
#include <QToolButton>

#include "core/backend/lov/lov_cache.h"
#include "support/screenshot.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/text_field_with_scanner.h"

namespace plexar {
namespace {

class SelectFormFieldTest : public test::FieldFixture {
protected:
    // Puts the value into the document as well as into the description, so that a test can tell an
    // untouched document from a written one. Without a value the document holds null under
    // "Status". The choices are A, shown as "Active", and I, shown as "Inactive".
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
    SelectFormField field(context(), statusField(Json(" A ")), sink);
    EXPECT_EQ(field.comboBox()->currentText(), "Active");
    // Two entries, so " A " was matched to the choice A and not added as a third.
    EXPECT_EQ(field.comboBox()->count(), 2);

    // Emitting the signal does not move the combo box's own selection. That "Inactive" is shown
    // afterwards is the field's doing.
    emit field.comboBox()->activated(1);
    settle();
    EXPECT_EQ(field.comboBox()->currentText(), "Inactive");
    EXPECT_EQ((*document->formData)["Status"], "I");
    EXPECT_EQ((*document->changedData)["Status"], "I");
    EXPECT_EQ(fieldNamed("Status").textEditingController, "I");
    EXPECT_TRUE(fieldNamed("Status").isValueChanged);
}

// A list of values the service had more entries of than the list holds says so below its
// last choice; the note is no choice.
TEST_F(SelectFormFieldTest, AListCutShortEndsWithItsNoteWhichCannotBePicked)
{
    const std::string note = "Only the first 2 entries of this list are shown";
    *document->formData = Json{{"Vendor", Json()}};
    addField(MenuFormField(
        "Vendor", {.selectList = LovCache::withNote(Json{{"20000", "First Up"}, {"30000", "Graphic Design"}}, note)}));
    SelectFormField field(context(), {.entityFormField = fieldNamed("Vendor"), .eName = "Vendor", .eLabel = "Vendor"},
                          sink);
    QComboBox& combo = *field.comboBox();
    // Two vendors and the note, which takes the last row, index 2.
    ASSERT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.itemText(2).toStdString(), note);
    EXPECT_FALSE(qobject_cast<QStandardItemModel*>(combo.model())->item(2)->isEnabled());
    EXPECT_EQ(combo.toolTip().toStdString(), note);

    emit combo.activated(1);
    settle();
    EXPECT_EQ((*document->formData)["Vendor"], "30000");
    EXPECT_EQ(combo.currentText(), "Graphic Design");
    // The note is still there after a pick has gone through.
    EXPECT_EQ(combo.count(), 3);

    field.resize(420, 60);
    field.show();
    // The popup is a window of its own, so the picture is taken of the list view's window and not
    // of the field.
    combo.showPopup();
    settle();
    EXPECT_TRUE(test::saveScreenshot(*combo.view()->window(), QStringLiteral("select_list_cut_short")));
    combo.hidePopup();
}

TEST_F(SelectFormFieldTest, AReadOnlyFieldOffersItsValueAloneAndRefusesAPick)
{
    SelectFormField field(context(), statusField(Json("A"), true), sink);
    // Of the two choices in the definition only the current one, "Active", is listed.
    ASSERT_EQ(field.comboBox()->count(), 1);
    EXPECT_FALSE(field.viewAsTextButton());
    const auto seen = test::answerNextDialog("Ok");
    // Even picking the value it already has is refused with a dialog; the answer was armed above
    // because the dialog opens on this signal.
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
    SelectFormField field(context(), description, sink);
    // An index of -1 is Qt's "nothing selected"; the first choice is not taken as a silent
    // default.
    EXPECT_EQ(field.comboBox()->currentIndex(), -1);
    EXPECT_EQ(field.labelText(), "* Status");
    // validate() both returns the message and shows it below the field.
    EXPECT_EQ(field.validate(), "* Status is required ");
    EXPECT_EQ(field.errorText(), "* Status is required ");
}

// The text view shows the choice by its words; leaving it untouched changes nothing, and
// what is typed in their place is the new value.
TEST_F(SelectFormFieldTest, ViewAsTextShowsTheValueByItsWordsAndRecordsAnEdit)
{
    SelectFormField field(context(), statusField(Json("A")), sink);
    ASSERT_TRUE(field.viewAsTextButton());
    EXPECT_EQ(field.viewAsTextButton()->toolTip(), "View as text field");
    field.viewAsTextButton()->click();
    ASSERT_TRUE(field.textField());
    EXPECT_TRUE(field.comboBox()->isHidden());
    // The view shows "Active" while the document holds "A". If leaving wrote the shown text back,
    // the key would be lost, which the next checks rule out.
    EXPECT_EQ(field.textField()->text(), "Active");

    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(field.textField()->editor(), &out);
    settle();
    EXPECT_EQ((*document->formData)["Status"], "A");
    EXPECT_FALSE(document->changedData->contains("Status"));

    // Selecting everything first makes the typing replace "Active" instead of adding to it.
    field.textField()->editor()->selectAll();
    QTest::keyClicks(field.textField()->editor(), "ARCHIVED");
    // sendEvent delivers at once and does not take the event over, so the same object can be sent
    // twice.
    QApplication::sendEvent(field.textField()->editor(), &out);
    settle();
    // The typed text is none of the choices and is stored as it is.
    EXPECT_EQ((*document->formData)["Status"], "ARCHIVED");
    EXPECT_EQ((*document->changedData)["Status"], "ARCHIVED");
}

}  // namespace
}  // namespace plexar
