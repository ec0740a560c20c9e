/*
 * Exercises the local repository against a real database in a temporary directory: saving, finding
 * and deleting rows, running SQL, reading menu paths and their fields, keeping instance secrets
 * apart from their table, and saving form documents. The calls return a result that holds either a
 * value or an error text, so the tests separate a call that failed from one that worked and found
 * nothing. Where a test dereferences a result directly, it relies on that call succeeding. The
 * fixture builds the services anew for each test, so no rows or secrets carry over.
 */
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <set>

#include "definition/app_instance.h"
#include "definition/chart_data.h"
#include "definition/entity_registry.h"
#include "definition/instance_secret_rows.h"
#include "definition/local_data_repository.h"
#include "definition/menu_form_field.h"
#include "definition/menu_path.h"
#include "definition/module.h"
#include "definition/navigation_list.h"
#include "definition/qorvane_application.h"
#include "definition/saved_search_result_list.h"
#include "form/form_header.h"
#include "form/form_header_save.h"
#include "services/secret_store.h"
#include "session/local_data.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// The bundled initial database in a temporary home, as the session's database.
class LocalDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The services get the fixture's own secret store, which lets a test look into the store
        // directly and compare it with the table.
        services.emplace(home.path(), [this](CoreServices& core) { core.secrets = secrets; });
    }
    void TearDown() override
    {
        // Ends the services, and with them the database, while the temporary directory still
        // exists. The directory is declared first for the same reason: members are destroyed in
        // reverse order.
        services.reset();
    }

    // A module row without an id, complete enough to be inserted. Tests tell their rows apart by
    // the code.
    static Json moduleRow(const std::string& code)
    {
        return {{"module_name", "Module " + code}, {"module_code", code}, {"module_type", "SCM"}};
    }
    // An instance row with both a password and a secret, which saving has to move out of the
    // table.
    static Json instanceRow()
    {
        return {{"type", "oracleCloud"}, {"instance_name", "Production"}, {"instance_code", "PROD"},
                {"rest_type_code", "ORACLE"}, {"sequence", 1}, {"host_name", "https://erp.example"},
                {"user_name", "ana"}, {"password", "s3cret"}, {"secret", "client-secret"}};
    }
    // Returns the rows of a query as a JSON array of objects. The result is not checked, so pass
    // only SQL that must succeed.
    static Json column(const std::string& sql) { return (*test::localData().runSQL(sql)); }

    test::TempDir home;
    std::optional<test::ScopedServices> services;
    std::shared_ptr<InMemorySecretStore> secrets = std::make_shared<InMemorySecretStore>();
};

// Ties the registry to the actual schema: class names must be unique, each table must exist, and
// each listed column must be in it.
TEST_F(LocalDataTest, EveryRegisteredClassNamesAnExistingTableAndItsColumns)
{
    std::set<std::string_view> names;
    for (const auto& entry : registryEntries()) {
        EXPECT_TRUE(names.insert(entry.className).second) << entry.className;
        const Json info = column("PRAGMA table_info(" + std::string(entry.tableName) + ")");
        ASSERT_FALSE(info.empty()) << entry.tableName;
        std::set<std::string> tableColumns;
        for (const auto& c : info)
            tableColumns.insert(c["name"].get<std::string>());
        // The check goes one way: every listed column must be in the table, but the table may have
        // columns that the class does not list.
        for (const auto& name : entry.columnNames())
            EXPECT_TRUE(tableColumns.contains(name)) << entry.className << "." << name;
        EXPECT_TRUE(entry.createSql().starts_with("CREATE TABLE IF NOT EXISTS " + std::string(entry.tableName)));
    }
    // Registering or removing a class changes this count, so it has to be updated along with the
    // registry.
    EXPECT_EQ(names.size(), 28u);

    DbRepository repo = createDataRepository(test::localData().database(), test::localData().secrets());
    repo.initEntity("ModuleGroup");
    EXPECT_EQ(repo.metadata().tableName, "module_group");
    repo.initEntity("Unknown");
    EXPECT_EQ(repo.entityName(), "Unknown");
    EXPECT_EQ(repo.metadata().tableName, "module_group");  // left as it was
}

