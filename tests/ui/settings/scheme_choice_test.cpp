// A colour scheme chosen on the Settings screen: the screen says it applies after a
// restart, and so it does: saving leaves the window's colours as they are, and the
// "Restart" of a screen draws everything in the new scheme.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "support/screenshot.h"
#include "ui/common/screen_settings.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/home/program_fixture.h"
#include "ui/settings/app_config_screen.h"

namespace plexar {
namespace {

constexpr auto kSchemeKey = "SelectedColorSchemeName";

class SchemeChoice : public test::ProgramFixture {
protected:
    // The saved choice and the applied scheme are two separate states, so both are reset: the
    // preference is removed and default settings are put back. Otherwise a dark scheme would carry
    // over into later tests that share them.
    void TearDown() override
    {
        ProgramFixture::TearDown();
        prefs.remove(kSchemeKey);
        screens.parts.settings().update(GlobalSettings{});
    }
    // Goes through the drawer as a user does; returns null if another kind of screen ends up on
    // top.
    AppConfigScreen* openSettings()
    {
        openDrawerEntry("Settings");
        return qobject_cast<AppConfigScreen*>(window->navigator().top());
    }
    // Reads the application-wide palette, which a scheme change has to reach, not the colours of
    // one widget.
    static QColor page() { return QApplication::palette().color(QPalette::Window); }
};

TEST_F(SchemeChoice, TheSettingsSayASchemeAppliesAfterARestartAndTheRestartAppliesIt)
{
    window = std::make_unique<MainWindow>(screens.on(*worker));
    window->resize(1200, 800);
    window->show();
    settle();
    // Taken before anything is chosen, as the reference for showing that saving alone changes no
    // colour.
    const QColor lightPage = page();
    AppConfigScreen* settings = openSettings();
    ASSERT_TRUE(settings);
    const auto* note = settings->findChild<QLabel*>("schemeNote");
    ASSERT_TRUE(note && note->isVisible());
    EXPECT_EQ(note->text().toStdString(),
              "A color scheme you save applies after a restart (\"Restart\" in a screen's title or form menu) or at "
              "the next start of the program.");
    EXPECT_TRUE(note->parentWidget()->isAncestorOf(settings->field(kSchemeKey))) << "in the box of the scheme";

    QComboBox* schemes = qobject_cast<SelectFormField*>(settings->field(kSchemeKey)->fieldControl())->comboBox();
    const int dark = schemes->findText("Dark");
    ASSERT_GE(dark, 0);
    schemes->setCurrentIndex(dark);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the signal is sent by hand to make the field take the choice.
    emit schemes->activated(dark);
    QTest::mouseClick(settings->saveButton(), Qt::LeftButton);
    settle();
    // "Dark" is the text shown and "Black" the name stored, so the two lookups differ on purpose.
    EXPECT_EQ(prefs.getString(kSchemeKey), "Black");
    EXPECT_EQ(page(), lightPage) << "saving applies nothing yet";
    EXPECT_EQ(screens.parts.settings().colorScheme().name, kDefaultColorSchemeName);
    test::saveScreenshot(*window, "settings_scheme_saved");

    // The spy is connected before the restart is asked for, and wait() then runs the event loop
    // until the signal arrives or five seconds pass.
    QSignalSpy restarted(window.get(), &MainWindow::restarted);
    MainWindow::restartApp(settings);  // what "Restart" of a screen's title or form menu does
    ASSERT_TRUE(restarted.wait(5000));
    settle();
    EXPECT_EQ(screens.parts.settings().colorScheme().name, "Black");
    // The dark page colour is 18 in each of red, green and blue, so this cannot pass on the light
    // palette.
    EXPECT_EQ(page(), QColor(0x12, 0x12, 0x12));
    // Settings is opened anew instead of using the earlier pointer, which belongs to the screen
    // from before the restart.
    ASSERT_TRUE(openSettings());
    test::saveScreenshot(*window, "settings_scheme_after_restart");
}

}  // namespace
}  // namespace plexar
