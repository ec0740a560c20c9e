// The bell: its badge, its hourly recount through the injected timer, and its click.
#include "ui/dashboard_screens/notification_icon.h"

#include <QApplication>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/search/search_parts.h"
#include "support/screenshot.h"
#include "ui/common/app_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/screen_navigation/navigation_test_support.h"
#include "ui/shell/poll_timer.h"

namespace plexar {
namespace {

using navigation_test::NavigationScene;
using navigation_test::settle;

// Stands in for the real timer so that no test waits: start() only records the interval, and a
// timeout comes only when the test calls fire().
class ManualPollTimer final : public PollTimer {
public:
    void start(std::chrono::milliseconds interval) override { started = interval; }
    void fire() { emit timeout(); }
    // Empty until start() is called, which lets a test tell a timer never started from one started
    // with a wrong interval.
    std::optional<std::chrono::milliseconds> started;
};

// The answers given to the icon in place of a real search. An empty `flagged` means no search is
// chosen for the bell, and `rows` holds either a count or an error.
struct FakeSaved {
    std::optional<SavedSearchResult> flagged;
    Result<std::size_t> rows = std::size_t{0};
    // Goes up with each count, failed ones included.
    int runs = 0;
};

class NotificationIconTest : public ::testing::Test {
protected:
    // Builds the icon in an app bar, shows it and waits for the first count. Anything the first
    // count should see in `saved` must be set before this call.
    NotificationIcon* make()
    {
        // Both functions capture the fixture and read `saved` when called, so a test can change
        // the answer between two counts.
        NotificationSource source{
            .find = [this](const LocalDataRepository&) -> Result<std::optional<SavedSearchResult>> { return saved.flagged; },
            .countRows = [this](const SearchParts&, const SavedSearchResult&) { ++saved.runs; return saved.rows; },
        };
        // The fixture keeps the pointer so that tests can fire the timer after the icon has
        // received it.
        timer = new ManualPollTimer;
        auto* bar = new AppBar(scene.context().look(), QStringLiteral("Dashboard"));
        auto* icon = new NotificationIcon(scene.context(), std::move(source), timer);
        bar->addAction(icon);
        scene.navigator->resize(500, 120);
        scene.navigator->push([bar] { return bar; });
        scene.window.show();
        settle(scene.worker);
        return icon;
    }

    NavigationScene scene;
    FakeSaved saved;
    ManualPollTimer* timer = nullptr;
};

TEST_F(NotificationIconTest, WithoutAFlaggedSearchTheBadgeReadsZeroAndAClickSaysSo)
{
    NotificationIcon* icon = make();
    EXPECT_EQ(icon->badgeText(), "0");
    // Without a flagged search no count is attempted, so the zero is not the result of one.
    EXPECT_EQ(saved.runs, 0);
    QStringList texts;
    // Set up before the click. The dialog's texts are collected while it is open, because pressing
    // Ok closes it.
    dialog_test::whenDialogOpens([&texts](QDialog& dialog) {
        texts << dialog.windowTitle() << dialog_test::labelTexts(dialog);
        dialog_test::buttonLabelled(dialog, "Ok")->click();
    });
    icon->bell()->click();
    settle(scene.worker);
    EXPECT_TRUE(texts.contains(NotificationIcon::kNoSettingsMessage)) << texts.join("|").toStdString();
    EXPECT_TRUE(texts.contains(NotificationIcon::kNoSettingsTitle)) << texts.join("|").toStdString();
}

TEST_F(NotificationIconTest, TheTimerRecountsHourlyAndAFailedCountKeepsTheLastNumber)
{
    // An engaged but empty result is enough to count as flagged; only the name is filled in.
    saved.flagged = SavedSearchResult{};
    saved.flagged->savedResultName = "Late receipts";
    saved.rows = std::size_t{25};
    NotificationIcon* icon = make();
    ASSERT_TRUE(timer->started);
    // The recorded milliseconds compare equal across units: 3600 seconds are 3,600,000 ms.
    EXPECT_EQ(*timer->started, std::chrono::seconds(3600));
    EXPECT_EQ(icon->badgeText(), "25");
    test::saveScreenshot(*icon->window(), "notification_bell");

    saved.rows = std::size_t{3};
    timer->fire();
    settle(scene.worker);
    EXPECT_EQ(icon->badgeText(), "3");
    // The error reaches the icon as a failed count, and the badge keeps the 3 from the count
    // before instead of falling to 0.
    saved.rows = Error{"offline"};
    timer->fire();
    settle(scene.worker);
    EXPECT_EQ(icon->badgeText(), "3");
    // One count when the icon was made and one for each of the two timeouts, the failed one
    // included.
    EXPECT_EQ(saved.runs, 3);

    icon->bell()->click();
    settle(scene.worker);
    EXPECT_EQ(scene.navigator->depth(), 3);  // the saved search's results above the dashboard
}

}  // namespace
}  // namespace plexar
