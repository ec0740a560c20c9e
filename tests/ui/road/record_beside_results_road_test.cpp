// A record opened beside the result list that holds typed, unsaved changes asks before a
// road drops it: the back arrow of the window's screens, another result opened by a
// double-click or by Return, the window's close, and Esc and the back arrow of the dialog a
// wide window shows the results in. "Keep Editing", the question's default, keeps every
// typed character and the focus; "Discard", drawn as the destructive choice, drops the
// record and sends nothing. Nothing is asked when nothing was typed or everything typed was
// saved. The roads that replace what the window shows ask the same: the drawer's way home,
// "Restart", a dashboard chosen from All Dashboards (which replace every screen on the
// window) and a report's refresh (which makes its tabs anew), taken from a user dashboard
// whose report shows a record beside its results. On an OData and a REST system, against
// the in-process services.
#include <QCoreApplication>
#include <QSessionManager>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>
#include <private/qguiapplication_p.h>
#include <private/qsessionmanager_p.h>
#include <qpa/qplatformsessionmanager.h>

#include <chrono>
#include <future>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/search/saved_search_naming.h"
#include "e2e/oracle_cloud_service.h"
#include "support/screenshot.h"
#include "support/test_services.h"
#include "support/user_input.h"
#include "ui/common/app_bar.h"
#include "ui/common/screen_navigator.h"
#include "ui/dashboard_screens/dashboard_list_screen.h"
#include "ui/dashboard_screens/default_dashboard_erp.h"
#include "ui/dashboard_screens/screen_title.h"
#include "ui/dashboard_screens/user_dashboard_screen.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/dialogs/qor_dialog.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/home/home_page.h"
#include "ui/home/main_screen_controller.h"
#include "ui/home/main_window.h"
#include "ui/road/record_form_road.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"
#include "ui/search_screen/search_result_screen.h"