// Shows how saveEntity chooses between insert and update. A missing id, an empty one or the text
// "null" inserts; a number or numeric text updates that row; the new flag forces an insert
// whatever the id says.
TEST_F(LocalDataTest, SaveEntityInsertsOrUpdatesByItsId)
{
    struct Case { const char* name; Json id; bool isNew; bool inserts; };
    const Json existing = *test::localData().saveEntity<Module>(moduleRow("BASE"));
    const std::string baseId = existing["id"].get<std::string>();
    for (const auto& c : {Case{"no id", nullptr, false, true}, Case{"empty", "", false, true},
                          Case{"null text", "null", false, true}, Case{"new despite id", baseId, true, true},
                          Case{"numeric text", baseId, false, false}, Case{"number", std::stoi(baseId), false, false}}) {
        Json row = moduleRow(std::string("C_") + c.name);
        // A null in the case table means that the row has no id key at all.
        if (!c.id.is_null())
            row["id"] = c.id;
        const Json saved = *test::localData().saveEntity<Module>(row, c.isNew);
        ASSERT_FALSE(saved.contains("error")) << c.name << ": " << saved.dump();
        // The id may come back as text or as a number, so its text form is compared. An id other
        // than the base one proves an insert.
        EXPECT_EQ(textForm(saved["id"]) != baseId, c.inserts) << c.name;
        if (c.inserts) {
            EXPECT_TRUE(saved["id"].is_string()) << c.name;  // a new id comes back as text
        }
    }
    // The base row and the four inserting cases make 5. The two updates hit the base row and add
    // none.
    EXPECT_EQ(column("SELECT count(*) AS n FROM module")[0]["n"], 5);
}

// An id that is present but unusable does not fall back to an insert: 0, 999 and "abc" all fail
// instead of creating a row.
TEST_F(LocalDataTest, FailedSavesAreFailuresWithTheStoreError)
{
    struct Case { const char* name; Json row; };
    for (const auto& c : {Case{"insert breaks NOT NULL", {{"module_name", "x"}}},
                          Case{"update of no row", {{"id", 999}, {"module_name", "x"}}},
                          Case{"update of row 0", {{"id", 0}, {"module_name", "x"}}},
                          Case{"letters as id", {{"id", "abc"}, {"module_name", "x"}}},
                          Case{"unknown column", {{"nope", 1}, {"module_name", "x"}, {"module_code", "X"}, {"module_type", "T"}}}}) {
        const auto saved = test::localData().saveEntity<Module>(c.row);
        ASSERT_FALSE(saved) << c.name << ": " << saved->dump();
        EXPECT_FALSE(saved.error().empty()) << c.name;
    }
    // None of the failed saves left a row behind.
    EXPECT_EQ(column("SELECT count(*) AS n FROM module")[0]["n"], 0);
}

// The lines of one document are saved together or not at all, which matters when a late line fails
// after earlier ones were accepted.
TEST_F(LocalDataTest, LinesAreSavedAllOrNone)
{
    // The first line could be inserted by itself, but the second updates row 999, which does not
    // exist, so the first must not stay either.
    const auto failed = test::localData().saveLinesOf(
        "Module", Json::array({moduleRow("FIRST"), {{"id", 999}, {"module_name", "x"}}}), false);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), "No row 999 in module to update");
    const auto notARow = test::localData().saveLinesOf("Module", Json::array({moduleRow("FIRST"), 5}), false);
    ASSERT_FALSE(notARow);
    EXPECT_EQ(notARow.error(), "A line of the document is not a row");
    // Covers both failures above: FIRST was the leading line each time and is in the table neither
    // time.
    EXPECT_EQ(column("SELECT module_code FROM module"), Json::array());

    const auto saved =
        test::localData().saveLinesOf("Module", Json::array({moduleRow("FIRST"), moduleRow("SECOND")}), false);
    ASSERT_TRUE(saved) << saved.error();
    // The saved rows come back under "items" in the order in which they were given.
    EXPECT_EQ((*saved)["items"][1]["module_code"], "SECOND");
    EXPECT_EQ(column("SELECT module_code FROM module ORDER BY module_code"),
              Json::parse(R"([{"module_code": "FIRST"}, {"module_code": "SECOND"}])"));
}

