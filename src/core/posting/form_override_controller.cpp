#include "posting/form_override_controller.h"

#include <stdexcept>

#include "backend/rest_service.h"
#include "definition/backend_profile.h"
#include "fields/date_texts.h"
#include "posting/ebs_values.h"
#include "search/reply_json.h"
#include "session/session.h"
#include "state/global_states.h"

namespace plexar {
namespace {

bool isOneOf(const std::optional<std::string>& text, std::initializer_list<std::string_view> choices)
{
    if (!text)
        return false;
    for (std::string_view choice : choices)
        if (*text == choice)
            return true;
    return false;
}

}  // namespace

Result<> FormOverrideController::override()
{
    return resultOf([this] {
        _completeOverride();
        return std::monostate{};
    });
}

void FormOverrideController::_completeOverride()
{
    if (!formHeaderService || !formHeaderService->formHeader || !formHeaderService->formHeader->entityDefinition)
        throw std::runtime_error("The new transaction has no definition");
    const EntityDefinition& target = *formHeaderService->formHeader->entityDefinition;
    entityPath = target.entityPath;
    entityPathCode = target.entityPathCode;
    if (entityPath == "operationTransactions")
        _operationTransactionsOverride();
    else if (entityPath == "materialTransactions")
        _materialTransactionsOverride();
    else if (entityPath == "resourceTransactions")
        _resourceTransactionsOverride();
    else if (isOneOf(entityPath, {"inventoryTransactions-transactionLines", "inventoryTransactions"}))
        _inventoryTransactionsOverride();
    else if (entityPath == "receivingReceiptTransactionRequests")
        _receivingReceiptTransactionRequestsOverride();
    else if (entityPath == "receivingReceiptRequests")
        _receivingReceiptRequestsOverride();
    else if (entityPath == "pickWaves")
        _pickWavesOverride();
    else if (entityPath == "shipmentTransactionRequests")
        _shipmentTransactionRequestsOverride();
    else if (entityPath == "cycleCountTransactions")
        _cycleCountTransactionsOverride();
    else if (entityPath == "A_MaterialDocumentHeader")
        _sapAMaterialDocumentHeaderOverride();
    else if (entityPath == "MtlTransactionsInterfaceInvQveo" && entityPathCode == "EbsWipComponentTransactions")
        _ebsWipComponentTransactions();
    else if (entityPath == "MtlTransactionsInterfaceInvQveo")
        _materialTransactionsOverrideForEbs();
    else if (entityPath == "WipMoveTxnInterfaceWipQveo")
        ebsWipMoveTxnInterfaceWipQveo();
    else if (isOneOf(entityPath, {"RcvHeadersInterfacePoQveo", "RcvTransactionsInterfacePoQveo"}) &&
             isOneOf(entityPathCode, {"RcvHeadersInterfaceForDelivery", "RcvTransactionsInterfacePoDelivery",
                                      "RcvTransactionsInterfacePoInspection"}))
        _ebsRcvHeadersInterfaceForDelivery(entityPathCode);
    else if (isOneOf(entityPath, {"RcvHeadersInterfacePoQveo", "RcvTransactionsInterfacePoQveo"}))
        _ebsRcvHeadersInterfacePoQveo(entityPathCode);
    else if (entityPath == "WipCostTxnInterfaceWipQveo")
        _ebsWipCostTxnInterfaceWipQveo();
    else if (entityPath == "MtlCcEntriesInterfaceInvQveo")
        _MtlCcEntriesInterfaceInvQveoForEbs();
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
    return dateText(localDateAndTime(_session.now()).date);
}

std::optional<std::string> FormOverrideController::defaultEmployeeName() const
{
    const auto& name = _session.settings.defaultEmployeeName;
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

std::optional<Json> FormOverrideController::fetchRecord(EntityType type, const std::optional<std::string>& url) const
{
    const auto instance = GlobalStates::getAppInstance(_session, type);
    if (!instance || !url)
        return std::nullopt;
    RestAnswer answer = RestService::init(_session, *instance)->get(url);
    if (!answer) {
        _session.log("In FormOverrideController the fetch failed: " + answer.error());
        return std::nullopt;
    }
    // An error body is no record: it never becomes a transaction line.
    if (!*answer || !(*answer)->isSuccess())
        return std::nullopt;
    auto record = parseReply((*answer)->body);
    if (!record || !record->is_object())
        return std::nullopt;
    return record;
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
        backendProfileOf(formHeaderService->formHeader->entityDefinition->entityType).write.camelCaseOverrideLines;
    Json line = camelCase ? camelCaseCopy(row()) : row();
    line["PostingDate"] = today() + "T00:00:00";
    fetchedData = Json::array({std::move(line)});
}

}  // namespace plexar
