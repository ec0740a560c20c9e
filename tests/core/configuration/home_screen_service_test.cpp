/*
 * Checks how the service finds the configuration files of an application, fetches them and
 * installs them in the database. The application's type, or else its entity type, selects the
 * files, which come from the asset folder or, when a base address is set, by download. Downloads
 * are answered by a local fake server or a stub transport, so the tests decide what each file
 * holds. What the tests look at is the menu_path table, where a failed load must leave no row.
 * Repairing stored menus and reporting progress are checked on the same database.
 */
#include "configuration/home_screen_service.h"

#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "services/asset_reader.h"
#include "configuration/configuration_files.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "support/configuration_file_text.h"
#include "support/fake_http_server.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/base64.h"
#include "util/gzip.h"
#include "util/platform_dirs.h"

namespace plexar {
namespace {

using test::fileText;

// Five values are given and 38 NULLs follow, 43 in all. The type is a parameter because the tests
// count installed rows by it.
std::string pathTuple(int id, std::string_view type)
{
    std::string text = "(" + std::to_string(id) + ", '/p" + std::to_string(id) + "', '" + std::string(type) +
                       "', 'mod', 'api'";
    for (int column = 5; column < 43; ++column)
        text += ", NULL";
    return text + ")";
}

class HomeScreenServiceTest : public ::testing::Test {
protected:
    // Makes a service on the fixture's database each time it is called. Without a base address the
    // files come from the asset folder; with one they are fetched through the session's transport.
    HomeScreenService service(std::optional<std::string> downloadBaseUrl = std::nullopt)
    {
        return HomeScreenService(db, ConfigurationSources{std::make_shared<FolderAssetReader>(PLEXAR_TEST_ASSET_ROOT),
                                                          test::session().services().transport, downloadBaseUrl});
    }
    // Adds the application and returns its id. The column names go into the SQL as text, at least
    // one is needed after the fixed three, and the values are bound in the same order. The code is
    // APP each time and the id is looked up by it, so a test that adds a second application
    // deletes the first.
    std::int64_t addApplication(const std::string& columns, const std::vector<Json>& values)
    {
        // One mark for each value: two values give "?, ?".
        std::string marks;
        for (std::size_t i = 0; i < values.size(); ++i)
            marks += i == 0 ? "?" : ", ?";
        EXPECT_TRUE(db.execute("INSERT INTO qorvane_application (name, code, type, " + columns + ") VALUES ('App', 'APP', 'externalREST', " +
                                   marks + ")",
                               values));
        return (*db.runSQL("SELECT id FROM qorvane_application WHERE code = 'APP'"))[0]["id"].get<std::int64_t>();
    }
    // Counts menu paths under any SQL condition; "1 = 1" counts them all.
    std::int64_t count(const std::string& where)
    {
        return (*db.runSQL("SELECT COUNT(*) AS n FROM menu_path WHERE " + where))[0]["n"].get<std::int64_t>();
    }

    // Declared before db so that the folder is there when the database opens and is destroyed
    // after it.
    test::TempDir home;
    DbConnection db{PlatformDirs::under(home.path()), std::make_shared<FolderAssetReader>(PLEXAR_TEST_ASSET_ROOT),
                    std::make_shared<Log>()};
};

TEST_F(HomeScreenServiceTest, ChoosesTheStandardFilesByTypeOrRefuses)
{
    // The stored type is null, so what is loaded below depends on the arguments alone.
    const auto id = addApplication("application_type", {nullptr});
    auto loader = service();

    // The given application type wins over the entity type.
    ASSERT_TRUE(loader.completeInitialDataLoad(ApplicationType::EBS, EntityType::serviceNow, id));
    // The files for EBS bring paths of the type oracleCloudSimilar, which shows that the entity
    // type serviceNow was passed over.
    EXPECT_GT(count("type = 'oracleCloudSimilar'"), 0);
    EXPECT_EQ(count("type = 'serviceNow'"), 0);

    // A back-end without standard files loads nothing and succeeds.
    const auto paths = count("1 = 1");
    const auto none = loader.completeInitialDataLoad(std::nullopt, EntityType::oracleEBS, id);
    ASSERT_TRUE(none) << none.error();
    // Success carries a text, which is empty here although no file was loaded; callers tell
    // failure by the Result, not by the text.
    EXPECT_EQ(*none, "");
    EXPECT_EQ(count("1 = 1"), paths);

    // Similar back-ends need the application's type.
    const auto missing = loader.completeInitialDataLoad(std::nullopt, EntityType::oracleCloudSimilar, id);
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.error(), "Application Type is missing. Enter application and try again ");

