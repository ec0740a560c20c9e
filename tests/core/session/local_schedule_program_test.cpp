/*
 * Exercises a scheduler that separates asking for work from doing it. initPrograms and addRequest
 * only queue, and runPending then does the queued work with the parts it is handed and returns how
 * many pieces it ran. Seeding fills the session's value-list caches from the list_of_value table,
 * while a login request leads to a preload that fetches the lists of its entity type. The tests
 * read the outcome from those caches and from the fixture's record of fetches.
 */
#include <optional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "definition/local_data_repository.h"
#include "session/local_schedule_program.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/temp_dir.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// A scheduler of its own over the bundled database in a temporary home; list fetches
// are recorded instead of sent.
class LocalScheduleProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        services.emplace(home.path());
        // The bundled lists and menu paths are removed so that the field names and fetches a test
        // expects come from its own rows alone.
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM list_of_value"));
        EXPECT_TRUE(test::localData().executeSQL("DELETE FROM menu_path"));
        // Gives the seeding a fixed icon list, which the tests can compare with what ends up in
        // the cache.
        program.setIconNames([] { return Json{{"home", "home"}}; });
    }
    void TearDown() override
    {
        services.reset();
    }

    // The menu path code is Json so that a test can pass nullptr and store a null, meaning a list
    // with no menu path.
    static void addList(const std::string& field, const std::string& type, const Json& menuPathCode)
    {
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO list_of_value (form_field_name, form_field_label, type, lov_type, menu_path_code) "
            "VALUES (?, ?, ?, 'REST', ?)",
            {field, field + "Label", type, menuPathCode}));
    }
    static void addMenuPath(const std::string& code, const std::string& type, const std::string& url)
    {
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO menu_path (path_code, type, path_url, module_name, module_api) "
                                        "VALUES (?, ?, ?, 'M', 'M')",
                                        {code, type, url}));
    }
    static Request request(const std::string& name, EntityType type)
    {
        AppInstance instance({.id = 1, .type = type, .instanceCode = "I1"});
        return {.name = name, .instance = instance};
    }
    // The session's caches and local tables; list fetches recorded instead of sent.
    LocalScheduleProgram::Parts parts()
    {
        return {.valueLists = test::session().valueLists(),
                .localTables = test::localData(),
                .log = test::log(),
                .fetch = [this](const LovFetchRequest& request) -> std::optional<Json> {
                    // Recorded before an answer is chosen, so the vector shows each fetch in the
                    // order it was asked for. The lambda holds this, so the parts must not outlive
                    // the fixture.
                    fetches.push_back(request);
                    // This field gets two entries because the preload also derives the inventory
                    // transaction types from its answer.
                    if (request.formFieldName == "transactionTypeData")
                        return Json{{"Receipt", "Receipt"}, {"Issue", "Issue"}};
                    return Json{{"A", "Alpha"}};
                }};
    }
    std::vector<std::string> fetchedFields() const
    {
        std::vector<std::string> names;
        for (const auto& fetch : fetches)
            names.push_back(fetch.formFieldName);
        return names;
    }

    test::TempDir home;
    std::optional<test::ScopedServices> services;
    LocalScheduleProgram program;
    std::vector<LovFetchRequest> fetches;
};

TEST_F(LocalScheduleProgramTest, SeedingRunsWhenDrainedAndFillsTheCachesFromTheTable)
{
    addList("Currency", "oracleCloud", nullptr);
    addList("Uom", "sapHana", "UOMS");

    program.initPrograms();
    auto& caches = test::session().valueLists();
    // Has to be checked before runPending, which is what does the seeding.
    EXPECT_FALSE(caches.lovFieldNames()) << "the caller does not wait for the seeding";
    EXPECT_EQ(program.runPending(parts()), 1u);

    ASSERT_TRUE(caches.valuesOf("EntityType.local-icon"));
    EXPECT_EQ(*caches.valuesOf("EntityType.local-icon"), (Json{{"home", "home"}}));
    // Names come in the order of the table's rows and regardless of entity type: one list is
    // oracleCloud, the other sapHana.
    EXPECT_EQ(caches.lovFieldNames(), (std::vector<std::string>{"Currency", "Uom"}));
    ASSERT_TRUE(caches.listRecordOf("Uom"));
    EXPECT_EQ(caches.listRecordOf("Uom")->menuPathCode, "UOMS");
}

