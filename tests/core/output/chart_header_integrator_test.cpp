/*
 * Runs ChartHeaderIntegrator against a local fake HTTP server and a temporary store. To read a
 * chart it finds the menu path by code or URL, picks an instance of the chart's application,
 * requests the rows and caches them if there are some. Tests therefore offer instances to the
 * session and set the server's answer before they call read(). The last test covers the list of
 * stored charts, which needs no server.
 */
#include <gtest/gtest.h>

#include "core/output/chart_store_fixture.h"
#include "output/chart_header_integrator.h"
#include "search/search_parts.h"
#include "session/local_data.h"
#include "session/session.h"
#include "support/fake_http_server.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

class ChartHeaderIntegratorTest : public ChartStoreFixture {
protected:
    // Both URLs contain "invoice", so a chart with that path matches two menu paths unless a path
    // code narrows the choice.
    ChartHeaderIntegratorTest()
    {
        storeMenuPath("invoices", "INV");
        storeMenuPath("invoice_lines", "LINES");
    }

    // The id also goes into the instance code, as in I2, which keeps several instances apart. The
    // application APP matches the charts from chartOf().
    AppInstance instanceAt(std::string host, std::int64_t id) const
    {
        AppInstance instance(
            {.id = id, .type = EntityType::oracleCloud, .instanceName = "I", .instanceCode = "I" + std::to_string(id),
             .hostName = std::move(host), .authorizationType = AuthorizationType::noAuth});
        instance.applicationCode = "APP";
        return instance;
    }

    // Without a path code the menu path is found by the URL alone.
    static ChartHeader chartOf(const std::string& pathUrl, std::optional<std::string> pathCode = std::nullopt)
    {
        ChartHeader chart;
        chart.chartName = "Invoices";
        chart.applicationCode = "APP";
        chart.pathUrl = pathUrl;
        chart.pathCode = std::move(pathCode);
        return chart;
    }

    // Each call uses a new integrator, so rows reused between calls cannot come from its members.
    // The result has two levels: a failed Result is an error, while an empty optional means that
    // there was no instance to ask.
    Result<std::optional<ChartHeaderWithData>> read(const ChartHeader& chart) const
    {
        return ChartHeaderIntegrator().getChartData(SearchParts::of(test::session()), chart);
    }
};

TEST_F(ChartHeaderIntegratorTest, ReadsAllRowsFromTheLastLoadedInstanceOfTheApplication)
{
    // Instances 1 and 3 point at a closed port, so rows can arrive only if instance 2 is chosen:
    // it comes after 1 in the list, and 3 belongs to another application.
    AppInstance other = instanceAt("http://127.0.0.1:" + std::to_string(closedPort()), 1);
    AppInstance foreign = instanceAt("http://127.0.0.1:" + std::to_string(closedPort()), 3);
    foreign.applicationCode = "OTHER";
    test::session().logins().offerInstances(std::vector<AppInstance>{other, instanceAt(server.baseUrl(), 2), foreign});
    answerJson({{"items", {{{"region", "A"}}, {{"region", "B"}}}}});

    // A path_code of "null" leaves the search to the path_url, which "invoices" contains.
    const auto chart = read(chartOf("invoice", "null"));
    ASSERT_TRUE(chart) << chart.error();
    ASSERT_TRUE(*chart);
    EXPECT_EQ((*chart)->rows->size(), 2u);
    EXPECT_EQ((*chart)->menuPath.pathCode, "INV");
    EXPECT_FALSE((*chart)->errorMessage);
    ASSERT_EQ(askedUrls().size(), 1u);
    // The request uses the chart's own path "invoice", not the URL "invoices" of the menu path
    // that was found.
    EXPECT_EQ(askedUrls()[0], "/api/invoice?&limit=9999");
}

TEST_F(ChartHeaderIntegratorTest, PathCodeNarrowsTheMenuPath)
{
    test::session().logins().offerInstances(std::vector<AppInstance>{instanceAt(server.baseUrl(), 2)});
    // An empty page is enough here, as only the chosen menu path is checked.
    answerJson({{"items", Json::array()}});
    const auto chart = read(chartOf("invoice", "LINES"));
    // Both levels are asserted, since the next line dereferences both.
    ASSERT_TRUE(chart && *chart);
    EXPECT_EQ((*chart)->menuPath.pathUrl, "invoice_lines");
}

