#pragma once
// The transactions of the interface tables that the back-ends shaped like Oracle Cloud
// reach through the tables' REST layer: the rewrites of their rows before a post and the
// rows made from selected result rows (backend/oracle_cloud_similar/
// oracle_cloud_similar_transactions.cpp lists the paths).
#include "backend/transaction_path.h"

namespace plexar::interface_tables {

// The rows rewritten before a post (interface_table_rewrites.cpp): account and locator
// combinations split into segment fields, issue quantities negated, missing interface
// ids filled, transaction types set, serial numbers tied to their transaction.
Json materialTransactionAsSent(Json data, const TransactionPost& post);
// Unchanged when posted from the form of a receiving transaction.
Json receivingHeaderAsSent(Json data, const TransactionPost& post);
Json receivingTransactionAsSent(Json data, const TransactionPost& post);
Json serialNumberAsSent(Json data, const TransactionPost& post);

// The rows of the WIP, material and cycle-count tables, from the selected job or item row
// (wip_interface_lines.cpp): with the path code of a component issue, the job's
// component requirements; otherwise the row itself.
Result<> materialTransactionLines(TransactionPrefill& prefill);
Result<> wipResourceCostLines(TransactionPrefill& prefill);
Result<> wipMoveLine(TransactionPrefill& prefill);
Result<> cycleCountEntryLine(TransactionPrefill& prefill);

// The rows of the receiving tables: the lines of the selected purchase order pending
// receipt, delivery or inspection, as the path code says (receiving_interface_lines.cpp).
Result<> receivingLines(TransactionPrefill& prefill);

}  // namespace plexar::interface_tables
