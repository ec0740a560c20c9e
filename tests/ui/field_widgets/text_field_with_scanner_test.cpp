/*
 * Checks the text control: when typed or scanned text reaches the document, how the box grows, and
 * what read-only and required fields do. Typing alone changes only the screen; the write is sent
 * when the editor loses the focus, and settle() then waits for the worker and brings the outcome
 * back, which may alter the field again. A scan takes a shorter path and is written without
 * leaving the field. Cameras are replaced by a ScopedFrameSource, which has to be in place before
 * the scan starts.
 */
#include "ui/field_widgets/text_field_with_scanner.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/screenshot.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/field_fixture.h"

namespace plexar {
namespace {

class TextFieldWithScannerTest : public test::FieldFixture {
protected:
    // Sends the focus-out event straight to the editor, so the field needs no visible or active
    // window. The write it sets off is only queued: call settle() before reading the document.
    static void leave(TextFieldWithScanner& field)
    {
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(field.editor(), &out);
    }

    // Moves to the end first, so the text is added to what is there: "5" typed into "2" gives
    // "25".
    static void typeInto(TextFieldWithScanner& field, const QString& text)
    {
        field.editor()->moveCursor(QTextCursor::End);
        QTest::keyClicks(field.editor(), text);
    }
};

TEST_F(TextFieldWithScannerTest, TypedTextReachesTheDocumentWhenTheUserLeavesAndTheFormulaRuns)
{
    *document->formData = Json{{"qty", "2"}, {"price", "4"}};
    addField(MenuFormField("qty", {.fieldFormula = "total={{qty}}*{{price}}", .textEditingController = "2"}));
    addField(MenuFormField("total", {.textEditingController = "0"}));
    addField(MenuFormField("price", {.textEditingController = "4"}));
    TextFieldWithScanner field(context(), {.entityFormField = fieldNamed("qty"), .eName = "qty", .eValue = Json("2")},
                               sink);
    typeInto(field, "5");
    settle();
    EXPECT_EQ((*document->formData)["qty"], "2");  // nothing is written while typing

    leave(field);
    settle();
    EXPECT_EQ((*document->formData)["qty"], "25");
    EXPECT_EQ((*document->changedData)["qty"], "25");
    EXPECT_EQ(fieldNamed("qty").textEditingController, "25");
    // The formula runs on the new quantity, not the old one: 25 * 4 = 100, written with one
    // decimal place.
    EXPECT_EQ((*document->formData)["total"], "100.0");
}

TEST_F(TextFieldWithScannerTest, AnItemWithoutOrganisationIsClearedWithANotice)
{
    // An Oracle Cloud transaction: its items are looked up in the form's organisation.
    document->entityDefinition =
        std::make_shared<EntityDefinition>(EntityDefinition::noParams({.entityType = EntityType::oracleCloud}));
    addField(MenuFormField("Item"));
    addField(MenuFormField("OrganizationCode"));  // where it is chosen
    QWidget window;
    auto* field = new TextFieldWithScanner(
        context(), {.entityFormField = fieldNamed("Item"), .eName = "Item", .formName = "transactions", .rowIndex = 0},
        sink, &window);
    typeInto(*field, "AS100");
    leave(*field);
    // The outcome of the edit comes back from the worker here; it empties the field and raises the
    // notice.
    settle();
    EXPECT_EQ(field->text(), "");
    auto* notice = window.findChild<SnackBar*>();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), "First select an organization");
    EXPECT_EQ((*document->formData)["Item"], "") << "emptied where it was written";
    // The emptied item is recorded as a change to "", not dropped from the changes.
    EXPECT_EQ((*document->changedData)["Item"], "");
}

TEST_F(TextFieldWithScannerTest, WithoutACameraTheScanButtonSaysSo)
{
    // An empty list stands for a computer without a camera. The scan button is there all the same
    // and explains itself when clicked.
    test::ScopedFrameSource noCamera(screens.parts, {});
    TextFieldWithScanner field(context(), {.eName = "barcode"}, sink);
    ASSERT_TRUE(field.scanButton());
    const auto seen = test::answerNextDialog("Ok");
    field.scanButton()->click();
    EXPECT_EQ(seen->title, "Scanner not available");
    EXPECT_TRUE(seen->texts.contains("No camera was found on this computer."));
}

TEST_F(TextFieldWithScannerTest, AScannedValueFillsTheFieldAndReachesTheDocument)
{
    test::ScopedFrameSource camera(screens.parts, {{"rear", LensDirection::back}});
    addField(MenuFormField("lot", {.textEditingController = ""}));
    TextFieldWithScanner field(context(), {.entityFormField = fieldNamed("lot"), .eName = "lot"}, sink);
    test::scanOnTheNextPage(camera, std::nullopt);  // selected with nothing scanned: the field is left alone
    field.scanButton()->click();
    settle();
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(document->changedData->empty());

    // The handler keeps a reference to `camera`, so the camera must live until the scanner page
    // has been answered.
    test::scanOnTheNextPage(camera, "LOT-2291");
    field.scanButton()->click();
    settle();
    EXPECT_EQ(field.text(), "LOT-2291");
    // No leave() was needed: accepting a scan writes the value by itself.
    EXPECT_EQ((*document->formData)["lot"], "LOT-2291");
    EXPECT_EQ((*document->changedData)["lot"], "LOT-2291");
}

