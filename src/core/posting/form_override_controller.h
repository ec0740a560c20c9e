#pragma once
// Pre-fills a new transaction started from selected result rows: by the entity path of
// the transaction, it turns the first selected row, or records it fetches from the
// back-end for that row, into line maps (`fetchedData`) keyed by the target resource's
// field names. The new transaction takes its first line from them and its tabs' lines.
// One controller per action, used from the core worker only.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "definition/entity_definition.h"
#include "form/form_header_service.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class Session;

// Source key -> line key; entries not listed keep their key.
using KeyRenames = std::vector<std::pair<std::string_view, std::string_view>>;

class FormOverrideController {
public:
    explicit FormOverrideController(Session& session) : _session(session) {}

    std::shared_ptr<FormHeaderService> formHeaderService;  // of the new document
    std::optional<Json> mappedRowData;                     // the first selected row
    std::optional<Json> fetchedData;                       // the line maps made, absent until then
    std::shared_ptr<const EntityDefinition> entityDefinition;    // of the searched entity
    Json selectedRows;                                     // a list of rows, or one row map
    std::optional<std::string> entityPath;                 // of the new document, set by the dispatch
    std::optional<std::string> entityPathCode;

    // Runs the override of the new document's entity path; its failure is the error.
    Result<> override();

    // The local date "yyyy-MM-dd".
    std::string today() const;
    // The default employee's name when it is longer than one character.
    std::optional<std::string> defaultEmployeeName() const;
    // The row copied under the renamed keys; a later source key wins a shared target key.
    static Json renamedCopy(const Json& row, const KeyRenames& renames);

private:
    // The override of the entity path. A step throws on a selected row it cannot use
    // (override() gives that as its failure); a step that fetches records also fails
    // with a read that failed.
    Result<> _completeOverride();
    void _overrideFromRows();  // the transactions built from the selected rows alone
    const Json& row() const;   // mappedRowData, or a failure without one
    // The record a GET answers through the logged-in instance of the type; none when the
    // back-end answers with an error status or a body that is no JSON object. The read
    // fails without a login of the type or a URL, or when the exchange fails.
    Result<std::optional<Json>> fetchRecord(EntityType type, const std::optional<std::string>& url) const;
    // The line maps made from the record's "items", in order (none without "items"); an item
    // that is no map, or whose line is none, ends the walk.
    using LineOfItem = std::function<std::optional<Json>(const Json& item, std::size_t index)>;
    void linesFromItems(const Json& record, const LineOfItem& lineOf);

    std::optional<std::string> _getChildEntityUrl(FormOverrideTransactionType type) const;
    std::string _getChildEntityUrlForManufacturing(FormOverrideTransactionType type) const;
    std::string _getChildEntityUrlForOrderManagement(FormOverrideTransactionType type) const;

    // Oracle Cloud work orders and sales orders (records fetched for the row). An error
    // reply leaves the transaction without fetched lines.
    Result<> _operationTransactionsOverride();
    Result<> _materialTransactionsOverride();
    Result<> _resourceTransactionsOverride();
    Result<> _pickWavesOverride();
    Result<> fetchWorkOrderLines(FormOverrideTransactionType type, const KeyRenames& renames, const Json& fixed);
    void _defaultOverrideForAll();

    // Oracle Cloud SCM and SAP transactions built from the selected rows alone.
    void _inventoryTransactionsOverride();
    void _receivingReceiptTransactionRequestsOverride();
    void _receivingReceiptRequestsOverride();
    void _shipmentTransactionRequestsOverride();
    void _cycleCountTransactionsOverride();
    Json _cycleCountTransactionsOverrideItems(const Json& row) const;
    void _sapAMaterialDocumentHeaderOverride();
    void assignSerialValidation(std::string fieldName, std::optional<std::string> fieldValue,
                                std::string attributeName, const Json& value);

    // Oracle EBS interface tables, through the EBS REST layer.
    std::optional<std::string> _getChildEntityUrlForEbs(FormOverrideTransactionType type) const;
    std::string _getChildEntityUrlForEbsManufacturing(FormOverrideTransactionType type) const;
    // One line per item of the job's records of the type; a line of none ends the walk.
    Result<> fetchEbsJobLines(FormOverrideTransactionType type, const LineOfItem& lineOf);
    Result<> _ebsWipComponentTransactions();
    Result<> _ebsWipCostTxnInterfaceWipQveo();
    void ebsWipMoveTxnInterfaceWipQveo();
    void _materialTransactionsOverrideForEbs();
    Result<> _MtlCcEntriesInterfaceInvQveoForEbs();
    std::optional<std::string> _getChildEntityUrlForEbsPurchasing(EbsPurchasingFetchPathType type) const;
    Result<> _ebsRcvHeadersInterfacePoQveo(const std::optional<std::string>& entityPathCode);
    Result<> _ebsRcvHeadersInterfaceForDelivery(const std::optional<std::string>& entityPathCode);
    // The lines pending receipt, delivery or inspection of the selected purchase order.
    Result<> receivingLines(EbsPurchasingFetchPathType pendingType);

    Session& _session;
};

}  // namespace plexar
