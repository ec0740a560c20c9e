/*
 * Checks how identifiers become readable labels, how they are split into camel-case words, and the
 * small helpers for capitals, dashes and numbers. The odd results, such as trailing blanks and
 * dropped letters, are expected exactly, so tidying them up fails here.
 */
#include <gtest/gtest.h>

#include "util/common_utils.h"
#include "util/identifier_labels.h"

namespace plexar {
namespace {

TEST(IdentifierLabels, CapitalWordsFromIdentifiers)
{
    // A camel-case label is its words, a blank, then whatever follows the last word: "item2" gives
    // "Item" and "2", while "purchaseOrders" has nothing left and ends in the blank. Text that
    // already holds a blank comes back unchanged.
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
        EXPECT_EQ(getCapitalWords(identifier), label);
    }
    EXPECT_EQ(getCapitalWords(std::nullopt), std::nullopt);
}

TEST(IdentifierLabels, CamelCaseWordsMatchLikeAGlobalRegexScan)
{
    using Words = std::vector<std::string>;
    EXPECT_EQ(getCapitalWordsList("purchaseOrderLines"), (Words{"purchase", "Order", "Lines"}));
    EXPECT_EQ(getCapitalWordsList("XMLHttpRequest"), (Words{"XMLHttp", "Request"}));
    // Without a match the list holds one empty word and is not empty itself.
    EXPECT_EQ(getCapitalWordsList("2nd"), (Words{""}));
    EXPECT_EQ(getCapitalWordsList(""), (Words{""}));
    // A lower-case run counts as a word just at the start, so the "c" after the digit is lost.
    EXPECT_EQ(getCapitalWordsList("a1B2cD"), (Words{"a", "B", "D"}));
    EXPECT_EQ(getCapitalWordsList("_id"), (Words{""}));
}

TEST(IdentifierLabels, CapitalizeAndDashToCamel)
{
    EXPECT_EQ(capitalize(""), "");
    EXPECT_EQ(capitalize("abc"), "Abc");
    EXPECT_EQ(capitalize("aBC"), "ABC");

    EXPECT_EQ(dashToCamel("line-items-x"), "lineItemsX");
    EXPECT_EQ(dashToCamel("Entity-path"), "EntityPath");
    EXPECT_EQ(dashToCamel("entity_path"), "entity_path");
    // Doubled and trailing dashes vanish without leaving a gap.
    EXPECT_EQ(dashToCamel("a--b-"), "aB");
}

TEST(IdentifierLabels, IsNumericOfAnyValue)
{
    EXPECT_TRUE(CommonUtils::isNumeric("12.5"));
    EXPECT_TRUE(CommonUtils::isNumeric(7));
    EXPECT_TRUE(CommonUtils::isNumeric(0.25));
    EXPECT_FALSE(CommonUtils::isNumeric(""));
    EXPECT_FALSE(CommonUtils::isNumeric("abc"));
    EXPECT_FALSE(CommonUtils::isNumeric(Json()));
    EXPECT_FALSE(CommonUtils::isNumeric(true));
}

}  // namespace
}  // namespace plexar
