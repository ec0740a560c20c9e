/*
 * Drives the search form field through its editor, condition box, scan button and pick arrow, and
 * checks which form header each edit ends up in. Typed and scanned text goes into `document`, the
 * search form, while the chosen condition goes into `criteria`. Both headers reach the field
 * through `searchSink`, which the fixture builds on the inherited worker and page. Edits are
 * complete only after settle(), so tests that edit act, settle and then compare. Handlers for
 * dialogs and scans are set up before the click or key that needs them.
 */
#include "ui/field_widgets/search_form_field.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/lookup/lookup_fixture.h"
#include "support/screenshot.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/table/qorvane_table.h"

namespace plexar {
namespace {

// The third criterion (row 2) of the items' search screen, with its search and criteria forms.
class SearchFormFieldTest : public test::FieldFixture {
protected:
    // The form name "items" and row index 2 decide where edits are stored: text typed here is
    // expected under changedData["items"]["2"]["itemNumber"]. Callers pass attributes to give the
    // field a lookup path and change the returned description for other flags.
    static FieldDescription itemNumber(MenuFormFieldAttributes attributes = {})
    {
        return {.entityFormField = MenuFormField("itemNumber", attributes),
                .eName = "itemNumber",
                .eLabel = "Item Number",
                .formName = "items",
                .rowIndex = 2,
                .inputType = InputType::searchField};
    }

    test::LookupHome home;
    FormHeaderPtr criteria = FormHeader::withData(Json::object());
    // Declared after `criteria`, because members are initialized in order of declaration and this
    // initializer reads it. The sink holds the same header objects that the tests inspect, so a
    // recorded edit shows up there directly.
    std::shared_ptr<FieldEditSink> searchSink =
        std::make_shared<FieldEditSink>(worker, test::findingAlways({.formHeader = document,
                                                                     .topLevelFormHeader = document,
                                                                     .criteriaFormHeader = criteria,
                                                                     .page = page}));
};

TEST_F(SearchFormFieldTest, AChosenConditionIsRecordedPerRowAndShownAgain)
{
    {
        // This block destroys the first field before the second is built, so the condition shown
        // by `again` can only come from the recorded data, not from a living widget.
        GenericFormField generic(context(), itemNumber(), searchSink);
        // The generic field chooses its child by input type, here searchField. The assertion that
        // follows stops the test before a null child is used.
        auto* field = generic.findChild<SearchFormField*>();
        ASSERT_TRUE(field);
        settle();
        EXPECT_EQ(field->conditionSelector()->currentText(), "");
        // findText() gives -1 for a missing entry, which would clear the selection instead of
        // choosing one. The box shows "Starts", but the value recorded below is "STARTS WITH".
        field->conditionSelector()->setCurrentIndex(field->conditionSelector()->findText("Starts"));
        settle();
    }
    EXPECT_EQ((*criteria->changedData)["search_criteria"]["2"]["itemNumber"], "STARTS WITH");

    SearchFormField again(context(), itemNumber(), searchSink);
    settle();
    EXPECT_EQ(again.conditionSelector()->currentText(), "Starts");
    // The field stands in no layout, so it gets a fixed width and its own hinted height before the
    // picture is taken.
    again.resize(640, again.sizeHint().height());
    test::saveScreenshot(again, "search_form_field");
}

TEST_F(SearchFormFieldTest, TypedTextGoesToTheSearchFormUnderItsFormAndRow)
{
    SearchFormField field(context(), itemNumber(), searchSink);
    QTest::keyClicks(field.editor(), "AS1");
    settle();
    // The text is kept twice: in formData by field name alone, and in changedData by form name,
    // row and field name.
    EXPECT_EQ((*document->formData)["itemNumber"], "AS1");
    EXPECT_EQ((*document->changedData)["items"]["2"]["itemNumber"], "AS1");
    // Text without a chosen condition must not create a criteria entry.
    EXPECT_FALSE(criteria->changedData->contains("search_criteria"));
}

TEST_F(SearchFormFieldTest, AScannedCodeIsRecordedAsTypedTextIs)
{
    test::ScopedFrameSource camera(screens.parts, {{"rear", LensDirection::back}});
    SearchFormField field(context(), itemNumber(), searchSink);
    // The code has to be waiting before the click, since the click starts the scan that reads it.
    test::scanOnTheNextPage(camera, "AS54888");
    field.scanButton()->click();
    settle();
    EXPECT_EQ(field.text(), "AS54888");
    EXPECT_EQ((*document->changedData)["items"]["2"]["itemNumber"], "AS54888");
}

// Tab goes from a criterion's text to its condition and on to the next criterion's text,
// never to the camera between them, and Shift+Tab back the same way; F9 in the text scans
// as the camera does.
TEST_F(SearchFormFieldTest, TabPassesTheCameraAndF9Scans)
{
    // Both criteria keep row 2 and the same label, so only the field name tells their entries
    // apart.
    FieldDescription second = itemNumber();
    second.eName = "lotNumber";
    second.entityFormField = MenuFormField("lotNumber");
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* first = new SearchFormField(context(), itemNumber(), searchSink, &window);
    auto* next = new SearchFormField(context(), second, searchSink, &window);
    column->addWidget(first);
    column->addWidget(next);
    window.show();
    window.activateWindow();
    // Without an active window QApplication::focusWidget() is null and the key presses below would
    // have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first->editor()->setFocus();
    QComboBox* condition = first->conditionSelector();
    // The widget expected after each key press, starting from the first editor. Steps 0 and 1
    // press Tab and reach the condition, then the next editor; steps 2 and 3 press Shift+Tab and
    // return through the condition to the first editor.
    const QList<QWidget*> walked{condition, next->editor(), condition, first->editor()};
    for (int step = 0; step < walked.size(); ++step) {
        // The key goes to whichever widget has the focus now, so each step starts where the
        // previous one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, step < 2 ? Qt::NoModifier : Qt::ShiftModifier);
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget(), walked[step])
            << step << ": " << QApplication::focusWidget()->metaObject()->className() << " "
            << QApplication::focusWidget()->objectName().toStdString();
    }