// With the new flag set, the record's own id is ignored: 7 goes in and another id comes back.
// Without the flag, the id decides which row is updated.
TEST_F(LocalDataTest, SaveOfARecordNeedsAPositiveIdToUpdate)
{
    QorvaneApplication app = QorvaneApplication::fromMap(
        {{"id", 7}, {"name", "Extra"}, {"type", "local"}, {"application_type", "Internal"}, {"is_installed", 1}});
    const Json inserted = *test::localData().save(app, true);
    EXPECT_NE(inserted["id"], "7");
    app.id = std::stoll(inserted["id"].get<std::string>());
    app.name = "Extra, renamed";
    // An update returns the id as a number, while the insert above returned text that had to be
    // converted.
    EXPECT_EQ((*test::localData().save(app))["id"], app.id);
    // The outer dereference takes the result of the call and the optional inside says whether a
    // row was found, so an unknown id is a success without a record.
    const auto found = *test::localData().findEntityById<QorvaneApplication>(*app.id);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->name, "Extra, renamed");
    EXPECT_FALSE(*test::localData().findEntityById<QorvaneApplication>(99999));
}

// Separates three outcomes of a delete: true for a removed row, false for no such row, and a
// failed call for an id that is not an integer.
TEST_F(LocalDataTest, FindDeleteAndSqlFailures)
{
    const std::string id = (*test::localData().saveEntity<Module>(moduleRow("INV")))["id"];
    EXPECT_EQ((*test::localData().findObjectByData<Module>({{"id", std::stoi(id)}}))["module_code"], "INV");
    EXPECT_FALSE(test::localData().findObjectByData<Module>({{"id", id}}));  // text id

    // Here the dereferenced value is false, so the call worked and matched nothing. In the next
    // two checks the call itself fails.
    EXPECT_EQ(*test::localData().deleteEntity<Module>({{"id", 0}}), false);
    EXPECT_FALSE(test::localData().deleteEntity<Module>({{"id", id}}));
    EXPECT_FALSE(test::localData().deleteEntity<Module>({{"id", 5.0}}));
    // The row is still there, which shows that the refused deletes with a text id and with 5.0 did
    // not touch it. The repeat then finds nothing to delete.
    EXPECT_EQ(*test::localData().deleteEntity<Module>({{"id", std::stoi(id)}}), true);
    EXPECT_EQ(*test::localData().deleteEntity<Module>({{"id", std::stoi(id)}}), false);

    EXPECT_FALSE(test::localData().runSQL("SELEC nothing"));
    // A statement that matches no row still succeeds; only SQL that cannot run is a failure.
    EXPECT_TRUE(test::localData().executeSQL("DELETE FROM module WHERE module_code = ?", {"X"}));
    DbRepository repo = createDataRepository(test::localData().database(), test::localData().secrets());
    repo.initEntity("NotRegistered");
    // An unregistered name makes reads fail, and initialising again with a registered name makes
    // the same repository usable.
    EXPECT_FALSE(repo.findAllRecords());
    repo.initEntity("Module");
    // The empty entity has a null for each column, so it can serve as the outline of a new row.
    EXPECT_EQ(repo.getEntity(), (Json{{"id", nullptr}, {"module_name", nullptr}, {"module_code", nullptr},
                                      {"module_type", nullptr}, {"path", nullptr}, {"description", nullptr},
                                      {"icon", nullptr}}));
}

