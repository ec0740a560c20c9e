/*
 * Checks the decisions behind the search result bar: where the display switch leads, which back
 * ends get the bar's actions, and which charts are offered for an entity. The first test needs no
 * stored data, while the second saves charts and finds them again by the entity's path.
 */
#include "search/result_nav_bar.h"

#include <gtest/gtest.h>

#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar {
namespace {

TEST(ResultNavBar, SwitchOffersTheTableOnlyFromTheListAndServesRestBackEndsOnly)
{
    EXPECT_EQ(switchedDisplayType(SearchResultDisplayType::LIST), SearchResultDisplayType::TABLE);
    EXPECT_EQ(switchedDisplayType(SearchResultDisplayType::TABLE), SearchResultDisplayType::LIST);
    // Tiles lead back to the list, so reaching the table from tiles takes two switches.
    EXPECT_EQ(switchedDisplayType(SearchResultDisplayType::TILE), SearchResultDisplayType::LIST);

    const auto serves = [](std::optional<EntityType> type) {
        const EntityDefinition definition = EntityDefinition::noParams({.entityPath = "items", .entityType = type});
        return servesBarActions(&definition);
    };
    for (EntityType type : {EntityType::oracleCloud, EntityType::sapHana, EntityType::quickBooks})
        EXPECT_TRUE(serves(type)) << toValue(type);
    // The empty optional is a definition without an entity type, which is answered like a missing
    // definition: no actions.
    for (std::optional<EntityType> type : {std::optional(EntityType::local), std::optional(EntityType::qorREST),
                                           std::optional<EntityType>()})
        EXPECT_FALSE(serves(type));
    EXPECT_FALSE(servesBarActions(nullptr));
}

TEST(ResultNavBar, ChartsAreThoseWhosePathContainsTheEntitysPathWithShortNames)
{
    test::InstanceHome home;
    // Only the first path contains "purchaseOrders"; the invoices chart is there to be left out.
    for (const auto& [name, path] : {std::pair{"open_purchase_orders_by_supplier_and_month", "fscm/purchaseOrders"},
                                     std::pair{"invoices", "fscm/invoices"}})
        ASSERT_TRUE(test::localData().saveEntity<ChartHeader>(
            {{"chart_name", name}, {"chart_code", name}, {"chart_type", "bar"}, {"path_url", path}}, true));
    // The quote at the end would close a string literal if the path were written into the
    // statement.
    const auto charts =
        *chartsForSearchResult(localData(test::session()), EntityDefinition::noParams({.entityPath = "purchaseOrders'"}));
    EXPECT_TRUE(charts.empty()) << "the path is a bound value";
    const auto found = *chartsForSearchResult(localData(test::session()), EntityDefinition::noParams({.entityPath = "purchaseOrders"}));
    ASSERT_EQ(found.size(), 1u);
    // Underscores become spaces, each word gets a capital, and the label is cut at 30 characters,
    // here in the middle of "Supplier".
    EXPECT_EQ(chartEntryLabel(found[0]), "Open Purchase Orders By Suppli");
}

}  // namespace
}  // namespace plexar
