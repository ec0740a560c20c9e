#pragma once
// The one control through which screens draw a field: it picks the concrete control by
// the field's input kind, fixed when it is made, and hands it the description. A hidden
// field takes no space; a text field named as a secret (a password, a client secret) is
// typed masked. Lookups, search criteria, files and barcodes are drawn as text until
// their own controls exist.
//
//   auto* field = new GenericFormField(screens, description, sink, form);
//   if (auto error = field->validate()) ...
#include <QWidget>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/fields/field_description.h"
#include "core/fields/field_dispatch.h"
#include "ui/common/screen_context.h"

namespace plexar {

class FieldEditSink;
class FormFieldControl;

class GenericFormField final : public QWidget {
    Q_OBJECT
public:
    // `sink` takes the field's edits; none for fields that edit no document (buttons,
    // settings). `now` is when date pickers first open. The control is built with
    // `screens`.
    GenericFormField(const ScreenContext& screens, FieldDescription description, std::shared_ptr<FieldEditSink> sink,
                     QWidget* parent = nullptr,
                     std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    FieldControl control() const { return _control; }
    // The concrete control; none for a hidden field or one that failed to build.
    FormFieldControl* fieldControl() const { return _field; }
    // The field's check; its error text is shown below the input.
    std::optional<std::string> validate();

private:
    FormFieldControl* build(const ScreenContext& screens, const FieldDescription& description,
                            std::shared_ptr<FieldEditSink> sink, std::chrono::system_clock::time_point now);

    FieldControl _control;
    FormFieldControl* _field = nullptr;
};

}  // namespace plexar
