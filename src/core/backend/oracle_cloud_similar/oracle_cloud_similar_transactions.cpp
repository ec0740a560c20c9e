// The transactions of the back-ends shaped like Oracle Cloud: the interface tables reached
// through their REST layer, each path once.
#include <map>

#include "backend/oracle_cloud_similar/interface_tables.h"
#include "backend/oracle_cloud_similar/oracle_cloud_similar_system.h"
#include "definition/value_list_cache.h"

namespace plexar {
namespace {

// A result list posting to the transactions interface offers its post path code, else each
// type posted through the interface.
PostedTypes interfaceTypes(const ValueListCache& lists, std::string_view)
{
    return {.types = lists.interfaceTransactionTypes(), .pathCodeFirst = true};
}

}  // namespace

std::optional<TransactionPath> OracleCloudSimilarSystem::transactionOf(std::string_view entityPath) const
{
    using namespace interface_tables;
    static const std::map<std::string_view, TransactionPath, std::less<>> kTransactions = {
        {"MtlTransactionsInterfaceInvQveo",
         {.rewrite = materialTransactionAsSent, .prefill = materialTransactionLines, .postedTypes = interfaceTypes}},
        {"MtlSerialNumbersInterfaceInvQveo", {.rewrite = serialNumberAsSent}},
        {"RcvHeadersInterfacePoQveo", {.rewrite = receivingHeaderAsSent, .prefill = receivingLines}},
        {"RcvTransactionsInterfacePoQveo", {.rewrite = receivingTransactionAsSent, .prefill = receivingLines}},
        {"WipCostTxnInterfaceWipQveo", {.prefill = wipResourceCostLines}},
        {"WipMoveTxnInterfaceWipQveo", {.prefill = wipMoveLine}},
        {"MtlCcEntriesInterfaceInvQveo", {.prefill = cycleCountEntryLine}},
    };
    const auto found = kTransactions.find(entityPath);
    return found != kTransactions.end() ? found->second : BackendSystem::transactionOf(entityPath);
}

}  // namespace plexar
