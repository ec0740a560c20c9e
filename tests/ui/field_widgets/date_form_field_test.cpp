/*
 * Drives DateFormField as a user would, through its buttons, its calendar and clock dialogs and
 * its text box, and checks what lands in the document. Where a dialog is involved, the answer is
 * armed first, then the button that opens it is clicked, then settle() lets the edit pass through
 * the worker before the document is read. The suite runs once per time zone, because picked times
 * are local and are written in UTC, while a plain date is written as it stands.
 */
#include "ui/field_widgets/date_form_field.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "support/screenshot.h"
#include "support/user_input.h"
#include "support/zone_fixture.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/field_fixture.h"

namespace plexar {
namespace {

// Noon UTC on 10 January 2024, passed to each field as its last argument. It lies in winter, when
// Central Europe is one hour ahead of UTC, the offset the expected times below rest on.
const auto kNow = std::chrono::sys_days{std::chrono::year{2024} / 1 / 10} + std::chrono::hours{12};

// The dialog must hold a button box with both Ok and Cancel: button() gives null for a standard
// button that was not added, and the click would then crash.
void answer(QDialog& dialog, bool ok)
{
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
}

// Picks `date` in the next calendar; `range` receives the dates it offers.
void pickDateNext(QDate date, std::pair<QDate, QDate>* range = nullptr)
{
    // The handler runs after this function has returned, so it captures by value; the pair behind
    // `range` must still be alive when the dialog opens.
    dialog_test::whenDialogOpens([=](QDialog& dialog) {
        auto* calendar = dialog.findChild<QCalendarWidget*>();
        if (range)
            *range = {calendar->minimumDate(), calendar->maximumDate()};
        calendar->setSelectedDate(date);
        answer(dialog, true);
    });
}

// Like pickDateNext, this must come before the click that opens the dialog.
void pickTimeNext(QTime time)
{
    dialog_test::whenDialogOpens([=](QDialog& dialog) {
        dialog.findChild<QTimeEdit*>()->setTime(time);
        answer(dialog, true);
    });
}

class DateFormFieldTest : public test::FieldFixture,
                          public ::testing::WithParamInterface<const char*> {
protected:
    // The parameter is a C string; without the std::string the comparison would be between
    // addresses, not texts.
    bool isUtc() const { return std::string(GetParam()) == test::kUtc; }

    // The definition goes into the document before fieldNamed looks it up, which would throw
    // otherwise. A second call adds a second "due", and fieldNamed keeps finding the first.
    FieldDescription dueField(InputType inputType)
    {
        addField(MenuFormField("due"));
        return {.entityFormField = fieldNamed("due"), .eName = "due", .eLabel = "Due", .inputType = inputType};
    }

private:
    // As a member of the derived class it is built after the fixture's document and worker and
    // destroyed before them, so it spans the whole test body.
    test::ScopedZone _zone{GetParam()};
};

TEST_P(DateFormFieldTest, ADateThenATimeWriteTheFullTextInUtc)
{
    DateFormField field(context(), dueField(InputType::dateTime), sink, kNow);
    ASSERT_TRUE(field.dateButton());
    ASSERT_TRUE(field.timeButton());
    std::pair<QDate, QDate> range;
    pickDateNext(QDate(2024, 3, 5), &range);
    field.dateButton()->click();
    settle();
    EXPECT_EQ(range, std::make_pair(QDate(1901, 1, 1), QDate(2101, 1, 1)));
    // With no time picked yet, even a date-time field writes the bare date, the same in both
    // zones.
    EXPECT_EQ((*document->formData)["due"], "2024-03-05");

    pickTimeNext(QTime(9, 5));
    field.timeButton()->click();
    settle();
    // The date part comes from the earlier pick. 09:05 on 5 March in Central Europe is still
    // winter time, UTC+1, so it is written as 08:05; a date in summer would give 07:05.
    const std::string expected = isUtc() ? "2024-03-05T09:05:00.000+00:00" : "2024-03-05T08:05:00.000+00:00";
    EXPECT_EQ(field.lineEdit()->text().toStdString(), expected);
    EXPECT_EQ((*document->formData)["due"], expected);
    EXPECT_EQ((*document->changedData)["due"], expected);
    EXPECT_EQ(fieldNamed("due").textEditingController, expected);
}

TEST_P(DateFormFieldTest, TheSameDateIsWrittenOnceAndACancelChangesNothing)
{
    DateFormField field(context(), dueField(InputType::date), sink, kNow);
    pickDateNext(QDate(2024, 3, 5));
    field.dateButton()->click();
    settle();
    // Plants a marker in the document behind the field's back. A second write of the same date
    // would replace it, so its survival proves that nothing was written.
    worker.post([document = document](Session&) { (*document->formData)["due"] = "changed elsewhere"; });
    settle();

    pickDateNext(QDate(2024, 3, 5));
    field.dateButton()->click();
    settle();
    EXPECT_EQ((*document->formData)["due"], "changed elsewhere");

    dialog_test::whenDialogOpens([](QDialog& dialog) { answer(dialog, false); });
    field.dateButton()->click();
    settle();
    EXPECT_EQ(field.lineEdit()->text(), "2024-03-05");
    EXPECT_EQ((*document->formData)["due"], "changed elsewhere");
}

TEST_P(DateFormFieldTest, ATimeFieldOffersTheClockAlone)
{
    // The value has no date part, yet still moves to UTC: 14:30 becomes 13:30 in Central Europe.
    DateFormField field(context(), dueField(InputType::time), sink, kNow);
    EXPECT_FALSE(field.dateButton());
    pickTimeNext(QTime(14, 30));
    field.timeButton()->click();
    settle();
    EXPECT_EQ((*document->formData)["due"], isUtc() ? "14:30:00.000+00:00" : "13:30:00.000+00:00");
}

// A click into the text, a typed date, and a click on the next input: the date goes into
// the document as a pick does. A text that is no date stays to be mended, says what to
// type and goes into the document as typed, which a save refuses; the calendar opens on
// the field's date.
TEST_P(DateFormFieldTest, ATypedDateGoesToTheDocumentAndTheCalendarOpensOnIt)
{
    // The layout hands both inputs to the window as children, so the window frees them when the
    // test ends.
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    FieldDescription description = dueField(InputType::date);
    description.eValue = Json("2024-02-20");
    auto* field = new DateFormField(context(), description, sink, kNow);
    auto* next = new QLineEdit;
    column->addWidget(field);
    column->addWidget(next);
    window.show();
    // Keyboard focus needs an active window; the typing below goes to whichever widget has the
    // focus.
    QApplication::setActiveWindow(&window);
    ASSERT_FALSE(field->lineEdit()->isReadOnly());

    test::clickInto(*field->lineEdit());
    ASSERT_EQ(QApplication::focusWidget(), field->lineEdit());
    test::typeIntoFocus(QStringLiteral("2025-05-01"));
    // Moving the focus away is what hands the typed date on. It replaces the old 2024-02-20 whole
    // rather than being added to it.
    test::clickInto(*next);
    settle();
    EXPECT_EQ((*document->formData)["due"], "2025-05-01");
    EXPECT_EQ((*document->changedData)["due"], "2025-05-01");
    EXPECT_EQ(fieldNamed("due").textEditingController, "2025-05-01");

    test::clickInto(*field->lineEdit());
    test::typeIntoFocus(QStringLiteral("next week"));
    // Return hands the text on while the focus stays in the field.
    QTest::keyClick(field->lineEdit(), Qt::Key_Return);
    settle();
    EXPECT_EQ(field->lineEdit()->text(), "next week");
    EXPECT_EQ(field->errorText(), "Type the date as YYYY-MM-DD");
    EXPECT_EQ((*document->formData)["due"], "next week") << "as typed, which a save refuses";

    QDate opened;
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        // Read before the cancel, while the calendar still exists. It stands on 2025-05-01, the
        // last valid date, neither on the starting value nor on a date guessed from "next week".
        opened = dialog.findChild<QCalendarWidget*>()->selectedDate();
        answer(dialog, false);
    });
    field->dateButton()->click();
    settle();
    EXPECT_EQ(opened, QDate(2025, 5, 1));
    EXPECT_EQ(field->lineEdit()->text(), "next week") << "a cancelled calendar changes nothing";
}

