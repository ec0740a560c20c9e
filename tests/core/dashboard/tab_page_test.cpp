/*
 * Checks how a tab page is laid out: region names become display areas, areas and charts get pixel
 * sizes, and the lines of a page become typed blocks. The fixture stores module groups, charts and
 * a message, and offers two instances, A1 and B2, to the session. Tests then insert lines for
 * header 40 and ask a TabHeaderIntegrator for the blocks, or call its instance choice and form
 * data directly. Lines name their records by code, so a stored line gives a real block only if its
 * codes lead to rows set up beforehand.
 */
#include "dashboard/tab_page.h"

#include <gtest/gtest.h>

#include "session/local_data.h"
#include "session/session.h"
#include "support/instance_fixture.h"
#include "support/test_services.h"

namespace plexar::test {
namespace {

TEST(TabPageRegions, ReadTheExactRegionNameOrFallBackToContentTop)
{
    // Matching is exact apart from the optional "DisplayArea." prefix. A different capital, a
    // leading blank, an empty text or no text at all gives contentTop, so a mistyped region still
    // shows up on the page.
    const std::vector<std::pair<std::optional<std::string>, DisplayArea>> cases = {
        {"contentLeft", DisplayArea::contentLeft},
        {"DisplayArea.contentLeft", DisplayArea::contentLeft},
        {"pageFooterBottom", DisplayArea::pageFooterBottom},
        {"ContentLeft", DisplayArea::contentTop},
        {" contentLeft", DisplayArea::contentTop},
        {"", DisplayArea::contentTop},
        {std::nullopt, DisplayArea::contentTop},
    };
    for (const auto& [text, area] : cases)
        EXPECT_EQ(getDisplayAreaFromString(text), area) << text.value_or("<none>");

    // Left and right areas take half the page only above a width of 600: 800 gives 400, while 600
    // stays whole. 601 gives 300 because the half is rounded down. contentTop keeps the full width
    // at 800.
    EXPECT_EQ(regionWidth(DisplayArea::contentLeft, 800), 400);
    EXPECT_EQ(regionWidth(DisplayArea::contentRight, 600), 600);
    EXPECT_EQ(regionWidth(DisplayArea::contentTop, 800), 800);
    EXPECT_EQ(regionWidth(DisplayArea::pageFooterLeft, 601), 300);
}

TEST(TabPageRegions, ChartBlocksAreAtLeast400Square)
{
    // 400 is a lower bound for each side separately: the width 300 is raised to 400 while the
    // height 500 is kept. A header with neither value gets 400 by 400.
    const ChartBlockSize small = chartBlockSize(ChartHeader::fromMap({{"width", 300}, {"height", 500}}));
    EXPECT_EQ(small.width, 400);
    EXPECT_EQ(small.height, 500);
    const ChartBlockSize unset = chartBlockSize(ChartHeader());
    EXPECT_EQ(unset.width, 400);
    EXPECT_EQ(unset.height, 400);
}

// A tab page with lines, the records they name and two loaded instances.
class TabPageTest : public ::testing::Test {
protected:
    // EXPECT is used here because the ASSERT macros return from the function, which a constructor
    // does not allow. A failed insert is therefore reported, and the test still runs on.
    TabPageTest()
    {
        // The header is only held in memory and handed to the integrator; no tab_header row is
        // written. Its id 40 is the tab_header_id that line() stores, which ties the lines to this
        // page.
        header = TabHeader::fromMap({{"id", 40}, {"tab_name", "Overview"}, {"tab_code", "OVR"},
                                     {"content_type", "X"}, {"sequence", 1}});
        // GRP_NONE has an empty module_group_type, so a line can name a group that exists but has
        // no usable type.
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO module_group (group_name, group_code, module_group_type, type) VALUES"
            " ('Supply', 'GRP_SCM', 'SCM', 'oracleCloud'), ('Untyped', 'GRP_NONE', '', 'oracleCloud')"));
        // CH_SALES_2 is inserted before CH_SALES on purpose: a search for rows containing CH_SALES
        // meets the longer code first, and a test below relies on that.
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO chart_header (chart_name, chart_code, chart_type, path_url) VALUES"
            " ('Longer', 'CH_SALES_2', 'Pie', 'x'), ('Sales', 'CH_SALES', 'Pie', 'x')"));
        EXPECT_TRUE(test::localData().executeSQL(
            "INSERT INTO message_box (message_name, message_label, message_code, message_type)"
            " VALUES ('Late', 'l', 'MSG_LATE', 'T')"));
        test::session().logins().offerInstances(std::vector<AppInstance>{instanceOf(1, "A1", "APP1"),
                                                                              instanceOf(2, "B2", "APP2")});
    }
    // The application code is set after construction. It lets the tests find an instance by
    // application as well as by its own code: APP1 leads to A1 and APP2 to B2.
    static AppInstance instanceOf(std::int64_t id, const std::string& code, const std::string& application)
    {
        AppInstance instance({.id = id, .type = EntityType::oracleCloud, .instanceName = code, .instanceCode = code});
        instance.applicationCode = application;
        return instance;
    }
    // Inserts one tab_line row for header 40. The entries of codes are added to the defaults and
    // replace a default of the same name, so a caller writes down only the columns its case is
    // about.
    static void line(int sequence, const std::string& region, const Json& codes)
    {
        Json row = {{"tab_header_id", 40}, {"sequence", sequence}, {"line_code", "L" + std::to_string(sequence)},
                    {"display_region", region}};
        row.update(codes);
        std::string columns, marks;
        std::vector<Json> values;
        // Column names, placeholders and values are collected in the same pass, so the n-th
        // placeholder always belongs to the n-th column. Names go into the SQL text and values are
        // bound, so the keys must be real column names.
        for (const auto& [key, value] : row.items()) {
            columns += (columns.empty() ? "" : ", ") + key;
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        EXPECT_TRUE(test::localData().executeSQL("INSERT INTO tab_line (" + columns + ") VALUES (" + marks + ")", values));
    }
    // Runs the whole mapping for header 40. A failure is recorded here and an empty list returned,
    // so callers should assert the size before they index into the result.
    std::vector<TabBlock> blocks(std::optional<AppInstance> instance = std::nullopt)
    {
        TabHeaderIntegrator integrator(40, std::move(instance), header);
        auto result = integrator.getAllMappedTabContents(test::session().logins(), localData(test::session()));
        EXPECT_TRUE(result) << (result ? "" : result.error());
        return result ? *result : std::vector<TabBlock>{};
    }

    // Members are built before the constructor body runs, so home already exists when the body
    // writes rows and offers instances.
    InstanceHome home;
    TabHeader header;
};

