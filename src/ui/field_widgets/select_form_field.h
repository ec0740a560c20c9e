#pragma once
// The control of a select field: a drop-down of the field's choices, each shown by its
// label; a list cut short ends with its note, which cannot be picked. A pick goes to the
// field's definition and the document; on a read-only field a pick is refused with a
// message, or ignored when nothing is selected. "View as text field" swaps the drop-down
// for a text input for the rest of the control's life.
#include <memory>

#include "core/fields/select_field_state.h"
#include "ui/field_widgets/form_field_control.h"

class QComboBox;
class QToolButton;

namespace plexar {

class FieldEditSink;
class TextFieldWithScanner;

class SelectFormField final : public FormFieldControl {
    Q_OBJECT
public:
    SelectFormField(const ScreenContext& screens, const FieldDescription& description,
                    std::shared_ptr<FieldEditSink> sink, QWidget* parent = nullptr);

    std::optional<std::string> validate() override;

    QComboBox* comboBox() const { return _combo; }
    QToolButton* viewAsTextButton() const { return _viewAsText; }
    // The text input once the field is viewed as text; none before.
    TextFieldWithScanner* textField() const { return _text; }

private:
    void fillChoices();
    void picked(int index);
    void showAsText();

    SelectFieldState _state;
    std::shared_ptr<FieldEditSink> _sink;
    QComboBox* _combo;
    QToolButton* _viewAsText = nullptr;
    TextFieldWithScanner* _text = nullptr;
};

}  // namespace plexar
