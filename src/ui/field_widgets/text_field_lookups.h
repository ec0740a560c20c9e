#pragma once
// The lookup actions of a text field whose value is the code of a record of another
// entity: the open eye shows the description of the current value, the arrow opens the
// list-of-values dialog and fills the field, and the record's related fields, from the
// picked row. The documents change on the core worker, through the field's edit sink.
#include <QObject>
#include <functional>
#include <memory>
#include <optional>

#include "core/fields/field_description.h"
#include "core/fields/field_edit.h"
#include "core/fields/text_field_state.h"
#include "ui/common/screen_context.h"

class QHBoxLayout;
class QToolButton;

namespace plexar {

class FieldEditSink;

class TextFieldLookups final : public QObject {
    Q_OBJECT
public:
    // `field` shows the actions; `leave` gives the edit of leaving it as it is now, and
    // `picked` shows the outcome of a pick in it. The dialogs open with `screens`.
    TextFieldLookups(const ScreenContext& screens, FieldDescription description, std::shared_ptr<FieldEditSink> sink,
                     QWidget* field, std::function<FieldEdit()> leave,
                     std::function<void(const FieldEditOutcome&)> picked);

    // Adds what the field offers to its input row: in a table cell the arrow alone;
    // the eye only for an editable field with a value; no arrow for a locked field.
    void addTo(QHBoxLayout& row, const TextFieldState& state, double iconSize);

    QToolButton* valueView() const { return _valueView; }
    QToolButton* pickArrow() const { return _pickArrow; }

private:
    void showValue();
    void pick();

    ScreenContext _screens;
    FieldDescription _description;
    std::shared_ptr<FieldEditSink> _sink;
    QWidget* _field;
    std::function<FieldEdit()> _leave;
    std::function<void(const FieldEditOutcome&)> _picked;
    std::optional<Json> _initialValue;
    QToolButton* _valueView = nullptr;
    QToolButton* _pickArrow = nullptr;
};

}  // namespace plexar