// A table that is gone fails every call that reads or writes it: no call answers as if it
// were empty, and the failure says what went wrong.
TEST_F(LocalDataTest, EveryCallOnAMissingTableFails)
{
    ASSERT_TRUE(test::localData().executeSQL("DROP TABLE module"));
    ASSERT_TRUE(test::localData().executeSQL("DROP TABLE menu_form_field"));
    ASSERT_TRUE(test::localData().executeSQL("DROP TABLE menu_path"));
    // Turns any result into its error text, with "" for success. It is generic because the calls
    // return different result types. The final check for a non-empty text therefore catches both a
    // call that succeeded and one that failed without a reason.
    const auto failureOf = [](const auto& result) { return result ? std::string() : result.error(); };
    // The type and parent path code are filled in because getChildMenus selects by them.
    MenuPath path;
    path.id = 1;
    path.type = EntityType::oracleCloud;
    path.parentPathCode = "PO";
    struct Case {
        const char* name;
        // Each call is wrapped in a function so that it runs inside the loop, and a failing case
        // is reported under its name.
        std::function<std::string()> failure;
    };
    const Case cases[] = {
        {"getAllRecordsAsObjects", [&] { return failureOf(test::localData().getAllRecordsAsObjects<Module>()); }},
        {"findAllRecords", [&] { return failureOf(test::localData().findAllRecords<Module>()); }},
        {"findEntityById", [&] { return failureOf(test::localData().findEntityById<Module>(1)); }},
        {"findObjectByData", [&] { return failureOf(test::localData().findObjectByData<Module>({{"id", 1}})); }},
        {"searchRecordsAsObjects",
         [&] { return failureOf(test::localData().searchRecordsAsObjects<Module>({{"module_code", "X"}}, "module")); }},
        {"getRecordsAsObjectsFromSQL",
         [&] { return failureOf(test::localData().getRecordsAsObjectsFromSQL<Module>("SELECT * FROM module")); }},
        {"getMenuFields", [&] { return failureOf(test::localData().getMenuFields(1)); }},
        {"getChildMenus", [&] { return failureOf(test::localData().getChildMenus(path)); }},
        {"runSQL", [&] { return failureOf(test::localData().runSQL("SELECT * FROM module")); }},
        {"executeSQL", [&] { return failureOf(test::localData().executeSQL("DELETE FROM module")); }},
        {"save", [&] { return failureOf(test::localData().save(MenuFormField("x"), true)); }},
        {"saveEntity", [&] { return failureOf(test::localData().saveEntity<Module>(moduleRow("X"), true)); }},
        {"saveEntityByPath",
         [&] { return failureOf(test::localData().saveEntityByPath(moduleRow("X"), "module", true)); }},
        {"deleteEntity", [&] { return failureOf(test::localData().deleteEntity<Module>({{"id", 1}})); }},
    };
    for (const Case& c : cases)
        EXPECT_NE(c.failure(), "") << c.name;
}

// Covers how fields are found by path id and children by type, parent path code and parent URL.
TEST_F(LocalDataTest, MenuFieldsAndChildMenus)
{
    // Without an id the call succeeds and holds no list, which is not the same as an empty list.
    EXPECT_EQ(*test::localData().getMenuFields(std::nullopt), std::nullopt);
    // Row 1 is the header and row 2 its only full match. Row 3 differs in the parent URL and row 4
    // in the type, so each condition has a row that it alone excludes.
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO menu_path(id, path_url, type, module_name, module_api, path_code, parent_path_code,"
        " parent_path_url) VALUES"
        " (1, 'orders', 'oracleCloud', 'PO', 'api', 'PO', 'PO', 'orders'),"
        " (2, 'orders/lines', 'oracleCloud', 'PO', 'api', 'POL', 'PO', 'orders'),"
        " (3, 'orders/notes', 'oracleCloud', 'PO', 'api', 'PON', 'PO', 'elsewhere'),"
        " (4, 'orders/other', 'sapHana', 'PO', 'api', 'POS', 'PO', 'orders')"));
    // One id is written as a number and one as text; both must count as fields of path 12, while
    // path 13 must not.
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO menu_form_field(menu_path_id, name) VALUES (12, 'a'), ('12', 'b'), (13, 'c')"));
    const auto fields = *test::localData().getMenuFields(12);
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->size(), 2u);

    const auto header = **test::localData().findEntityById<MenuPath>(1);
    std::vector<std::string> children;
    // The result gets a name in the loop header so that it outlives the loop. Ranging over a
    // dereferenced temporary would leave the list dangling.
    for (const auto read = test::localData().getChildMenus(header); const auto& child : *read)
        children.push_back(*child.pathCode);
    // Row 1 also has PO as its parent code and the same URL, yet the header is not listed as its
    // own child.
    EXPECT_EQ(children, std::vector<std::string>({"POL"}));

    MenuPath withoutUrl = header;
    // The text "null" counts as no parent URL and drops that condition, so row 3 joins row 2. Row
    // 4 is still excluded by its type.
    withoutUrl.parentPathUrl = "null";
    EXPECT_EQ(test::localData().getChildMenus(withoutUrl)->size(), 2u);
    // For a module path the call succeeds with an empty list.
    withoutUrl.type = EntityType::modulePath;
    EXPECT_TRUE(test::localData().getChildMenus(withoutUrl)->empty());
}

