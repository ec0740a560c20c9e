/*
 * Checks how a search result row is turned into a card, and the small layout rules of the search
 * pages. One pass over the row decides which members become body lines; stricter rules pick at
 * most two of them for the title. When configured fields are given, cardFieldsOf first reduces the
 * form's fields to name, label and whether they may title a card, and resultCardOf then prefers
 * these for the title and takes the labels from them. The expected titles are compared as exact
 * text, so separators and closing blanks count.
 */
#include <gtest/gtest.h>

#include "form/result_card.h"
#include "search/search_layout.h"

namespace plexar {
namespace {

struct CardCase {
    const char* name;
    Json row;
    std::string title;
};

class ResultCardTitle : public ::testing::TestWithParam<CardCase> {};

TEST_P(ResultCardTitle, TakesAtMostTwoShortTellingFields)
{
    EXPECT_EQ(resultCardOf(GetParam().row).title, GetParam().title);
}

// The first title field is followed by " | " even when no second one comes; the second is followed
// by two blanks. Names that are too short (ab) or end in id (orderId) do not qualify, nor do names
// starting with @ or null values. A text of 39 characters still fits and one of 40 does not. The
// SAP date holds milliseconds since 1970: 1714521600000 is midnight UTC on 2024-05-01.
INSTANTIATE_TEST_SUITE_P(
    Rows, ResultCardTitle,
    ::testing::Values(
        CardCase{"ids_and_short_names_are_body_only",
                 Json{{"id", 4}, {"ab", "x"}, {"Description", "Pump"}},
                 "Description : Pump | "},
        CardCase{"second_field_ends_with_two_blanks",
                 Json{{"status", "Open"}, {"amount", 12}, {"owner", "ann"}},
                 "Status : Open | Amount : 12  "},
        CardCase{"long_empty_null_and_at_values_skipped",
                 Json{{"@context", "x"}, {"notes", std::string(40, 'n')}, {"empty", ""}, {"gone", nullptr},
                      {"orderId", "7"}, {"name", std::string(39, 'a')}},
                 "Name : " + std::string(39, 'a') + " | "},
        CardCase{"sap_date_shown_as_a_date", Json{{"OrderDate", "/Date(1714521600000)/"}},
                 "Order Date : 2024-05-01 | "},
        CardCase{"no_qualifying_field", Json{{"id", 1}}, ""},
        CardCase{"not_a_map", Json::array({1, 2}), ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Each system names its own bookkeeping: Salesforce's "attributes" is no line of its
// cards, while a record of another system keeps a field of that name.
TEST(ResultCard, ASystemsBookkeepingMemberIsNoLineAndObjectsShowTheirWords)
{
    const Json account = {{"attributes", {{"type", "Account"}, {"url", "/services/data/v59.0/sobjects/Account/1"}}},
                          {"Name", "Edge"},
                          {"ParentId", nullptr},
                          {"BillingAddress", {{"street", "1 Main St"}, {"city", "Austin"}}}};
    const ResultCard card = resultCardOf(account, {}, EntityType::salesForce);
    // A line holds the member's name, the value as shown and the label. A null value keeps its
    // line in the body, and an object is shown as its values joined by commas.
    EXPECT_EQ(card.lines, (std::vector<ResultCardLine>{{"Name", "Edge", "Name"},
                                                       {"ParentId", "", "Parent Id"},
                                                       {"BillingAddress", "1 Main St, Austin", "Billing Address"}}));
    // ParentId is null and cannot title the card, so the second place goes to BillingAddress.
    EXPECT_EQ(card.title, "Name : Edge | Billing Address : 1 Main St, Austin  ");
    // The same member name is kept here because the bookkeeping names depend on the entity type
    // passed in.
    EXPECT_EQ(resultCardOf(Json{{"attributes", "blue"}}, {}, EntityType::oracleCloud).lines,
              (std::vector<ResultCardLine>{{"attributes", "blue", "Attributes"}}));
}

TEST(ResultCard, EveryFieldButListsAndBookkeepingEntriesIsABodyLine)
{
    const ResultCard card = resultCardOf(Json{{"__metadata", {{"uri", "https://erp.test/A('1')"}}},
                                              {"__name", "kept by the service"},
                                              {"id", 4},
                                              {"lines", Json::array({1})},
                                              {"to_Item", {{"__deferred", {{"uri", "https://erp.test/A('1')/to_Item"}}}}},
                                              {"name", "Pump"},
                                              {"x", nullptr}});
    // Left out are names starting with two underscores, the list, and to_Item, whose object holds
    // nothing but a deferred link. The id and the null x are body lines although neither may title
    // the card.
    EXPECT_EQ(card.lines, (std::vector<ResultCardLine>{{"id", "4", "Id"}, {"name", "Pump", "Name"}, {"x", "", "X"}}));
    EXPECT_EQ(card.title, "Name : Pump | ");
}

// A reply may put bookkeeping fields first (Salesforce: IsDeleted, flags, ids); the
// configuration puts the record's number or name first, so its fields title the card,
// and its labels name the lines.
TEST(ResultCard, TheConfiguredFieldsTheRowCarriesTitleTheCardAndLabelItsLines)
{
    const std::vector<CardField> configured = cardFieldsOf(
        {MenuFormField("Id", {.label = "Id", .isHidden = true}), MenuFormField("Missing", {.label = "Missing"}),
         MenuFormField("Notes", {.label = "Notes"}), MenuFormField("AccountId", {.label = "Account"}),
         MenuFormField("OrderNumber", {.label = "Order Number"}), MenuFormField("Status"),
         MenuFormField("Total", {.label = "Total"}), MenuFormField("IsDeleted", {.label = "Deleted"})});
    // The third value says whether a field may title a card and is true unless given. Missing
    // stays in the list because the row is not known yet, and Status, which has no label, gets its
    // name as one.
    EXPECT_EQ(configured, (std::vector<CardField>{{"Id", "Id", false},
                                                  {"Missing", "Missing"},
                                                  {"Notes", "Notes"},
                                                  {"AccountId", "Account", false},
                                                  {"OrderNumber", "Order Number"},
                                                  {"Status", "Status"},
                                                  {"Total", "Total"},
                                                  {"IsDeleted", "Deleted"}}))
        << "hidden fields and names ending in id never title a card";
    const Json order = {{"attributes", {{"type", "Order"}}}, {"Id", "801"}, {"IsDeleted", false},
                        {"EffectiveDate", "2024-03-01"}, {"Notes", std::string(40, 'n')}, {"Status", "Draft"},
                        {"OrderNumber", "00000100"}, {"AccountId", "001"}};
    const ResultCard card = resultCardOf(order, configured);
    // The configured order decides, not the row's: Missing is not in the row, Notes has 40
    // characters and AccountId may not title, so OrderNumber comes first although the row has
    // Status before it. IsDeleted comes too late, as both places are taken.
    EXPECT_EQ(card.title, "Order Number : 00000100 | Status : Draft  ");
    EXPECT_EQ(card.titleFields, (std::vector<ResultCardLine>{{"OrderNumber", "00000100", "Order Number"},
                                                             {"Status", "Draft", "Status"}}));
    std::vector<std::string> labels;
    for (const ResultCardLine& line : card.lines)
        labels.push_back(line.label);
    // Attributes is a line here because no entity type was passed. Deleted and Account are the
    // form's labels, while Effective Date is derived from the member name.
    EXPECT_EQ(labels, (std::vector<std::string>{"Attributes", "Id", "Deleted", "Effective Date", "Notes", "Status",
                                                "Order Number", "Account"}))
        << "the body shows every field in the row's order, by the form's labels where it has them";
    // The row's own fields fill what the configured ones leave, each field once.
    EXPECT_EQ(resultCardOf(Json{{"id", 4}, {"Description", "Pump"}}, configured).title, "Description : Pump | ");
    // Region is first in the row but not configured, so it only fills the second place.
    EXPECT_EQ(resultCardOf(Json{{"Region", "West"}, {"Status", "Open"}}, configured).title,
              "Status : Open | Region : West  ");
}

TEST(SearchLayout, WidthsAndSectionTitles)
{
    // The limits themselves still count as narrow: 600 is not wide, but 600.5 is, so a width must
    // not be rounded before it is compared.
    EXPECT_FALSE(searchFormIsWide(600));
    EXPECT_TRUE(searchFormIsWide(600.5));
    EXPECT_FALSE(resultAppBarIsWide(600));
    EXPECT_TRUE(resultAppBarIsWide(601));
    EXPECT_FALSE(resultListIsWide(900));
    EXPECT_TRUE(resultListIsWide(901));
    EXPECT_EQ(searchSectionTitle("DEFAULT"), "Default");
    // Only the first letter of the whole title is a capital and the rest is lowered, so INFO
    // becomes info.
    EXPECT_EQ(searchSectionTitle("shipping INFO"), "Shipping info");
    EXPECT_EQ(searchSectionTitle(""), "");
}

}  // namespace
}  // namespace plexar
