/*
 * Pre-fills a new document from the selected row, either through the transaction found for its
 * entity path or by copying the row. A transaction's pre-fill receives this controller as its
 * interface: it reads the row, the clock and back-end records through it, and hands its lines to
 * setLines(), which stores them in fetchedData. The document's definition must be present before
 * target() is used, since target() dereferences it unchecked; override() tests that first. Which
 * login, module and address serve the records follows from the write profile of the target's
 * system.
 */
#include "posting/form_override_controller.h"

#include <stdexcept>

#include "backend/backend_system.h"
#include "backend/login_urls.h"
#include "form/validation_rules.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/date_texts.h"
#include "util/value_text.h"

namespace plexar {

FormOverrideParts FormOverrideParts::of(Session& session)
{
    return FormOverrideParts{BackendParts::of(session), session.clock()};
}

Result<> FormOverrideController::override()
{
    // Two kinds of failure meet here: resultOf turns a throw, such as that of row() without a row,
    // into the outer error, while the inner result holds a failure the pre-fill returned itself.
    auto completed = resultOf([this] { return _completeOverride(); });
    if (!completed)
        return Error{completed.error()};
    return std::move(*completed);
}

Result<> FormOverrideController::_completeOverride()
{
    if (!formHeaderService || !formHeaderService->formHeader || !formHeaderService->formHeader->entityDefinition)
        return Error{"The new transaction has no definition"};
    const auto transaction = transactionOf(target());
    if (transaction && transaction->prefill)
        return transaction->prefill(*this);
    _defaultOverrideForAll();
    return {};
}

const EntityDefinition& FormOverrideController::target() const
{
    return *formHeaderService->formHeader->entityDefinition;
}

const Json& FormOverrideController::row() const
{
    // A list or a bare value counts as no row too, because the pre-fills read it by field name.
    if (!mappedRowData || !mappedRowData->is_object())
        throw std::runtime_error("No selected row to start the transaction from");
    return *mappedRowData;
}

std::chrono::system_clock::time_point FormOverrideController::now() const
{
    return _parts.clock.now();
}

std::string FormOverrideController::today() const
{
    // The date is taken after conversion to local time, so around midnight it can differ from the
    // UTC date of now().
    return dateText(localDateAndTime(_parts.clock.now()).date);
}

std::optional<std::string> FormOverrideController::defaultEmployeeName() const
{
    const auto& name = _parts.backend.settings.defaultEmployeeName();
    // A name of a single character counts as none, just like a missing one.
    return name && name->size() > 1 ? name : std::nullopt;
}

EntityType FormOverrideController::sourceLogin() const
{
    return backendSystemOf(target().entityType).profile().write.prefillLogin;
}

std::string_view FormOverrideController::sourceModule() const
{
    return backendSystemOf(target().entityType).profile().write.prefillModule;
}

std::string FormOverrideController::sourceName() const
{
    return systemNameOf(sourceLogin());
}

std::optional<std::string> FormOverrideController::sourceUrl(std::optional<std::string_view> module,
                                                             std::string_view path) const
{
    return getEntityFullURL(_parts.backend.logins, module, path, sourceLogin());
}

Result<std::optional<Json>> FormOverrideController::fetchRecord(const std::optional<std::string>& url) const
{
    const EntityType type = sourceLogin();
    const auto instance = _parts.backend.logins.getAppInstance(type);
    if (!instance)
        return Error{"No " + sourceName() + " login to read the record from"};
    if (!url)
        return Error{"No address to read the record from"};
    RestAnswer answer = _parts.backend.clients.clientOf(*instance)->get(url);
    // No answer at all is an error, but an answer without success, or a body that is valid JSON
    // and no object, is a success without a record, which leaves the decision to the pre-fill.
    if (!answer)
        return Error{"The record could not be read: " + answer.error()};
    // An error body is no record: it never becomes a transaction line.
    if (!*answer || !(*answer)->isSuccess())
        return std::optional<Json>();
    auto record = parseBoundedJson((*answer)->body);
    if (!record)
        return Error{"The record could not be read: " + record.error()};
    if (!record->is_object())
        return std::optional<Json>();
    return std::optional<Json>(std::move(*record));
}

void FormOverrideController::addSerialRule(std::string fieldName, std::optional<std::string> fieldValue,
                                           std::string member, const Json& value)
{
    AssignFormValidation validation(ItemLookupParts{_parts.backend});
    validation.formHeader = formHeaderService->formHeader;
    validation.fieldName = std::move(fieldName);
    validation.fieldValue = std::move(fieldValue);
    validation.controlName = std::move(member);
    validation.controlValue = textForm(value);
    validation.assignValidation();
}

void FormOverrideController::_defaultOverrideForAll()
{
    const bool camelCase = backendSystemOf(target().entityType).profile().write.camelCaseOverrideLines;
    Json line = camelCase ? camelCaseCopy(row()) : row();
    // Set after the key conversion, so this key keeps its spelling in both cases; a value the row
    // already has under it is replaced.
    line["PostingDate"] = today() + "T00:00:00";
    fetchedData = Json::array({std::move(line)});
}

}  // namespace plexar
