/*
 * Draws one search criterion: a condition, a text input and, unless the field is read-only, a scan
 * button and, where there is a lookup path, an arrow to the list of values. Typed and scanned text
 * goes through typed, a changed condition through conditionChosen; both record through the sink,
 * and a failed record comes back to showRecordFailure. Without a sink the field still takes and
 * checks text but records nothing.
 */
#include "ui/field_widgets/search_form_field.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "core/fields/field_dispatch.h"
#include "core/lookup/deferred_path.h"
#include "core/lookup/lookup_pick.h"
#include "core/session/session.h"
#include "core/store/search_criteria.h"
#include "core/util/value_text.h"
#include "ui/common/app_theme_style.h"
#include "ui/field_widgets/field_edit_sink.h"
#include "ui/field_widgets/rest_dialog.h"
#include "ui/field_widgets/scan_input.h"

namespace plexar {

SearchFormField::SearchFormField(const ScreenContext& screens, const FieldDescription& description,
                                 std::shared_ptr<FieldEditSink> sink, QWidget* parent)
    : FormFieldControl(screens, parent),
      _description(description),
      _state(description),
      _sink(std::move(sink)),
      _place{description.eName.value_or(""), description.formName.value_or(""), description.rowIndex.value_or(0)},
      _editor(new QLineEdit(this)),
      _condition(new QComboBox(this))
{
    // Has to come before the arrow is decided on below, and pick later builds its request from
    // this same description.
    _description.lovHrefPath = lovHrefPathOf(description);
    const FieldLayout layout = layoutFor(description.isTableCell(), parent);
    _state.update(description, layout == FieldLayout::labelBeside);
    _condition->setObjectName(QStringLiteral("condition"));
    drawLikeATextInput(*_condition);
    for (const auto& [code, shown] : SearchCriteria::getSearchCriteriaSelectItems())
        _condition->addItem(QString::fromStdString(shown), QString::fromStdString(code));
    _condition->setFixedWidth(int(5 * defaultFontSize()));
    _editor->setObjectName(QStringLiteral("fieldText"));
    _editor->setText(QString::fromStdString(_state.startText()));
    _editor->setReadOnly(_state.isReadOnly());
    _editor->setMaxLength(999999);
    place(layout, _editor);
    inputRow()->insertWidget(0, _condition);
    inputRow()->insertSpacing(1, 16);
    setLabel(_state.label(), _state.labelColor());
    if (!_state.isReadOnly()) {
        const double iconSize = 1.3 * defaultFontSize();
        if (_description.lovHrefPath) {
            _pickArrow = fieldActionButton(QStringLiteral("arrow_drop_down"), tr("List of values"), iconSize, this);
            connect(_pickArrow, &QToolButton::clicked, this, &SearchFormField::pick);
            inputRow()->addWidget(_pickArrow);
        }
        _scan = fieldActionButton(QStringLiteral("camera_alt"), tr("Scan"), 0.9 * defaultFontSize(), this);
        connectScanner(screens, *_scan, *_editor, [this](const QString& scanned) {
            _editor->setText(scanned);
            typed(scanned);  // recorded as typed text is
        });
        inputRow()->addSpacing(16);
        inputRow()->addWidget(_scan);
    }
    // textEdited reports the user's own edits, not setText. So a scan calls typed itself, and a
    // picked text isn't recorded.
    connect(_editor, &QLineEdit::textEdited, this, &SearchFormField::typed);
    // Without a sink the condition is left unconnected, which is why conditionChosen can use _sink
    // without a check.
    if (!_sink)
        return;
    _sink->call<std::string>(
        [place = _place](Session&, const FieldDocuments& documents) {
            return recordedCondition(documents.criteriaFormHeader.get(), place);
        },
        this,
        [this](std::string code) {
            // Showing the recorded condition must not record it again, so the signals are held
            // until this function returns. An unknown code gives -1 from findData and shows the
            // first condition.
            const QSignalBlocker quiet(_condition);
            _condition->setCurrentIndex(std::max(0, _condition->findData(QString::fromStdString(code))));
        });
    connect(_condition, &QComboBox::currentIndexChanged, this, &SearchFormField::conditionChosen);
}

QString SearchFormField::text() const
{
    return _editor->text();
}

// Checks the text as it stands in the editor, whether typed, scanned or picked, and passes the
// outcome to showError even when there is no error.
std::optional<std::string> SearchFormField::validate()
{
    const auto error = _state.validationError(text().toStdString());
    showError(error);
    return error;
}

// A success changes nothing, so an error already shown stays.
void SearchFormField::showRecordFailure(const Result<>& recorded)
{
    if (!recorded)
        showError(recorded.error());
}

void SearchFormField::typed(const QString& text)
{
    _state.typed(text.toStdString());
    if (!_sink)
        return;
    // The function carries its own copies of the place and the text and touches no widget.
    _sink->call<Result<>>(
        [place = _place, text = text.toStdString()](Session&, const FieldDocuments& documents) {
            return recordCriterionText(documents.topLevelFormHeader.get(), place, text);
        },
        this, [this](const Result<>& recorded) { showRecordFailure(recorded); });
}

// The condition goes to criteriaFormHeader, where the constructor reads it back from, while the
// text goes to topLevelFormHeader.
void SearchFormField::conditionChosen()
{
    _sink->call<Result<>>(
        [place = _place, code = _condition->currentData().toString().toStdString()](
            Session&, const FieldDocuments& documents) {
            return recordCondition(documents.criteriaFormHeader.get(), place, code);
        },
        this, [this](const Result<>& recorded) { showRecordFailure(recorded); });
}

// Only the text changes: the search form records nothing of a pick.
void SearchFormField::pick()
{
    if (!_sink)
        return;
    // Works in two steps: the first function builds the request where the session and the
    // documents are at hand, the second opens the dialog with it and waits for the choice.
    _sink->call<LookupRequest>(
        [description = _description](Session& session, const FieldDocuments& documents) {
            LookupRequest request = lookupRequestFor(session.logins(), description, nullptr);
            // A request without a path goes on unchanged. When there are no open forms the path is
            // still resolved, against an empty set.
            if (request.entityPath)
                request.entityPath = resolveDeferredPath(*request.entityPath,
                                                         documents.openForms ? *documents.openForms : OpenForms{},
                                                         DeferredPathRules::searchCriterion);
            return request;
        },
        this,
        [this](LookupRequest request) {
            const auto& definition = _description.entityFormField;
            const Json result = showRestMessage(
                screens(), request.appInstance, this, definition, request.entityType, request.entityPath,
                request.searchFields, QString::fromStdString(_state.label()));
            const auto picked = pickedValueOf(result, definition);
            // When the result holds no value, the editor and _state keep what they had.
            if (!picked)
                return;
            const std::string text = textForm(picked->value);
            _editor->setText(QString::fromStdString(text));
            _state.typed(text);
        });
}

}  // namespace plexar