namespace plexar {
namespace {

struct AskingSystem {
    const char* name;
    const char* application;
    bool odata;  // SAP's OData service, else Oracle Cloud's REST one
    const char* pathCode;
    const char* field;  // a header field of the record, typed into
    const char* typed;  // a value neither of the two records holds
    const char* linesTab;   // the tab of the record's lines
    const char* lineField;  // a field of a line, typed into
    // A copy of a line is refused as it is: it names the number of the line it was copied
    // from, which the user gives each line. Else the service numbers the lines itself.
    bool copyRefused;
};

constexpr AskingSystem kAskingSystems[] = {
    {"Sap", "SAP", true, "SAP_PURCHASE_ORDERS", "Supplier", "17400001", "Purchase Order Item", "Material", false},
    {"OracleCloud", "ORACLE", false, "ORA_PURCHASE_ORDERS", "Buyer", "Lee, Morgan", "LINES", "Description", true},
};

enum class QuestionAnswer { keepByReturn, keepByClick, discardByClick };

// How the question showed when it was asked.
struct AskedQuestion {
    QStringList texts;
    bool keepIsDefaultAndFocused = false;
    QColor discardFill;
    QColor keepFill;
};

bool looksRed(const QColor& colour)
{
    return colour.red() > 150 && colour.green() < 100 && colour.blue() < 100;
}

// The colour a button is filled with, beside its text.
QColor fillOf(QPushButton* button)
{
    return button ? button->grab().toImage().pixelColor(4, button->height() / 2) : QColor();
}

// A way to replace what the window shows, taken from the user dashboard that holds the
// record; whether it got where it leads.
struct ReplacingRoad {
    const char* name;
    std::function<void(UserDashboardScreen&)> take;
    std::function<bool()> arrived;
    bool leavesTheRecordShown = true;  // the question kept the record on screen, not below another
};

class RecordBesideResultsRoad : public test::RecordFormRoad, public ::testing::WithParamInterface<AskingSystem> {
protected:
    void SetUp() override
    {
        application = std::make_unique<test::BundledApplication>(GetParam().application);
        if (GetParam().odata) {
            sap = std::make_unique<test::sap::SapService>();
            server = &sap->server;
            instance = logInToSap(*application, server->baseUrl());
        } else {
            oracle = std::make_unique<test::OracleCloudService>();
            server = &oracle->server;
            instance = logInToOracle(*application, server->baseUrl());
        }
        window = std::make_unique<MainWindow>(screens.on(worker));
        window->resize(1200, 800);
        window->show();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                settle();
                auto* start = qobject_cast<MainScreenController*>(window->navigator().widget(0));
                return start && start->outcome();
            },
            10000));
        QApplication::setActiveWindow(window.get());
    }
    void TearDown() override
    {
        window.reset();
        settle();
    }

    void shot(QWidget& widget, const QString& step)
    {
        test::saveScreenshot(widget, QStringLiteral("record_beside_results_%1_%2").arg(GetParam().name, step));
    }

    // The result screen of a search without criteria, which finds the system's two orders.
    SearchResultScreen* searchAll()
    {
        const MenuPath path = application->menuPath(GetParam().pathCode);
        const auto definition = test::BundledApplication::openMenuPath(path);
        test::SearchRoad road(instance, path, definition);
        const ResultPageView page = road.search();
        EXPECT_EQ(page.rows.size(), 2u);
        return new SearchResultScreen(screens.on(worker),
                                      {true, definition, std::make_shared<MenuPath>(path), instance}, page);
    }
    SearchResultScreen& resultsInWindow()
    {
        auto* results = qobject_cast<SearchResultScreen*>(window->navigator().push([&] { return searchAll(); }));
        settle();
        return *results;
    }
    // The results in the dialog a menu opens them in on a wide window, walked by `walk`;
    // the dialog is closed after the walk when it still shows.
    void walkResultsInDialog(const std::function<void(QDialog&, SearchResultScreen&)>& walk)
    {
        dialog_test::whenDialogWithOpens<SearchResultScreen>([&](QDialog& dialog, SearchResultScreen& results) {
            settle();
            walk(dialog, results);
            if (dialog.isVisible())
                dialog.done(QDialog::Rejected);
        });
        QorDialog::showScreen(window->navigator().top(), searchAll());
        settle();
    }

    static EntityFormScreen* recordBeside(const SearchResultScreen& results)
    {
        return results.rightPanel()->findChild<EntityFormScreen*>();
    }
    void doubleClickRow(SearchResultScreen& results, int row)
    {
        QListView* list = results.list();
        test::doubleClickInto(*list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
        settle();
    }
    // Return pressed on the row after (or before) the current one of the list.
    void returnOnRow(SearchResultScreen& results, Qt::Key towards)
    {
        results.list()->setFocus();
        QTest::keyClick(results.list(), towards);
        QTest::keyClick(results.list(), Qt::Key_Return);
        settle();
    }
    // Esc pressed where the focus is, in the dialog when nothing in it has the focus.
    static void pressEscape(QDialog& dialog)
    {
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && dialog.isAncestorOf(focused) ? focused : &dialog, Qt::Key_Escape);
    }
    void pressBack(SearchResultScreen& results)
    {
        QTest::mouseClick(results.findChild<AppBar*>()->backButton(), Qt::LeftButton);
        settle();
    }
    // Clicks into the record's field and types the system's value there; the text typed into.
    QPlainTextEdit* typeIntoRecord(EntityFormScreen* record)
    {
        auto* field = record ? record->findChild<GenericFormField*>(GetParam().field) : nullptr;
        auto* input = field ? field->findChild<QPlainTextEdit*>() : nullptr;
        if (!input) {
            ADD_FAILURE() << "no field " << GetParam().field << " beside the list";
            return nullptr;
        }
        test::scrollIntoView(*input);
        settle();
        test::clickInto(*input);
        test::typeIntoFocus(QString::fromUtf8(GetParam().typed));
        settle();
        EXPECT_EQ(input->toPlainText().toStdString(), GetParam().typed);
        return input;
    }

    // The first result's record opened beside the list, its lines tab clicked and the entry
    // of that text chosen in its first line's row menu, which adds a line: the record, and
    // how many lines it showed before. No record, and a test failure, where none was added.
    std::pair<EntityFormScreen*, qsizetype> firstRecordWithLineAddedBy(SearchResultScreen& results,
                                                                       const QString& entry)
    {
        doubleClickRow(results, 0);
        EntityFormScreen* record = recordBeside(results);
        FormLinesView* lines = record ? clickTab(*record, QString::fromUtf8(GetParam().linesTab)) : nullptr;
        if (!lines) {
            ADD_FAILURE() << "no lines of the first result beside the list";
            return {nullptr, 0};
        }
        const qsizetype before = lines->listView()->panels().size();
        chooseFromRowMenu(*lines, 0, entry);
        if (shownLines(*record)->listView()->panels().size() != before + 1) {
            ADD_FAILURE() << entry.toStdString() << " added no line";
            return {nullptr, 0};
        }
        return {record, before};
    }

    // The roads that drop the record beside the results on the window: the back arrow,
    // another result opened by a double-click and by Return, the window's close.
    using Road = std::pair<const char*, std::function<void()>>;
    std::vector<Road> roadsFrom(SearchResultScreen& results)
    {
        return {
            {"the back arrow", [this, &results] { pressBack(results); }},
            {"another result's double-click", [this, &results] { doubleClickRow(results, 1); }},
            {"Return on another result", [this, &results] { returnOnRow(results, Qt::Key_Down); }},
            {"the window's close", [this] { test::closeByTitleBar(*window); }},
        };
    }

    // Each road from the results taken, its question answered "Keep Editing" by Return and by
    // a click in turn; `kept` checks after each what the record kept.
    void keepEditingOnEveryRoad(SearchResultScreen& results, const std::function<void()>& kept)
    {
        bool byKeyboard = true;
        for (const auto& [road, take] : roadsFrom(results)) {
            SCOPED_TRACE(road);
            expectAskedOnce(answering(byKeyboard ? QuestionAnswer::keepByReturn : QuestionAnswer::keepByClick, take));
            byKeyboard = !byKeyboard;
            ASSERT_TRUE(window->isVisible());
            kept();
        }
    }

    // Takes the road, each question it raises answered as `answer` says; how they showed.
    std::vector<AskedQuestion> answering(QuestionAnswer answer, const std::function<void()>& road)
    {
        const QPointer<QWidget> host = QApplication::activeWindow();
        std::vector<AskedQuestion> asked;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            // Neither the dialog the results stand in nor a progress pop-up, which asks nothing.
            auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!question || question->findChild<SearchResultScreen*>() || !question->findChild<QPushButton*>())
                return;
            QPushButton* keep = dialog_test::buttonLabelled(*question, QStringLiteral("Keep Editing"));
            QPushButton* discard = dialog_test::buttonLabelled(*question, QStringLiteral("Discard"));
            // The focus the question gives, which it has once the window system makes it the
            // active window.
            QWidget* focused = question->focusWidget();
            asked.push_back({dialog_test::labelTexts(*question), keep && keep->isDefault() && focused == keep,
                             fillOf(discard), fillOf(keep)});
            shot(*question, QStringLiteral("question"));
            if (answer == QuestionAnswer::keepByReturn && focused)
                QTest::keyClick(focused, Qt::Key_Return);
            else if (QPushButton* button = answer == QuestionAnswer::discardByClick ? discard : keep)
                QTest::mouseClick(button, Qt::LeftButton);
            if (question->isVisible())
                question->done(QDialog::Rejected);
        });
        watch.start(0);
        road();
        settle();
        // A desktop makes the window active again once the question over it closes; the
        // offscreen platform may leave no window active, also after the question's window
        // is gone, so the window is asked to be the active one as a window system is.
        if (host && host->isVisible() && !host->isActiveWindow()) {
            host->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(host));
        }
        return asked;
    }
    // One question was asked, the unsaved-changes one: "Keep Editing" its default and
    // focused, "Discard" drawn red and "Keep Editing" not.
    static void expectAskedOnce(const std::vector<AskedQuestion>& asked)
    {
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_TRUE(asked[0].texts.contains(QStringLiteral("Unsaved Changes"))) << asked[0].texts.join(" / ").toStdString();
        EXPECT_TRUE(asked[0].keepIsDefaultAndFocused);
        EXPECT_TRUE(looksRed(asked[0].discardFill)) << asked[0].discardFill.name().toStdString();
        EXPECT_FALSE(looksRed(asked[0].keepFill)) << asked[0].keepFill.name().toStdString();
    }

    // Stores a user dashboard whose one tab shows a report of one saved query: the search
    // of the system's two orders, run again from the service whenever the report shows.
    void storeDashboardWithReport()
    {
        const MenuPath path = application->menuPath(GetParam().pathCode);
        test::SearchRoad road(instance, path, test::BundledApplication::openMenuPath(path));
        const ResultPageView page = road.search();
        ASSERT_TRUE(page.service);
        const auto saved =
            saveSearchResult(test::localData(), std::chrono::system_clock::now(), *page.service->searchResult, path);
        ASSERT_TRUE(saved) << saved.error();
        LocalDataRepository data = test::localData();
        ASSERT_TRUE(data.executeSQL("INSERT INTO report_header (id, report_name, report_code)"
                                    " VALUES (70, 'Open Orders', 'ROAD_REPORT')"));
        ASSERT_TRUE(data.executeSQL("INSERT INTO report_line (report_header_id, line_entity_type, line_entity_code)"
                                    " VALUES (70, 'SAVED_QUERY', ?)",
                                    {Json(*saved->savedResultCode)}));
        ASSERT_TRUE(data.executeSQL("INSERT INTO tab_header (id, tab_name, tab_code, content_type, sequence)"
                                    " VALUES (71, 'Orders', 'ROAD_TAB', 'X', 1)"));
        ASSERT_TRUE(data.executeSQL("INSERT INTO tab_line (tab_header_id, sequence, line_code, display_region,"
                                    " report_code) VALUES (71, 1, 'L', 'contentTop', 'ROAD_REPORT')"));
    }
    // That dashboard on the window, the first order opened beside the report's results.
    UserDashboardScreen* dashboardWithRecord()
    {
        auto* dashboard = qobject_cast<UserDashboardScreen*>(window->navigator().push([&] {
            return new UserDashboardScreen(screens.on(worker), instance,
                                           UserDashboard::fromMap({{"dashboard_name", "Orders"}, {"tab1", "ROAD_TAB"}}));
        }));
        SearchResultScreen* results = nullptr;
        const bool shown = QTest::qWaitFor(
            [&] {
                settle();
                results = dashboard ? dashboard->findChild<SearchResultScreen*>() : nullptr;
                return results && results->list()->model()->rowCount() == 2;
            },
            10000);
        if (!shown) {
            ADD_FAILURE() << "the dashboard's report shows no results";
            return nullptr;
        }
        test::scrollIntoView(*results->list());
        doubleClickRow(*results, 0);
        if (!recordBeside(*results))
            ADD_FAILURE() << "no record beside the report's results";
        return dashboard;
    }
    static EntityFormScreen* recordOf(const UserDashboardScreen& dashboard)
    {
        const auto* results = dashboard.findChild<SearchResultScreen*>();
        return results ? recordBeside(*results) : nullptr;
    }
    // The deleted screens gone, the roads' checks run.
    static void dropDeletedScreens() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    NavigationListTile* drawerEntry(const QString& title) const
    {
        auto* drawer = window->findChild<PrimaryDrawer*>();
        for (NavigationListTile* entry : drawer ? drawer->findChildren<NavigationListTile*>() : QList<NavigationListTile*>())
            if (entry->title() == title)
                return entry;
        ADD_FAILURE() << "no drawer entry " << title.toStdString();
        return nullptr;
    }
    // The first dashboard of All Dashboards, once the list shows.
    NavigationListTile* firstListedDashboard()
    {
        NavigationListTile* first = nullptr;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                settle();
                auto* list = qobject_cast<DashboardListScreen*>(window->navigator().top());
                first = list ? list->findChild<NavigationListTile*>() : nullptr;
                return first != nullptr;
            },
            5000));
        return first;
    }
    // Space on a button that took the focus as Tab gives it.
    static void pressSpaceOn(QWidget* button)
    {
        ASSERT_TRUE(button);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    bool windowShowsOnly(const char* className) const
    {
        const QWidget* top = window->navigator().top();
        return window->navigator().depth() == 1 && top && top->inherits(className);
    }
    bool restarted()
    {
        return QTest::qWaitFor(
            [&] {
                settle();
                auto* start = qobject_cast<MainScreenController*>(window->navigator().top());
                return window->navigator().depth() == 1 && start && start->outcome();
            },
            10000);
    }

    // Each road by mouse and by keyboard.
    std::vector<ReplacingRoad> replacingRoads()
    {
        const auto home = [this] { return windowShowsOnly("plexar::HomePage"); };
        const auto otherDashboard = [this] { return windowShowsOnly("plexar::DefaultDashboardErp"); };
        // The report made anew: the dashboard still there, its results without a record beside.
        const auto refreshed = [this] {
            const auto* dashboard = qobject_cast<UserDashboardScreen*>(window->navigator().top());
            return QTest::qWaitFor(
                [&] {
                    settle();
                    const auto* results = dashboard ? dashboard->findChild<SearchResultScreen*>() : nullptr;
                    return results && results->list()->model()->rowCount() == 2 && !recordBeside(*results);
                },
                5000);
        };
        return {
            {"the drawer's Home Screen by mouse",
             [this](UserDashboardScreen& dashboard) {
                 test::clickInto(*dashboard.findChild<QToolButton*>(QStringLiteral("openDrawer")));
                 if (NavigationListTile* entry = drawerEntry(QStringLiteral("Home Screen")))
                     test::clickInto(*entry);
             },
             home},
            {"the drawer's Home Screen by keyboard",
             [](UserDashboardScreen& dashboard) {
                 pressSpaceOn(dashboard.findChild<QToolButton*>(QStringLiteral("openDrawer")));
                 auto* entry = qobject_cast<NavigationListTile*>(QApplication::focusWidget());
                 ASSERT_TRUE(entry && entry->title() == QStringLiteral("Home Screen")) << "the drawer's first entry";
                 QTest::keyClick(entry, Qt::Key_Return);
             },
             home},
            {"Restart by mouse",
             [](UserDashboardScreen& dashboard) { test::clickInto(*dashboard.screenTitle()->restartButton()); },
             [this] { return restarted(); }},
            {"Restart by keyboard",
             [](UserDashboardScreen& dashboard) { pressSpaceOn(dashboard.screenTitle()->restartButton()); },
             [this] { return restarted(); }},
            {"the report's refresh by mouse",
             [](UserDashboardScreen& dashboard) {
                 auto* refresh = dashboard.findChild<QToolButton*>(QStringLiteral("reportRefresh"));
                 test::scrollIntoView(*refresh);
                 test::clickInto(*refresh);
             },
             refreshed},
            {"the report's refresh by keyboard",
             [](UserDashboardScreen& dashboard) {
                 pressSpaceOn(dashboard.findChild<QToolButton*>(QStringLiteral("reportRefresh")));
             },
             refreshed},
            {"a dashboard of All Dashboards by mouse",
             [this](UserDashboardScreen& dashboard) {
                 test::clickInto(*dashboard.screenTitle()->allDashboardsButton());
                 if (NavigationListTile* entry = firstListedDashboard())
                     test::clickInto(*entry);
             },
             otherDashboard, false},
            {"a dashboard of All Dashboards by keyboard",
             [this](UserDashboardScreen& dashboard) {
                 pressSpaceOn(dashboard.screenTitle()->allDashboardsButton());
                 if (NavigationListTile* entry = firstListedDashboard()) {
                     entry->setFocus(Qt::TabFocusReason);
                     QTest::keyClick(entry, Qt::Key_Return);
                 }
             },
             otherDashboard, false},
        };
    }

    std::unique_ptr<test::BundledApplication> application;
    std::unique_ptr<test::sap::SapService> sap;
    std::unique_ptr<test::OracleCloudService> oracle;
    test::ServiceServer* server = nullptr;
    AppInstance instance;
    std::unique_ptr<MainWindow> window;
};

