#pragma once
// One text criterion of an entity's search screen: a condition selector ("=", "Starts",
// "Null", ...), the text searched for, the list-of-values arrow and the camera. Typed
// texts go to the search form, chosen conditions to the criteria form, both under the
// criterion's row; a pick only fills the text. Tab reaches the text first, then the
// condition and the list-of-values arrow; never the camera.
#include <memory>
#include <string>

#include "core/fields/text_field_state.h"
#include "core/lookup/search_criterion_edits.h"
#include "ui/field_widgets/form_field_control.h"

class QComboBox;
class QLineEdit;
class QToolButton;

namespace plexar {

class FieldEditSink;

class SearchFormField final : public FormFieldControl {
    Q_OBJECT
public:
    // `sink` carries the search form (top-level document) and the criteria form; it may
    // be none: the field then records nothing.
    SearchFormField(const ScreenContext& screens, const FieldDescription& description,
                    std::shared_ptr<FieldEditSink> sink, QWidget* parent = nullptr);

    std::optional<std::string> validate() override;

    QString text() const;
    QComboBox* conditionSelector() const { return _condition; }
    QLineEdit* editor() const { return _editor; }
    QToolButton* pickArrow() const { return _pickArrow; }
    QToolButton* scanButton() const { return _scan; }

private:
    void typed(const QString& text);
    void conditionChosen();
    // A criterion the search forms could not record shows why under the field.
    void showRecordFailure(const Result<>& recorded);
    void pick();

    FieldDescription _description;
    TextFieldState _state;
    std::shared_ptr<FieldEditSink> _sink;
    CriterionPlace _place;
    // Made in this order, the order of the focus chain: the field's focus goes to its
    // text, and Tab goes on from the text to the condition, Shift+Tab back the same way.
    QLineEdit* _editor;
    QComboBox* _condition;
    QToolButton* _pickArrow = nullptr;
    QToolButton* _scan = nullptr;
};

}  // namespace plexar
