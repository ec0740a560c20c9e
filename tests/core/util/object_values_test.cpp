// Objects a user reads as one value: what the form shows of them, and what a typed text
// makes of them.
#include "util/object_values.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct ObjectCase {
    const char* name;
    Json value;
    Json shown;
    Json typed;  // after "new" is typed over it
};

// A typed value replaces what the user read: a reference then names the record typed and
// carries none of the words or the link of the one it named; the text shown, typed again,
// leaves the value as it was.
TEST(ObjectValues, AnObjectReadAsOneValueShowsItAndTakesATypedTextInItsShape)
{
    const ObjectCase cases[] = {
        {"phone", {{"FreeFormNumber", "(650) 555-1234"}}, "(650) 555-1234", {{"FreeFormNumber", "new"}}},
        {"reference", {{"value", "USD"}, {"name", "United States Dollar"}}, "USD", {{"value", "new"}}},
        {"service reference", {{"link", "https://x/sys_user/1"}, {"value", "1"}}, "1", {{"value", "new"}}},
        {"object of several members", {{"Line1", "Main St"}, {"City", "Austin"}},
         {{"Line1", "Main St"}, {"City", "Austin"}}, "new"},
        {"object holding an object", {{"ItemRef", {{"value", "5"}}}}, {{"ItemRef", {{"value", "5"}}}}, "new"},
        {"text", "plain", "plain", "new"},
        {"number", 4, 4, "new"},
        {"none", nullptr, nullptr, "new"},
    };
    for (const ObjectCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shownValue(row.value), row.shown);
        EXPECT_EQ(withTypedText(row.value, "new"), row.typed);
        if (!row.shown.is_structured() && !row.shown.is_null()) {
            EXPECT_EQ(withTypedText(row.value, valueWords(row.shown)), row.value) << "the text shown, typed again";
        }
    }
}

struct WordsCase {
    const char* name;
    Json value;
    std::string words;
    bool readAsWords;  // shown only, never typed over
};

TEST(ObjectValues, AValueReadsAsTheWordsAUserReadsOfIt)
{
    const WordsCase cases[] = {
        {"address without its id",
         {{"Id", "200"}, {"Line1", "10 Vendor Way"}, {"City", "Palo Alto"}, {"CountrySubDivisionCode", "CA"},
          {"PostalCode", "94303"}},
         "10 Vendor Way, Palo Alto, CA, 94303", true},
        {"reference by the name it carries", {{"value", "56"}, {"name", "Bob's Burger Joint"}}, "Bob's Burger Joint",
         false},
        {"reference by its display value",
         {{"display_value", "Abel Tuter"}, {"link", "https://x/sys_user/1"}, {"value", "1"}}, "Abel Tuter", false},
        {"reference carrying nothing but a link", {{"link", "https://x/sys_user/1"}, {"value", "1"}}, "1", false},
        {"object of one member", {{"FreeFormNumber", "(650) 555-1234"}}, "(650) 555-1234", false},
        {"identifiers, flags, links, nulls and bookkeeping left out",
         {{"sys_id", "9"}, {"AccountId", "7"}, {"PersonID", "3"}, {"Paid", "yes"}, {"Active", true},
          {"url", "https://x/a"}, {"Note", nullptr}, {"Empty", ""}, {"__metadata", {{"uri", "u"}}},
          {"@odata.etag", "W/1"}, {"Amount", 12.5}},
         "yes, 12.5", true},
        {"nested objects", {{"Line1", "1 Main St"}, {"Geo", {{"Lat", "37.4"}, {"Long", "-122.1"}}}},
         "1 Main St, 37.4, -122.1", true},
        {"list of plain values", Json::array({"a", 2, nullptr, "c"}), "a, 2, c", true},
        {"list of objects", Json::array({{{"Item", "AS-1"}, {"Qty", 4}}, {{"Item", "AS-2"}, {"Qty", 8}}}),
         "AS-1, 4; AS-2, 8", true},
        {"object with nothing to read", {{"Id", "1"}, {"type", nullptr}}, "", true},
        {"one-member version", {{"@odata.etag", "W/\"1\""}}, "", true},
        {"one-member metadata", {{"__metadata", "API_PURCHASEORDER_PROCESS_SRV.A_PurchaseOrderType"}}, "", true},
        {"one-member deferred link", {{"__deferred", {{"uri", "https://sap/A_PurchaseOrder('1')/to_Item"}}}}, "",
         true},
        {"bookkeeping in a list", Json::array({{{"@odata.etag", "W/1"}}, {{"__deferred", "u"}}, "a"}), "a", true},
        {"reference to bookkeeping", {{"value", {{"@odata.etag", "W/1"}}}}, "", true},
        {"none", nullptr, "", false},
        {"text", "null", "null", false},
        {"number", 4, "4", false},
        {"flag", false, "false", false},
    };
    for (const WordsCase& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(valueWords(row.value), row.words);
        EXPECT_EQ(isReadAsWords(row.value), row.readAsWords);
    }
}

// A field holds what the user types: a reference's id, an address's words, nothing for none.
TEST(ObjectValues, AFieldHoldsTheTextTheUserTypesOrReads)
{
    EXPECT_EQ(fieldText(Json{{"value", "56"}, {"name", "Bob's Burger Joint"}}), "56");
    EXPECT_EQ(fieldText(Json{{"FreeFormNumber", "(650) 555-1234"}}), "(650) 555-1234");
    EXPECT_EQ(fieldText(Json{{"Id", "200"}, {"Line1", "10 Vendor Way"}, {"City", "Palo Alto"}}),
              "10 Vendor Way, Palo Alto");
    EXPECT_EQ(fieldText(Json{{"value", nullptr}}), "");
    EXPECT_EQ(fieldText(nullptr), "");
    EXPECT_EQ(fieldText(12.5), "12.5");
}

}  // namespace
}  // namespace plexar
