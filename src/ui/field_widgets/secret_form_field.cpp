/*
 * Ties a password-masked line edit to a TextFieldState. The state gives the starting text, label
 * and read-only flag, is told of typing as it happens, and on leaving builds the edit that goes to
 * the sink.
 */
#include "ui/field_widgets/secret_form_field.h"

#include <QLineEdit>

#include "ui/field_widgets/field_edit_sink.h"

namespace plexar {

SecretFormField::SecretFormField(const ScreenContext& screens, const FieldDescription& description,
                                 std::shared_ptr<FieldEditSink> sink, QWidget* parent)
    : FormFieldControl(screens, parent), _state(description), _sink(std::move(sink)), _editor(new QLineEdit(this))
{
    const FieldLayout layout = layoutFor(description.isTableCell(), parent);
    _state.update(description, layout == FieldLayout::labelBeside);
    _editor->setObjectName(QStringLiteral("fieldSecret"));
    _editor->setEchoMode(QLineEdit::Password);
    _editor->setText(QString::fromStdString(_state.startText()));
    _editor->setReadOnly(_state.isReadOnly());
    place(layout, _editor);
    setLabel(_state.label(), _state.labelColor());
    // textEdited reports the user's changes and not setText(), so the starting text does not count
    // as typed.
    connect(_editor, &QLineEdit::textEdited, this, [this](const QString& text) { _state.typed(text.toStdString()); });
    // editingFinished comes on Return as well as on loss of focus, so left() can run with the
    // focus still in the line.
    connect(_editor, &QLineEdit::editingFinished, this, &SecretFormField::left);
}

std::optional<std::string> SecretFormField::validate()
{
    const auto error = _state.validationError(_editor->text().toStdString());
    showError(error);
    return error;
}

void SecretFormField::left()
{
    if (_sink)
        _sink->send(_state.leave(_editor->text().toStdString()), this);
}

}  // namespace plexar
