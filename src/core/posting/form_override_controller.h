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

#include "backend/rest_service.h"
#include "definition/entity_definition.h"
#include "form/form_header_service.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class Log;
class LoginState;
class Session;
class SessionClock;

// What a pre-fill reads: the logins whose back-ends serve the records it fetches, the
// clients it fetches them with, the settings that name the default employee, the clock of
// today's date and the log of the serial-number look-ups that failed. They outlive the
// controller.
struct FormOverrideParts {
    const LoginState& logins;
    const GlobalSettings& settings;
    RestClients clients;
    const SessionClock& clock;
    std::shared_ptr<const Log> log;

    // The session's.
    static FormOverrideParts of(Session& session);
};

// Source key -> line key; entries not listed keep their key.
using KeyRenames = std::vector<std::pair<std::string_view, std::string_view>>;

class FormOverrideController {
public:
    explicit FormOverrideController(FormOverrideParts parts) : _parts(std::move(parts)) {}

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
    // The login whose REST layer serves the records the new transaction is pre-filled
    // from: that of the new document's system.
    EntityType sourceLogin() const;
    // The module those records live in there.
    std::string_view sourceModule() const;
    // That login's system as messages name it.
    std::string sourceName() const;
    // The URL of an entity on the host of that login.
    std::optional<std::string> sourceUrl(std::optional<std::string_view> module, std::string_view path) const;
    // The record a GET answers through the instance of that login; none when the back-end
    // answers with an error status or a body that is no JSON object. The read fails without
    // the login or a URL, or when the exchange fails.
    Result<std::optional<Json>> fetchRecord(const std::optional<std::string>& url) const;
    // The line maps made from the record's "items", in order (none without "items"); an item
    // that is no map, or whose line is none, ends the walk.
    using LineOfItem = std::function<std::optional<Json>(const Json& item, std::size_t index)>;
    void linesFromItems(const Json& record, const LineOfItem& lineOf);

    std::optional<std::string> _getChildEntityUrl(FormOverrideTransactionType type) const;
    std::string _getChildEntityUrlForManufacturing(FormOverrideTransactionType type) const;
    std::string _getChildEntityUrlForOrderManagement(FormOverrideTransactionType type) const;

    // Work orders and sales orders (records fetched for the row,
    // work_order_overrides.cpp). An error reply leaves the transaction without fetched
    // lines.
    Result<> _operationTransactionsOverride();
    Result<> _materialTransactionsOverride();
    Result<> _resourceTransactionsOverride();
    Result<> _pickWavesOverride();
    Result<> fetchWorkOrderLines(FormOverrideTransactionType type, const KeyRenames& renames, const Json& fixed);
    void _defaultOverrideForAll();

    // Inventory, receiving, shipment and cycle-count transactions and material documents
    // built from the selected rows alone (row_overrides.cpp).
    void _inventoryTransactionsOverride();
    void _receivingReceiptTransactionRequestsOverride();
    void _receivingReceiptRequestsOverride();
    void _shipmentTransactionRequestsOverride();
    void _cycleCountTransactionsOverride();
    Json _cycleCountTransactionsOverrideItems(const Json& row) const;
    void _materialDocumentHeaderOverride();
    void assignSerialValidation(std::string fieldName, std::optional<std::string> fieldValue,
                                std::string attributeName, const Json& value);

    // The rows of the WIP, material and cycle-count interface tables
    // (wip_interface_lines.cpp).
    // The selected job's records under `child` ("" for the job itself).
    std::string _jobUrl(std::string_view child) const;
    // The selected job's operations with their resource details.
    std::string _jobResourcesUrl() const;
    // One line per item of the record at the URL; a line of none ends the walk.
    Result<> fetchLinesAt(const std::optional<std::string>& url, const LineOfItem& lineOf);
    Result<> _wipComponentIssueLines();
    Result<> _wipResourceCostLines();
    void _wipMoveLine();
    void _materialInterfaceLine();
    Result<> _cycleCountEntryLine();

    // The rows of the receiving interface tables (receiving_interface_lines.cpp).
    enum class PendingState { receipt, delivery, inspection };
    // The next value of an interface sequence of the receiving tables.
    std::optional<std::string> _sequenceUrl(std::string_view sequence) const;
    // The lines of the selected purchase order pending in the state.
    std::optional<std::string> _pendingLinesUrl(PendingState state) const;
    Result<> _pendingReceiptLines(const std::optional<std::string>& entityPathCode);
    Result<> _pendingDeliveryLines(const std::optional<std::string>& entityPathCode);
    // The lines pending receipt, delivery or inspection of the selected purchase order.
    Result<> receivingLines(PendingState state);

    FormOverrideParts _parts;
};

}  // namespace plexar