TEST_F(TabPageTest, EachLineBecomesTheBlockOfItsFirstCodeInSequenceOrder)
{
    // The lines are inserted out of order, 3 before 1 and 2, so the expected order can only come
    // from the sequence column.
    line(3, "contentRight", {{"message_code", "MSG_LATE"}, {"instance_code", "B2"}});
    // This line names both a group and a chart. The group code is looked at first, so the block is
    // a module group.
    line(1, "DisplayArea.contentLeft", {{"group_code", "GRP_SCM"}, {"chart_code", "CH_SALES"}, {"instance_code", "A1"}});
    // An unknown region puts the chart in contentTop, and the line names no instance at all.
    line(2, "nowhere", {{"chart_code", "CH_SALES"}});
    // The group code does not exist. The result is a no-data block, not the chart that the same
    // line also names: the first code decides, even if its record is missing.
    line(4, "contentTop", {{"group_code", "GRP_MISSING"}, {"chart_code", "CH_SALES"}, {"instance_code", "A1"}});
    line(5, "contentTop", {{"group_code", "GRP_NONE"}, {"instance_code", "A1"}});
    line(6, "contentTop", {{"message_code", "MSG_LATE"}});  // no instance can be chosen
    line(7, "contentTop", {{"description", "no code"}});

    const std::vector<TabBlock> found = blocks();
    ASSERT_EQ(found.size(), 7u);
    EXPECT_EQ(found[0].kind, TabBlockKind::moduleGroup);
    EXPECT_EQ(found[0].region, DisplayArea::contentLeft);
    EXPECT_EQ(found[0].moduleGroupType, ModuleGroupType::SCM);
    EXPECT_EQ(found[0].instance->instanceCode, "A1");
    EXPECT_EQ(found[1].kind, TabBlockKind::chart) << "a chart needs no instance";
    EXPECT_EQ(found[1].region, DisplayArea::contentTop);
    EXPECT_EQ(found[1].chart->chartCode, "CH_SALES_2") << "the first row containing the code";
    EXPECT_EQ(found[2].kind, TabBlockKind::message);
    EXPECT_EQ(found[2].instance->instanceCode, "B2");
    // Indexes 3 to 6 are sequences 4 to 7: missing group, group without type, message without an
    // instance, and line without a code. Each keeps its place as a no-data block instead of being
    // dropped.
    for (std::size_t index = 3; index < found.size(); ++index)
        EXPECT_EQ(found[index].kind, TabBlockKind::noData) << index;
}

