// The transaction paths of the maker's ERP, which every system's service may carry: its
// system report and the cancellations of its documents.
#include "backend/backend_system.h"
#include "definition/entity_definition.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The report SQL travels as text; whether it may go at all is decided when it is sent
// (form/report_sql_guard.h), so it is never rewritten into another statement here.
Json systemReportAsSent(Json data, const TransactionPost&)
{
    if (data.contains("reportSql") && !data["reportSql"].is_string())
        data["reportSql"] = textForm(data["reportSql"]);
    return data;
}

}  // namespace

std::optional<TransactionPath> BackendSystem::transactionOf(std::string_view entityPath) const
{
    if (entityPath == "QvSysReport")
        return TransactionPath{.rewrite = systemReportAsSent};
    if (entityPath == "CancelItem" || entityPath == "Cancel")
        return TransactionPath{.postsAsOneForm = true};
    return std::nullopt;
}

const KeyRenames& BackendSystem::lineFieldsFromSelectedRows() const
{
    static const KeyRenames kNone;
    return kNone;
}

std::optional<TransactionPath> transactionOf(const EntityDefinition& definition)
{
    if (!definition.entityPath)
        return std::nullopt;
    return backendSystemOf(definition.entityType).transactionOf(*definition.entityPath);
}

}  // namespace plexar
