#pragma once
// Pre-fills a new transaction started from selected result rows: the system of the new
// document says what its entity path is (BackendSystem::transactionOf), and the pre-fill
// of that transaction turns the first selected row, or records it fetches from the
// back-end for that row, into line maps (`fetchedData`) keyed by the target resource's
// field names; a path that is no transaction with a pre-fill copies the row. The new
// transaction takes its first line from them and its tabs' lines. One controller per
// action, used from the core worker only.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "backend/backend_parts.h"
#include "backend/transaction_path.h"
#include "definition/entity_definition.h"
#include "form/form_header_service.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class GlobalSettings;
class Session;
class SessionClock;

// What a pre-fill reads: the back-end's parts (the logins whose back-ends serve the records
// it fetches, the settings that name the default employee, the clients it fetches them
// with, the log of the serial-number look-ups that failed) and the clock of today's date.
// They outlive the controller.
struct FormOverrideParts {
    BackendParts backend;
    const SessionClock& clock;

    // The session's.
    static FormOverrideParts of(Session& session);
};

class FormOverrideController final : private TransactionPrefill {
public:
    explicit FormOverrideController(FormOverrideParts parts) : _parts(std::move(parts)) {}

    std::shared_ptr<FormHeaderService> formHeaderService;  // of the new document
    std::optional<Json> mappedRowData;                     // the first selected row
    std::optional<Json> fetchedData;                       // the line maps made, absent until then
    std::shared_ptr<const EntityDefinition> entityDefinition;    // of the searched entity
    Json selectedRows;                                     // a list of rows, or one row map

    // Runs the pre-fill of the new document's entity path; its failure is the error.
    Result<> override();

private:
    // The pre-fill of the entity path. A step throws on a selected row it cannot use
    // (override() gives that as its failure); a step that fetches records also fails
    // with a read that failed.
    Result<> _completeOverride();
    // The first selected row copied (under camel-case keys where the system's override
    // lines have them) with the posting date.
    void _defaultOverrideForAll();
    const EntityDefinition& target() const;
    // The login whose REST layer serves the records the new transaction is pre-filled
    // from: that of the new document's system.
    EntityType sourceLogin() const;

    // --- TransactionPrefill ---
    const Json& row() const override;  // mappedRowData, or a failure without one
    const Json& selection() const override { return selectedRows; }
    const std::optional<std::string>& pathCode() const override { return target().entityPathCode; }
    const EntityDefinition* searchedDefinition() const override { return entityDefinition.get(); }
    const GlobalSettings& settings() const override { return _parts.backend.settings; }
    std::chrono::system_clock::time_point now() const override;
    std::string today() const override;
    std::optional<std::string> defaultEmployeeName() const override;
    std::string sourceName() const override;
    std::string_view sourceModule() const override;
    std::optional<std::string> sourceUrl(std::optional<std::string_view> module, std::string_view path) const override;
    Result<std::optional<Json>> fetchRecord(const std::optional<std::string>& url) const override;
    void addSerialRule(std::string fieldName, std::optional<std::string> fieldValue, std::string member,
                       const Json& value) override;
    void setLines(Json lines) override { fetchedData = std::move(lines); }

    FormOverrideParts _parts;
};

}  // namespace plexar