    test::ScopedFrameSource camera(screens.parts, {{"rear", LensDirection::back}});
    test::scanOnTheNextPage(camera, "AS54889");
    QTest::keyClick(first->editor(), Qt::Key_F9);
    settle();
    EXPECT_EQ(first->text(), "AS54889");
    EXPECT_EQ((*document->changedData)["items"]["2"]["itemNumber"], "AS54889");
}

TEST_F(SearchFormFieldTest, ActionsFollowTheFlagsAndARequiredCriterionNamesItself)
{
    // The lookup path is set, so the missing arrow must come from the read-only flag and not from
    // a missing path.
    FieldDescription readOnly = itemNumber({.lovHrefPath = "units_lov"});
    readOnly.isReadOnly = true;
    const SearchFormField hidden(context(), readOnly, searchSink);
    EXPECT_FALSE(hidden.pickArrow());
    EXPECT_FALSE(hidden.scanButton());
    // Without a path there is nothing to pick from, but scanning does not depend on one.
    const SearchFormField withoutPath(context(), itemNumber(), searchSink);
    EXPECT_FALSE(withoutPath.pickArrow());
    EXPECT_TRUE(withoutPath.scanButton());

    FieldDescription required = itemNumber();
    required.isRequired = true;
    SearchFormField field(context(), required, searchSink);
    // The label is built as "* ", the name and a trailing space. The message puts " is required "
    // after it, which explains the two spaces in the middle.
    EXPECT_EQ(field.labelText(), "* Item Number ");
    EXPECT_EQ(field.validate(), "* Item Number  is required ");
}

TEST_F(SearchFormFieldTest, APickFillsOnlyTheText)
{
    // With "label" as the field to take, the pick is expected to show the row's label, "Units of
    // measure", and not its code.
    FieldDescription description =
        itemNumber({.selectPathCode = test::kUnitsCode, .selectPathCodeFieldName = "label", .lovHrefPath = "units_lov"});
    description.entityType = EntityType::local;
    SearchFormField field(context(), description, searchSink);
    ASSERT_TRUE(field.pickArrow());
    // Set before the arrow is clicked, so that it is ready when the dialog opens. A failing ASSERT
    // inside the lambda leaves only the lambda, and the test goes on to its own checks.
    dialog_test::whenDialogOpens([this](QDialog& dialog) {
        settle();
        dialog.findChild<QLineEdit*>("value-path_code")->setText(QString::fromStdString(test::kUnitsCode));
        dialog.findChild<QPushButton*>("search")->click();
        settle();
        auto* table = dialog.findChild<QorvaneTable*>("rows");
        ASSERT_TRUE(table);
        table->findChild<QToolButton*>("select")->click();
    });
    field.pickArrow()->click();
    settle();
    EXPECT_EQ(field.text(), "Units of measure");
    // Unlike typed text, a pick leaves the search form's data an empty object.
    EXPECT_EQ(*document->formData, Json::object());
}

}  // namespace
}  // namespace plexar
