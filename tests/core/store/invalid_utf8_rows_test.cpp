#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "definition/action_assignment.h"
#include "definition/action_header.h"
#include "definition/app_default.h"
#include "definition/app_instance.h"
#include "definition/chart_definition.h"
#include "definition/chart_field.h"
#include "definition/chart_header.h"
#include "definition/dashboard_tab.h"
#include "definition/list_of_value.h"
#include "definition/menu_form_field.h"
#include "definition/menu_form_field_v.h"
#include "definition/menu_path.h"
#include "definition/message_box.h"
#include "definition/module.h"
#include "definition/module_group.h"
#include "definition/module_group_assignment.h"
#include "definition/navigation_group.h"
#include "definition/print_template.h"
#include "definition/qorvane_application.h"
#include "definition/report_definition.h"
#include "definition/report_header.h"
#include "definition/report_line.h"
#include "definition/rest_type.h"
#include "definition/saved_search_result.h"
#include "definition/tab_header.h"
#include "definition/tab_line.h"
#include "definition/user_dashboard.h"
#include "definition/user_favourite.h"
#include "store/schema/table_schemas.h"
#include "support/record_conventions.h"
#include "util/json_text.h"

namespace plexar {
namespace {

// What a TEXT column may hold when another program wrote the database: a colon, which
// also makes it a select map in the lenient form, and a byte that starts no UTF-8 character.
const std::string kInvalidText = ":\x83";
const std::string kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// A row of R's table: invalid text in every TEXT column, "1" in the others.
template <class R>
Json rowWithInvalidText()
{
    const std::string_view sql = createTableSql(R::kTableName).value_or("");
    Json row = test::everyColumn<R>("1");
    for (const std::string& definition : splitText(sql.substr(sql.find('(') + 1), ",")) {
        const std::vector<std::string> words = splitText(trimText(definition), " ");
        if (words.size() > 1 && words[1].starts_with("TEXT"))
            row[words[0]] = kInvalidText;
    }
    return row;
}

template <class R>
class InvalidUtf8Row : public ::testing::Test {};

using Records = ::testing::Types<UserFavourite, RestType, DashboardTab, MessageBox, TabHeader, TabLine, UserDashboard,
                                 ActionAssignment, ActionHeader, AppDefault, AppInstance, ListOfValue, MenuFormField,
                                 MenuFormFieldV, MenuPath, Module, ModuleGroup, ModuleGroupAssignment,
                                 NavigationGroup, QorvaneApplication, ChartDefinition, ChartField, ChartHeader,
                                 PrintTemplate, ReportDefinition, ReportHeader, ReportLine, SavedSearchResult>;
TYPED_TEST_SUITE(InvalidUtf8Row, Records);

// Read, shown, turned back into a row and written as JSON text: nothing throws, and the
// JSON text carries U+FFFD where the bytes were invalid.
TYPED_TEST(InvalidUtf8Row, PassesThroughEveryConversion)
{
    const Json row = rowWithInvalidText<TypeParam>();
    ASSERT_NE(jsonText(row).find(kReplacement), std::string::npos) << "the table has no TEXT column";
    const TypeParam record = TypeParam::fromMap(row);

    if constexpr (requires { record.toString(); }) {
        EXPECT_FALSE(record.toString().empty());
    }
    if constexpr (requires { record.toMapFromEntity(); }) {
        EXPECT_NE(jsonText(record.toMapFromEntity()).find(kReplacement), std::string::npos);
    }
    if constexpr (requires { record.toMapForDb(); }) {
        EXPECT_NE(jsonText(record.toMapForDb()).find(kReplacement), std::string::npos);
    }
    if constexpr (requires { record.toStringForDbInArray(); }) {
        EXPECT_NE(record.toStringForDbInArray().find(kReplacement), std::string::npos);
    }
    if constexpr (requires { TypeParam::fromRepositoryRow(row); }) {
        // The typed reader refuses text under "id" and quotes it in its error.
        const auto typed = TypeParam::fromRepositoryRow(test::everyColumn<TypeParam>(kInvalidText));
        ASSERT_FALSE(typed);
        EXPECT_NE(typed.error().find(kReplacement), std::string::npos) << typed.error();
    }
}

}  // namespace
}  // namespace plexar