TEST_F(LocalScheduleProgramTest, SeedingWithKnownFieldNamesOnlyAddsAMissingIconEntry)
{
    addList("Currency", "oracleCloud", nullptr);
    ListOfValue kept;
    kept.formFieldName = "Kept";
    // The session is reset in each round so that the icon entry of the first does not leak into
    // the second. Keeping one record makes the field names known, which is what tells the seeding
    // not to read the table.
    for (const bool iconKnown : {false, true}) {
        test::session().resetForTests();
        test::session().valueLists().keepListRecords({kept});
        if (iconKnown)
            test::session().valueLists().keepValues("EntityType.local-icon", Json{{"mine", "mine"}});

        program.initPrograms();
        program.runPending(parts());

        const ValueListCache& caches = test::session().valueLists();
        ASSERT_TRUE(caches.valuesOf("EntityType.local-icon"));
        // An icon entry that is already there is left alone; only a missing one is filled from the
        // scheduler's icon names.
        EXPECT_EQ(*caches.valuesOf("EntityType.local-icon"),
                  (iconKnown ? Json{{"mine", "mine"}} : Json{{"home", "home"}}));
        EXPECT_EQ(caches.lovFieldNames(), std::vector<std::string>{"Kept"});
        EXPECT_FALSE(caches.listRecordOf("Currency")) << "no list record is read";
    }
}

TEST_F(LocalScheduleProgramTest, EachPassStartsOnlyTheRequestsStillScheduled)
{
    addList("Currency", "oracleCloud", "CUR");
    addMenuPath("CUR", "oracleCloud", "currencies");

    program.addRequest(request("oracleCloud", EntityType::oracleCloud));
    // Completed means that the preload has been queued, not that it has run: no fetch has been
    // made at this point.
    EXPECT_EQ(program.requests()[0].status, RequestStatus::completed);
    EXPECT_TRUE(fetches.empty()) << "the pass does not wait for the preload";
    program.runPending(parts());
    EXPECT_EQ(fetches.size(), 1u);

    program.addRequest(request("oracleCloud", EntityType::oracleCloud));
    // The request's name decides what is started, not the type of its instance, which is a valid
    // oracleCloud here. An unknown name starts nothing, yet the request still ends as completed.
    program.addRequest(request("notAType", EntityType::oracleCloud));
    // The first login's request was completed in an earlier pass and is not started again, so the
    // total goes from one fetch to two and not to three.
    EXPECT_EQ(program.runPending(parts()), 1u) << "only the second login's preload; the unknown name does nothing";
    EXPECT_EQ(fetches.size(), 2u);

    ASSERT_EQ(program.requests().size(), 3u);
    for (const auto& queued : program.requests())
        EXPECT_EQ(queued.status, RequestStatus::completed);
}

TEST_F(LocalScheduleProgramTest, PreloadAsksForTheListsOfItsTypeWhoseMenuPathExists)
{
    addList("Currency", "oracleCloud", "CUR");
    addList("Supplier", "oracleCloudSimilar", "SUP");  // found by the partial type match
    addList("Missing", "oracleCloud", "NOPE");          // its menu path does not exist
    addList("Unlinked", "oracleCloud", nullptr);
    addList("Plant", "sapHana", "PLANT");
    addList("transactionTypeData", "oracleCloud", "TRX");
    addMenuPath("CUR", "oracleCloud", "currencies");
    addMenuPath("SUP", "oracleCloudSimilar", "suppliers");
    // The code exists, but only under sapHana. A menu path has to match the list's type as well as
    // its code, so "Missing" is skipped just like "Unlinked", which has no code.
    addMenuPath("NOPE", "sapHana", "wrongType");
    addMenuPath("PLANT", "sapHana", "plants");
    addMenuPath("TRX", "oracleCloud", "transactionTypes");

    ASSERT_TRUE(program.getCommonLovs(AppInstance({.id = 7, .type = EntityType::oracleCloud, .instanceCode = "OC"}), parts()));

    // Fetches follow the order of the table's rows. Plant is left out because its type does not
    // match oracleCloud even in part.
    EXPECT_EQ(fetchedFields(), (std::vector<std::string>{"Currency", "Supplier", "transactionTypeData"}));
    const auto& supplier = fetches[1];
    EXPECT_EQ(supplier.instance.id, 7);
    EXPECT_EQ(supplier.entityPath, "suppliers");
    EXPECT_EQ(supplier.fieldLabel, "SupplierLabel");
    // The type comes from the list's own row, while the instance is the one that logged in. The
    // two differ here because the list was found by a partial match.
    EXPECT_EQ(supplier.lovEntityType, EntityType::oracleCloudSimilar);
    EXPECT_EQ(supplier.menuPath.pathCode, "SUP");
    // The order is that of the fetched answer; sorted, "Issue" would come first.
    EXPECT_EQ(test::session().valueLists().inventoryTransactionTypes(), (std::vector<std::string>{"Receipt", "Issue"}));
}

TEST_F(LocalScheduleProgramTest, PreloadOfATypeWithoutListsAsksNothing)
{
    addList("Currency", "oracleCloud", "CUR");
    addMenuPath("CUR", "oracleCloud", "currencies");
    // The stored list has a valid menu path, so its type alone keeps it out. Finding nothing to
    // preload counts as success.
    ASSERT_TRUE(program.getCommonLovs(AppInstance({.id = 2, .type = EntityType::serviceNow}), parts()));
    EXPECT_TRUE(fetches.empty());
}

}  // namespace
}  // namespace plexar
