/*
 * Exercises the Settings screen through its widgets and then looks at what reached the preference
 * store and the session's settings. A shared fixture pushes the screen onto a navigator and
 * alternates worker and event loop, so a test acts, settles and only then checks. Plain fields are
 * covered by typing, clicking and saving, including clearing a field and saving twice during one
 * visit. The company tests add a local service that answers the list request, and drive the pick
 * dialog from a callback set up before the dialog opens. One of them runs once per way of picking,
 * by mouse or by key, and reopens the screen to read the saved pair back.
 */
#include "ui/settings/app_config_screen.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "core/services/preference_store.h"
#include "core/session/session.h"
#include "e2e/bundled_application.h"
#include "e2e/business_central_service.h"
#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "support/user_input.h"
#include "ui/admin_screens/field_text.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/button_form_field.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/text_field_lookups.h"
#include "ui/field_widgets/text_field_with_scanner.h"
#include "ui/field_widgets/toggle_switch.h"
#include "ui/table/qorvane_table.h"

namespace plexar {
namespace {

// Members are destroyed in reverse order, so the navigator and the screens it holds go before the
// worker they were built on. `store` is the session's own preference store, not a copy, so what a
// test puts there before open() is what the screen finds.
class AppConfigScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        navigator.resize(1000, 1200);
        navigator.show();
    }
    // Anything the screen should find on opening must be in the store before this call. It returns
    // only after settle(), so work queued while the screen was being built has been delivered by
    // the time a test reads a field.
    AppConfigScreen& open()
    {
        auto* screen = navigator.push([&] {
            return new AppConfigScreen(screens.on(*worker), [] { return new QLabel(QStringLiteral("the actions")); });
        });
        settle();
        return *qobject_cast<AppConfigScreen*>(screen);
    }
    // Two rounds, because an event handled in the first can give the worker a new job whose result
    // then needs a drain and an event pass of its own. Checks made right after a save or a pick
    // depend on this.
    void settle()
    {
        for (int i = 0; i < 2; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    // Returns null when the key has no field or when its control is of another class. Only the
    // missing field is reported here, and without ending the test, so callers that dereference the
    // result at once rely on the key and `Control` matching.
    template <class Control>
    Control* controlOf(AppConfigScreen& screen, const char* key)
    {
        GenericFormField* field = screen.field(QString::fromUtf8(key));
        EXPECT_TRUE(field) << key;
        return field ? qobject_cast<Control*>(field->fieldControl()) : nullptr;
    }
    // Replaces the whole content with key events, so the editor sees the same input as from a
    // user. Delete runs even when `text` is empty, and keyClicks then sends nothing, which is how
    // the tests clear a field.
    void type(AppConfigScreen& screen, const char* key, const QString& text)
    {
        QPlainTextEdit* editor = controlOf<TextFieldWithScanner>(screen, key)->editor();
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        QTest::keyClicks(editor, text);
    }
    // Takes the last bar found under the navigator. An empty string means that no bar exists.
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

// Opening and saving without a change must leave the store as empty as it was, although the save
// itself reports success.
TEST_F(AppConfigScreenTest, AnEmptyStoreOpensWithoutValuesAndEverySwitchOff)
{
    AppConfigScreen& screen = open();
    QStringList headings;
    for (const QLabel* label : screen.findChildren<QLabel*>(QStringLiteral("boxHeading")))
        headings << label->text();
    EXPECT_EQ(headings, (QStringList{"Display", "Settings", "Interface", "Dynamics 365", "Actions"}));
    for (const char* key : {"ShowExpansionTileForMenus", "ShowBackGroundImage", "PathSyncStatus"})
        EXPECT_FALSE(controlOf<SwitchFormField>(screen, key)->toggle()->isChecked()) << key;
    // A text field without a value reads as empty text, while a choice without a selection reads
    // as no value at all.
    EXPECT_EQ(fieldText(*screen.field("ApplicationName")), "");
    EXPECT_EQ(fieldText(*screen.field("SelectedColorSchemeName")), std::nullopt);
    EXPECT_TRUE(controlOf<TextFieldWithScanner>(screen, "InstalledApplicationCount")->editor()->isReadOnly());
    test::saveScreenshot(navigator, "settings_screen");

    // Nothing was edited, so the save has no changed field to write. The three keys checked below
    // stand for a text, a switch and a number typed as text.
    screen.saveButton()->click();
    settle();
    EXPECT_EQ(lastSnack(), "Form is successfully saved");
    for (const char* key : {"ApplicationName", "PathSyncStatus", "SearchResultLimit"})
        EXPECT_FALSE(store.contains(key)) << key;
}

// Mixes stored and unstored keys, so one save shows each outcome: a new value written, a cleared
// one removed and an untouched one left exactly as it was.
TEST_F(AppConfigScreenTest, SavingWritesTheChangedFieldsAsTextsAndRemovesClearedOnes)
{
    store.setBool("PathSyncStatus", true);  // as the configuration import writes it
    store.setString("JavaScriptUrl", "https://hooks.example/js");
    // The store holds "Black" while the box shows "Dark": the stored name and the shown text of a
    // scheme differ, so checks on the store and on the box need different words.
    store.setString("SelectedColorSchemeName", "Black");
    AppConfigScreen& screen = open();
    EXPECT_TRUE(controlOf<SwitchFormField>(screen, "PathSyncStatus")->toggle()->isChecked());
    QComboBox* schemes = controlOf<SelectFormField>(screen, "SelectedColorSchemeName")->comboBox();
    EXPECT_EQ(schemes->currentText(), "Dark");

    type(screen, "SearchResultLimit", "25");
    type(screen, "JavaScriptUrl", "");
    // Nothing is stored for this switch, so it starts off and the click turns it on, which is
    // saved as "1". The second click further down saves "0".
    controlOf<SwitchFormField>(screen, "ShowBackGroundImage")->toggle()->click();
    screen.saveButton()->click();
    settle();
    EXPECT_EQ(store.getString("SearchResultLimit"), "25");
    EXPECT_FALSE(store.contains("JavaScriptUrl"));
    EXPECT_EQ(store.getString("ShowBackGroundImage"), "1");
    // A switch that is saved writes "1" or "0", so finding "true" here shows that the save skipped
    // this key instead of writing an equal value in its own form.
    EXPECT_EQ(store.getString("PathSyncStatus"), "true");  // untouched, so not rewritten
    EXPECT_EQ(store.getString("SelectedColorSchemeName"), "Black");

    // A later save writes every field changed during the visit again.
    controlOf<SwitchFormField>(screen, "ShowBackGroundImage")->toggle()->click();
    type(screen, "DefaultEmployeeName", "Ann");
    // Changed behind the screen's back. The field still holds 25 and counts as changed since the
    // first save, so the second save puts 25 back over 99.
    store.setString("SearchResultLimit", "99");
    screen.saveButton()->click();
    settle();
    EXPECT_EQ(store.getString("ShowBackGroundImage"), "0");
    EXPECT_EQ(store.getString("DefaultEmployeeName"), "Ann");
    EXPECT_EQ(store.getString("SearchResultLimit"), "25");
}

// The QuickBooks company typed into Settings and saved serves the instances whose sign-in
// names none at once; cleared and saved, it is forgotten.
TEST_F(AppConfigScreenTest, TheQuickBooksCompanyTypedAndSavedServesAtOnce)
{
    AppConfigScreen& screen = open();
    EXPECT_EQ(fieldText(*screen.field("QuickBookDefaultCompany")), "");
    test::clickInto(*controlOf<TextFieldWithScanner>(screen, "QuickBookDefaultCompany")->editor());
    type(screen, "QuickBookDefaultCompany", "9341452");
    test::saveScreenshot(navigator, "settings_quick_books_company");
    test::clickInto(*screen.saveButton());
    settle();
    EXPECT_EQ(store.getString("QuickBookDefaultCompany"), "9341452");
    // The store and the session's settings are checked separately, since a save that only wrote
    // the store would leave running code with the old company.
    EXPECT_EQ(test::session().settings().quickBookDefaultCompany(), "9341452");

    type(screen, "QuickBookDefaultCompany", "");
    test::clickInto(*screen.saveButton());
    settle();
    EXPECT_FALSE(store.contains("QuickBookDefaultCompany"));
    EXPECT_EQ(test::session().settings().quickBookDefaultCompany(), "");
}

// open() hands the screen a factory that makes a plain label, so finding that label on top proves
// that the button calls the factory and pushes its result. This is checked right after the click,
// without settle().
TEST_F(AppConfigScreenTest, TheAppActionsButtonOpensTheActions)
{
    AppConfigScreen& screen = open();
    controlOf<ButtonFormField>(screen, "App Actions")->button()->click();
    auto* opened = qobject_cast<QLabel*>(navigator.top());
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->text(), "the actions");
}

// The Business Central company is picked from the companies the service lists, with the
// sign-in's token; the id field shows the picked company's id in place of the one chosen
// before; both are saved and serve at once.
TEST_F(AppConfigScreenTest, TheBusinessCentralCompanyIsPickedFromTheCompaniesTheServiceLists)
{
    // With another company's id already stored, the later check on the id can pass only if the
    // pick replaces it; an empty store would not show that.
    store.setString("D365bcCompanyId", test::business_central::kCompanyId);  // the other company's
    test::BundledApplication application("D365BC");
    test::business_central::BusinessCentralService service;
    application.logInWithToken({.name = "Business Central",
                                .code = "BC",
                                .type = "msDynamicsBusiness",
                                .hostName = service.server.baseUrl() + test::business_central::kRoot,
                                .applicationCode = "D365BC"},
                               test::business_central::kToken);
    AppConfigScreen& screen = open();
    auto* company = controlOf<TextFieldWithScanner>(screen, "D365bcCompanyName");
    ASSERT_TRUE(company);
    ASSERT_TRUE(company->lookups() && company->lookups()->pickArrow()) << "the field offers its list of values";

    QStringList offered;
    // Registered before the arrow is clicked, because the dialog opens out of that click. An
    // ASSERT inside the callback leaves only the callback, and the test body goes on to its own
    // checks.
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        test::saveScreenshot(navigator, "settings_company_list_opened");
        QTest::mouseClick(dialog.findChild<QPushButton*>("search"), Qt::LeftButton);
        // The rows come from the service by way of the worker, so each poll drains the worker and
        // looks for a "select" button, for up to five seconds.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                worker->drain();
                return !dialog.findChildren<QToolButton*>("select").isEmpty();
            },
            5000));
        QCoreApplication::processEvents();  // the rows show themselves once the loop runs
        // Gathers the cell texts of every item view in the dialog, skipping views without a model.
        // A text may be gathered twice, which does not matter to the contains() check.
        for (const QAbstractItemView* rows : dialog.findChildren<QAbstractItemView*>()) {
            const QAbstractItemModel* model = rows->model();
            for (int row = 0; model && row < model->rowCount(); ++row)
                for (int column = 0; column < model->columnCount(); ++column)
                    offered << model->index(row, column).data().toString();
        }
        test::saveScreenshot(dialog, "settings_company_list");
        // Index 1 is the second button found, and the checks after the dialog expect "My Company"
        // from it. A different order of companies in the service's answer would need another
        // index.
        QTest::mouseClick(dialog.findChildren<QToolButton*>("select").at(1), Qt::LeftButton);
    });
    QTest::mouseClick(company->lookups()->pickArrow(), Qt::LeftButton);
    settle();
    settle();
    EXPECT_TRUE(offered.contains("My Company")) << offered.join("|").toStdString();
    // Read after the pick, so a last request for the companies list also shows that picking a row
    // sent no other kind of request.
    const test::RecordedRequest asked = service.server.lastRequest();
    EXPECT_EQ(asked.path, test::business_central::kRoot + "/companies");
    EXPECT_EQ(asked.header("authorization"), "Bearer " + test::business_central::kToken);
    EXPECT_EQ(company->text(), "My Company");
    const QString picked = "b7e1f2a3-2b6e-ee11-8df0-6045bdc8c1a9";
    EXPECT_EQ(controlOf<TextFieldWithScanner>(screen, "D365bcCompanyId")->text(), picked);
    test::saveScreenshot(navigator, "settings_company_picked");

    QTest::mouseClick(screen.saveButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(store.getString("D365bcCompanyName"), "My Company");
    EXPECT_EQ(store.getString("D365bcCompanyId"), picked.toStdString());
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "My Company");
    EXPECT_EQ(test::session().settings().instanceCompanyId(), picked.toStdString());
}

