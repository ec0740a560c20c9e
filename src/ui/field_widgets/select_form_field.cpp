/*
 * Shows the choices of a SelectFieldState in a combo box, the label as an item's text and the
 * value as its data. A pick goes from the combo's index to that value and through the state, which
 * may answer with an edit for the sink; the list is then rebuilt from the state. Once the field is
 * shown as text, a text field made from the state's description takes the combo's place, and
 * validation asks it instead.
 */
#include "ui/field_widgets/select_form_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QStandardItemModel>
#include <QToolButton>

#include "ui/common/app_theme_style.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/text_field_with_scanner.h"

namespace plexar {

SelectFormField::SelectFormField(const ScreenContext& screens, const FieldDescription& description,
                                 std::shared_ptr<FieldEditSink> sink, QWidget* parent)
    : FormFieldControl(screens, parent), _state(description), _sink(std::move(sink)), _combo(new QComboBox(this))
{
    _combo->setObjectName(QStringLiteral("fieldChoices"));
    drawLikeATextInput(*_combo);
    _combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (description.fieldWidth)
        _combo->setFixedWidth(int(*description.fieldWidth));
    fillChoices();
    place(layoutFor(description.isTableCell(), parent), _combo);
    setLabel(_state.label(), _state.labelColor());
    if (_state.offersViewAsText()) {
        _viewAsText = fieldActionButton(QStringLiteral("text_fields"), QString::fromUtf8(SelectFieldState::kViewAsText),
                                        1.2 * defaultFontSize(), this);
        inputRow()->addWidget(_viewAsText);
        connect(_viewAsText, &QToolButton::clicked, this, &SelectFormField::showAsText);
    }
    // activated reports the user's choices, even of the row already current, and not the index
    // changes made while fillChoices() runs.
    connect(_combo, &QComboBox::activated, this, &SelectFormField::picked);
}

void SelectFormField::fillChoices()
{
    // Clearing and refilling move the combo's current index, which would otherwise be signalled to
    // its listeners as a change.
    const QSignalBlocker quiet(_combo);
    _combo->clear();
    for (const SelectChoice& choice : _state.offeredChoices())
        _combo->addItem(QString::fromStdString(choice.label), QString::fromStdString(choice.value));
    // A list cut short says so below its last choice, where the missing ones would be.
    if (const auto note = _state.listNote(); note && !_state.isReadOnly()) {
        _combo->addItem(QString::fromStdString(*note));
        // The note is the row just added: after 20 choices count() is 21, so row 20 is disabled.
        if (auto* model = qobject_cast<QStandardItemModel*>(_combo->model()))
            model->item(_combo->count() - 1)->setEnabled(false);
        _combo->setToolTip(QString::fromStdString(*note));
    }
    _combo->setPlaceholderText(QString::fromStdString(_state.label()));
    const auto selected = _state.selectedIndex();
    // An index of -1 selects no row, so the placeholder shows. A selected index of 3 gives row 3
    // in an editable list but row 0 in a read-only one.
    _combo->setCurrentIndex(!selected ? -1 : _state.isReadOnly() ? 0 : int(*selected));
}

void SelectFormField::picked(int index)
{
    const auto pick = _state.pick(_combo->itemData(index).toString().toStdString());
    if (pick.result == SelectPickResult::refused)
        QorDialog::showDialogMessage(this, QString::fromUtf8(SelectFieldState::kRefusedMessage), nullptr,
                                     QString::fromUtf8(SelectFieldState::kRefusedTitle));
    if (pick.edit && _sink)
        _sink->send(*pick.edit, this);
    // The combo has already moved to the picked row; refilling puts it back on what the state
    // holds, which matters after a refused pick.
    fillChoices();
}

void SelectFormField::showAsText()
{
    _text = new TextFieldWithScanner(screens(), _state.textFieldDescription(), _sink, this);
    _text->setObjectName(QStringLiteral("textView"));
    replaceBy(_text);
}

std::optional<std::string> SelectFormField::validate()
{
    if (_text)
        return _text->validate();
    const auto error = _state.validationError();
    showError(error);
    return error;
}

}  // namespace plexar