    // An application is needed even where the entity type would be enough to choose the files:
    // first no id is given, then one that no application has.
    EXPECT_FALSE(loader.completeInitialDataLoad(std::nullopt, EntityType::oracleCloud, std::nullopt));
    EXPECT_FALSE(loader.completeInitialDataLoad(std::nullopt, EntityType::oracleCloud, 987654));
}

TEST_F(HomeScreenServiceTest, ExternalApplicationWithoutAddressesIsRefused)
{
    // A missing address comes in three forms: a database null, an empty text and the word "null"
    // stored as text.
    for (const Json& path : {Json(nullptr), Json(""), Json("null")}) {
        // Removes the application of the round before, as the id is looked up by the code they
        // share. The first round deletes nothing.
        ASSERT_TRUE(db.execute("DELETE FROM qorvane_application WHERE code = 'APP'"));
        const auto id = addApplication("application_type, config_file_path", {"External", path});
        const auto loaded = service().completeInitialDataLoad(std::nullopt, EntityType::externalREST, id);
        ASSERT_FALSE(loaded);
        EXPECT_TRUE(loaded.error().starts_with("Configuration file path is missing.")) << loaded.error();
    }
}

TEST_F(HomeScreenServiceTest, DownloadsTheStandardFilesFromTheBaseAddressWhenSet)
{
    test::FakeHttpServer server;
    // Only one of the files holds a menu path. The others are empty objects, which are valid files
    // that install nothing.
    server.setHandler([](const test::RecordedRequest& request) {
        if (request.path == "/ebs/plexar_OracleEBS_3.txt")
            return test::FakeReply{200, fileText({{"MenuPath", {pathTuple(250001, "oracleCloudSimilar")}}}),
                                   "text/plain"};
        return test::FakeReply{200, fileText(Json::object()), "text/plain"};
    });
    const auto id = addApplication("application_type", {"Internal"});

    // The entity type is left empty, so the files are chosen by the application type alone.
    const auto loaded = service(server.baseUrl() + "/ebs").completeInitialDataLoad(ApplicationType::EBS, {}, id);
    ASSERT_TRUE(loaded) << loaded.error();
    EXPECT_EQ(*loaded, "");
    EXPECT_EQ(count("id = 250001"), 1);
    // The set has four files, each asked for once, including those that turned out empty.
    EXPECT_EQ(server.requests().size(), 4u);
}

TEST_F(HomeScreenServiceTest, ANestingBombFailsAtOnceAndInstallsNothing)
{
    // 32 MiB of "[", compressed fast to 195 KB of text, pass the inflate limit (they
    // inflate some 230 times); read whole, they would build one list per byte.
    const std::string bomb = encodeBase64(*gzipCompress(std::string(32u << 20, '['), GzipLevel::Fastest));
    // Keeps the test honest: the encoded file must stay small, so that the refusal comes from its
    // nesting and not from its length.
    ASSERT_LT(bomb.size(), 200'000u);
    test::FakeHttpServer server;
    server.setHandler([&](const test::RecordedRequest& request) {
        if (request.path == "/ebs/plexar_OracleEBS_3.txt")
            return test::FakeReply{200, bomb, "text/plain"};
        // The other files are good and would add a path, so an unchanged count at the end shows
        // that one bad file holds back the whole set.
        return test::FakeReply{200, fileText({{"MenuPath", {pathTuple(250001, "oracleCloudSimilar")}}}), "text/plain"};
    });
    const auto id = addApplication("application_type", {"Internal"});
    const auto paths = count("1 = 1");

    const auto loaded = service(server.baseUrl() + "/ebs").completeInitialDataLoad(ApplicationType::EBS, {}, id);
    ASSERT_FALSE(loaded);
    // The wording proves that the depth limit stopped the reader, and not the inflate limit or a
    // syntax error at the end of the text.
    EXPECT_NE(loaded.error().find("configuration file cannot be read as JSON: it nests deeper than 64 levels"),
              std::string::npos)
        << loaded.error();
    EXPECT_EQ(count("1 = 1"), paths);
}

// A file of empty lists and objects is small (they compress to almost nothing) and within
// the limits of nesting, values and inflation, but read whole it would build some 70 bytes
// per 3 bytes of text: ten million empty lists in a 175 KB file would build 720 MB. A
// file may cost its memory budget, some 256 times its size: its text inflates no further,
// and the value read from it takes only the rest.
TEST_F(HomeScreenServiceTest, ASmallFileThatWouldBuildALargeValueFailsAtItsBudgetAndInstallsNothing)
{
    // Builds a list of count empty containers, with {} at every seventh place from the first and
    // [] elsewhere: a count of 2 gives {"MenuPath":[{},[]]}. The text has 3 * count + 14 bytes, so
    // 6,000,000 containers make about 18 MB.
    const auto emptyContainers = [](std::size_t count, GzipLevel level) {
        std::string text = R"({"MenuPath":[)";
        for (std::size_t i = 0; i < count; ++i)
            text += std::string(i ? "," : "") + (i % 7 ? "[]" : "{}");
        return encodeBase64(*gzipCompress(text + "]}", level));
    };
    struct Case {
        const char* name;
        std::string file;
        // A part of the expected message, as the numbers in it are not all fixed.
        std::string error;
    };
    // Has a name of its own because the expected message needs the budget for exactly this size.
    // At about 256 times 58 KB the budget is near 15 MB, less than the 18 MB of text.
    const std::string inflatesPast = emptyContainers(6'000'000, GzipLevel::Smallest);  // 18 MB in 58 KB
    // The second file has about 30 MB of text, within the budget of some 45 MB for 175 KB, so it
    // passes inflation and can only fail while the value is built.
    const Case cases[] = {
        {"the text inflates past the budget", inflatesPast,
         "configuration file cannot be decompressed: gzip: the data inflates to more than "
             + std::to_string(ConfigurationFiles::memoryBudget(inflatesPast.size())) + " bytes"},
        {"the value would take the rest of the budget", emptyContainers(9'999'998, GzipLevel::Fastest),
         "configuration file cannot be read as JSON: it would take more than "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::FakeHttpServer server;
        server.setHandler([&](const test::RecordedRequest& request) {
            if (request.path == "/ebs/plexar_OracleEBS_3.txt")
                return test::FakeReply{200, c.file, "text/plain"};
            return test::FakeReply{200, fileText({{"MenuPath", {pathTuple(250001, "oracleCloudSimilar")}}}), "text/plain"};
        });
        const auto id = addApplication("application_type", {"Internal"});
        const auto paths = count("1 = 1");

        const auto loaded = service(server.baseUrl() + "/ebs").completeInitialDataLoad(ApplicationType::EBS, {}, id);
        ASSERT_FALSE(loaded);
        EXPECT_NE(loaded.error().find(c.error), std::string::npos) << loaded.error();
        EXPECT_EQ(count("1 = 1"), paths);
        // Clears the way for the next round, which adds an application with the same code.
        ASSERT_TRUE(db.execute("DELETE FROM qorvane_application", {}));
    }
}

TEST_F(HomeScreenServiceTest, DownloadsOnlyOverHttpsOrToThisMachine)
{
    // The flag tells whether a connection may be tried. Plain http passes only for this machine,
    // by number or by name, and an address without a scheme is refused too.
    const std::pair<std::string_view, bool> addresses[] = {
        {"http://config.example.com/file.txt", false},
        {"ftp://config.example.com/file.txt", false},
        {"file:///etc/passwd", false},
        {"config.example.com/file.txt", false},
        {"http://127.0.0.1:1/file.txt", true},
        {"http://localhost:1/file.txt", true},
    };
    for (const auto& [address, allowed] : addresses) {
        const auto file = service().downloadFile(address);
        ASSERT_FALSE(file) << address;  // nothing listens where an attempt is allowed
        // Each download fails, so the text tells the two kinds apart: a refusal says "only https",
        // while an allowed address fails for want of a listener.
        EXPECT_EQ(file.error().find("only https") == std::string::npos, allowed) << file.error();
    }
}

TEST_F(HomeScreenServiceTest, ADownloadRedirectedToPlainHttpElsewhereIsRefused)
{
    // Answers any request with status 200 and a plain http address as the place the answer came
    // from, so only that address can be the reason for a refusal.
    struct RedirectedTransport final : HttpTransport {
        Result<HttpResponse> send(const HttpRequest&) override
        {
            return HttpResponse{200, {}, "H4sI", "http://config.example.com/file.txt"};
        }
    };
    // No asset reader is given, as downloading a file by its address uses only the transport.
    const HomeScreenService redirected(db, ConfigurationSources{nullptr, std::make_shared<RedirectedTransport>(), std::nullopt});
    const auto file = redirected.downloadFile("https://config.example.com/file.txt");
    ASSERT_FALSE(file);
    EXPECT_NE(file.error().find("redirected to http://config.example.com/file.txt"), std::string::npos) << file.error();
}

TEST_F(HomeScreenServiceTest, RepairsObjectsStoredAsQuotedTextInLocalMenus)
{
    // Not valid JSON: the inner object stands between quotes and its own quotes are not escaped.
    // Parsing the stored text below therefore works only if it was repaired.
    const std::string quoted = R"({"name":"x","entity":"{"a":"b"}"})";
    const std::string plain = R"({"name":"y","entity":{"a":"b"}})";
    // A broken text under MY_LOCAL, a sound one under LOCAL and a broken one under REMOTE: a name
    // that merely contains LOCAL is repaired as well.
    ASSERT_TRUE(db.execute("INSERT INTO menu_path (id, path_url, module_name, module_api, instance_name, "
                           "entity_definition) VALUES (9901, 'q', 'm', 'a', 'MY_LOCAL', ?), "
                           "(9902, 'p', 'm', 'a', 'LOCAL', ?), (9903, 'r', 'm', 'a', 'REMOTE', ?)",
                           {quoted, plain, quoted}));

    ASSERT_TRUE(service().validateLocalMenus());

    const Json rows = *db.runSQL("SELECT entity_definition FROM menu_path WHERE id IN (9901, 9902, 9903) ORDER BY id");
    EXPECT_EQ(Json::parse(rows[0]["entity_definition"].get<std::string>())["entity"], Json({{"a", "b"}}));
    // Compared as text, so a sound definition must not even be written in another layout.
    EXPECT_EQ(rows[1]["entity_definition"], plain);
    EXPECT_EQ(rows[2]["entity_definition"], quoted) << "only local menus are repaired";
}

TEST_F(HomeScreenServiceTest, ProgressRisesWithEachFileAndEndsAtTheOutcome)
{
    // Declared before the loader, which keeps a callback that refers to it.
    std::vector<double> seen;
    HomeScreenService loader = service();
    loader.reportProgressTo([&](double percent) { seen.push_back(percent); });
    const auto file = [](int id) { return ConfigurationFile{"f", {{"MenuPath", {pathTuple(id, "local")}}}}; };

    ConfigurationPlan plan;
    plan.files = {file(9801), file(9802), file(9803)};
    ASSERT_TRUE(loader.applyPlan(plan));
    // Three files make four steps of 25: one for each file and a last one that is reached only
    // when the load has succeeded.
    EXPECT_EQ(seen, (std::vector<double>{0, 25, 50, 75, 100}));

    seen.clear();
    // The second tuple is never closed, so the load fails after the first file has gone in.
    plan.files = {file(9811), ConfigurationFile{"broken", {{"MenuPath", {"(9812"}}}}};
    EXPECT_FALSE(loader.applyPlan(plan));
    // Two files make steps of a third. The first file is reported, then the failure sets the
    // progress back to 0.
    EXPECT_EQ(seen, (std::vector<double>{0, 100.0 / 3, 0})) << "a failed load is no progress";
    // The good first file is undone together with the broken one.
    EXPECT_EQ(count("id = 9811"), 0);
}

}  // namespace
}  // namespace plexar
