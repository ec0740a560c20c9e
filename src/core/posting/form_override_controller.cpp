#include "posting/form_override_controller.h"

#include <stdexcept>

#include "backend/backend_system.h"
#include "backend/login_urls.h"
#include "form/interface_row_values.h"
#include "session/session.h"
#include "util/bounded_json.h"
#include "util/date_texts.h"

namespace plexar {
namespace {

bool isAnyOf(const std::optional<std::string>& text, std::initializer_list<std::string_view> choices)
{
    if (!text)
        return false;
    for (std::string_view choice : choices)
        if (*text == choice)
            return true;
    return false;
}

}  // namespace

FormOverrideParts FormOverrideParts::of(Session& session)
{
    return FormOverrideParts{session.logins(), session.settings(), RestClients::of(session), session.clock(),
                             session.services().log};
}

Result<> FormOverrideController::override()
{
    auto completed = resultOf([this] { return _completeOverride(); });
    if (!completed)
        return Error{completed.error()};
    return std::move(*completed);
}

Result<> FormOverrideController::_completeOverride()
{
    if (!formHeaderService || !formHeaderService->formHeader || !formHeaderService->formHeader->entityDefinition)
        return Error{"The new transaction has no definition"};
    const EntityDefinition& target = *formHeaderService->formHeader->entityDefinition;
    entityPath = target.entityPath;
    entityPathCode = target.entityPathCode;
    if (entityPath == "operationTransactions")
        return _operationTransactionsOverride();
    if (entityPath == "materialTransactions")
        return _materialTransactionsOverride();
    if (entityPath == "resourceTransactions")
        return _resourceTransactionsOverride();
    if (entityPath == "pickWaves")
        return _pickWavesOverride();
    if (entityPath == "MtlTransactionsInterfaceInvQveo" && entityPathCode == "EbsWipComponentTransactions")
        return _wipComponentIssueLines();
    if (isAnyOf(entityPath, {"RcvHeadersInterfacePoQveo", "RcvTransactionsInterfacePoQveo"}) &&
        isAnyOf(entityPathCode, {"RcvHeadersInterfaceForDelivery", "RcvTransactionsInterfacePoDelivery",
                                 "RcvTransactionsInterfacePoInspection"}))
        return _pendingDeliveryLines(entityPathCode);
    if (isAnyOf(entityPath, {"RcvHeadersInterfacePoQveo", "RcvTransactionsInterfacePoQveo"}))
        return _pendingReceiptLines(entityPathCode);
    if (entityPath == "WipCostTxnInterfaceWipQveo")
        return _wipResourceCostLines();
    if (entityPath == "MtlCcEntriesInterfaceInvQveo")
        return _cycleCountEntryLine();
    _overrideFromRows();
    return {};
}

void FormOverrideController::_overrideFromRows()
{
    if (isAnyOf(entityPath, {"inventoryTransactions-transactionLines", "inventoryTransactions"}))
        _inventoryTransactionsOverride();
    else if (entityPath == "receivingReceiptTransactionRequests")
        _receivingReceiptTransactionRequestsOverride();
    else if (entityPath == "receivingReceiptRequests")
        _receivingReceiptRequestsOverride();
    else if (entityPath == "shipmentTransactionRequests")
        _shipmentTransactionRequestsOverride();
    else if (entityPath == "cycleCountTransactions")
        _cycleCountTransactionsOverride();
    else if (entityPath == "A_MaterialDocumentHeader")
        _materialDocumentHeaderOverride();
    else if (entityPath == "MtlTransactionsInterfaceInvQveo")
        _materialInterfaceLine();
    else if (entityPath == "WipMoveTxnInterfaceWipQveo")
        _wipMoveLine();
    else
        _defaultOverrideForAll();
}

const Json& FormOverrideController::row() const
{
    if (!mappedRowData || !mappedRowData->is_object())
        throw std::runtime_error("No selected row to start the transaction from");
    return *mappedRowData;
}

std::string FormOverrideController::today() const
{
    return dateText(localDateAndTime(_parts.clock.now()).date);
}

std::optional<std::string> FormOverrideController::defaultEmployeeName() const
{
    const auto& name = _parts.settings.defaultEmployeeName();
    return name && name->size() > 1 ? name : std::nullopt;
}

Json FormOverrideController::renamedCopy(const Json& row, const KeyRenames& renames)
{
    Json line = Json::object();
    for (const auto& [key, value] : row.items()) {
        std::string target = key;
        for (const auto& [from, to] : renames)
            if (key == from)
                target = to;
        line[target] = value;
    }
    return line;
}

EntityType FormOverrideController::sourceLogin() const
{
    return backendSystemOf(formHeaderService->formHeader->entityDefinition->entityType).profile().write.prefillLogin;
}

std::string_view FormOverrideController::sourceModule() const
{
    return backendSystemOf(formHeaderService->formHeader->entityDefinition->entityType).profile().write.prefillModule;
}

std::string FormOverrideController::sourceName() const
{
    return systemNameOf(sourceLogin());
}

std::optional<std::string> FormOverrideController::sourceUrl(std::optional<std::string_view> module,
                                                             std::string_view path) const
{
    return getEntityFullURL(_parts.logins, module, path, sourceLogin());
}

Result<std::optional<Json>> FormOverrideController::fetchRecord(const std::optional<std::string>& url) const
{
    const EntityType type = sourceLogin();
    const auto instance = _parts.logins.getAppInstance(type);
    if (!instance)
        return Error{"No " + sourceName() + " login to read the record from"};
    if (!url)
        return Error{"No address to read the record from"};
    RestAnswer answer = _parts.clients.clientOf(*instance)->get(url);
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

void FormOverrideController::linesFromItems(const Json& record, const LineOfItem& lineOf)
{
    fetchedData = Json::array();
    if (!record.contains("items") || !record["items"].is_array())
        return;
    for (const Json& item : record["items"]) {
        if (!item.is_object())
            return;
        auto line = lineOf(item, fetchedData->size());
        if (!line)
            return;
        fetchedData->push_back(std::move(*line));
    }
}

void FormOverrideController::_defaultOverrideForAll()
{
    const bool camelCase =
        backendSystemOf(formHeaderService->formHeader->entityDefinition->entityType).profile().write.camelCaseOverrideLines;
    Json line = camelCase ? camelCaseCopy(row()) : row();
    line["PostingDate"] = today() + "T00:00:00";
    fetchedData = Json::array({std::move(line)});
}

}  // namespace plexar