// How the company is picked from the list: by a click on its name (the search clicked
// too), or by keys alone, the arrow reached by Tab from the name's input and the row by
// the arrow keys.
struct CompanyPick {
    const char* name;
    std::optional<Qt::Key> key;  // presses the arrow, Search and the row; none: the mouse
};

class CompanyPicked : public AppConfigScreenTest, public ::testing::WithParamInterface<CompanyPick> {};

// The company picked by click, by Return or by Space on its row is stored as a pair, its
// name and its id, both of the company picked: the other company's id stored before is
// gone, the requests use the pair at once, and the Settings screen opened again shows it.
TEST_P(CompanyPicked, StoresItsNameAndIdTogether)
{
    namespace bc = test::business_central;
    store.setString("D365bcCompanyId", bc::kCompanyId);  // the other company's, stored alone
    // Makes the session hold the old id as well, so the checks on its settings at the end show a
    // value replaced and not merely filled in.
    test::session().changeSettings().readSettings(store);
    test::BundledApplication application("D365BC");
    bc::BusinessCentralService service;
    application.logInWithToken({.name = "Business Central", .code = "BC", .type = "msDynamicsBusiness",
                                .hostName = service.server.baseUrl() + bc::kRoot, .applicationCode = "D365BC"},
                               bc::kToken);
    AppConfigScreen& screen = open();
    // Keyboard focus works only in the active window, so the key variants need this before any Tab
    // or key press. The dialog is activated for the same reason.
    navigator.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&navigator));
    auto* name = controlOf<TextFieldWithScanner>(screen, "D365bcCompanyName");
    ASSERT_TRUE(name && name->lookups() && name->lookups()->pickArrow());
    EXPECT_EQ(name->text(), "") << "a company stored by its id alone shows no other company's name";
    const std::optional<Qt::Key> key = GetParam().key;
    // One step of the chosen way: with a key, focus the widget and send the key to it; without
    // one, click it. The search, the arrow, the row and the save button all go through here, so
    // each variant keeps to its own way up to the save.
    const auto press = [&](QWidget* on) {
        if (key) {
            on->setFocus(Qt::TabFocusReason);
            QTest::keyClick(on, *key);
        }
        else {
            QTest::mouseClick(on, Qt::LeftButton);
        }
    };

    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        dialog.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        auto* search = dialog.findChild<QPushButton*>("search");
        if (key) {
            // Walks by Tab until the search button has the focus, which fails if the keyboard
            // cannot reach it. The key then goes to whichever widget holds the focus, not to a
            // button looked up by name.
            ASSERT_TRUE(test::tabUntil([&](QWidget& stop) { return &stop == search; }, [this] { settle(); }));
            press(QApplication::focusWidget());
        } else {
            press(search);
        }
        // The table appears only once the search has been answered, so its existence is what is
        // polled for; the settle() after the wait lets it finish before its rows are read.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            settle();
            return dialog.findChild<QorvaneTable*>("rows") != nullptr;
        }, 5000));
        settle();
        QTableView* rows = dialog.findChild<QorvaneTable*>("rows")->dataView();
        // Looks the company up by text, so its place in the list does not matter here. Column 0 is
        // left out, and the search stops after the first row that has a match.
        QModelIndex mine;
        for (int row = 0; row < rows->model()->rowCount() && !mine.isValid(); ++row)
            for (int column = 1; column < rows->model()->columnCount(); ++column)
                if (rows->model()->index(row, column).data().toString() == "My Company")
                    mine = rows->model()->index(row, column);
        if (!mine.isValid()) {
            // Closes the dialog before failing, so that it does not stay open over the rest of the
            // test; FAIL leaves only this callback.
            dialog.reject();
            FAIL() << "the list shows no company \"My Company\"";
        }
        test::saveScreenshot(dialog, QStringLiteral("settings_company_pick_%1").arg(GetParam().name));
        if (key) {
            EXPECT_EQ(QApplication::focusWidget(), rows) << "the rows of the search take the keyboard";
            rows->setFocus();
            // Down is pressed until the current row is the wanted one: from row 0 to row 1 takes
            // one press. With no current row the index is -1, so the first row is stepped onto as
            // well.
            while (rows->currentIndex().row() < mine.row())
                QTest::keyClick(rows, Qt::Key_Down);
            press(rows);
        } else {
            // An item view takes mouse input on its viewport, and visualRect() is in viewport
            // coordinates. The click lands on the company's name itself, not on a "select" button.
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(mine).center());
        }
    });
    if (key) {
        // The Tab walk starts from the name's input, so it also proves that the arrow can be
        // reached from there.
        name->editor()->setFocus();
        ASSERT_TRUE(test::tabUntil([&](QWidget& stop) { return &stop == name->lookups()->pickArrow(); },
                                   [this] { settle(); }));
        press(name->lookups()->pickArrow());
    } else {
        press(name->lookups()->pickArrow());
    }
    settle();
    const std::string picked = "b7e1f2a3-2b6e-ee11-8df0-6045bdc8c1a9";
    EXPECT_EQ(name->text(), "My Company");
    EXPECT_EQ(controlOf<TextFieldWithScanner>(screen, "D365bcCompanyId")->text().toStdString(), picked);
    test::saveScreenshot(navigator, QStringLiteral("settings_company_picked_%1").arg(GetParam().name));
    press(screen.saveButton());
    settle();

    EXPECT_EQ(store.getString("D365bcCompanyName"), "My Company");
    EXPECT_EQ(store.getString("D365bcCompanyId"), picked);
    EXPECT_EQ(test::session().settings().instanceCompanyName(), "My Company");
    EXPECT_EQ(test::session().settings().instanceCompanyId(), picked);
    // The first screen is popped so that open() builds a new one, whose fields can get the pair
    // only from what was saved, not from the earlier edits.
    navigator.pop();
    AppConfigScreen& again = open();
    EXPECT_EQ(controlOf<TextFieldWithScanner>(again, "D365bcCompanyName")->text(), "My Company");
    EXPECT_EQ(controlOf<TextFieldWithScanner>(again, "D365bcCompanyId")->text().toStdString(), picked);
}

// The last argument names each case after its `name`, giving for example
// Ways/CompanyPicked.StoresItsNameAndIdTogether/Return. GoogleTest needs these names to be unique
// and free of spaces; they also end the screenshot names.
INSTANTIATE_TEST_SUITE_P(Ways, CompanyPicked,
                         ::testing::Values(CompanyPick{"Click", std::nullopt}, CompanyPick{"Return", Qt::Key_Return},
                                           CompanyPick{"Space", Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace plexar
