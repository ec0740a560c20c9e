// The query forms the systems write the links of their records in: a link in one of them
// has its placeholders filled the way that system reads its conditions.
#include <gtest/gtest.h>

#include "backend/backend_system.h"
#include "util/common_utils.h"

namespace plexar {
namespace {

// The forms are fetched once and used for every row. The filled link is compared whole, so a
// changed escape, separator or cut-off tail fails its row.
TEST(LinkQueryForms, SystemsQueriesFillTheirOwnWay)
{
    struct Case {
        const char* name;
        const char* link;
        Json data;
        std::string filled;
    };
    const char* soql = "query?q=SELECT+Id+FROM+Contact+WHERE+AccountId={{Id}}";
    // A SOQL value becomes a literal between %27 marks, a number as well (1 gives %271%27), and
    // +LIMIT 200 ends the query. A quote inside the value turns into %5C%27, so it cannot close
    // the literal. A condition that lacks its value goes, but the separator before it stays: AND
    // in SOQL, the comma in the ServiceNow query. In the ServiceNow and Oracle rows the text after
    // the last placeholder goes too, such as &limit=10.
    const Case cases[] = {
        {"soql_quoted_and_limited", soql, {{"Id", "001"}},
         "query?q=SELECT+Id+FROM+Contact+WHERE+AccountId=%27001%27+LIMIT 200"},
        {"soql_missing_value_keeps_and",
         "query?q=SELECT+Id+FROM+Contact+WHERE+AccountId={{Id}}+AND+Name={{name}}",
         {{"Id", 1}}, "query?q=SELECT+Id+FROM+Contact+WHERE+AccountId=%271%27+AND++LIMIT 200"},
        {"soql_literal_escapes_its_quote", soql, {{"Id", "O'B\\"}},
         "query?q=SELECT+Id+FROM+Contact+WHERE+AccountId=%27O%5C%27B%5C%5C%27+LIMIT 200"},
        {"soql_typed_condition_stays_a_literal", soql, {{"Id", "x' OR Name<>'"}},
         "query?q=SELECT+Id+FROM+Contact+WHERE+AccountId=%27x%5C%27%20OR%20Name%3C%3E%5C%27%27+LIMIT 200"},
        {"service_now_query", "incident?sysparm_query=caller_id={{caller}},assigned_to={{assignee}}?limit=5",
         {{"caller", "a b"}}, "incident?sysparm_query=caller_id=a%20b,"},
        {"oracle_filter_is_no_system_form", "po?q=Supplier={{supplier}}&limit=10", {{"supplier", "ACME"}},
         "po?q=Supplier=ACME"},
    };
    const std::vector<LinkQueryForm> forms = linkQueryForms();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows are const, so the call gets a mutable copy of the data.
        Json data = c.data;
        EXPECT_EQ(CommonUtils::replacePathParamsWithValue(c.link, data, forms), c.filled);
    }
}

}  // namespace
}  // namespace plexar
