/*
 * Follows a settings change from the worker's session to what the screens draw with. A job changes
 * the session, sendSettings brings a copy over, and ScreenSettings then picks the colour scheme,
 * sets the application palette and emits changed. Until a copy is sent, the screens go on with the
 * one they have.
 */
#include "ui/common/screen_settings.h"

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/session/session.h"
#include "support/test_screens.h"
#include "support/settings_setup.h"
#include "support/test_services.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"

namespace plexar {
namespace {

// The palette belongs to the whole application, so a scheme left set would reach later tests;
// TearDown therefore resets both the session and the screens' copy.
class ScreenSettingsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        worker.post([](Session& session) { session.changeSettings() = {}; });
        worker.drain();
        screens.parts.settings().update({});  // the program's own theme again
    }
    // Changes the worker's settings, as a job of the worker does.
    void changeOnWorker(std::function<void(GlobalSettings&)> change)
    {
        // The job may run after this function has returned, so it owns the change by move and
        // holds no reference to the parameter.
        worker.post([change = std::move(change)](Session& session) { change(session.changeSettings()); });
    }
    // The order counts: drain() lets the worker finish its jobs first, and processEvents() then
    // runs what they sent back. The other way round, the copy could still be on its way.
    void deliver()
    {
        worker.drain();
        QCoreApplication::processEvents();
    }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
    QObject receiver;
};

TEST_F(ScreenSettingsTest, ScreensSeeTheWorkersSettingsAsTheCopySentAfterEachChange)
{
    ScreenSettings& shown = screens.parts.settings();
    QSignalSpy changed(&shown, &ScreenSettings::changed);
    changeOnWorker([](GlobalSettings& settings) {
        settings = test::settingsWith({{"SelectedColorSchemeName", "Black"}}, GlobalSettings("2.0.0+7"));
    });
    std::optional<std::string> versionSeenByThen;
    // The callback writes to a local by reference, which holds because deliver() runs it before
    // the test ends.
    sendSettings(screens.on(worker), &receiver, [&] { versionSeenByThen = shown.settings().plexarVersion(); });
    deliver();

    EXPECT_EQ(versionSeenByThen, "2.0.0+7") << "the copy is in place before `then` runs";
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(shown.colorScheme().name, "Black");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(0xFF121212));

    // The screens keep their copy while the worker changes its settings again.
    changeOnWorker([](GlobalSettings& settings) { settings = test::settingsWith({{"SelectedColorSchemeName", "Red"}}, settings); });
    deliver();
    EXPECT_EQ(shown.colorScheme().name, "Black");
    sendSettings(screens.on(worker), &receiver);
    deliver();
    EXPECT_EQ(shown.colorScheme().name, "Red");
    // Three changes of scheme would be miscounted here if the unsent one had reached the screens:
    // only the two calls of sendSettings emit.
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ScreenSettingsTest, AnUnknownSchemeNameDrawsWithDarkBlue)
{
    ScreenSettings& shown = screens.parts.settings();
    // "Red" is a known scheme in the test above, so "red" shows that names are matched exactly and
    // that a miss falls back to DarkBlue.
    GlobalSettings settings = test::settingsWith({{"SelectedColorSchemeName", "red"}});  // letter case counts
    shown.update(settings);
    EXPECT_EQ(shown.colorScheme().name, "DarkBlue");
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), toQColor(0xFF00468C));

    settings = test::settingsWith({{"SelectedColorSchemeName", "Black"}});
    // The fallback is not sticky: the next known name takes effect on the same object.
    shown.update(settings);
    EXPECT_EQ(shown.colorScheme().name, "Black");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(0xFF121212));
}

}  // namespace
}  // namespace plexar
