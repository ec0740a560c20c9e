/*
 * Runs the result screens against a local stub server, from the request to the texts a user reads.
 * The fixture logs in to an instance whose host is that server, stores a menu path, and answers
 * searches with the rows member and changes with an echo or a refusal. A test sets rows or
 * menuPath first, then calls showResults, which runs the search and pushes the screen. Clicks hand
 * work to the worker, so settle comes before saved data, finished requests or the message sheet
 * are read.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "core/session/session.h"
#include "definition/local_data_repository.h"
#include "definition/menu_path.h"
#include "definition/saved_search_result.h"
#include "definition/saved_search_result.h"
#include "e2e/service_server.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/search_screen/result_lines_model.h"
#include "ui/search_screen/result_rows_model.h"
#include "ui/search_screen/saved_query_list_screen.h"
#include "ui/search_screen/saved_search_result_screen.h"
#include "ui/search_screen/search_result_nav_bar.h"
#include "ui/search_screen/search_result_screen.h"
#include "ui/search_screen/search_result_table_view.h"
#include "ui/search_screen/search_result_tile_view.h"
#include "ui/shell/full_page_card.h"
#include "ui/table/qorvane_table.h"
#include "ui/table/table_rows_model.h"
#include "util/common_utils.h"
#include "util/file_io.h"

namespace plexar::test {
namespace {

// Used for the stub's routes, the search addresses and the expected requests alike, so they cannot
// drift apart.
constexpr const char* kIncidents = "/api/now/table/incident";

// Holds the server, the session data and the navigator that each test starts from; the three
// incidents can be replaced before a screen is shown.
class ResultViewsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rows are read when a request arrives, not when the route is set, so a test may
        // replace them after SetUp.
        server.on("GET", kIncidents, [this](const RecordedRequest&, const std::smatch&) {
            return ServiceServer::json(200, {{"result", rows}});
        });
        // The last part of the path is the record's number. INC2 is refused while locked is set;
        // any other record gets its own change back as the result.
        server.on("PATCH", std::string(kIncidents) + "/(\\w+)", [this](const RecordedRequest& request, const std::smatch& match) {
            if (match[1] == "INC2" && locked)
                return ServiceServer::json(500, {{"error", {{"message", "Record is locked"}}}});
            return ServiceServer::json(200, {{"result", Json::parse(request.body)}});
        });
        // The host is the stub server itself. Saved queries are checked against it, so a query on
        // this address is let through and one on another host is not.
        instance = AppInstance({.id = 7,
                                .type = EntityType::serviceNow,
                                .instanceName = "Service Desk",
                                .instanceCode = "SD",
                                .hostName = server.baseUrl(),
                                .authorizationType = AuthorizationType::noAuth});
        // Set before the instance is handed to the logins and the active sessions below, so that
        // they get it with its application code.
        instance.applicationCode = "APP";
        test::session().logins().storeLoginSession(EntityType::serviceNow, {"ann", "pw", instance});
        test::session().logins().addActiveSession(instance);
        menuPath = storedPath("serviceNow");
        rows = Json::array();
        // Each row has a text, a number and an array, which lets the tests see how edits and
        // exports treat the three kinds. The self link names the same address that a change to the
        // record is sent to.
        for (const char* number : {"INC1", "INC2", "INC3"})
            rows.push_back({{"number", number},
                            {"short_description", std::string("Problem ") + number},
                            {"priority", 2},
                            {"links", Json::array({{{"rel", "self"},
                                                    {"href", server.baseUrl() + kIncidents + "/" + number}}})}});
    }
    void TearDown() override
    {
        // Closed first because the screens work through the worker, which is let go next.
        test::closeScreensOf(navigator);
        worker.reset();
    }

    // Saves a menu path of the given type and reads it back by its id, so the tests use it as the
    // repository delivers it. The type is part of path_code, which keeps "incident_serviceNow" and
    // "incident_local" apart when one test stores both.
    std::shared_ptr<const MenuPath> storedPath(const std::string& type)
    {
        const auto saved = test::localData().saveEntity<MenuPath>(
            {{"path_url", "incident"}, {"path_code", "incident_" + type}, {"type", type}, {"module_name", "ITSM"}, {"module_api", "api"},
             {"application_code", "APP"}, {"label", "Incidents"}, {"description", "Open incidents"}},
            true);
        const auto id = CommonUtils::getInt((saved ? *saved : Json()).value("id", Json()));
        return std::make_shared<MenuPath>(**test::localData().findEntityById<MenuPath>(*id));
    }
    // A finished job reports through the event loop, and that may start another job, so draining
    // and event handling alternate. Four rounds cover such chains in these tests; a longer chain
    // would need more.
    void settle()
    {
        for (int i = 0; i < 4; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    // The result screen of the incidents page, in the view given.
    SearchResultScreen* showResults(int width, SearchResultDisplayType displayType = SearchResultDisplayType::LIST)
    {
        // The search runs here, before the screen exists, so the screen opens on a page that is
        // already filled.
        auto service = std::make_shared<SearchResultService>(SearchParts::of(test::session()),
                                                             server.baseUrl() + kIncidents + "?sysparm_limit=5", 5, 0);
        service->searchResult->entityDefinition = menuPath->entityDefinition;
        // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
        // function that returns one.
        EXPECT_TRUE(service->getSearchResult(true, menuPath.get()));
        ResultPageView page = resultPageViewOf(test::session().settings(), service);
        page.displayType = displayType;
        navigator.resize(width, 600);
        navigator.show();
        return qobject_cast<SearchResultScreen*>(navigator.push([&] {
            return new SearchResultScreen(screens.on(*worker), {true, menuPath->entityDefinition, menuPath, instance},
                                          page);
        }));
    }
    // Without a sheet the text is empty, so a comparison fails with a readable message where a
    // null pointer would crash.
    QString sheetText() const
    {
        const auto* sheet = navigator.window()->findChild<MessageSheet*>();
        return sheet ? sheet->text() : QString();
    }
    // Stores a query under the fixture's menu path and returns its id, with -1 standing for an id
    // that cannot be read as a number.
    std::int64_t storedQuery(const std::string& name, const std::string& url)
    {
        const auto saved = test::localData().saveEntity<SavedSearchResult>(
            {{"saved_result_name", name}, {"saved_result_code", name}, {"search_url", url}, {"query_limit", 5},
             {"menu_path_id", *menuPath->id}, {"icon", "report"}},
            true);
        return CommonUtils::getInt((saved ? *saved : Json()).value("id", Json())).value_or(-1);
    }

    // Declared first, so it is set up before the worker takes the session and torn down after
    // every other member.
    InstanceHome home;
    ServiceServer server;
    bool locked = true;  // INC2 refuses every change
    AppInstance instance;
    std::shared_ptr<const MenuPath> menuPath;
    Json rows;
    // Held by pointer so that TearDown can end it before the navigator is destroyed.
    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    ScreenNavigator navigator;
};

TEST_F(ResultViewsTest, BarSwitchesListAndTableAndTilesGroupAttributeRowsInColumnsByWidth)
{
    // Four rows that each carry one attribute of an order. Two of them belong to PO-1, so they
    // must group into three tiles.
    rows = Json::array({{{"PO_NUMBER", "PO-1"}, {"ATTR", "supplier"}, {"VAL", "Acme"}},
                        {{"PO_NUMBER", "PO-1"}, {"ATTR", "amount"}, {"VAL", 1200}},
                        {{"PO_NUMBER", "PO-2"}, {"ATTR", "supplier"}, {"VAL", "Globex"}},
                        {{"PO_NUMBER", "PO-3"}, {"ATTR", "supplier"}, {"VAL", "Initech"}}});
    SearchResultScreen* screen = showResults(900);
    ASSERT_TRUE(screen);
    SearchResultNavBar* bar = screen->navBar();
    EXPECT_TRUE(screen->list()->isVisible());
    EXPECT_EQ(bar->switchButton()->text(), "Table");
    EXPECT_EQ(screen->table()->readOnlyTable(), nullptr) << "a view not shown is not made";
    // The tile view exists but holds no tiles yet, as the list is the view on show.
    EXPECT_TRUE(screen->tiles()->findChildren<QWidget*>(QStringLiteral("resultTile")).isEmpty());

    QTest::mouseClick(bar->switchButton(), Qt::LeftButton);
    EXPECT_EQ(screen->displayType(), SearchResultDisplayType::TABLE);
    EXPECT_FALSE(screen->list()->isVisible());
    EXPECT_TRUE(screen->table()->isVisible());
    EXPECT_EQ(bar->switchButton()->text(), "List");
    // The choice of view is looked up in the settings only after the worker has settled.
    settle();
    EXPECT_EQ(test::session().settings().searchResultDisplayType(), SearchResultDisplayType::TABLE) << "the choice is kept";
    saveScreenshot(navigator, "result_table_view");

    screen->rebuildWithSearchResultDisplayType(SearchResultDisplayType::TILE);
    QCoreApplication::processEvents();
    ASSERT_TRUE(screen->tiles()->isVisible());
    // At a window width of 900 the tiles stand in two columns; the resize to 430 below leaves room
    // for one.
    EXPECT_EQ(screen->tiles()->columns().size(), 2u) << screen->tiles()->width();
    // PO-1 with its supplier and its amount is one tile, PO-2 and PO-3 one each.
    EXPECT_EQ(screen->tiles()->findChildren<QWidget*>(QStringLiteral("resultTile")).size(), 3);
    saveScreenshot(navigator, "result_tile_view");
    navigator.resize(430, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(screen->tiles()->columns().size(), 1u);
    saveScreenshot(navigator, "result_tile_view_narrow");
}

TEST_F(ResultViewsTest, EditedTableLinesAreSavedEachWithItsOwnOutcome)
{
    SearchResultScreen* screen = showResults(1000, SearchResultDisplayType::TABLE);
    ASSERT_TRUE(screen);
    SearchResultTableView* table = screen->table();
    ASSERT_TRUE(table->readOnlyTable()->model());
    EXPECT_EQ(table->readOnlyTable()->model()->rowCount(), 3);
    // There is nothing to save until editing begins, so the button appears only with the edit
    // mode.
    EXPECT_FALSE(table->saveButton()->isVisible());

    QTest::mouseClick(table->editButton(), Qt::LeftButton);
    settle();
    ASSERT_EQ(table->mode(), SearchScreenMode::edit);
    EXPECT_TRUE(table->saveButton()->isVisible());
    ResultLinesModel& lines = table->lines();
    ASSERT_EQ(lines.rowCount(), 3);
    // Column 0 holds the outcome of a line, so the row's members start at 1: number,
    // short_description, priority, links. Column 2 is therefore the description and column 3 the
    // priority.
    EXPECT_TRUE(lines.setData(lines.index(0, 2), "Disk replaced", Qt::EditRole));
    EXPECT_TRUE(lines.setData(lines.index(1, 2), "Mail fixed", Qt::EditRole));
    // The edit is given as text, but the request below must carry the number 1, because the row's
    // value was a number.
    EXPECT_TRUE(lines.setData(lines.index(2, 3), "1", Qt::EditRole));
    EXPECT_FALSE(lines.flags(lines.index(0, 4)) & Qt::ItemIsEditable) << "links are shown, not edited";

    QTest::mouseClick(table->saveButton(), Qt::LeftButton);
    settle();
    // The searches are recorded too, so only the PATCH requests are kept.
    std::vector<std::string> patched;
    for (const RecordedRequest& request : server.requests())
        if (request.method == "PATCH")
            patched.push_back(request.path + " " + request.body);
    // One request for each edited line, in line order, and each body has just the changed field.
    // INC3 is still sent although INC2 before it was refused.
    EXPECT_EQ(patched, (std::vector<std::string>{std::string(kIncidents) + "/INC1 {\"short_description\":\"Disk replaced\"}",
                                                 std::string(kIncidents) + "/INC2 {\"short_description\":\"Mail fixed\"}",
                                                 std::string(kIncidents) + "/INC3 {\"priority\":1}"}));
    EXPECT_EQ(lines.data(lines.index(0, 0), Qt::DisplayRole).toString(), "Saved");
    // The cell gives only the short outcome; the server's reason is in its tooltip.
    EXPECT_EQ(lines.data(lines.index(1, 0), Qt::DisplayRole).toString(), "Not saved");
    EXPECT_TRUE(lines.data(lines.index(1, 0), Qt::ToolTipRole).toString().contains("Record is locked"))
        << lines.data(lines.index(1, 0), Qt::ToolTipRole).toString().toStdString();
    EXPECT_EQ(lines.pendingEdits().size(), 1u) << "only the failed line keeps its change";
    // Told from the save's outcome, as a record form's save is: each line not saved, once.
    EXPECT_TRUE(sheetText().startsWith("Not every part of the document was saved\nLine 2: Record is locked"))
        << sheetText().toStdString();
    EXPECT_EQ(sheetText().count("Record is locked"), 1);
    saveScreenshot(navigator, "result_table_edit_refused");

    // Saved again once the record is free, the failed line alone goes, and the sheet says so.
    locked = false;
    QTest::mouseClick(table->saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sheetText().toStdString(), "Saved the changes, 1 line changed");
    EXPECT_EQ(lines.data(lines.index(1, 0), Qt::DisplayRole).toString(), "Saved");
    saveScreenshot(navigator, "result_table_edit_saved");
}

// The face of the actions says what a click on it does, saving the query; the arrow beside
// it opens the menu of every action.
TEST_F(ResultViewsTest, ActionsSaveTheQueryAndDownloadThePageAndRefuseLocalEntities)
{
    SearchResultScreen* screen = showResults(900);
    ASSERT_TRUE(screen);
    SearchResultNavBar* bar = screen->navBar();
    EXPECT_EQ(bar->actionsButton()->text(), "Save Result");
    EXPECT_EQ(bar->actionsButton()->toolTip(), "Save the query of this result");
    EXPECT_EQ(bar->actionsButton()->popupMode(), QToolButton::MenuButtonPopup);
    QStringList entries;
    for (const QAction* entry : bar->actionsButton()->menu()->actions())
        entries << entry->text();
    EXPECT_EQ(entries, (QStringList{"Save Result", "Download"}));
    // The click lands in the middle of the button, which is its face and not the arrow, so the
    // query is saved and no menu opens.
    QTest::mouseClick(bar->actionsButton(), Qt::LeftButton);
    settle();
    // The name goes on with the time of saving, so only the fixed start and end of the text are
    // compared.
    EXPECT_TRUE(sheetText().startsWith("A new saved query named \" Incidents saved on ")) << sheetText().toStdString();
    EXPECT_TRUE(sheetText().endsWith("\" is created"));
    // Selecting by the menu path finds just what the click stored, and the single row shows that
    // it was stored once.
    const Json stored = (*test::localData().runSQL("SELECT * FROM saved_search_result WHERE menu_path_id = ?",
                                                    {*menuPath->id}));
    ASSERT_EQ(stored.size(), 1u);
    // A result of 0 from rfind with position 0 means that the text starts with the given words.
    EXPECT_EQ(stored[0]["description"].get<std::string>().rfind("Open incidents of Incidents saved on ", 0), 0u);
    // The whole address is kept, with its query part, so that opening the saved query repeats this
    // very search.
    EXPECT_EQ(stored[0]["search_url"], server.baseUrl() + kIncidents + "?sysparm_limit=5");
    saveScreenshot(navigator, "result_saved_query");

    bar->download();
    settle();
    // The path is cut out of this text next, so the test stops here if the export reported
    // anything else. The slash stands for an absolute path.
    ASSERT_TRUE(sheetText().startsWith("Data is exported to file /")) << sheetText().toStdString();
    const std::string path = sheetText().mid(QStringLiteral("Data is exported to file ").size()).toStdString();
    EXPECT_TRUE(path.find("search_result_incident_") != std::string::npos) << path;
    const auto csv = readFile(path);
    ASSERT_TRUE(csv) << csv.error();
    // The heading takes the names from the row in the row's order, lines end with a carriage
    // return and a line feed, and the first incident follows directly.
    EXPECT_EQ(csv->rfind("number,short_description,priority,links\r\nINC1,", 0), 0u) << *csv;

    ResultPageView titled = screen->page();  // the search screen's page was titled
    titled.searchPage.docTitle = "Incidents";
    // The bar works from the page it was last given, so the title has to be set there before the
    // click for the message to name it.
    bar->setPage(titled);
    QTest::mouseClick(bar->chartsButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sheetText(), "No chart is found for Incidents");
    EXPECT_TRUE(bar->chartsButton()->icon().isNull()) << "no chart: the item loses its icon";

    navigator.pop();
    // showResults reads the menuPath member, so the local path must be in place before the next
    // call. The rows still come from the stub server.
    menuPath = storedPath("local");
    SearchResultScreen* local = showResults(900);
    // The refusal is read without settling: it must be given at once, before any work is queued.
    QTest::mouseClick(local->navBar()->chartsButton(), Qt::LeftButton);
    EXPECT_EQ(sheetText(), "Action is not available for local entities");
    QTest::mouseClick(local->navBar()->actionsButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sheetText(), "Action is not available for local entities");
    local->navBar()->saveResult();  // the menu entry serves every entity
    settle();
    EXPECT_TRUE(sheetText().startsWith("A new saved query named ")) << sheetText().toStdString();
}

TEST_F(ResultViewsTest, SavedQueriesOpenAFreshRunAndAQueryForAnotherHostIsRefused)
{
    // Both queries hang on the same menu path and differ in their host, so the refusal further
    // down can rest on nothing but the address.
    storedQuery("Open incidents", server.baseUrl() + kIncidents + "?sysparm_limit=5");
    // Taken from the last colon onwards, so it includes the colon and can be put straight behind
    // the other host. With the same port, the host alone tells the two servers apart.
    const std::string port = server.baseUrl().substr(server.baseUrl().rfind(':'));
    storedQuery("Elsewhere", "http://127.0.0.9" + port + kIncidents);
    navigator.resize(900, 600);
    navigator.show();
    auto* list = qobject_cast<SavedQueryListScreen*>(
        navigator.push([&] { return new SavedQueryListScreen(screens.on(*worker), "ITSM", false, "APP"); }));
    settle();
    const auto tiles = list->findChildren<NavigationListTile*>();
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->title(), "Open incidents");
    saveScreenshot(navigator, "saved_query_list");

    QTest::mouseClick(tiles[0], Qt::LeftButton);
    // The screen is pushed by the click itself; its results follow only after settling.
    auto* opened = qobject_cast<SavedSearchResultScreen*>(navigator.top());
    ASSERT_TRUE(opened);
    settle();
    ASSERT_TRUE(opened->results());
    EXPECT_EQ(opened->results()->rows().rowCount(), 3);
    // Exactly one request in the whole test so far: building the list runs no query, and opening
    // an entry runs its query once.
    EXPECT_EQ(server.received(), std::vector<std::string>{"GET " + std::string(kIncidents) + "?sysparm_limit=5"});
    saveScreenshot(navigator, "saved_search_result");
    navigator.pop();

    // The tiles are looked up again, so the click does not rest on pointers taken before the other
    // screen was opened and closed.
    QTest::mouseClick(list->findChildren<NavigationListTile*>()[1], Qt::LeftButton);
    auto* refused = qobject_cast<SavedSearchResultScreen*>(navigator.top());
    settle();
    // With no results the screen shows a card with the reason in their place.
    EXPECT_FALSE(refused->results());
    auto* card = refused->findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->messageLabel()->text().contains("points at another server")) << card->messageLabel()->text().toStdString();
    // The count is still that of the first query, so the second was stopped before anything
    // reached the stub server.
    EXPECT_EQ(server.requests().size(), 1u);
    saveScreenshot(navigator, "saved_search_refused");
}

}  // namespace
}  // namespace plexar::test