// A date and time wider than its box, narrowed by its two buttons, shows from its start:
// the year is what a user reads first.
TEST_P(DateFormFieldTest, ADateTimeWiderThanItsBoxShowsItsStart)
{
    FieldDescription description = dueField(InputType::dateTime);
    description.eValue = Json("2024-01-05 08:30:00");
    DateFormField field(context(), description, sink, kNow);
    field.resize(140, field.sizeHint().height());
    field.show();
    settle();
    QLineEdit* input = field.lineEdit();
    // Guards the checks below: with a text that fits, the start would be visible wherever the
    // cursor stood.
    ASSERT_GT(input->fontMetrics().horizontalAdvance(input->text()), input->contentsRect().width())
        << "the text fits: nothing to hide";
    // A line edit scrolls to keep its cursor in view, so a cursor at 0 means the start is shown.
    EXPECT_EQ(input->cursorPosition(), 0);
    EXPECT_TRUE(input->text().startsWith("2024")) << input->text().toStdString();
    test::saveScreenshot(field, QStringLiteral("date_time_field_start_%1").arg(isUtc() ? "utc" : "cet"));

    // What the user typed and handed on shows from its start too, once the focus left.
    test::clickInto(*input);
    test::typeIntoFocus(QStringLiteral("2025-05-01 10:15:00"));
    input->clearFocus();
    settle();
    EXPECT_EQ(input->cursorPosition(), 0);
}

// A read-only date or date-time takes no typing and offers no calendar or clock, which
// would open nothing.
TEST_P(DateFormFieldTest, AReadOnlyDateOrDateTimeTakesNoTypingAndOffersNoPicker)
{
    for (const InputType type : {InputType::date, InputType::dateTime}) {
        FieldDescription description = dueField(type);
        description.isReadOnly = true;
        description.eValue = "2024-03-05";
        DateFormField field(context(), description, sink, kNow);
        EXPECT_TRUE(field.lineEdit()->isReadOnly());
        EXPECT_FALSE(field.dateButton());
        EXPECT_FALSE(field.timeButton());
        // Searches the whole widget tree, so a picker button that neither accessor returns would
        // be found too.
        EXPECT_EQ(field.findChildren<QToolButton*>().size(), 0);
        field.resize(320, field.sizeHint().height());
        // The type's number keeps the two pictures of this loop apart.
        test::saveScreenshot(field, QStringLiteral("date_field_read_only_%1").arg(static_cast<int>(type)));
    }
}

INSTANTIATE_TEST_SUITE_P(Zones, DateFormFieldTest, ::testing::Values(test::kUtc, test::kCentralEurope),
                         test::zoneName);

}  // namespace
}  // namespace plexar
