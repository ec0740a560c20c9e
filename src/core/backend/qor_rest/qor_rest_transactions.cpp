#include "backend/qor_rest/qor_rest_transactions.h"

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

std::optional<TransactionPath> qorRestTransactionOf(std::string_view entityPath)
{
    if (entityPath == "QvSysReport")
        return TransactionPath{.rewrite = systemReportAsSent};
    if (entityPath == "CancelItem" || entityPath == "Cancel")
        return TransactionPath{.postsAsOneForm = true};
    return std::nullopt;
}

}  // namespace plexar
