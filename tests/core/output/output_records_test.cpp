/*
 * Checks how the chart, report and print records are read from maps and written back. Shared
 * helpers test the conventions common to the record types, and the remaining tests cover what
 * differs: the chart type read by name and the defaults of new or incomplete records.
 */
#include <gtest/gtest.h>

#include "definition/chart_definition.h"
#include "definition/chart_field.h"
#include "definition/chart_header.h"
#include "definition/print_template.h"
#include "definition/report_definition.h"
#include "definition/report_header.h"
#include "definition/report_line.h"
#include "support/record_conventions.h"

namespace plexar {
namespace {

TEST(OutputRecords, FollowTheRecordConventions)
{
    // The names listed here are this record's expected columns; a column added to the record has
    // to be added here too. The types tested without a list take the helper's default.
    test::expectRecordConventions<ChartDefinition>(std::vector<std::string>{
        "id", "chart_name", "chart_code", "chart_type", "default_query_code", "icon", "description",
        "chart_data", "module_api", "path_url"});
    test::expectRecordConventions<ChartHeader>();
    test::expectRecordConventions<ChartField>();
    test::expectRecordConventions<ReportDefinition>(std::vector<std::string>{
        "id", "report_name", "report_code", "sequence", "icon", "description", "report_sources",
        "report_fields", "report_clauses"});
    test::expectRecordConventions<ReportHeader>();
    test::expectRecordConventions<ReportLine>();
    test::expectRecordConventions<PrintTemplate>();

    test::expectRowMapRoundTrip<ChartHeader>(ChartHeader::columnNames());
    // A record carries the SQL that creates its table, which must equal the schema's own text for
    // that table.
    EXPECT_EQ(PrintTemplate().createTableSql, createTableSql("print_template"));
}

TEST(ChartHeader, ReadsTheChartTypeByName)
{
    struct Case {
        const char* name;
        Json map;
        std::optional<ChartType> type;
    };
    // The column key wins over the camel-case key, and the prefix "ChartType." is accepted. A key
    // with an unknown or null value falls back to HorizontalBar, while a map without the key
    // leaves the type unset.
    const std::vector<Case> cases = {
        {"camel_key_only", {{"chartType", "Pie"}}, ChartType::Pie},
        {"qualified_name", {{"chart_type", "ChartType.Line"}}, ChartType::Line},
        {"column_key_wins", {{"chartType", "Pie"}, {"chart_type", "Doughnut"}}, ChartType::Doughnut},
        {"unknown_name", {{"chart_type", "Radar"}}, ChartType::HorizontalBar},
        {"null_value", {{"chart_type", nullptr}}, ChartType::HorizontalBar},
        {"no_key", {{"chart_name", "Sales"}}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChartHeader::fromMap(c.map).chartType, c.type) << c.name;
}

TEST(ChartHeader, NewRecordWritesIdMinusOneAndTheDefaultType)
{
    // The id -1 stands for a record not yet stored, and an unset width is written as null rather
    // than left out.
    const Json row = ChartHeader().toMapFromEntity();
    EXPECT_EQ(row["id"], -1);
    EXPECT_EQ(row["chart_type"], "HorizontalBar");
    EXPECT_TRUE(row["width"].is_null());
}

TEST(ReportDefinition, SequenceDefaultsToTen)
{
    // A missing sequence and one that is not a number both give 10; numeric text is converted.
    EXPECT_EQ(ReportDefinition::fromMap({{"report_name", "Stock"}}).sequence, 10);
    EXPECT_EQ(ReportDefinition::fromMap({{"sequence", "abc"}}).sequence, 10);
    EXPECT_EQ(ReportDefinition::fromMap({{"sequence", "4"}}).sequence, 4);
}

}  // namespace
}  // namespace plexar
