/*
 * Reads the value out of the control a field wraps and reports picks made in it. Both functions
 * try the known control classes in turn with qobject_cast, which gives null for null, so a field
 * without a control yields no value and no connection.
 */
#include "ui/form_lines/line_cell_value.h"

#include <QComboBox>
#include <QLineEdit>

#include "ui/field_widgets/date_form_field.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/field_widgets/toggle_switch.h"

namespace plexar {

std::optional<QString> lineCellValue(const GenericFormField& field)
{
    FormFieldControl* control = field.fieldControl();
    if (const auto* text = qobject_cast<TextFieldWithScanner*>(control))
        return text->text();
    if (const auto* select = qobject_cast<SelectFormField*>(control)) {
        // A select that has a text field is read from it, and its combo box is not looked at.
        if (select->textField())
            return select->textField()->text();
        const QVariant chosen = select->comboBox()->currentData();
        // Invalid data, as with no item chosen, gives none; an empty string is a value and is
        // returned.
        return chosen.isValid() ? std::optional<QString>(chosen.toString()) : std::nullopt;
    }
    if (const auto* date = qobject_cast<DateFormField*>(control))
        return date->storedText();
    if (const auto* toggle = qobject_cast<SwitchFormField*>(control))
        return toggle->toggle()->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    return std::nullopt;
}

void whenLineCellPicked(GenericFormField& field, std::function<void()> picked)
{
    FormFieldControl* control = field.fieldControl();
    // Queued, so that the control has handed its pick on and shows it before it is read.
    const auto report = [picked = std::move(picked)] { picked(); };
    if (auto* select = qobject_cast<SelectFormField*>(control))
        QObject::connect(select->comboBox(), &QComboBox::activated, &field, report, Qt::QueuedConnection);
    else if (auto* date = qobject_cast<DateFormField*>(control))
        QObject::connect(date->lineEdit(), &QLineEdit::textChanged, &field, report, Qt::QueuedConnection);
    else if (auto* toggle = qobject_cast<SwitchFormField*>(control))
        QObject::connect(toggle->toggle(), &ToggleSwitch::toggled, &field, report, Qt::QueuedConnection);
}

}  // namespace plexar
