#pragma once
// The control of a secret field (a password, a client secret): one masked line, so the
// secret never shows on screen while it is typed. Leaving the field hands the text on,
// when the user changed it, as the text control does.
#include <QString>
#include <memory>

#include "core/fields/text_field_state.h"
#include "ui/field_widgets/form_field_control.h"

class QLineEdit;

namespace plexar {

class FieldEditSink;

class SecretFormField final : public FormFieldControl {
    Q_OBJECT
public:
    SecretFormField(const ScreenContext& screens, const FieldDescription& description,
                    std::shared_ptr<FieldEditSink> sink, QWidget* parent = nullptr);

    std::optional<std::string> validate() override;
    QLineEdit* editor() const { return _editor; }

private:
    void left();

    TextFieldState _state;
    std::shared_ptr<FieldEditSink> _sink;
    QLineEdit* _editor;
};

}  // namespace plexar