TEST_F(ChartHeaderIntegratorTest, CachedRowsAreReusedOnlyWhenThereAreSome)
{
    test::session().logins().offerInstances(std::vector<AppInstance>{instanceAt(server.baseUrl(), 2)});
    answerJson({{"items", Json::array()}});
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(read(chartOf("invoices")));
    EXPECT_EQ(server.requests().size(), 2u) << "an empty page is asked again";

    answerJson({{"items", {{{"region", "A"}}}}});
    // Three more reads add a single request: the first fetches the row and the other two reuse it,
    // which brings the total from 2 to 3.
    for (int i = 0; i < 3; ++i) {
        const auto chart = read(chartOf("invoices"));
        ASSERT_TRUE(chart && *chart);
        EXPECT_EQ((*chart)->rows->size(), 1u);
    }
    EXPECT_EQ(server.requests().size(), 3u) << "rows once read come from the cache";
}

TEST_F(ChartHeaderIntegratorTest, OnlyA200ReplyGivesRows)
{
    test::session().logins().offerInstances(std::vector<AppInstance>{instanceAt(server.baseUrl(), 2)});
    // 201 is in the list because a success status other than 200 counts as a failure too, even
    // with a valid body.
    for (const int status : {201, 400, 404, 500}) {
        answerJson({{"items", {{{"region", "A"}}}}}, status);
        const auto chart = read(chartOf("invoices"));
        // A refused request is not a failed Result: the chart still comes back, with its rows
        // unset and an error message to show in their place.
        ASSERT_TRUE(chart && *chart) << status;
        EXPECT_FALSE((*chart)->rows) << status;
        EXPECT_TRUE((*chart)->errorMessage) << status;
    }
    // Status 200 alone is not enough; a body that is not JSON ends in the same state as a bad
    // status.
    answer({200, "<html>login</html>"});
    const auto notJson = read(chartOf("invoices"));
    ASSERT_TRUE(notJson && *notJson);
    EXPECT_FALSE((*notJson)->rows);
    EXPECT_TRUE((*notJson)->errorMessage);
}

TEST_F(ChartHeaderIntegratorTest, NoInstanceGivesNoneAndNoMenuPathFails)
{
    // No instances were offered in this test, which gives an empty optional and no error.
    const auto noInstance = read(chartOf("invoices"));
    ASSERT_TRUE(noInstance);
    EXPECT_FALSE(*noInstance);

    // The instance is handed to the constructor, so the session needs none. "receipts" matches
    // neither stored menu path, and that does fail the Result.
    const auto given = ChartHeaderIntegrator(std::nullopt, std::nullopt, instanceAt(server.baseUrl(), 2))
                           .getChartData(SearchParts::of(test::session()), chartOf("receipts"));
    ASSERT_FALSE(given);
    EXPECT_NE(given.error().find("No menu path"), std::string::npos);
    // Neither of the two reads got as far as the server.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ChartHeaderIntegratorTest, ChartListOfAModuleOrOfAll)
{
    // A and B share the module, A and C the application, so only A matches both.
    for (const auto& [name, module, application] :
         {std::tuple{"A", "Inventory", "APP"}, {"B", "Inventory", "OTHER"}, {"C", "Sales", "APP"}}) {
        ChartHeader chart;
        chart.chartName = name;
        chart.chartCode = name;
        chart.moduleName = module;
        chart.applicationCode = application;
        ASSERT_TRUE(test::localData().save(chart, true));
    }
    const auto names = [](const std::vector<ChartHeader>& charts) {
        std::vector<std::string> found;
        for (const ChartHeader& chart : charts)
            found.push_back(chart.chartName.value_or(""));
        return found;
    };
    EXPECT_EQ(names(*ChartHeaderIntegrator("Inventory", "APP").getAllCharts(localData(test::session()))), std::vector<std::string>{"A"});
    // Without an application the module does not filter: all three charts come back, the Sales
    // chart C included.
    EXPECT_EQ(names(*ChartHeaderIntegrator("Inventory").getAllCharts(localData(test::session()))).size(), 3u);
    EXPECT_TRUE(ChartHeaderIntegrator("Stock", "APP").getAllCharts(localData(test::session()))->empty());
    // The module is put before the full stop with a blank on each side; without a module a single
    // blank remains.
    EXPECT_EQ(ChartHeaderIntegrator("Inventory").noChartsText(), "No charts found for Inventory .");
    EXPECT_EQ(ChartHeaderIntegrator().noChartsText(), "No charts found .");
}

}  // namespace
}  // namespace plexar::test
