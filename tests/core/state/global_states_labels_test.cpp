/*
 * Pins down the exact text that the label helpers of GlobalStates produce, including spaces left
 * at the end and results for input without words. The helpers are static, so the cases share no
 * state and need no set-up.
 */
#include <gtest/gtest.h>

#include "state/global_states.h"

namespace plexar {
namespace {

using G = GlobalStates;

TEST(GlobalStatesLabels, CapitalWordsFromIdentifiers)
{
    // A separator or a space decides the path taken: text with a space comes back unchanged.
    // Without a separator, a space follows each camel-case word and then the unmatched tail, so
    // "item2" gives "Item " plus "2", while "purchaseOrders" has no tail and ends in a space.
    const std::vector<std::pair<std::string_view, std::string>> cases = {
        {"purchase_order_lines", "Purchase Order Lines"},
        {"PURCHASE_ORDER", "Purchase Order"},
        {"purchaseOrders", "Purchase Orders "},
        {"item2", "Item 2"},
        {"purchaseOrderID", "Purchase Order Id "},
        {"2nd", " "},
        {"", " "},
        {"a2bC", "A C "},  // only the text after the last word is kept
        {"a/b-c", "A B-c"},
        {"sales/orderLines", "Sales OrderLines"},
        {"line-items", "Line Items"},
        {"already a label", "already a label"},
        {"a_b c", "a_b c"},
    };
    for (const auto& [identifier, label] : cases) {
        SCOPED_TRACE(identifier);
        EXPECT_EQ(G::getCapitalWords(identifier), label);
    }
    EXPECT_EQ(G::getCapitalWords(std::nullopt), std::nullopt);
}

TEST(GlobalStatesLabels, CamelCaseWordsMatchLikeAGlobalRegexScan)
{
    using Words = std::vector<std::string>;
    EXPECT_EQ(G::getCapitalWordsList("purchaseOrderLines"), (Words{"purchase", "Order", "Lines"}));
    // A run of capitals stays with the small letters after it, so "XMLHttp" is one word.
    EXPECT_EQ(G::getCapitalWordsList("XMLHttpRequest"), (Words{"XMLHttp", "Request"}));
    // Text without a match gives a list of one empty string, not an empty list.
    EXPECT_EQ(G::getCapitalWordsList("2nd"), (Words{""}));
    EXPECT_EQ(G::getCapitalWordsList(""), (Words{""}));
    // Small letters count alone only at the start of the text, so the "c" after the 2 is dropped.
    EXPECT_EQ(G::getCapitalWordsList("a1B2cD"), (Words{"a", "B", "D"}));
    EXPECT_EQ(G::getCapitalWordsList("_id"), (Words{""}));
}

TEST(GlobalStatesLabels, CapitalizeAndDashToCamel)
{
    EXPECT_EQ(G::capitalize(""), "");
    EXPECT_EQ(G::capitalize("abc"), "Abc");
    EXPECT_EQ(G::capitalize("aBC"), "ABC");

    EXPECT_EQ(G::dashToCamel("line-items-x"), "lineItemsX");
    EXPECT_EQ(G::dashToCamel("Entity-path"), "EntityPath");
    EXPECT_EQ(G::dashToCamel("entity_path"), "entity_path");
    // Empty parts between or after dashes add nothing.
    EXPECT_EQ(G::dashToCamel("a--b-"), "aB");
}

TEST(GlobalStatesLabels, IsNumericOfAnyValue)
{
    EXPECT_TRUE(G::isNumeric("12.5"));
    EXPECT_TRUE(G::isNumeric(7));
    EXPECT_TRUE(G::isNumeric(0.25));
    EXPECT_FALSE(G::isNumeric(""));
    EXPECT_FALSE(G::isNumeric("abc"));
    EXPECT_FALSE(G::isNumeric(Json()));
    // A JSON boolean is not a number here, although C++ would convert it to 1.
    EXPECT_FALSE(G::isNumeric(true));
}

}  // namespace
}  // namespace plexar