// Follows one instance through saving, loading, editing and deleting. The secrets are filed under
// the instance code and the column name, so they have to follow the row whenever its code changes
// or it goes away.
TEST_F(LocalDataTest, InstanceSecretsLiveInTheStoreNotTheTable)
{
    const auto result = test::localData().saveEntityByPath(instanceRow(), "app_instance");
    ASSERT_TRUE(result) << result.error();
    const Json saved = *result;
    ASSERT_FALSE(saved.contains("error")) << saved.dump();
    const Json stored = column("SELECT password, secret FROM app_instance")[0];
    // The column may be null or empty; what matters is that the plain value is not in it.
    EXPECT_TRUE(stored["password"].is_null() || stored["password"] == "");
    EXPECT_TRUE(stored["secret"].is_null() || stored["secret"] == "");
    EXPECT_EQ(secrets->get("PROD", "password"), "s3cret");

    auto instances = *test::localData().getAllRecordsAsObjects<AppInstance>();
    ASSERT_EQ(instances.size(), 1u);
    // Loading puts the password back into the record from the store, but its text form must not
    // show it.
    EXPECT_EQ(instances[0].password, "s3cret");
    EXPECT_EQ(instances[0].toString().find("s3cret"), std::string::npos);

    // An edit that leaves the password empty keeps it; a new code takes the secrets along.
    Json edit = {{"id", std::stoi(saved["id"].get<std::string>())}, {"instance_code", "LIVE"}, {"password", ""}};
    // The edit names only the id, the new code and an empty password. The code changes from PROD
    // to LIVE, so the old password must be found under LIVE and no longer under PROD.
    ASSERT_FALSE(test::localData().saveEntity<AppInstance>(edit)->contains("error"));
    EXPECT_EQ(secrets->get("LIVE", "password"), "s3cret");
    EXPECT_EQ(secrets->get("PROD", "password"), std::nullopt);

    EXPECT_EQ(*test::localData().deleteEntity<AppInstance>({{"id", edit["id"]}}), true);
    // Deleting the row also removes its secrets from the store.
    EXPECT_EQ(secrets->get("LIVE", "password"), std::nullopt);
}

// A front built over another database and secret store reads and writes there alone: the
// session's tables and secrets are left as they were.
TEST_F(LocalDataTest, AFrontWorksOnTheDatabaseAndSecretsItIsBuiltOn)
{
    test::TempDir otherHome;
    const auto otherDatabase = test::databaseIn(otherHome.path());
    // The database and the secret store are declared before the front built on them, so they
    // outlive it.
    InMemorySecretStore otherSecrets;
    const LocalDataRepository other(*otherDatabase, otherSecrets);
    // Counting by code lets the same query run against either front: 1 where the row was saved and
    // 0 in the session.
    const auto moduleCount = [](const LocalDataRepository& local) {
        return (*local.runSQL("SELECT COUNT(*) AS n FROM module WHERE module_code = 'ELSEWHERE'"))[0]["n"];
    };

    ASSERT_TRUE(other.saveEntity<Module>(moduleRow("ELSEWHERE")));
    ASSERT_TRUE(other.saveEntityByPath(instanceRow(), "app_instance"));

    EXPECT_EQ(moduleCount(other), 1);
    EXPECT_EQ(moduleCount(test::localData()), 0);
    EXPECT_EQ(otherSecrets.get("PROD", "password"), "s3cret");
    // The session's store has no entry for PROD, so an equal instance code does not link the two
    // stores.
    EXPECT_EQ(secrets->get("PROD", "password"), std::nullopt);
    const auto instances = *other.getAllRecordsAsObjects<AppInstance>();
    ASSERT_EQ(instances.size(), 1u);
    EXPECT_EQ(instances[0].password, "s3cret");
    EXPECT_TRUE(test::localData().getAllRecordsAsObjects<AppInstance>()->empty());
}

