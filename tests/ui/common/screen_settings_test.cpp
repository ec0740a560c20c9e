#include "ui/common/screen_application.h"
#include "ui/common/screen_settings.h"

#include <QApplication>
#include <QPalette>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "core/session/session.h"
#include "support/test_services.h"
#include "ui/common/argb_color.h"
#include "ui/common/core_worker.h"
#include "ui/common/selected_color_scheme.h"

namespace plexar {
namespace {

class ScreenSettingsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        worker.post([](Session& session) { session.settings() = {}; });
        worker.drain();
        ScreenApplication::instance().screenSettings().update({});
    }
    // Changes the worker's settings, as a job of the worker does.
    void changeOnWorker(std::function<void(GlobalSettings&)> change)
    {
        worker.post([change = std::move(change)](Session& session) { change(session.settings()); });
    }
    void deliver()
    {
        worker.drain();
        QCoreApplication::processEvents();
    }

    CoreWorker worker{test::session()};
    QObject receiver;
};

TEST_F(ScreenSettingsTest, ScreensSeeTheWorkersSettingsAsTheCopySentAfterEachChange)
{
    ScreenSettings& screens = ScreenApplication::instance().screenSettings();
    QSignalSpy changed(&screens, &ScreenSettings::changed);
    changeOnWorker([](GlobalSettings& settings) {
        settings.selectedColorSchemeName = "Black";
        settings.plexarVersion = "2.0.0+7";
    });
    std::optional<std::string> versionSeenByThen;
    sendSettings(worker, &receiver, [&] { versionSeenByThen = screens.settings().plexarVersion; });
    deliver();

    EXPECT_EQ(versionSeenByThen, "2.0.0+7") << "the copy is in place before `then` runs";
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(selectedColorScheme().name, "Black");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(0xFF121212));

    // The screens keep their copy while the worker changes its settings again.
    changeOnWorker([](GlobalSettings& settings) { settings.selectedColorSchemeName = "Red"; });
    deliver();
    EXPECT_EQ(selectedColorScheme().name, "Black");
    sendSettings(worker, &receiver);
    deliver();
    EXPECT_EQ(selectedColorScheme().name, "Red");
    EXPECT_EQ(changed.count(), 2);
}

TEST_F(ScreenSettingsTest, AnUnknownSchemeNameDrawsWithDarkBlue)
{
    GlobalSettings settings;
    settings.selectedColorSchemeName = "red";  // letter case counts
    ScreenApplication::instance().screenSettings().update(settings);
    EXPECT_EQ(selectedColorScheme().name, "DarkBlue");
    EXPECT_EQ(QApplication::palette().color(QPalette::Highlight), toQColor(0xFF00468C));

    settings.selectedColorSchemeName = "Black";
    ScreenApplication::instance().screenSettings().update(settings);
    EXPECT_EQ(selectedColorScheme().name, "Black");
    EXPECT_EQ(QApplication::palette().color(QPalette::Window), toQColor(0xFF121212));
}

}  // namespace
}  // namespace plexar
