#pragma once
// The pre-fills of Oracle Cloud's supply chain transactions, started from selected
// result rows (backend/oracle/oracle_cloud_transactions.cpp lists the paths).
#include "backend/transaction_path.h"

namespace plexar::oracle_cloud {

// Built from the selected rows alone (row_prefills.cpp).
Result<> inventoryTransactionLine(TransactionPrefill& prefill);
Result<> receiptDeliveryLine(TransactionPrefill& prefill);
Result<> receiptLine(TransactionPrefill& prefill);
Result<> shipmentLine(TransactionPrefill& prefill);
Result<> cycleCountLines(TransactionPrefill& prefill);

// Built from the records of the selected work order or sales order (work_order_prefills.cpp).
// An error reply leaves the transaction without fetched lines.
Result<> operationLine(TransactionPrefill& prefill);
Result<> materialLines(TransactionPrefill& prefill);
Result<> resourceLines(TransactionPrefill& prefill);
Result<> pickWaveLines(TransactionPrefill& prefill);

}  // namespace plexar::oracle_cloud
