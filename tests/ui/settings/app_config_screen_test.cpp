#include "ui/settings/app_config_screen.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/admin_screens/field_text.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/snack_bar.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/field_widgets/toggle_switch.h"

namespace plexar {
namespace {

class AppConfigScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        navigator.resize(1000, 1200);
        navigator.show();
    }
    AppConfigScreen& open()
    {
        auto* screen = navigator.push([&] {
            return new AppConfigScreen(screens.on(*worker), [] { return new QLabel(QStringLiteral("the actions")); });
        });
        settle();
        return *qobject_cast<AppConfigScreen*>(screen);
    }
    void settle()
    {
        for (int i = 0; i < 2; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    template <class Control>
    Control* controlOf(AppConfigScreen& screen, const char* key)
    {
        GenericFormField* field = screen.field(QString::fromUtf8(key));
        EXPECT_TRUE(field) << key;
        return field ? qobject_cast<Control*>(field->fieldControl()) : nullptr;
    }
    void type(AppConfigScreen& screen, const char* key, const QString& text)
    {
        QPlainTextEdit* editor = controlOf<TextFieldWithScanner>(screen, key)->editor();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }
    QString lastSnack() const
    {
        const auto bars = navigator.findChildren<SnackBar*>();
        return bars.empty() ? QString() : bars.back()->text();
    }

    PreferenceStore& store = test::session().prefs();
    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    ScreenNavigator navigator;
};

TEST_F(AppConfigScreenTest, AnEmptyStoreOpensWithoutValuesAndEverySwitchOff)
{
    AppConfigScreen& screen = open();
    QStringList headings;
    for (const QLabel* label : screen.findChildren<QLabel*>(QStringLiteral("boxHeading")))
        headings << label->text();
    EXPECT_EQ(headings, (QStringList{"Display", "Settings", "Interface", "Dynamics 365", "Actions"}));
    for (const char* key : {"ShowExpansionTileForMenus", "ShowBackGroundImage", "PathSyncStatus"})
        EXPECT_FALSE(controlOf<SwitchFormField>(screen, key)->toggle()->isChecked()) << key;
    EXPECT_EQ(fieldText(*screen.field("ApplicationName")), "");
    EXPECT_EQ(fieldText(*screen.field("SelectedColorSchemeName")), std::nullopt);
    EXPECT_TRUE(controlOf<TextFieldWithScanner>(screen, "InstalledApplicationCount")->editor()->isReadOnly());
    test::saveScreenshot(navigator, "settings_screen");

    screen.saveButton()->click();
    settle();
    EXPECT_EQ(lastSnack(), "Form is successfully saved");
    for (const char* key : {"ApplicationName", "PathSyncStatus", "SearchResultLimit"})
        EXPECT_FALSE(store.contains(key)) << key;
}

TEST_F(AppConfigScreenTest, SavingWritesTheChangedFieldsAsTextsAndRemovesClearedOnes)
{
    store.setBool("PathSyncStatus", true);  // as the configuration import writes it
    store.setString("JavaScriptUrl", "https://hooks.example/js");
    store.setString("SelectedColorSchemeName", "Black");
    AppConfigScreen& screen = open();
    EXPECT_TRUE(controlOf<SwitchFormField>(screen, "PathSyncStatus")->toggle()->isChecked());
    QComboBox* schemes = controlOf<SelectFormField>(screen, "SelectedColorSchemeName")->comboBox();
    EXPECT_EQ(schemes->currentText(), "Dark");

    type(screen, "SearchResultLimit", "25");
    type(screen, "JavaScriptUrl", "");
    controlOf<SwitchFormField>(screen, "ShowBackGroundImage")->toggle()->click();
    screen.saveButton()->click();
    settle();
    EXPECT_EQ(store.getString("SearchResultLimit"), "25");
    EXPECT_FALSE(store.contains("JavaScriptUrl"));
    EXPECT_EQ(store.getString("ShowBackGroundImage"), "1");
    EXPECT_EQ(store.getString("PathSyncStatus"), "true");  // untouched, so not rewritten
    EXPECT_EQ(store.getString("SelectedColorSchemeName"), "Black");

    // A later save writes every field changed during the visit again.
    controlOf<SwitchFormField>(screen, "ShowBackGroundImage")->toggle()->click();
    type(screen, "DefaultEmployeeName", "Ann");
    store.setString("SearchResultLimit", "99");
    screen.saveButton()->click();
    settle();
    EXPECT_EQ(store.getString("ShowBackGroundImage"), "0");
    EXPECT_EQ(store.getString("DefaultEmployeeName"), "Ann");
    EXPECT_EQ(store.getString("SearchResultLimit"), "25");
}

TEST_F(AppConfigScreenTest, TheAppActionsButtonOpensTheActions)
{
    AppConfigScreen& screen = open();
    controlOf<ButtonFormField>(screen, "App Actions")->button()->click();
    auto* opened = qobject_cast<QLabel*>(navigator.top());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->text(), "the actions");
}

}  // namespace
}  // namespace plexar