TEST_F(TabPageTest, APageWithoutHeaderOrLinesShowsTheNoDataBlockAtTheTop)
{
    // No line was inserted for header 40, so the page consists of a single no-data block.
    EXPECT_EQ(blocks().size(), 1u);
    EXPECT_EQ(blocks()[0].kind, TabBlockKind::noData);
    // Id 999 has neither a header nor lines. That is still a successful result with one block, not
    // an error.
    TabHeaderIntegrator unknown(999, std::nullopt, std::nullopt);
    const auto result = unknown.getAllMappedTabContents(test::session().logins(), localData(test::session()));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 1u);
    EXPECT_EQ(result->front().region, DisplayArea::contentTop);
}

TEST_F(TabPageTest, TheInstanceComesFromLineThenHeaderCodesThenThePagesOwn)
{
    // Returns the code of the chosen instance, or "none" if there is no choice. The header codes
    // are merged over the fixture's header row, so each case states only what differs.
    const auto chosen = [&](const Json& lineCodes, const Json& headerCodes, std::optional<AppInstance> own) {
        Json row = header.toMapFromEntity();
        row.update(headerCodes);
        const TabHeader withCodes = TabHeader::fromMap(row);
        const TabHeaderIntegrator integrator(40, std::move(own), withCodes);
        const auto found = integrator.getAppInstance(test::session().logins(), TabLine::fromMap(lineCodes));
        return found ? found->instanceCode.value_or("?") : std::string("none");
    };
    const AppInstance own = instanceOf(9, "OWN", "APP9");
    // The cases fix the order of the search: line instance code, header instance code, line
    // application code, header application code, then the page's own instance. In the second case
    // ZZ matches nothing and the header's B2 wins, although the line's APP1 would have led to A1.
    EXPECT_EQ(chosen({{"instance_code", "B2"}, {"application_code", "APP1"}}, {{"instance_code", "A1"}}, own), "B2");
    EXPECT_EQ(chosen({{"instance_code", "ZZ"}, {"application_code", "APP1"}}, {{"instance_code", "B2"}}, own), "B2");
    EXPECT_EQ(chosen({{"application_code", "APP2"}}, {{"application_code", "APP1"}}, own), "B2");
    // The text "null" selects no instance, so the search goes on to the header's APP1, which gives
    // A1 before the page's own instance is considered.
    EXPECT_EQ(chosen({{"instance_code", "null"}}, {{"application_code", "APP1"}}, own), "A1");
    // OWN was never offered to the session, so this answer can only be the instance passed to the
    // integrator.
    EXPECT_EQ(chosen(Json::object(), Json::object(), own), "OWN");
    // The page's own instance is ignored if its id is -1, and the result is the same as with no
    // instance.
    EXPECT_EQ(chosen(Json::object(), Json::object(), instanceOf(-1, "NEG", "X")), "none");
    EXPECT_EQ(chosen(Json::object(), Json::object(), std::nullopt), "none");
}

TEST_F(TabPageTest, TheConfigureFormGetsTheHeaderInCamelCase)
{
    const TabHeaderIntegrator integrator(40, std::nullopt, TabHeader::fromMap({{"tab_name", "New"}}));
    const auto data = integrator.tabHeaderFormData();
    ASSERT_TRUE(data);
    // The dump is compared as text, so the order of the keys counts too. Fields without a value
    // appear as null, and a missing id as -1.
    EXPECT_EQ(data->dump(),
              R"({"id":-1,"tabName":"New","tabCode":null,"contentType":null,"sequence":null,"tabContent":null,)"
              R"("description":null,"icon":null,"instanceCode":null,"applicationCode":null})");
    EXPECT_FALSE(TabHeaderIntegrator(0, std::nullopt, std::nullopt).tabHeaderFormData());
}

}  // namespace
}  // namespace plexar::test
