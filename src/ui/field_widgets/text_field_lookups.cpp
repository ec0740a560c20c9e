/*
 * Puts up to two lookup buttons in a field's input row and runs their work through the sink. A
 * sink call takes one function that works on the session and documents, and another that receives
 * its result here. Showing the value takes one such call. A pick takes two, with the dialog
 * between them: the first prepares the request, the second applies the picked value together with
 * the field's own leave edit.
 */
#include "ui/field_widgets/text_field_lookups.h"

#include <QHBoxLayout>
#include <QToolButton>

#include "core/backend/rest_service.h"
#include "core/fields/field_dispatch.h"
#include "core/lookup/lookup_pick.h"
#include "core/lookup/lookup_value_view.h"
#include "core/session/session.h"
#include "core/util/value_text.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/form_field_control.h"
#include "ui/field_widgets/rest_dialog.h"

namespace plexar {

// The field is the QObject parent and deletes this object with itself. _initialValue is read from
// the member _description, not from the moved-from parameter, which works because _description is
// declared first.
TextFieldLookups::TextFieldLookups(const ScreenContext& screens, FieldDescription description,
                                   std::shared_ptr<FieldEditSink> sink, QWidget* field,
                                   std::function<FieldEdit()> leave,
                                   std::function<void(const FieldEditOutcome&)> picked)
    : QObject(field),
      _screens(screens),
      _description(std::move(description)),
      _sink(std::move(sink)),
      _field(field),
      _leave(std::move(leave)),
      _picked(std::move(picked)),
      _initialValue(_description.eValue)
{
    // The path worked out here replaces the description's own, and addTo() offers no lookup
    // without it.
    _description.lovHrefPath = lovHrefPathOf(_description);
}

void TextFieldLookups::addTo(QHBoxLayout& row, const TextFieldState& state, double iconSize)
{
    // Both buttons are made beyond this test, so showValue() and pick() can use _sink without
    // checking it.
    if (!_description.lovHrefPath || !_sink)
        return;
    if (!state.isCompact() && !state.isReadOnly() && !state.isLocked() && _initialValue) {
        _valueView = fieldActionButton(QStringLiteral("visibility"), tr("Value"), iconSize, _field);
        connect(_valueView, &QToolButton::clicked, this, &TextFieldLookups::showValue);
        row.addWidget(_valueView, 0, Qt::AlignTop);
    }
    if (!state.isLocked()) {
        _pickArrow = fieldActionButton(QStringLiteral("arrow_drop_down"), tr("List of values"), iconSize, _field);
        connect(_pickArrow, &QToolButton::clicked, this, &TextFieldLookups::pick);
        row.addWidget(_pickArrow, 0, Qt::AlignTop);
    }
}

void TextFieldLookups::showValue()
{
    // Read at the click, so after a pick the eye describes the picked value and not the one the
    // field started with.
    const std::string value = _initialValue ? textForm(*_initialValue) : "";
    // The first function works away from this object, so it carries its own copies of the
    // description and the value.
    _sink->call<std::optional<std::string>>(
        [description = _description, value](Session& session, const FieldDocuments& documents) {
            return fetchLookupValueText(session.logins(), RestClients::of(session), description, value,
                                        documents.openForms ? *documents.openForms : OpenForms{});
        },
        this,
        [this](std::optional<std::string> text) {
            if (text)
                QorDialog::showDialogMessage(_field, QString::fromStdString(*text), nullptr,
                                             tr("Value of %1").arg(QString::fromStdString(
                                                 _description.eName.value_or(""))));
        });
}

void TextFieldLookups::pick()
{
    _sink->call<LookupRequest>(
        [description = _description](Session& session, const FieldDocuments& documents) {
            return lookupRequestFor(session.logins(), description, documents.formHeader.get());
        },
        this,
        [this](LookupRequest request) {
            const auto& definition = _description.entityFormField;
            // The title is the field's label, else its name, else empty.
            const Json result = showRestMessage(
                _screens, request.appInstance, _field, definition, request.entityType, request.entityPath,
                request.searchFields, QString::fromStdString(_description.eLabel.value_or(_description.eName.value_or(""))));
            // A result without a picked value ends here, before an edit is built or _initialValue
            // changes.
            auto picked = pickedValueOf(result, definition);
            if (!picked)
                return;
            _initialValue = picked->value;
            // _leave() runs here, while the function is being made, and not inside it: the text as
            // it stands now travels in the same call as the picked value.
            _sink->call<FieldEditOutcome>(
                [pick = LookupPick{_leave(), *picked}](Session& session, const FieldDocuments& documents) {
                    return applyLookupPick(FieldEditParts::of(session), pick, documents);
                },
                this, _picked);
        });
}

}  // namespace plexar
