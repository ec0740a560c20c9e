#include <gtest/gtest.h>

#include "lookup/deferred_path.h"
#include "lookup/lookup_names.h"
#include "lookup/lookup_value_view.h"

namespace plexar {
namespace {

using Names = std::vector<std::string>;

TEST(LookupNamesTest, CopyNamesGiveTheVvFormThenThePlainFormOfEachEntry)
{
    EXPECT_EQ(copyNamesOf("a|b|c", Json()), Names{});  // one-character entries add nothing
    EXPECT_EQ(copyNamesOf("calendarName|description|glCalendarHeaderId", Json()),
              (Names{"vvCalendarName", "calendarName", "vvDescription", "description", "vvGlCalendarHeaderId",
                     "glCalendarHeaderId"}));
    EXPECT_EQ(copyNamesOf("vvCode|x", Json()), (Names{"vvCode", "code"}));
    EXPECT_EQ(copyNamesOf("QV_ADD_ALL|name", Json{{"id", 1}, {"unit", "EA"}}),
              (Names{"id", "unit", "vvQV_ADD_ALL", "QV_ADD_ALL", "vvName", "name"}));
    EXPECT_EQ(copyNamesOf("QV_ADD_ALL", Json("not a row")), (Names{"vvQV_ADD_ALL", "QV_ADD_ALL"}));
}

class DeferredPathTest : public ::testing::Test {
protected:
    // A form whose first row holds OrganizationCode M1, with two lines that a path
    // tells apart by their LineType.
    void SetUp() override
    {
        auto order = FormHeader::withData(Json{{"items", Json::array({{{"OrganizationCode", "M 1"}}})}});
        order->formLines = std::make_shared<FormHeaderList>();
        order->formLines->push_back(FormHeader::withData(Json{{"LineType", "A"}, {"subinventory", "S-A"}}));
        order->formLines->push_back(FormHeader::withData(Json{{"LineType", "B"}, {"subinventory", "S-B"}}));
        forms["orders"] = order;
    }

    OpenForms forms;
};

TEST_F(DeferredPathTest, PlaceholdersAreFilledFromTheOpenFormsOrRemoved)
{
    struct Case {
        std::string path;
        DeferredPathRules rules;
        std::string resolved;
    };
    const auto text = DeferredPathRules::textField;
    const auto criterion = DeferredPathRules::searchCriterion;
    const std::vector<Case> cases = {
        // From the first row; the found value enters the URL percent-encoded.
        {"Items?q=OrganizationCode='{{OrganizationCode}}';Status=A", text,
         "Items?q=OrganizationCode='M%201';Status=A"},
        // A line chosen by the path's fixed criterion; the name is also tried with a small first letter.
        {"Subs?q=LineType=B;Sub={{Subinventory}}", text, "Subs?q=LineType=B;Sub=S-B"},
        {"Subs?q=Sub={{Missing}};Status=A", text, "Subs?q=Sub=;Status=A"},
        {"Items/{{OrganizationCode}}", text, "Items/{{OrganizationCode}}"},
        {"Items?q=Status=A", text, "Items?q=Status=A"},
        // Search criteria search lines only, by the name as written, also in a path without "?".
        {"Subs?q=LineType=A;Sub={{subinventory}}", criterion, "Subs?q=LineType=A;Sub=S-A"},
        {"LineType=A;Sub={{subinventory}}", criterion, "LineType=A;Sub=S-A"},
        {"Subs?q=LineType=A;Sub={{Subinventory}}", criterion, "Subs?q=LineType=A;Sub="},
        {"Items?q=Org='{{OrganizationCode}}'", criterion, "Items?q=Org=''"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(resolveDeferredPath(c.path, forms, c.rules), c.resolved) << c.path;
}

TEST(LookupValueViewTest, TheCodeFilterJoinsAnExistingQuery)
{
    EXPECT_EQ(valueViewUrl("Items", EntityType::oracleCloud, "Items", "itemId", "42"), "Items?q=itemId=42");
    EXPECT_EQ(valueViewUrl("GlCoa?q=a=1", EntityType::oracleCloud, "GlCoa?q=a=1", "code", "V"), "GlCoa?q=a=1;code=V");
    EXPECT_EQ(valueViewUrl("Items", EntityType::oracleCloud, "Items", "code", "A 1&x=y"), "Items?q=code=A%201%26x%3Dy");
    EXPECT_EQ(valueViewUrl("base/query", EntityType::salesForce, "Account", "Id", "1"),
              "base/query?q=SELECT+FIELDS(ALL)+from+Account");
    EXPECT_EQ(valueViewUrl("base/query", EntityType::quickBooks, "Item", "Id", "1"), "base/query?query=SELECT+*+from+Item");
}

}  // namespace
}  // namespace plexar
