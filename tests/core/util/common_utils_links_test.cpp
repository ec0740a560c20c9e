/*
 * Checks how {{name}} placeholders in a link are filled from a JSON record. A value is looked up
 * under a few spellings of the name, percent-encoded once and put in place; a condition without a
 * value is dropped, while a path segment or quoted literal keeps its placeholder. The record is
 * passed by reference and may gain members from its first item.
 */
#include <gtest/gtest.h>

#include "backend/backend_system.h"
#include "util/common_utils.h"
#include "util/uri.h"

namespace plexar {
namespace {

using C = CommonUtils;

struct LinkCase {
    const char* name;
    const char* link;
    Json data;
    std::string filled;
};

// A link is filled only with the systems' query forms named: left out, a link in a
// system's query form would take a typed value as query text.
template <class Data>
concept FillsWithoutTheSystemsForms =
    requires(Data& data) { C::replacePathParamsWithValue(std::string_view("q"), data); };
// A default for the third argument would make the two-argument call valid and stop the build here.
static_assert(!FillsWithoutTheSystemsForms<Json>);

TEST(LinkPlaceholders, FillsValuesAndDropsConditionsWithoutOne)
{
    const char* oracle = "purchaseOrders?q=Supplier={{supplier}};BuyerId={{buyerId}}";
    // The placeholder's name is also tried in camel case and with "vv" added or removed, but the
    // record's keys are not converted: {{buyer_id}} finds buyerId, while {{buyerId}} misses
    // buyer_id. Null counts as missing, 0 and false do not. A dropped last condition leaves the
    // ";" before it.
    const std::vector<LinkCase> cases = {
        {"oracle_filter_missing_value", oracle, {{"supplier", "ACME"}}, "purchaseOrders?q=Supplier=ACME;"},
        {"oracle_filter_all_values", oracle, {{"supplier", "ACME"}, {"buyerId", 7}},
         "purchaseOrders?q=Supplier=ACME;BuyerId=7"},
        {"oracle_filter_trailing_limit_cut", "po?q=Supplier={{supplier}}&limit=10", {{"supplier", "ACME"}},
         "po?q=Supplier=ACME"},
        {"absolute_link", "https://h.example.com/api/po?q=Supplier={{supplier}}", {{"supplier", "A&B"}},
         "https://h.example.com/api/po?q=Supplier=A%26B"},
        {"plain_in_parentheses", "QvSecUser(id={{id}})", {{"id", 3}}, "QvSecUser(id=3)"},
        {"plain_in_parentheses_missing", "QvSecUser(id={{id}})", Json::object(), ""},
        {"path_segment", "purchaseOrders/{{poId}}/child/lines", {{"poId", "1/2"}},
         "purchaseOrders/1%2F2/child/lines"},
        {"path_segment_missing_keeps_placeholder", "purchaseOrders/{{poId}}/lines", Json::object(),
         "purchaseOrders/{{poId}}/lines"},
        {"null_is_missing_zero_and_false_are_values", "A={{a}};B={{b}};C={{c}}",
         {{"a", nullptr}, {"b", 0}, {"c", false}}, "B=0;C=false"},
        {"camel_case_of_the_placeholder", "Buyer={{buyer_id}}", {{"buyerId", 7}}, "Buyer=7"},
        {"data_keys_are_not_converted", "Buyer={{buyerId}}", {{"buyer_id", 7}}, ""},
        {"vv_form_added", "Status={{vvStatus}}", {{"status", "OPEN"}}, "Status=OPEN"},
        {"vv_form_removed", "Status={{status}}", {{"vvStatus", "OPEN"}}, "Status=OPEN"},
        {"quoted_literal_doubles_its_quote", "suppliers?q=Supplier='{{supplier}}'", {{"supplier", "O'Brien"}},
         "suppliers?q=Supplier='O%27%27Brien'"},
        {"quoted_missing_value_stays", "suppliers?q=Supplier='{{supplier}}'", Json::object(),
         "suppliers?q=Supplier='{{supplier}}'"},
        {"no_placeholder_loses_leading_dots", "../incident?active=true", Json::object(),
         "incident?active=true"},
        {"lone_parenthesis", ")", Json::object(), ""},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A copy, because the call takes the record by mutable reference and the table is const.
        Json data = c.data;
        EXPECT_EQ(C::replacePathParamsWithValue(c.link, data, linkQueryForms()), c.filled);
    }
}

TEST(LinkPlaceholders, FirstRowFillsWhatTheRecordLacksAndStaysInTheData)
{
    // The record's own buyerId of 2 wins over the 9 in the first item, which supplies only the
    // missing supplier.
    Json data = {{"buyerId", 2}, {"items", Json::array({{{"supplier", "ACME"}, {"buyerId", 9}}})}};
    EXPECT_EQ(C::replacePathParamsWithValue("po?q=Supplier={{supplier}};BuyerId={{buyerId}}", data,
                                            linkQueryForms()),
              "po?q=Supplier=ACME;BuyerId=2");
    // The supplier taken from the item has been written into the record itself.
    EXPECT_EQ(data["supplier"], "ACME");
    EXPECT_EQ(data["buyerId"], 2);
}

TEST(LinkPlaceholders, ValuesAreEncodedExactlyOnce)
{
    Json data = {{"note", "50% off"}};
    const std::optional<std::string> link =
        C::replacePathParamsWithValue("notes?q=Text={{note}}", data, linkQueryForms());
    ASSERT_EQ(link, "notes?q=Text=50%25%20off");
    // Parsing and writing the address must leave the escapes alone; encoding again would turn %25
    // into %2525.
    EXPECT_EQ(parseUri("https://h.example.com/" + *link)->toString(),
              "https://h.example.com/notes?q=Text=50%25%20off");
}

TEST(LinkPlaceholders, AbsentLinkGivesNone)
{
    Json data = Json::object();
    // An absent link stays absent, which differs from the empty text left when a link's only
    // condition is dropped.
    EXPECT_EQ(C::replacePathParamsWithValue(std::nullopt, data, linkQueryForms()), std::nullopt);
}

}  // namespace
}  // namespace plexar
