#include "ui/field_widgets/generic_form_field.h"

#include <QVBoxLayout>

#include "core/definition/secret_columns.h"
#include "ui/common/error_boundary.h"
#include "ui/common/window_device.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/date_form_field.h"
#include "ui/field_widgets/search_form_field.h"
#include "ui/field_widgets/secret_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"

namespace plexar {
namespace {

// The widget that takes the focus in the field's place: the end of its focus proxies.
const QWidget& inputOf(const QWidget& control)
{
    const QWidget* input = &control;
    while (input->focusProxy())
        input = input->focusProxy();
    return *input;
}

}  // namespace

GenericFormField::GenericFormField(const ScreenContext& screens, FieldDescription description,
                                   std::shared_ptr<FieldEditSink> sink, QWidget* parent,
                                   std::chrono::system_clock::time_point now)
    : QWidget(parent), _control(fieldControlFor(description.inputType))
{
    setObjectName(QString::fromStdString(description.eName.value_or("")));
    if (description.isHidden.value_or(false)) {
        setFixedSize(0, 0);
        return;
    }
    if (!description.fieldWidth)
        description.fieldWidth = windowDevice(parent).maxWidthForField;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget* shown = ErrorBoundary::buildScreen([&]() -> QWidget* { return build(screens, description, sink, now); });
    _field = qobject_cast<FormFieldControl*>(shown);
    column->addWidget(shown);
    setFocusProxy(shown);
    // The field is one stop of the Tab order: it hands the focus to its input, and its
    // input and actions keep their place with it when a form puts its fields in order.
    // A focus policy set on a widget with a focus proxy is set on the proxy too: the field
    // takes its input's own, so that the input still takes the focus from a click.
    setFocusPolicy(inputOf(*shown).focusPolicy());
}

FormFieldControl* GenericFormField::build(const ScreenContext& screens, const FieldDescription& description,
                                          std::shared_ptr<FieldEditSink> sink,
                                          std::chrono::system_clock::time_point now)
{
    switch (_control) {
    case FieldControl::button:
        return new ButtonFormField(screens, description, this);
    case FieldControl::switchField:
        return new SwitchFormField(screens, description, std::move(sink), this);
    case FieldControl::select:
        return new SelectFormField(screens, description, std::move(sink), this);
    case FieldControl::date:
        return new DateFormField(screens, description, std::move(sink), now, this);
    case FieldControl::searchField:
        return new SearchFormField(screens, description, std::move(sink), this);
    case FieldControl::text:
        break;
    }
    if (secretColumnOf(description.eName.value_or("")))
        return new SecretFormField(screens, description, std::move(sink), this);
    FieldDescription text = description;
    text.lovHrefPath = lovHrefPathOf(description);
    return new TextFieldWithScanner(screens, text, std::move(sink), this);
}

std::optional<std::string> GenericFormField::validate()
{
    return _field ? _field->validate() : std::nullopt;
}

}  // namespace plexar