// Tab goes from one field's text to the next one's, never to the camera button between
// them. F9 in the text scans where a camera can be used; without one it does nothing.
TEST_F(TextFieldWithScannerTest, TabGoesFromTextToTextAndF9ScansOnlyWithACamera)
{
    addField(MenuFormField("lot", {.textEditingController = ""}));
    addField(MenuFormField("bin", {.textEditingController = ""}));
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* lot =
        new TextFieldWithScanner(context(), {.entityFormField = fieldNamed("lot"), .eName = "lot"}, sink, &window);
    auto* bin =
        new TextFieldWithScanner(context(), {.entityFormField = fieldNamed("bin"), .eName = "bin"}, sink, &window);
    column->addWidget(lot);
    column->addWidget(bin);
    window.show();
    window.activateWindow();
    // Tab moves the real keyboard focus, which works only in an active window, so the test waits
    // for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    lot->editor()->setFocus();
    QTest::keyClick(lot->editor(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), bin->editor());
    QTest::keyClick(bin->editor(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), lot->editor());
    test::saveScreenshot(window, "text_fields_tab_order");

    QStringList dialogs;  // any dialog the key opens, closed at once
    // A modal dialog would hold up the key press below until someone closed it. This timer also
    // fires inside the dialog's own event loop, so an unwanted dialog makes the test fail rather
    // than hang.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&dialogs] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogs << dialog->windowTitle();
            dialog->reject();
        }
    });
    closer.start(0);
    {
        // The inner scope ends this source before the one with a camera is set up on the same
        // screens.parts.
        test::ScopedFrameSource noCamera(screens.parts, {});
        QTest::keyClick(lot->editor(), Qt::Key_F9);
        settle();
    }
    // Must stop before the real scan, or it would reject the scanner page as well.
    closer.stop();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(", ").toStdString();
    EXPECT_EQ(lot->text(), "");

    test::ScopedFrameSource camera(screens.parts, {{"rear", LensDirection::back}});
    test::scanOnTheNextPage(camera, "LOT-7");
    QTest::keyClick(lot->editor(), Qt::Key_F9);
    settle();
    EXPECT_EQ(lot->text(), "LOT-7");
    EXPECT_EQ((*document->changedData)["lot"], "LOT-7");
}

TEST_F(TextFieldWithScannerTest, LongTextsTakeMoreLinesAndNullShowsEmpty)
{
    TextFieldWithScanner field(
        context(), {.entityFormField = MenuFormField("note"), .eName = "note", .eValue = Json("null")}, sink);
    // The word "null" as a value is shown as an empty text.
    EXPECT_EQ(field.text(), "");
    // Measured while the text is empty, to compare with the height after typing.
    const int oneLine = field.editor()->height();
    typeInto(field, QString(41, 'a'));
    EXPECT_EQ(field.shownLines(), 2);
    EXPECT_GT(field.editor()->height(), oneLine);
    typeInto(field, QString(400, 'b'));
    // The field now holds 41 + 400 = 441 characters and still shows 4 lines; the box does not keep
    // growing with the text.
    EXPECT_EQ(field.shownLines(), 4);
}

// Enter adds no line to a text shown on one line; a text long enough to take more lines
// takes the line break.
TEST_F(TextFieldWithScannerTest, EnterBreaksTheLineOnlyOfATextShownOnMoreLines)
{
    TextFieldWithScanner field(context(), {.entityFormField = MenuFormField("note"), .eName = "note"}, sink);
    typeInto(field, "AS-541");
    QTest::keyClick(field.editor(), Qt::Key_Return);
    // The main Return key and the keypad's Enter are separate keys in Qt, so both are tried.
    QTest::keyClick(field.editor(), Qt::Key_Enter);
    EXPECT_EQ(field.text(), "AS-541");

    typeInto(field, QString(41, 'a'));
    // 6 + 41 = 47 characters are enough for a second line, and from there on the same key is
    // accepted.
    ASSERT_EQ(field.shownLines(), 2);
    QTest::keyClick(field.editor(), Qt::Key_Return);
    EXPECT_TRUE(field.text().endsWith('\n'));
}

TEST_F(TextFieldWithScannerTest, ARequiredFieldLeftEmptyShowsItsErrorText)
{
    TextFieldWithScanner field(context(), {.eName = "name", .eLabel = "Name", .isRequired = true}, sink);
    EXPECT_EQ(field.labelText(), "* Name ");
    EXPECT_EQ(field.validate(), "* Name  is required ");
    EXPECT_EQ(field.errorText(), "* Name  is required ");
    typeInto(field, "x");
    // The typed "x" counts before the user leaves the field, and a passed check also clears the
    // old error text.
    EXPECT_EQ(field.validate(), std::nullopt);
    EXPECT_EQ(field.errorText(), "");
}

TEST_F(TextFieldWithScannerTest, AReadOnlyFieldOffersNoScannerAndWritesNothing)
{
    *document->formData = Json{{"code", "A1"}};
    addField(MenuFormField("code", {.textEditingController = "A1"}));
    TextFieldWithScanner field(context(), {.entityFormField = fieldNamed("code"), .eName = "code", .isReadOnly = true},
                               sink);
    EXPECT_FALSE(field.scanButton());
    EXPECT_TRUE(field.editor()->isReadOnly());
    typeInto(field, "zz");
    leave(field);
    settle();
    // Compares the whole document, so neither a changed "code" nor a newly added key would go
    // unnoticed.
    EXPECT_EQ(*document->formData, (Json{{"code", "A1"}}));
    EXPECT_TRUE(document->changedData->empty());
}

}  // namespace
}  // namespace plexar