TEST_P(RecordBesideResultsRoad, TypedChangesAskOnEveryRoadAndKeepEditingKeepsThemAndTheFocus)
{
    SearchResultScreen& results = resultsInWindow();
    doubleClickRow(results, 0);
    EntityFormScreen* record = recordBeside(results);
    QPlainTextEdit* typed = typeIntoRecord(record);
    ASSERT_TRUE(typed);
    shot(*window, QStringLiteral("typed"));

    const QPointer<SearchResultScreen> shown = &results;
    const QPointer<EntityFormScreen> kept = record;
    keepEditingOnEveryRoad(results, [&] {
        ASSERT_EQ(window->navigator().top(), shown);
        ASSERT_TRUE(kept);
        EXPECT_EQ(recordBeside(results), record);
        EXPECT_EQ(typed->toPlainText().toStdString(), GetParam().typed);
        EXPECT_EQ(QApplication::focusWidget(), typed);
        EXPECT_EQ(results.list()->currentIndex().row(), 0);  // the row of the record beside
    });
    shot(*window, QStringLiteral("kept"));

    walkResultsInDialog([&](QDialog& dialog, SearchResultScreen& inDialog) {
        doubleClickRow(inDialog, 0);
        QPlainTextEdit* typedInDialog = typeIntoRecord(recordBeside(inDialog));
        ASSERT_TRUE(typedInDialog);
        const std::pair<const char*, std::function<void()>> dialogRoads[] = {
            {"Esc", [&] { pressEscape(dialog); }},
            {"the dialog's back arrow", [&] { pressBack(inDialog); }},
        };
        for (const auto& [road, take] : dialogRoads) {
            SCOPED_TRACE(road);
            expectAskedOnce(answering(QuestionAnswer::keepByReturn, take));
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(typedInDialog->toPlainText().toStdString(), GetParam().typed);
            EXPECT_EQ(QApplication::focusWidget(), typedInDialog);
        }
        shot(dialog, QStringLiteral("kept_in_dialog"));
    });
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

TEST_P(RecordBesideResultsRoad, DiscardDropsTheRecordOnEveryRoadAndSendsNothing)
{
    SearchResultScreen& results = resultsInWindow();
    doubleClickRow(results, 0);
    QPointer<EntityFormScreen> dropped = recordBeside(results);
    ASSERT_TRUE(typeIntoRecord(dropped));
    // Another result's double-click: that result's record takes the place of the typed one.
    expectAskedOnce(answering(QuestionAnswer::discardByClick, [&] { doubleClickRow(results, 1); }));
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(recordBeside(results));
    EXPECT_EQ(results.list()->currentIndex().row(), 1);
    shot(*window, QStringLiteral("discarded_for_another"));

    dropped = recordBeside(results);
    ASSERT_TRUE(typeIntoRecord(dropped));
    expectAskedOnce(answering(QuestionAnswer::discardByClick, [&] { returnOnRow(results, Qt::Key_Up); }));
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(recordBeside(results));

    ASSERT_TRUE(typeIntoRecord(recordBeside(results)));
    expectAskedOnce(answering(QuestionAnswer::discardByClick, [&] { pressBack(results); }));
    EXPECT_NE(window->navigator().top(), &results);

    walkResultsInDialog([&](QDialog& dialog, SearchResultScreen& inDialog) {
        doubleClickRow(inDialog, 1);
        ASSERT_TRUE(typeIntoRecord(recordBeside(inDialog)));
        expectAskedOnce(answering(QuestionAnswer::discardByClick, [&] { pressEscape(dialog); }));
        EXPECT_FALSE(dialog.isVisible());
    });

    // The window's close asks of every typed record it holds, the one on a screen below the
    // top too, and closes once each is discarded.
    for (int row : {0, 1}) {
        SearchResultScreen& screen = resultsInWindow();
        doubleClickRow(screen, row);
        ASSERT_TRUE(typeIntoRecord(recordBeside(screen)));
    }
    const std::vector<AskedQuestion> asked =
        answering(QuestionAnswer::discardByClick, [&] { test::closeByTitleBar(*window); });
    EXPECT_EQ(asked.size(), 2u);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

TEST_P(RecordBesideResultsRoad, NothingIsAskedWhenNothingWasTypedOrAllWasSaved)
{
    SearchResultScreen& results = resultsInWindow();
    doubleClickRow(results, 0);
    QPointer<EntityFormScreen> untouched = recordBeside(results);
    ASSERT_TRUE(untouched);
    EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { doubleClickRow(results, 1); }).empty());
    EXPECT_FALSE(untouched);

    EntityFormScreen* record = recordBeside(results);
    ASSERT_TRUE(typeIntoRecord(record));
    QTest::mouseClick(record->saveButton(), Qt::LeftButton);
    settle();
    expectSaidSaved(*record);
    EXPECT_EQ(test::writesSince(*server, 0).size(), 1u);
    const QPointer<EntityFormScreen> saved = record;
    EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { returnOnRow(results, Qt::Key_Up); }).empty());
    EXPECT_FALSE(saved);

    EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { pressBack(results); }).empty());
    EXPECT_NE(window->navigator().top(), &results);

    walkResultsInDialog([&](QDialog& dialog, SearchResultScreen& inDialog) {
        doubleClickRow(inDialog, 0);
        ASSERT_TRUE(recordBeside(inDialog));
        EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { pressEscape(dialog); }).empty());
        EXPECT_FALSE(dialog.isVisible());
    });

    SearchResultScreen& again = resultsInWindow();
    doubleClickRow(again, 0);
    ASSERT_TRUE(recordBeside(again));
    EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { test::closeByTitleBar(*window); }).empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(test::writesSince(*server, 0).size(), 1u);
}

