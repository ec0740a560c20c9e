/*
 * Checks which actions a selected row offers for the post URL of its definition. selectActionsOf
 * combines the entity type, the URL and the path code with the transaction types in a
 * ValueListCache. The test fills one cache step by step, so the order of its steps matters: each
 * expectation depends on what was added before it.
 */
#include "search/row_selection.h"

#include <gtest/gtest.h>

#include "definition/value_list_cache.h"

namespace plexar {
namespace {

// Joins code and URL into one text, so a single comparison covers both and also the order of the
// actions.
std::vector<std::string> codesAndUrlsOf(const std::vector<SelectAction>& actions)
{
    std::vector<std::string> labels;
    for (const SelectAction& action : actions)
        labels.push_back(action.pathCode + " -> " + action.postUrl);
    return labels;
}

// An empty code stands for a definition whose post path has no code.
std::vector<std::string> actionsOf(EntityType type, std::string postUrl, std::optional<std::string> code,
                                   const ValueListCache& lists)
{
    const auto definition =
        EntityDefinition::noParams({.postUrl = std::move(postUrl), .postPathCodeInDb = std::move(code), .entityType = type});
    return codesAndUrlsOf(selectActionsOf(definition, lists));
}

using Labels = std::vector<std::string>;

// Each system decides which of its post URLs stand for transaction types; the same URL on
// another system is an action under its path code.
TEST(SelectActions, ATransactionPathOffersTheTypesItsSystemPostsThroughIt)
{
    ValueListCache lists;
    EXPECT_EQ(actionsOf(EntityType::oracleCloud, "inventoryTransactions", "INV", lists),
              Labels{"inventoryTransactions -> inventoryTransactions"})
        << "no inventory type known yet: the path itself";

    lists.addInventoryTransactionTypes({{"Miscellaneous Issue", 1}, {"Subinventory Transfer", 2}});
    // Each known type now replaces the path, with its name as both code and URL; the numbers 1 and
    // 2 do not show.
    EXPECT_EQ(actionsOf(EntityType::oracleCloud, "inventoryTransactions", "INV", lists),
              (Labels{"Miscellaneous Issue -> Miscellaneous Issue", "Subinventory Transfer -> Subinventory Transfer"}));
    // The cache holds the inventory types by now, yet they are not offered on this system.
    EXPECT_EQ(actionsOf(EntityType::sapHanaCloud, "inventoryTransactions", "INV", lists),
              Labels{"INV -> inventoryTransactions"});

    // The list is started but no type is added to it, so the path code alone can give an action
    // for this URL.
    lists.startInterfaceTransactionTypes();
    EXPECT_EQ(actionsOf(EntityType::oracleCloudSimilar, "MtlTransactionsInterfaceInvQveo", "MTL", lists),
              Labels{"MTL -> MtlTransactionsInterfaceInvQveo"});
    EXPECT_EQ(actionsOf(EntityType::oracleCloudSimilar, "MtlTransactionsInterfaceInvQveo", std::nullopt, lists),
              Labels{})
        << "no path code and no interface type: nothing to offer";
    // Unlike the URL before it, this one is offered under its own name when there is no code.
    EXPECT_EQ(actionsOf(EntityType::oracleCloudSimilar, "RcvHeadersInterfacePoQveo", std::nullopt, lists),
              Labels{"RcvHeadersInterfacePoQveo -> RcvHeadersInterfacePoQveo"});
}

}  // namespace
}  // namespace plexar
