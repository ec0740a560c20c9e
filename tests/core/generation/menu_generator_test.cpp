/*
 * Runs the whole generator, from the server's description of the tables to the stored menu_path
 * and menu_form_field rows. Each test sets the reply with serve(), calls createAllMenuPaths() and
 * then queries the database. addInstance() must come first, because without an instance row the
 * run succeeds without asking the server. The description may be a bare array or sit under
 * "result".
 */
#include <gtest/gtest.h>

#include "core/generation/generation_fixture.h"

namespace plexar {
namespace {

using test::column;
using test::GenerationTest;

// `count` tables t0000, t0001, ... of one column each.
Json tables(int count)
{
    // Four padded digits give path codes of equal width, such as "T0700" for table 700, which the
    // trigger of the failed batch test looks for.
    Json entries = Json::array();
    for (int i = 0; i < count; ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "t%04d", i);
        entries.push_back(column(name, "code"));
    }
    return entries;
}

TEST_F(GenerationTest, StoresPathsAndFieldsWithTheirSequences)
{
    addInstance();
    // The stray text between two po_header columns is skipped and does not split the table into
    // two paths. The quotes in "it's_table" and in its script must reach the database as data, not
    // as part of the SQL.
    serve(Json{{"result",
            Json::array({column("po_header", "po_header_id", {{"columnKey", "PRI"}}), "not an entry",
             column("po_header", "doc_number"), column("po_header", "buyer_name"), column("po_header", "ship_to"),
             column("po_line", "po_line_id", {{"columnKey", "PRI"}}),
             column("it's_table", "note", {{"beforeGet", "if (x == 'y') return;"}})})}});

    ASSERT_TRUE(generator().createAllMenuPaths());

    const Json paths = rows("SELECT path_code, sequence, label, before_get, type, entity_definition, post_url, "
                            "allow_get FROM menu_path WHERE application_code = 'ERP' ORDER BY id");
    ASSERT_EQ(paths.size(), 3u);
    EXPECT_EQ(paths[0]["path_code"], "PoHeader");
    EXPECT_EQ(paths[0]["type"], "oracleCloudSimilar");
    // An empty text and the word "null" are stored here, not SQL NULL.
    EXPECT_EQ(paths[0]["entity_definition"], "");
    EXPECT_EQ(paths[0]["post_url"], "null");
    EXPECT_EQ(paths[0]["allow_get"], 1);
    // Paths are numbered in tens from 20 in the order of the description.
    EXPECT_EQ((std::vector<Json>{paths[0]["sequence"], paths[1]["sequence"], paths[2]["sequence"]}),
              (std::vector<Json>{20, 30, 40}));
    EXPECT_EQ(paths[2]["before_get"], "if (x == 'y') return;");

    // The first two fields share sequence 10, so the id is needed to settle their order.
    const Json fields = rows("SELECT f.name, f.sequence, f.input_type, f.select_list, f.is_primary_key "
                             "FROM menu_form_field f JOIN menu_path p ON p.id = f.menu_path_id "
                             "WHERE p.path_code = 'PoHeader' ORDER BY f.sequence, f.id");
    ASSERT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields[0]["name"], "poHeaderId");
    EXPECT_EQ(fields[0]["is_primary_key"], 1);
    EXPECT_EQ(fields[0]["input_type"], "InputType.text");
    EXPECT_EQ(fields[0]["select_list"], "{}");
    EXPECT_EQ(fields[1]["name"], "docNumber");
    EXPECT_EQ((std::vector<Json>{fields[0]["sequence"], fields[1]["sequence"], fields[2]["sequence"],
                                 fields[3]["sequence"]}),
              (std::vector<Json>{"10", "10", "20", "30"}));  // a text column
    // Four fields of po_header and one each of the other two tables.
    EXPECT_EQ(count("menu_form_field"), 6);
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_form_field WHERE menu_path_id IS NULL")[0]["n"], 0);
}

TEST_F(GenerationTest, ThousandAndOnePathsAreAllStoredInThreeBatches)
{
    addInstance();
    // Batches hold 500 paths, so 1001 gives two full ones and a third with a single path.
    serve(tables(1001));
    // Kept in a variable because lastInsert() is read from the same generator that did the run.
    auto run = generator();

    ASSERT_TRUE(run.createAllMenuPaths());

    EXPECT_EQ(count("menu_path"), 1001);
    EXPECT_EQ(count("menu_form_field"), 1001);
    EXPECT_EQ(run.lastInsert().pathsStored, 1001u);
    EXPECT_TRUE(run.lastInsert().complete());
}

TEST_F(GenerationTest, AFailedBatchIsReportedAndItsPathsGetNoFields)
{
    addInstance();
    serve(tables(1001));
    // The second batch (t0500 .. t0999) cannot be stored.
    ASSERT_TRUE(db.execute("CREATE TRIGGER refuse BEFORE INSERT ON menu_path WHEN NEW.path_code = 'T0700' "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    auto run = generator();

    // Refusing T0700 aborts the insert statement of its whole batch. The run goes on with the
    // third batch and reports the failure at the end.
    const auto done = run.createAllMenuPaths();

    ASSERT_FALSE(done);
    EXPECT_NE(done.error().find("1 path batch(es)"), std::string::npos) << done.error();
    // 500 from the first batch, none from the second and 1 from the third.
    EXPECT_EQ(count("menu_path"), 501);
    EXPECT_EQ(count("menu_form_field"), 501);
    EXPECT_EQ(run.lastInsert().pathsWithoutRow, 500u);
    // T0500 was not refused itself but shares the batch with T0700, so it is gone too.
    EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM menu_path WHERE path_code = 'T0500'")[0]["n"], 0);
}

TEST_F(GenerationTest, NothingChangesWithoutInstanceOrOnMalformedDescription)
{
    serve(tables(2));
    EXPECT_TRUE(generator().createAllMenuPaths());
    EXPECT_TRUE(server.requests().empty());

    addInstance();
    // The second entry names no table. That rejects the whole description, so the good po_header
    // entry is not stored either.
    serve({column("po_header", "code"), Json{{"columnName", "orphan"}}});
    EXPECT_FALSE(generator().createAllMenuPaths());
    // A null result counts as a description without tables: the run succeeds and stores nothing.
    serve(Json{{"result", nullptr}});
    EXPECT_TRUE(generator().createAllMenuPaths());
    EXPECT_EQ(count("menu_path"), 0);
    EXPECT_EQ(count("menu_form_field"), 0);
}

TEST_F(GenerationTest, OnlyAGoodReplyIsCached)
{
    addInstance();
    serve(Json{{"message", "down"}}, 500);
    EXPECT_FALSE(generator().createAllMenuPaths());
    // Status 200 is not enough; a body that cannot be parsed fails the run and is not kept.
    reply = test::FakeReply{200, "not json"};
    EXPECT_FALSE(generator().createAllMenuPaths());

    serve(tables(1));
    ASSERT_TRUE(generator().createAllMenuPaths());
    // Each run uses a new generator, yet this reply is not fetched: the cached description
    // outlives the generator that loaded it.
    serve(tables(3));
    ASSERT_TRUE(generator().createAllMenuPaths());

    // Two failed requests and the first good one; the last run sends none.
    EXPECT_EQ(server.requests().size(), 3u);
    EXPECT_EQ(count("menu_path"), 2);  // the cached single table, twice
}

}  // namespace
}  // namespace plexar
