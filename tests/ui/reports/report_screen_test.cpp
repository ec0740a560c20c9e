/*
 * Stores saved query results and a report whose lines name them, then opens the report screen and
 * reads its tab headings. The screen fills through the worker, so settle() has to run after
 * construction and after a refresh before the content is read. A heading is the query's name cut
 * to 20 characters, a line break and the row count; a report whose lines match no stored query
 * shows a message card.
 */
#include "ui/reports/report_screen.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/output/chart_store_fixture.h"
#include "core/session/session.h"
#include "definition/report_line.h"
#include "definition/saved_search_result.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/shell/full_page_card.h"
#include "util/common_utils.h"

namespace plexar::test {
namespace {

class ReportScreenTest : public ChartStoreFixture {
protected:
    // rows is the text of a JSON array; the number of its elements is what the tab heading shows.
    static void storeQuery(const std::string& code, const std::string& name, const std::string& rows)
    {
        EXPECT_TRUE(test::localData().saveEntity<SavedSearchResult>(
            {{"saved_result_code", code}, {"saved_result_name", name}, {"search_url", "invoices"},
             {"result_items", rows}},
            true));
    }
    static std::int64_t storeReport(const std::vector<std::string>& savedQueries)
    {
        const auto saved =
            test::localData().saveEntity<ReportHeader>({{"report_name", "R"}, {"report_code", "R"}}, true);
        // A failed save is replaced by an empty object, so a missing id ends as -1 and an empty
        // result is not dereferenced.
        const std::int64_t id = CommonUtils::getInt((saved ? *saved : Json::object()).value("id", Json())).value_or(-1);
        for (const std::string& code : savedQueries)
            EXPECT_TRUE(test::localData().saveEntity<ReportLine>(
                {{"report_header_id", id}, {"line_entity_type", "SAVED_QUERY"}, {"line_entity_code", code}}, true));
        return id;
    }
    void settle()
    {
        // Draining comes first so that what the worker posts back is there to process; the second
        // round covers work started by handling those events.
        for (int round = 0; round < 2; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }
    static QStringList headings(const ReportScreen& screen)
    {
        QStringList found;
        // tabs() can be null when the report has no tabs, which gives an empty list.
        for (int i = 0; screen.tabs() && i < screen.tabs()->count(); ++i)
            found << screen.tabs()->tabText(i);
        return found;
    }

    // Declared before screens, so it is destroyed after it.
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

TEST_F(ReportScreenTest, ShowsATabPerSavedQueryWithItsCutTitleAndRowCountAndRefreshes)
{
    storeQuery("LONG", "Invoices awaiting approval", R"([{"n": 1}, {"n": 2}])");
    storeQuery("EMPTY", "Exactly twenty chars", "[]");
    const std::int64_t id = storeReport({"LONG", "EMPTY"});
    ReportScreen screen(screens.on(worker), {.reportHeaderId = id, .reportName = "Payables"});
    screen.resize(640, 400);
    screen.show();
    settle();
    ASSERT_TRUE(screen.findChild<AppBar*>());
    EXPECT_EQ(screen.findChild<AppBar*>()->title(), QStringLiteral("Report : Payables "));
    EXPECT_EQ(headings(screen), QStringList({"Invoices awaiting ap\n2", "Exactly twenty chars\n0"}));
    saveScreenshot(screen, QStringLiteral("report_screen"));

    // A refresh computes the report again under a progress pop-up that closes afterwards.
    EXPECT_TRUE(test::localData().executeSQL("UPDATE saved_search_result SET result_items = '[]' WHERE saved_result_code = 'LONG'"));
    screen.findChild<QToolButton*>(QStringLiteral("reportRefresh"))->click();
    const auto openPopUps = [&] {
        int open = 0;
        // Counts visible dialogs, since a closed one can still be a child of the screen.
        for (const QDialog* dialog : screen.findChildren<QDialog*>())
            open += dialog->isVisible() ? 1 : 0;
        return open;
    };
    // Checked before settle(), which lets the refresh finish and the pop-up close.
    EXPECT_EQ(openPopUps(), 1);
    settle();
    EXPECT_EQ(openPopUps(), 0);
    EXPECT_EQ(headings(screen), QStringList({"Invoices awaiting ap\n0", "Exactly twenty chars\n0"}));
}

TEST_F(ReportScreenTest, AReportWithoutTabsSaysSoAndAnEmbeddedOneHasNoTitleBar)
{
    // The line names a code that this test never stores, so the report has a line but no tab.
    ReportScreen screen(screens.on(worker), {.reportHeaderId = storeReport({"NO_SUCH_QUERY"}), .showAppBar = false});
    settle();
    EXPECT_FALSE(screen.findChild<AppBar*>());
    auto* card = screen.findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), QString::fromUtf8(ReportScreen::kNoReport));
}

}  // namespace
}  // namespace plexar::test