TEST_P(RecordBesideResultsRoad, RoadsThatReplaceTheWindowsScreensAskAndKeepEditingKeepsTheRecord)
{
    storeDashboardWithReport();
    const QPointer<UserDashboardScreen> dashboard = dashboardWithRecord();
    ASSERT_TRUE(dashboard);
    const QPointer<EntityFormScreen> record = recordOf(*dashboard);
    QPlainTextEdit* typed = typeIntoRecord(record);
    ASSERT_TRUE(typed);
    shot(*window, QStringLiteral("typed_on_dashboard"));

    bool byKeyboard = true;
    for (const ReplacingRoad& road : replacingRoads()) {
        SCOPED_TRACE(road.name);
        expectAskedOnce(answering(byKeyboard ? QuestionAnswer::keepByReturn : QuestionAnswer::keepByClick,
                                  [&] { road.take(*dashboard); }));
        byKeyboard = !byKeyboard;
        dropDeletedScreens();
        ASSERT_TRUE(dashboard);
        ASSERT_TRUE(record);
        EXPECT_GE(window->navigator().indexOf(dashboard), 0);
        EXPECT_EQ(recordOf(*dashboard), record);
        EXPECT_EQ(typed->toPlainText().toStdString(), GetParam().typed);
        if (road.leavesTheRecordShown) {
            EXPECT_EQ(window->navigator().top(), dashboard);
            EXPECT_EQ(QApplication::focusWidget(), typed);
        } else {  // the user stays on the list the road was taken from, the record below it
            EXPECT_TRUE(qobject_cast<DashboardListScreen*>(window->navigator().top()));
            shot(*window, QStringLiteral("kept_below_all_dashboards"));
            window->navigator().pop();
            settle();
        }
    }
    shot(*window, QStringLiteral("kept_on_dashboard"));
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

TEST_P(RecordBesideResultsRoad, RoadsThatReplaceTheWindowsScreensGoOnDiscardOrWhenNothingWasTyped)
{
    storeDashboardWithReport();
    for (const ReplacingRoad& road : replacingRoads())
        for (const bool typing : {true, false}) {
            SCOPED_TRACE(std::string(road.name) + (typing ? ", typed and discarded" : ", nothing typed"));
            UserDashboardScreen* dashboard = dashboardWithRecord();
            ASSERT_TRUE(dashboard);
            const QPointer<EntityFormScreen> record = recordOf(*dashboard);
            if (typing) {
                ASSERT_TRUE(typeIntoRecord(record));
            }
            const std::vector<AskedQuestion> asked =
                answering(QuestionAnswer::discardByClick, [&] { road.take(*dashboard); });
            if (typing)
                expectAskedOnce(asked);
            else
                EXPECT_TRUE(asked.empty());
            EXPECT_TRUE(road.arrived());
            dropDeletedScreens();
            EXPECT_FALSE(record);
        }
    shot(*window, QStringLiteral("discarded_for_another_dashboard"));
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

// Discard takes the record off the panel at once: while the next one loads nothing of the
// discarded one can be typed into, and a road taken meanwhile (Return on another result)
// asks nothing more. The record asked for last is the one shown.
TEST_P(RecordBesideResultsRoad, DiscardTakesTheRecordAwayAtOnceAndTheLastResultAskedForShows)
{
    SearchResultScreen& results = resultsInWindow();
    doubleClickRow(results, 0);
    const QPointer<EntityFormScreen> discarded = recordBeside(results);
    ASSERT_TRUE(typeIntoRecord(discarded));

    // The worker is held once "Discard" is clicked: the next record waits behind it.
    std::promise<void> release;
    const std::shared_future<void> released = release.get_future().share();
    QStringList asked;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QPushButton* discard = question ? dialog_test::buttonLabelled(*question, QStringLiteral("Discard")) : nullptr;
        if (!discard)
            return;
        asked << dialog_test::labelTexts(*question).join(" / ");
        QTest::mouseClick(discard, Qt::LeftButton);
        worker.post([released](Session&) { released.wait(); });
    });
    watch.start(0);
    QListView* list = results.list();
    test::doubleClickInto(*list->viewport(), list->visualRect(list->model()->index(1, 0)).center());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !asked.isEmpty() && !recordBeside(results); }, 5000))
        << "the discarded record stays beside the list";
    EXPECT_TRUE(!discarded || !discarded->isVisible());
    shot(*window, QStringLiteral("discarded_while_loading"));

    list->setFocus();
    QTest::keyClick(list, Qt::Key_Up);
    QTest::keyClick(list, Qt::Key_Return);
    QCoreApplication::processEvents();
    release.set_value();
    settle();
    EXPECT_EQ(asked.size(), 1) << asked.join(" | ").toStdString();
    EntityFormScreen* shown = recordBeside(results);
    ASSERT_TRUE(shown);
    EXPECT_EQ(results.list()->currentIndex().row(), 0);
    // The first result's record, as the service holds it: nothing of what was typed.
    auto* field = shown->findChild<GenericFormField*>(GetParam().field);
    ASSERT_TRUE(field);
    const auto* input = field->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(input);
    EXPECT_NE(input->toPlainText().toStdString(), GetParam().typed);
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

