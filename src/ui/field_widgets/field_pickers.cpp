/*
 * Asks the user for a date or a time in a modal dialog and converts between the core's values and
 * Qt's. Each picker builds its dialog and editor, lets accepted run them, and reads the editor
 * only after OK, while the dialog that owns it still exists.
 */
#include "ui/field_widgets/field_pickers.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace plexar {
namespace {

QDate qDateOf(const CivilDate& date)
{
    return QDate(date.year, date.month, date.day);
}

// Runs a dialog holding `editor` above OK and Cancel; true when OK closed it.
bool accepted(QDialog& dialog, QWidget* editor, const QString& title)
{
    dialog.setWindowTitle(title);
    auto* column = new QVBoxLayout(&dialog);
    column->addWidget(editor);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    column->addWidget(buttons);
    return dialog.exec() == QDialog::Accepted;
}

}  // namespace

std::optional<CivilDate> pickDateIn(QWidget* parent, const CivilDate& initial, const CivilDate& first,
                                    const CivilDate& last)
{
    QDialog dialog(parent);
    auto* calendar = new QCalendarWidget(&dialog);
    // The calendar keeps its selection within this range, so an initial date before first opens at
    // first, and one after last at last.
    calendar->setDateRange(qDateOf(first), qDateOf(last));
    calendar->setSelectedDate(qDateOf(initial));
    // A double click or Enter on a day counts as OK.
    QObject::connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    if (!accepted(dialog, calendar, QObject::tr("Select date")))
        return std::nullopt;
    const QDate picked = calendar->selectedDate();
    return CivilDate{picked.year(), picked.month(), picked.day()};
}

std::optional<TimeOfDay> pickTimeIn(QWidget* parent, const TimeOfDay& initial)
{
    QDialog dialog(parent);
    auto* editor = new QTimeEdit(QTime(initial.hour, initial.minute), &dialog);
    // Fixes the 24-hour clock whatever the locale: five past five in the afternoon reads 17:05.
    editor->setDisplayFormat(QStringLiteral("HH:mm"));
    if (!accepted(dialog, editor, QObject::tr("Select time")))
        return std::nullopt;
    const QTime picked = editor->time();
    return TimeOfDay{picked.hour(), picked.minute()};
}

}  // namespace plexar
