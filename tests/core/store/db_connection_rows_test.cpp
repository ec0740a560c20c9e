/*
 * Exercises the row operations of DbConnection on a small database that is written as the initial
 * asset and copied in on first use. The operations report failure in different ways: some return
 * an error, others a success that holds null, an empty optional or the message text, and the tests
 * fix which is which. Searches go from column values, criteria or pairs to SQL with bound values,
 * and the codes helper reduces the rows found to their module codes.
 */
#include <gtest/gtest.h>

#include "store/db_connection.h"
#include "store/schema/table_schemas.h"
#include "support/asset_fixture.h"
#include "support/temp_dir.h"
#include "util/log.h"

namespace plexar {
namespace {

// A small database: the module table, and a table keyed by code that also has an
// id column, to show which column an update matches.
class RowOperationsTest : public ::testing::Test {
protected:
    // The connection already exists here, but it reads the asset when first used, so writing it
    // now is early enough. In coded, the ids run against the order of the codes: A has 2 and B has
    // 1.
    void SetUp() override
    {
        test::writeInitialDbAsset(
            assets.path(),
            std::string(*createTableSql("module")) + ";"
                "CREATE TABLE coded(code TEXT PRIMARY KEY, id INTEGER, label TEXT);"
                "INSERT INTO coded VALUES ('A', 2, 'first'), ('B', 1, 'second');"
                "INSERT INTO module(module_name, module_code, module_type, path) VALUES "
                "('Inventory', 'INV', 'SCM', 'inv'), ('Payables', 'AP', 'FIN', NULL),"
                "('Receivables', 'AR', 'FIN', 'ar'), ('Order 50% off', 'O_1', 'SCM', 'o')",
            12);
    }

    test::TempDir home;
    test::TempDir assets;
    std::shared_ptr<Log> log = std::make_shared<Log>();
    // Declared last because its initialiser uses the members above. It is also destroyed first,
    // before the temporary folders go.
    DbConnection db{PlatformDirs::under(home.path()), std::make_shared<FolderAssetReader>(assets.path()), log};