// The title bar's close of the window, sent as the window system sends it, asks while a
// record typed into is open in the results dialog over the window: "Keep Editing" keeps
// the window, the dialog and what was typed; "Discard" closes them all and sends nothing.
TEST_P(RecordBesideResultsRoad, TheTitleBarsCloseAsksOverTheResultsDialog)
{
    walkResultsInDialog([&](QDialog& dialog, SearchResultScreen& inDialog) {
        doubleClickRow(inDialog, 0);
        QPlainTextEdit* typed = typeIntoRecord(recordBeside(inDialog));
        ASSERT_TRUE(typed);
        expectAskedOnce(answering(QuestionAnswer::keepByReturn, [&] { test::closeByTitleBar(*window); }));
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(typed->toPlainText().toStdString(), GetParam().typed);
        shot(dialog, QStringLiteral("kept_by_title_bar"));

        expectAskedOnce(answering(QuestionAnswer::discardByClick, [&] { test::closeByTitleBar(*window); }));
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(window->isVisible());
    });
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

// The desktop session's end as the program meets it: the session manager's request to keep
// the program's data, sent through the platform's session manager, which here lets the
// program ask and notes whether the end was cancelled.
class SessionEnd final : public QPlatformSessionManager {
public:
    SessionEnd() : QPlatformSessionManager(QString(), QString())
    {
        QSessionManager* manager = QGuiApplicationPrivate::instance()->session_manager;
        _held = static_cast<QSessionManagerPrivate*>(QObjectPrivate::get(manager));
        _platform = std::exchange(_held->platformSessionManager, this);
    }
    ~SessionEnd() override { _held->platformSessionManager = _platform; }

    bool allowsInteraction() override { return true; }
    void cancel() override { cancelled = true; }
    void release() override { released = true; }

    bool cancelled = false;
    bool released = false;

private:
    QSessionManagerPrivate* _held;
    QPlatformSessionManager* _platform;
};

// The session's end asks of a record typed into: "Keep Editing" cancels the end and keeps
// what was typed, "Discard" lets it go on, and the window then closes without asking again.
// Nothing typed, nothing is asked and the end goes on.
TEST_P(RecordBesideResultsRoad, TheSessionsEndAsksAndKeepEditingCancelsIt)
{
    SearchResultScreen& results = resultsInWindow();
    doubleClickRow(results, 0);
    {
        SessionEnd untyped;
        EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { untyped.appCommitData(); }).empty());
        EXPECT_FALSE(untyped.cancelled);
    }
    QPlainTextEdit* typed = typeIntoRecord(recordBeside(results));
    ASSERT_TRUE(typed);
    {
        SessionEnd kept;
        expectAskedOnce(answering(QuestionAnswer::keepByReturn, [&] { kept.appCommitData(); }));
        EXPECT_TRUE(kept.cancelled);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(typed->toPlainText().toStdString(), GetParam().typed);
    }
    {
        SessionEnd discarded;
        expectAskedOnce(answering(QuestionAnswer::discardByClick, [&] { discarded.appCommitData(); }));
        EXPECT_FALSE(discarded.cancelled);
        EXPECT_TRUE(discarded.released);
    }
    EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { test::closeByTitleBar(*window); }).empty());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

