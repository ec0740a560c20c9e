/*
 * Reads and watches form controls by finding out which concrete control a GenericFormField holds.
 * Both functions try the same three types through qobject_cast, which gives null for a null
 * pointer or another type, so a button yields no text and gets no connection. A new kind of
 * control needs a branch in both.
 */
#include "ui/admin_screens/field_text.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/field_widgets/toggle_switch.h"

namespace plexar {

std::optional<std::string> fieldText(const GenericFormField& field)
{
    FormFieldControl* control = field.fieldControl();
    if (auto* text = qobject_cast<TextFieldWithScanner*>(control))
        return text->text().toStdString();
    if (auto* toggle = qobject_cast<SwitchFormField*>(control))
        return toggle->toggle()->isChecked() ? "1" : "0";
    if (auto* select = qobject_cast<SelectFormField*>(control)) {
        // A select that has a text field is read from there, and its combo box is not consulted.
        if (select->textField())
            return select->textField()->text().toStdString();
        if (select->comboBox()->currentIndex() < 0)
            return std::nullopt;
        // The item's data is the key; the text on display would be currentText().
        return select->comboBox()->currentData().toString().toStdString();
    }
    return std::nullopt;
}

// The connections end when `receiver` is destroyed. QComboBox::activated reports the user's picks,
// even of the same item again, but not changes made by code.
void onFieldEdited(GenericFormField& field, QObject* receiver, std::function<void()> changed)
{
    FormFieldControl* control = field.fieldControl();
    if (auto* text = qobject_cast<TextFieldWithScanner*>(control)) {
        QObject::connect(text->editor(), &QPlainTextEdit::textChanged, receiver, changed);
        QObject::connect(text, &TextFieldWithScanner::textReplaced, receiver, changed);  // a pick from its list
    }
    else if (auto* toggle = qobject_cast<SwitchFormField*>(control))
        QObject::connect(toggle->toggle(), &ToggleSwitch::toggled, receiver, changed);
    else if (auto* select = qobject_cast<SelectFormField*>(control))
        QObject::connect(select->comboBox(), &QComboBox::activated, receiver, changed);
}

}  // namespace plexar
