// Report SQL goes out only as one SELECT statement; the save refuses anything else.
#include "form/report_sql_guard.h"
#include "posting_fixture.h"

namespace plexar::test {
namespace {

struct SqlCase {
    // Becomes the suffix of the generated test name, so it must be unique among the rows and hold
    // only letters, digits and underscores.
    const char* name;
    const char* sql;
    bool sent;
};

// The accepted rows allow leading comments and blanks, a closing semicolon followed only by a
// comment, and words such as drop inside quotes, where the doubled quote in 'it''s; drop' does not
// end the text. Words count only as a whole: last_update_date is not update. Refused as well are
// texts whose comment or quote never closes, and a leading with, although that statement only
// reads.
const SqlCase kSqlCases[] = {
    {"a_select", "SELECT id, name FROM qv_item WHERE org = 'M1'", true},
    {"after_comments_and_blanks", "  -- open orders\n /* by buyer */\n\tselect * from po;  -- done", true},
    {"words_inside_quotes_and_names", "select 'delete me', \"update\" from t where note = 'it''s; drop'", true},
    {"columns_that_only_contain_a_word", "select last_update_date, updated_by, created from t", true},
    {"a_delete", "DELETE FROM po", false},
    {"a_second_statement", "select 1 from dual; delete from po", false},
    {"a_second_statement_without_a_blank", "select 1 from dual;delete from po", false},
    {"a_word_in_mixed_case_at_the_start", "Update po set x = 1", false},
    {"a_word_after_a_comment", "select 1 from dual /* x */;/**/drop table po", false},
    {"a_word_inside_the_select", "select * from t where id in (select id from u) for UPDATE", false},
    {"select_into_writes_a_table", "select * into copy_of_po from po", false},
    {"a_call_hidden_after_a_parenthesis", "select 1 from dual where 1=(exec('x'))", false},
    {"a_with_clause", "with x as (select 1) select * from x", false},
    {"an_open_comment", "select 1 /* from t", false},
    {"an_open_quote", "select 'x from t", false},
    {"nothing_but_comments", "-- select", false},
};

class ReportSql : public ::testing::TestWithParam<SqlCase> {};

TEST_P(ReportSql, IsSentOnlyAsASingleSelect)
{
    EXPECT_EQ(isSingleSelectStatement(GetParam().sql), GetParam().sent);
}

INSTANTIATE_TEST_SUITE_P(Statements, ReportSql, ::testing::ValuesIn(kSqlCases),
                         [](const auto& info) { return std::string(info.param.name); });

using ReportSqlSave = PostingFixture;

TEST_F(ReportSqlSave, ARefusedStatementIsNotSentAndTheFormSaysWhy)
{
    definition->entityPath = "QvSysReport";
    const FormHeaderPtr report = order(FormViewMode::update);
    (*report->changedData)[recordUrl("7")] =
        Json{{"reportName", "Open orders"}, {"reportSql", "select 1; drop table po"}};
    save(*report);
    // The status alone would not show that the save stopped before the request, so the server's
    // own record is checked too.
    EXPECT_TRUE(server.received().empty());
    EXPECT_EQ(report->status, FormHeaderStatus::validationFailedForSave);
    EXPECT_EQ(report->statusMessage, "The report SQL was not sent: only a single SELECT statement may be saved");

    (*report->changedData)[recordUrl("7")]["reportSql"] = "select * from po";
    // The same form is saved again with only the SQL replaced: a refusal must not block later
    // saves, and the one request counted belongs to this save.
    save(*report);
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(report->status, FormHeaderStatus::updated);
}

}  // namespace
}  // namespace plexar::test