// A line duplicated by its row menu is work leaving the record would drop, though nothing
// was typed: every road asks, and "Keep Editing" keeps the copy. Saved, it asks no more; a
// copy the service refused is still asked about.
TEST_P(RecordBesideResultsRoad, ADuplicatedLineIsAskedAboutOnEveryRoad)
{
    SearchResultScreen& results = resultsInWindow();
    const auto [record, before] = firstRecordWithLineAddedBy(results, QStringLiteral("Duplicate Entity"));
    ASSERT_TRUE(record);
    shot(*window, QStringLiteral("duplicated"));

    keepEditingOnEveryRoad(results, [&] {
        ASSERT_EQ(recordBeside(results), record);
        EXPECT_EQ(shownLines(*record)->listView()->panels().size(), before + 1) << "the copy is kept";
    });
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});

    QTest::mouseClick(record->saveButton(), Qt::LeftButton);
    settle();
    shot(*window, QStringLiteral("duplicate_saved"));
    const bool asks = GetParam().copyRefused;
    EXPECT_EQ(message(*record).contains(QStringLiteral("Error in completing the last action.")), asks)
        << message(*record).toStdString();
    const std::vector<AskedQuestion> asked = answering(QuestionAnswer::keepByClick, [&] { pressBack(results); });
    if (asks)
        expectAskedOnce(asked);
    else
        EXPECT_TRUE(asked.empty());
}