    // Needs a successful result, since it is dereferenced unchecked. The row order is kept, so
    // comparisons with a list of codes also check the order.
    std::vector<std::string> codes(const Result<Json>& rows)
    {
        std::vector<std::string> out;
        for (const auto& row : *rows)
            out.push_back(row["module_code"].get<std::string>());
        return out;
    }
};

using Codes = std::vector<std::string>;

TEST_F(RowOperationsTest, AFailedQueryIsWrittenToTheConnectionsLog)
{
    std::vector<std::string> lines;
    log->replaceSink([&lines](std::string_view line) { lines.emplace_back(line); });
    // A failed query still gives a successful Result, holding JSON null; the log line is where the
    // failure shows.
    EXPECT_EQ(*db.runSQL("SELECT * FROM absent"), Json(nullptr));
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.back().starts_with("runSQL ")) << lines.back();
    EXPECT_TRUE(lines.back().ends_with(" SELECT * FROM absent ")) << lines.back();
}

TEST_F(RowOperationsTest, ReadsKeepColumnOrderAndTypes)
{
    const Json all = *db.fetchAllRows("module");
    ASSERT_EQ(all.size(), 4u);
    // Holds only while Json keeps keys in insertion order; a sorted map would put "description"
    // before "id".
    EXPECT_EQ(all[0].begin().key(), "id");
    EXPECT_TRUE(all[0]["id"].is_number_integer());
    EXPECT_TRUE(all[1]["path"].is_null());
    EXPECT_EQ((*db.fetchOneRecord("module")).size(), 1u);

    EXPECT_EQ((*db.findById("module", "module_code", "AR"))["module_name"], "Receivables");
    // A result with a repeated column name keeps one key, holding the later value.
    EXPECT_EQ(*db.findBySQL("SELECT 1 AS a, 2 AS b, 3 AS a"), Json::parse(R"([{"a":3,"b":2}])"));
    // No matching row is not an error: it gives an empty object.
    EXPECT_EQ(*db.findById("module", "id", 999), Json::object());
}

TEST_F(RowOperationsTest, InsertUpdateAndDelete)
{
    Json row = {{"module_name", "Assets"}, {"module_code", "FA"}, {"module_type", "FIN"},
                {"description", true}};
    // There are two layers to test: the Result for the operation, and inside it an optional id
    // that is empty when the database refuses the row.
    const auto id = *db.insertObject("module", row);
    ASSERT_TRUE(id);
    EXPECT_EQ(row["description"], 1);  // the caller's map now holds 1
    EXPECT_EQ((*db.findById("module", "id", *id))["description"], "1");  // TEXT affinity

    Json change = {{"module_name", "Fixed Assets"}, {"icon", false}};
    EXPECT_EQ(db.updateObject("module", change, *id), 1);
    EXPECT_EQ((*db.findById("module", "id", *id))["module_name"], "Fixed Assets");

    // The update condition names the column id, whatever the table's key is.
    Json relabel = {{"label", "changed"}};
    // The value 1 is the id of row B. Matching by position or by the key code would not change B.
    EXPECT_EQ(db.updateObject("coded", relabel, 1), 1);
    EXPECT_EQ((*db.findById("coded", "code", "B"))["label"], "changed");
    EXPECT_EQ((*db.findById("coded", "code", "A"))["label"], "first");

    EXPECT_EQ(*db.deleteObject("module", "id", *id), 1);
    // Deleting a row that is already gone counts 0 rows and is still a success.
    EXPECT_EQ(*db.deleteObject("module", "id", *id), 0);
    EXPECT_EQ(*db.deleteAllRows("coded"), "SUCCESS");
    EXPECT_TRUE((*db.fetchAllRows("coded")).empty());
}

TEST_F(RowOperationsTest, FailingStatementsGiveTheirSpecifiedResults)
{
    Json missingRequired = {{"module_name", "No code"}};
    EXPECT_EQ(*db.insertObject("module", missingRequired), std::nullopt);  // NOT NULL fails
    // The outcome is text either way: "SUCCESS", or the database's message.
    EXPECT_EQ(*db.deleteAllRows("no_such_table"), "no such table: no_such_table");
    // execute reports success even for text that is not SQL, so a caller that must know the
    // outcome needs executeChecked.
    EXPECT_TRUE(db.execute("THIS IS NOT SQL"));
    EXPECT_TRUE((*db.runSQL("SELECT nothing FROM nowhere")).is_null());
    // The same bad query that runSQL turns into null is an error from findBySQL.
    EXPECT_FALSE(db.findBySQL("SELECT nothing FROM nowhere"));
    EXPECT_TRUE((*db.fetchAllRows("no_such_table")).is_null());
    EXPECT_EQ((*db.findBySQL("SELECT module_code FROM module WHERE module_type = ?", {"FIN"})).size(), 2u);
}

TEST_F(RowOperationsTest, NamesOutsideTheSchemaAreRejected)
{
    // SQL cannot bind table or column names as parameters, so a name becomes part of the statement
    // text and has to be refused when the schema does not have it.
    Json injectedColumn = {{"module_name = 'x', module_code", "y"}};
    EXPECT_FALSE(db.updateObject("module", injectedColumn, 1));
    // fetchAllRows shows the refusal as null, in the same way as a failed query.
    EXPECT_TRUE((*db.fetchAllRows("module; DROP TABLE coded")).is_null());
    EXPECT_FALSE(db.findById("module WHERE 1=1 --", "id", 1));
    EXPECT_FALSE(db.deleteObject("module", "id OR 1=1 OR id", 1));
    EXPECT_FALSE(db.findByColumnValues({{"1=1 OR module_code", "x"}}, "module", true));
    ColumnSearchOptions equal{.equalColumns = std::map<std::string, std::string>{{"id", "1 OR 1"}}};
    EXPECT_FALSE(db.findByColumnValues(Json::object(), "module", true, equal));
    // The unchanged counts show that none of the refused calls altered a row or dropped a table.
    EXPECT_EQ((*db.fetchAllRows("coded")).size(), 2u);
    EXPECT_EQ((*db.fetchAllRows("module")).size(), 4u);
}

TEST_F(RowOperationsTest, ColumnSearchOverValuesCriteriaAndPairs)
{
    using SC = SearchCriteria;
    // Conditions are joined with AND: FIN alone would match AP and AR, and the path leaves AR.
    EXPECT_EQ(codes(db.findByColumnValues({{"module_type", "FIN"}, {"path", "ar"}}, "module", true)),
              Codes{"AR"});
    EXPECT_EQ(codes(db.findByColumnValues({{"module_name", "ables"}}, "module", false)),
              (Codes{"AP", "AR"}));
    // A null value asks for rows where the column is NULL; a bound NULL in a comparison would
    // match nothing.
    EXPECT_EQ(codes(db.findByColumnValues({{"path", nullptr}}, "module", false)), Codes{"AP"});
    // A typed percent sign is data, and keeps its LIKE meaning.
    EXPECT_EQ(codes(db.findByColumnValues({{"module_name", "50%"}}, "module", false)), Codes{"O_1"});
    // The text is bound as one value, so its quote and semicolons are compared and not run.
    EXPECT_EQ(codes(db.findByColumnValues({{"module_name", "'; DROP TABLE module; --"}}, "module", true)),
              Codes{});
    EXPECT_EQ(codes(db.findByColumnValues(Json::object(), "module", false)).size(), 4u);

    // Criteria win over values.
    ColumnSearchOptions criteria{.searchCriteriaList = std::vector<SC>{
                                     {"module_code", "A", "STARTS WITH"}, {"path", std::nullopt, "NOT NULL"}}};
    // The values alone would find INV and O_1. The criteria first narrow to AP and AR, then drop
    // AP for its NULL path.
    EXPECT_EQ(codes(db.findByColumnValues({{"module_type", "SCM"}}, "module", false, criteria)),
              Codes{"AR"});
    // Criteria that are all skipped read every row.
    ColumnSearchOptions skipped{.searchCriteriaList = std::vector<SC>{{"module_code", "", "="}}};
    EXPECT_EQ(codes(db.findByColumnValues(Json::object(), "module", false, skipped)).size(), 4u);
    ColumnSearchOptions noField{.searchCriteriaList = std::vector<SC>{{"", "x", "="}}};
    // An empty value skips its criterion, but an empty field name makes the whole search fail.
    EXPECT_FALSE(db.findByColumnValues(Json::object(), "module", false, noField));

    // The spaces around the name are trimmed before it is checked. The pair compares a column with
    // itself, which holds for every row here, so FIN alone decides.
    ColumnSearchOptions pairs{.equalColumns = std::map<std::string, std::string>{{" module_code ", "module_code"}}};
    EXPECT_EQ(codes(db.findByColumnValues({{"module_type", "FIN"}}, "module", true, pairs)),
              (Codes{"AP", "AR"}));
}

// A search is kept prepared between calls: the next values find their own rows, and a kept
// statement whose column has gone fails like a new one.
TEST_F(RowOperationsTest, AKeptSearchFollowsItsValuesAndTheSchema)
{
    // The calls differ only in the bound text, so they share one SQL statement. Returning to
    // "ables" after a search without matches shows that no old binding or end-of-rows state
    // remains.
    const auto typedName = [&](const char* text) {
        return codes(db.findByColumnValues({{"module_name", text}}, "module", false));
    };
    EXPECT_EQ(typedName("ables"), (Codes{"AP", "AR"}));
    EXPECT_EQ(typedName("Inv"), Codes{"INV"});
    EXPECT_EQ(typedName("nothing like it"), Codes{});
    EXPECT_EQ(typedName("ables"), (Codes{"AP", "AR"}));

    const Json byPath = {{"path", "ar"}};
    EXPECT_EQ(codes(db.findByColumnValues(byPath, "module", true)), Codes{"AR"});
    // The rename happens after byPath has been prepared and run, so the kept statement now names a
    // missing column.
    ASSERT_TRUE(db.executeChecked("ALTER TABLE module RENAME COLUMN path TO route"));
    EXPECT_FALSE(db.findByColumnValues(byPath, "module", true));
    EXPECT_EQ(codes(db.findByColumnValues({{"route", "ar"}}, "module", true)), Codes{"AR"});
}

TEST_F(RowOperationsTest, ColumnSearchPages)
{
    // Page 1 of size 2 skips 1 * 2 rows, INV and AP. The search adds no ORDER BY, so the expected
    // codes follow the order of insertion.
    ColumnSearchOptions second{.limit = 2, .offset = 1};
    EXPECT_EQ(codes(db.findByColumnValues(Json::object(), "module", false, second)), (Codes{"AR", "O_1"}));
    ColumnSearchOptions firstOnly{.limit = 1};
    EXPECT_EQ(codes(db.findByColumnValues(Json::object(), "module", false, firstOnly)), Codes{"INV"});
    ColumnSearchOptions offsetOnly{.offset = 1};
    // Without a limit there is no page size to multiply the page by, so the search fails.
    EXPECT_FALSE(db.findByColumnValues(Json::object(), "module", false, offsetOnly));
}

}  // namespace
}  // namespace plexar
