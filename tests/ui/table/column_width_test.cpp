/*
 * Tests columnWidth with a table of cases: a column is 160 or 100 wide depending on its field's
 * input type, the table type and its name. In a form the input type can decide; in a search result
 * the name does.
 */
#include "ui/table/column_width.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

struct WidthCase {
    const char* name;
    std::optional<InputType> inputType;  // none: no field definition, the key decides
    std::optional<bool> readonly;
    const char* fieldName;
    QorvaneTableType type;
    int expected;
};

class ColumnWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ColumnWidth, FollowsInputTypeThenName)
{
    const auto& c = GetParam();
    if (!c.inputType) {
        EXPECT_EQ(columnWidth(nullptr, c.fieldName, c.type), c.expected);
        return;
    }
    // With a definition present the width must follow the field's own name. The key "ignored"
    // would give 100, so an expected 160 shows that it was not used.
    MenuFormField field(c.fieldName, {.inputType = c.inputType, .isReadonly = c.readonly});
    EXPECT_EQ(columnWidth(&field, "ignored", c.type), c.expected);
}

constexpr auto form = QorvaneTableType::form;
constexpr auto search = QorvaneTableType::searchResult;

// The name "dueDate" on a number field gives 100 in a form but 160 in a search result. An editable
// select gets 160, while a read-only one falls back to its name, "code", and 100.
INSTANTIATE_TEST_SUITE_P(
    Rules, ColumnWidth,
    ::testing::Values(
        WidthCase{"camel_date_key", {}, {}, "startDate", search, 160},
        WidthCase{"upper_date_key", {}, {}, "CREATION_DATE", search, 160},
        WidthCase{"upper_time_key", {}, {}, "END_TIME", search, 160},
        WidthCase{"plain_key", {}, {}, "status", search, 100},
        WidthCase{"form_number_named_date", InputType::number, {}, "dueDate", form, 100},
        WidthCase{"form_select", InputType::select, false, "code", form, 160},
        WidthCase{"form_readonly_select_by_name", InputType::select, true, "code", form, 100},
        WidthCase{"search_table_ignores_input_type", InputType::number, {}, "dueDate", search, 160},
        WidthCase{"form_text_by_name", InputType::text, {}, "lastUpdateDate", form, 160}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