// A row added, typed into and emptied again holds nothing: its save sends nothing, the row
// leaves the tab, and leaving the record asks nothing.
TEST_P(RecordBesideResultsRoad, NothingIsAskedAfterASaveThatSentNothing)
{
    SearchResultScreen& results = resultsInWindow();
    const auto [record, before] = firstRecordWithLineAddedBy(results, QStringLiteral("Add New Entity"));
    ASSERT_TRUE(record);
    QPlainTextEdit* input = nullptr;
    for (GenericFormField* field :
         shownLines(*record)->listView()->panels().back()->findChildren<GenericFormField*>(GetParam().lineField))
        input = field->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(input) << GetParam().lineField;
    test::scrollIntoView(*input);
    test::clickInto(*input);
    test::typeIntoFocus(QStringLiteral("x"));
    QTest::keyClick(input, Qt::Key_Backspace);
    settle();
    EXPECT_EQ(input->toPlainText(), QString());

    QTest::mouseClick(record->saveButton(), Qt::LeftButton);
    settle();
    shot(*window, QStringLiteral("nothing_sent"));
    EXPECT_EQ(message(*record), QStringLiteral("Nothing was changed, so nothing was sent."));
    EXPECT_EQ(shownLines(*record)->listView()->panels().size(), before) << "the emptied row is gone";
    const QPointer<EntityFormScreen> left = record;
    EXPECT_TRUE(answering(QuestionAnswer::keepByClick, [&] { doubleClickRow(results, 1); }).empty());
    EXPECT_FALSE(left);
    EXPECT_EQ(test::writesSince(*server, 0), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Systems, RecordBesideResultsRoad, ::testing::ValuesIn(kAskingSystems),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
