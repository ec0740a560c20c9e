#pragma once
// The transaction paths of the maker's ERP: its system report and the cancellations of its
// documents. The configuration of every application may carry them, so every system
// answers them (BackendSystem::transactionOf) beside its own.
#include <optional>
#include <string_view>

#include "backend/transaction_path.h"

namespace plexar {

// What the entity path is among the maker's ERP's transactions; none when it is none of them.
std::optional<TransactionPath> qorRestTransactionOf(std::string_view entityPath);

}  // namespace plexar
