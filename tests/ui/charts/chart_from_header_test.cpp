/*
 * Checks the title of a full-screen chart and the message shown when a chart header leads to no
 * menu path. Headers are filled in memory, and the worker is drained so that the lookups started
 * by a widget are over before the test goes on or ends.
 */
#include "ui/charts/chart_from_header.h"

#include <QCoreApplication>
#include <QLabel>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/shell/full_page_card.h"

namespace plexar {
namespace {

class ChartFromHeaderTest : public ::testing::Test {
protected:
    // The order of these members matters: the services need the folder and the worker is made once
    // they are installed. Destruction runs backwards, so the earlier services return before the
    // folder goes.
    test::TempDir home;
    test::ScopedServices services{home.path()};
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

TEST_F(ChartFromHeaderTest, TheFullScreenTitleIsTheChartNameOrChart)
{
    ChartHeader named;
    named.chartName = "Open orders";
    EXPECT_EQ(IndependentChartScreen::titleFor(named), QStringLiteral("Open orders"));
    EXPECT_EQ(IndependentChartScreen::titleFor(ChartHeader{}), QStringLiteral("Chart"));

    IndependentChartScreen screen(screens.on(worker), named);
    ASSERT_TRUE(screen.findChild<AppBar*>());
    EXPECT_EQ(screen.findChild<AppBar*>()->title(), QStringLiteral("Open orders"));
    // Lets work queued by the screen finish while the screen still exists.
    worker.drain();
}

TEST_F(ChartFromHeaderTest, AChartWithoutAMatchingMenuPathSaysThereIsNoChart)
{
    ChartHeader header;
    header.id = 4;
    header.chartName = "Orders";
    header.applicationCode = "NO_SUCH_APPLICATION";
    header.pathUrl = "no/such/resource";
    ChartFromHeader chart(screens.on(worker), header);
    worker.drain();
    // The worker's result reaches the widget as an event, so draining alone would not bring up the
    // card.
    QCoreApplication::processEvents();
    auto* card = chart.findChild<FullPageCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->messageLabel()->text(), QString::fromUtf8(ChartFromHeader::kNoChart));
}

}  // namespace
}  // namespace plexar