// Columns that hold JSON must give a usable object even when the stored value is missing or
// unreadable, so that a reader need not test for either.
TEST_F(LocalDataTest, ObjectMapsOfStoredJsonColumns)
{
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO chart_definition(id, chart_name, chart_code, chart_type, chart_data) VALUES (1, 'c', 'C', 'Pie', 'x')"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO dashboard_tab(id, tab_name, tab_code, sequence, content_type) VALUES (1, 't', 'T', 1, 'CHART')"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO report_definition(id, report_name, report_code) VALUES (1, 'r', 'R')"));
    EXPECT_TRUE(test::localData().executeSQL(
        "INSERT INTO saved_search_result(id, saved_result_name, saved_result_code, menu_path_id) VALUES (1, 's', 'S', 4242)"));

    DbRepository repo = createDataRepository(test::localData().database(), test::localData().secrets());
    repo.initEntity("ChartDefinition");
    // The stored 'x' is not JSON, so the column reads as the form of an empty ChartData. The next
    // two tables were filled without their JSON column and get the same treatment.
    EXPECT_EQ((*repo.findObjectById(1))["chart_data"], ChartData{}.toJson());
    repo.initEntity("DashboardTab");
    EXPECT_EQ((*repo.findObjectById(1))["tab_content"], NavigationList{}.toJson());
    repo.initEntity("ReportDefinition");
    EXPECT_EQ((*repo.findObjectById(1))["report_sources"], SavedSearchResultList{}.toJson());
    repo.initEntity("SavedSearchResult");
    const auto saved = repo.findObjectById(1);
    ASSERT_TRUE(saved) << saved.error();
    // The row points to path 4242, which this test does not store. The read still succeeds and
    // leaves the key out instead of adding a null.
    EXPECT_FALSE(saved->contains("entity_definition"));
}

// A field as it looks after a user typed into it. The change flag matters as much as the text: a
// field without it is not saved.
MenuFormField changedField(const std::string& name, const std::string& typed)
{
    MenuFormField field(name);
    field.isValueChanged = true;
    field.textEditingController = typed;
    return field;
}

// Saves form documents in which changed fields are laid over the row data, first for a single
// record and then for a list of lines.
TEST_F(LocalDataTest, FormDocumentsSaveTheirChangedValuesAndLines)
{
    FormHeader single;
    single.formViewMode = FormViewMode::create;
    single.formData = moduleRow("NEW");
    // The id is there to be ignored: in create mode the row is stored under a new one, as the
    // check against 77 shows.
    single.formData->operator[]("id") = 77;
    single.formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{changedField("description", "typed"), MenuFormField("icon")});
    const Json saved = *saveWithFormHeader(test::localData(), single, false, "Module");
    EXPECT_NE(saved["id"], "77");
    EXPECT_EQ(saved["description"], "typed");
    // The icon field is on the form but was not changed, so it does not reach the saved row.
    EXPECT_FALSE(saved.contains("icon"));

    FormHeader lines;
    lines.formData = Json{{"items", {moduleRow("L0"), moduleRow("L1"), moduleRow("L2")}}};
    // Two form lines meet three data rows. They are matched by position, so L0 and L1 get the
    // typed icons and L2 is saved as it came.
    lines.formLines = std::make_shared<FormHeaderList>(FormHeaderList{FormHeader::noParams(), FormHeader::noParams()});
    (*lines.formLines)[0]->formFields->push_back(changedField("icon", "zero"));
    (*lines.formLines)[1]->formFields->push_back(changedField("icon", "one"));
    const Json items = (*saveWithFormHeader(test::localData(), lines, true, "Module"))["items"];
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]["icon"], "zero");
    EXPECT_EQ(items[1]["icon"], "one");
    EXPECT_FALSE(items[2].contains("icon"));

    // A line that cannot be saved leaves none of the document's lines behind.
    FormHeader broken;
    // The first line is complete, but the second lacks a code and a type, so the save fails and B0
    // must not remain.
    broken.formData = Json{{"items", {moduleRow("B0"), Json{{"module_name", "no code"}}}}};
    EXPECT_FALSE(saveWithFormHeader(test::localData(), broken, true, "Module"));
    EXPECT_TRUE((*test::localData().runSQL("SELECT * FROM module WHERE module_code = 'B0'")).empty());

    // Empty lines: only the changed field is saved, as a new row.
    FormHeader empty;
    // With no lines, the row consists of module_name alone. The insert then fails on the other
    // required columns, which shows that nothing else was filled in.
    empty.formData = Json{{"items", Json::array()}};
    empty.formFields->push_back(changedField("module_name", "only"));
    EXPECT_FALSE(saveWithFormHeader(test::localData(), empty, false, "Module"));  // NOT NULL columns
}

}  // namespace
}  // namespace plexar
