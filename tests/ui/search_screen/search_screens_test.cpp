#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QFocusEvent>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/program_screens.h"
#include "core/definition/stored_menu_path.h"
#include "core/search/menu_path_sync.h"
#include "core/search/result_row_changes.h"
#include "core/search/search_fixture.h"
#include "core/search/search_result_record.h"
#include "core/search/search_result_record.h"
#include "core/session/session.h"
#include "definition/local_data_repository.h"
#include "form/form_header_bloc.h"
#include "support/editable.h"
#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/app_bar.h"
#include "ui/common/core_worker.h"
#include "ui/common/message_sheet.h"
#include "ui/common/screen_navigator.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/field_fixture.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/search_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/form_screen/entity_form_screen.h"
#include "ui/search_screen/entity_search_screen.h"
#include "ui/search_screen/result_rows_model.h"
#include "ui/search_screen/search_criteria_form.h"
#include "ui/search_screen/search_result_screen.h"
#include "ui/search_screen/search_result_tile_view.h"
#include "support/settings_setup.h"

namespace plexar {
namespace {

// Where a menu button's menu opened and where each of its entries stood, on the screen.
struct OpenedMenu {
    // Stays an empty rectangle when no menu came up, so a caller comparing two menus has to check
    // that first.
    QRect menu;
    // Keyed by the entry's text: two entries with the same text would share one place here, and
    // the map's size counts distinct texts.
    std::map<QString, QRect> entries;
    // In the order of the menu, from top to bottom.
    QStringList disabled;
};

// Clicks `button` and gives where its menu opened; clicks the entry `choice` when given
// and enabled, else closes the menu again.
OpenedMenu openMenuOf(QToolButton& button, const QString& choice = {})
{
    // Filled by the timer's handler through a reference, so the handler has to run before this
    // function returns. It does because the click below stays inside the menu's own event loop
    // until the menu closes.
    OpenedMenu opened;
    // Queued before the click: a zero timer fires on the next turn of an event loop, which is the
    // one the open menu runs. Code placed after the click would run once the menu is already gone.
    QTimer::singleShot(0, &button, [&opened, choice] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // With no popup on the screen `opened` is left as it was built, with an empty rectangle
        // and no entries.
        if (!popup)
            return;
        opened.menu = popup->geometry();
        QAction* chosen = nullptr;
        for (QAction* entry : popup->actions()) {
            // actionGeometry() is relative to the menu; moving it by the popup's position gives
            // screen coordinates, which can be compared between two menus.
            opened.entries[entry->text()] = popup->actionGeometry(entry).translated(popup->pos());
            if (!entry->isEnabled())
                opened.disabled << entry->text();
            if (entry->text() == choice && entry->isEnabled())
                chosen = entry;
        }
        // Acts after the loop, when the places of the entries are recorded, since a click closes
        // the menu and may open a dialog at once. Both branches close the menu, and that lets the
        // blocked click on the button return. A disabled choice leaves `chosen` null and ends in
        // close().
        if (chosen)
            QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(chosen).center());
        else
            popup->close();
    });
    QTest::mouseClick(&button, Qt::LeftButton);
    return opened;
}

// Shared ground of the tests: a logged-in instance, a definition the tests may change before they
// open a screen, a worker, and a navigator that holds the screens. The server and its prepared
// answers come from the base fixture.
class SearchScreensTest : public test::SearchFixture {
protected:
    // Runs before each test, so changes a test makes to the definition or to the launchers do not
    // reach the next one.
    void SetUp() override
    {
        instance = logIn(EntityType::serviceNow);
        definition = definitionOf(EntityType::serviceNow, "incident");
        definition->entityName = "Incidents";
        // The order counts: "number" is the key from which a row's record address can be made, and
        // the test of required fields reaches "state" as element 1.
        definition->formFields = std::make_shared<std::vector<MenuFormField>>(std::vector<MenuFormField>{
            MenuFormField("number", {.label = "Number", .isPrimaryKey = true}), MenuFormField("state", {.label = "State"})});
        screens.launchers.formScreenStandIn = [this](const FormOpenRequest& request, bool embedded) -> QWidget* {
            opened.push_back(request);
            embeddedOpens.push_back(embedded);
            return new QWidget;
        };
    }
    // The screens were built on *worker, so they are closed before it is destroyed; the other way
    // round they would hold a reference to a worker that is gone.
    void TearDown() override
    {
        test::closeScreensOf(navigator);
        worker.reset();
    }
    // Alternates the worker and the event loop, because the result of one job arrives as an event
    // whose handler may hand the worker another. Three rounds cover a short chain of such steps;
    // longer loads wait with qWaitFor instead. Widgets passed to deleteLater() can outlive this
    // call, so tests that must see them gone send the DeferredDelete events themselves.
    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            worker->drain();
            QCoreApplication::processEvents();
        }
    }
    // Pushes a search screen without a menu path on a navigator of the given width. The size is
    // set first, because wide and narrow layouts differ, and settle() lets the criteria be drawn,
    // which happens after construction. The reference is good while the screen stays on the
    // navigator.
    EntitySearchScreen& open(int width)
    {
        navigator.resize(width, 600);
        navigator.show();
        auto* screen = navigator.push([&] {
            return new EntitySearchScreen(screens.on(*worker), {true, definition, nullptr, instance});
        });
        settle();
        return *qobject_cast<EntitySearchScreen*>(screen);
    }
    // The result screen of a search answered as the test set, on the navigator, its page
    // size typed as `pageSize`.
    SearchResultScreen* showResults(const std::string& pageSize = "10")
    {
        // Runs the search here and now, without a search screen, so the result screen is the first
        // one on the navigator: its depth is 1. The server's answer must be prepared before the
        // call.
        SearchScreenSession session(definition, std::nullopt, instance, true);
        session.choosePerPage(pageSize);
        const SearchRunOutcome run = session.run(test::session(), SearchButton::search, {});
        // A run without a page gives null, which is why the callers assert the pointer before they
        // use it.
        if (!run.page)
            return nullptr;
        navigator.resize(700, 500);
        navigator.show();
        return qobject_cast<SearchResultScreen*>(navigator.push([&] {
            return new SearchResultScreen(screens.on(*worker), {true, definition, nullptr, instance}, *run.page);
        }));
    }
    // Text of the first MessageSheet found in the navigator's window, or an empty string when
    // there is none. A closed sheet still waiting for its deletion is found as well, so a test
    // that expects a new text may have to flush the old sheet out first.
    QString sheetText() const
    {
        const auto* sheet = navigator.window()->findChild<MessageSheet*>();
        return sheet ? sheet->text() : QString();
    }

    AppInstance instance;
    // Shared with the screens opened on it, not copied by the fixture. Tests change it before they
    // open the screen that should see the change.
    std::shared_ptr<EntityDefinition> definition;
    std::vector<FormOpenRequest> opened;
    std::vector<bool> embeddedOpens;
    // Held by pointer so that TearDown() can end it while the navigator still exists.
    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    // Declared last, hence destroyed first, while the launchers in `screens` are still there.
    ScreenNavigator navigator;
};

// The whole way once through: criteria, request, result list, record, and back, first with one
// pane and then with two.
TEST_F(SearchScreensTest, SearchShowsResultsAndARowOpensItsRecordThenBackReturns)
{
    EntitySearchScreen& search = open(900);
    ASSERT_TRUE(search.field("number"));
    EXPECT_EQ(search.findChild<AppBar*>()->title(), "Incidents");
    EXPECT_EQ(search.perPageField()->text(), "10");
    test::saveScreenshot(navigator, "search_form_wide");

    // Prepared before the click, since the search is sent as soon as the worker gets to it.
    answerJson({{"result", Json::array({{{"number", "INC1"}, {"short_description", "Disk full"}},
                                        {{"number", "INC2"}, {"short_description", "No mail"}}})}});
    QTest::keyClicks(search.field("number"), "INC*");
    settle();
    // The typed text is recorded in the search's document: no error under the field.
    EXPECT_EQ(search.criteriaForm()->criterion("number")->fieldControl()->errorText().toStdString(), "");
    QTest::mouseClick(search.searchButton(), Qt::LeftButton);
    settle();
    // The typed INC* goes out as number=INC*^ with the star encoded as %2A and the caret as %5E.
    // "state" was left empty and adds no condition; the limit is the 10 the screen starts with.
    EXPECT_EQ(server.requests().back().query, "sysparm_query=number=INC%2A%5E&sysparm_limit=10");

    auto* results = qobject_cast<SearchResultScreen*>(navigator.top());
    ASSERT_TRUE(results);
    EXPECT_TRUE(sheetText().isEmpty());  // the progress sheet closed
    ASSERT_EQ(results->list()->model()->rowCount(), 2);
    // The labels are made from the answer's keys: short_description becomes "Short Description".
    // The two spaces at the end belong to the expected text.
    EXPECT_EQ(results->list()->model()->index(0, 0).data().toString(),
              "Number : INC1 | Short Description : Disk full  ");
    EXPECT_FALSE(results->previousButton()->isVisible());  // the first page
    EXPECT_FALSE(results->nextButton()->isVisible());      // and the last: 2 rows of at most 10
    test::saveScreenshot(navigator, "search_results_wide");

    // The signal is emitted directly, because whether a single or a double click activates a row
    // depends on the platform's style.
    emit results->list()->activated(results->list()->model()->index(1, 0));
    settle();
    ASSERT_EQ(opened.size(), 1u);
    // The address is the server's base, the entity and the row's key: row 1 holds INC2, which
    // gives /incident/INC2.
    EXPECT_EQ(opened[0].entityPath, server.baseUrl() + "/incident/INC2");
    EXPECT_EQ(opened[0].formData, (Json{{"number", "INC2"}, {"short_description", "No mail"}}));
    EXPECT_EQ(opened[0].appInstance->instanceCode, "TEST");
    // At a width of 900 there is one pane, so the record is not embedded and becomes a screen of
    // its own: search, results, record make a depth of 3.
    EXPECT_EQ(embeddedOpens, std::vector<bool>{false});
    EXPECT_EQ(navigator.depth(), 3);
    navigator.pop();
    EXPECT_EQ(navigator.top(), results);

    // Above 900 the record opens beside the list, which the divider hides and shows.
    navigator.resize(1000, 600);
    EXPECT_FALSE(results->rightPanel()->isHidden());
    emit results->list()->activated(results->list()->model()->index(0, 0));
    settle();
    // The second opening is embedded. The depth stays at 2, search and results, because the record
    // went into the right panel instead of onto the navigator.
    EXPECT_EQ(embeddedOpens, (std::vector<bool>{false, true}));
    EXPECT_EQ(navigator.depth(), 2);
    // The same button hides the list and brings it back, so it has to stay reachable while the
    // list is hidden.
    QTest::mouseClick(results->dividerButton(), Qt::LeftButton);
    EXPECT_TRUE(results->list()->isHidden());
    QTest::mouseClick(results->dividerButton(), Qt::LeftButton);
    EXPECT_FALSE(results->list()->isHidden());
    test::saveScreenshot(navigator, "search_results_two_panes");
}

// The record opened beside the list and saved: its row's card shows the saved value at
// once, without a search again.
TEST_F(SearchScreensTest, ASavedRecordBesideTheListShowsItsNewValuesInItsCard)
{
    const Json incident = {{"number", "INC1"}, {"state", "New"}, {"sys_id", "a1"}};
    answerJson({{"result", Json::array({incident})}});
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);
    // Wide enough for two panes, so that the list is still there beside the form when the record
    // is saved.
    navigator.resize(1200, 600);
    EntityFormScreen* form = nullptr;
    screens.launchers.formScreenStandIn = [&](const FormOpenRequest& request, bool) -> QWidget* {
        form = new EntityFormScreen(screens.on(*worker), request, {.embedded = true, .isCloud = true});
        return form;
    };
    // Opening the record gets a single object under "result", where the search got an array.
    answerJson({{"result", incident}});
    emit results->list()->activated(results->list()->model()->index(0, 0));
    settle();
    ASSERT_TRUE(form);
    // Loading a form can take more turns than settle() gives, so this keeps draining the worker
    // until the form reports itself loaded, for at most 5 seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            worker->drain();
            return form->stateKind() == FormHeaderStateKind::loaded;
        },
        5000));
    auto* state = form->findChild<GenericFormField*>("state");
    ASSERT_TRUE(state);
    auto* editor = state->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, "Closed");
    // Tells the editor directly that it was left, which does not depend on the test window really
    // having the focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(editor, &out);
    settle();

    // The server's reply to the save repeats the record with the new state, as the search's answer
    // would still say "New".
    Json saved = incident;
    saved["state"] = "Closed";
    answerJson({{"result", saved}});
    // Reads the row anew at each call, tooltip and shown text together, so the value counts
    // wherever the card puts it.
    const auto cardText = [&] {
        return results->list()->model()->index(0, 0).data(Qt::ToolTipRole).toString() + " " +
               results->list()->model()->index(0, 0).data().toString();
    };
    // Makes sure that the wait below can succeed through the save alone: were "Closed" there
    // already, it would prove nothing.
    ASSERT_FALSE(cardText().contains("Closed"));
    form->saveForm();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            worker->drain();
            return cardText().contains("Closed");
        },
        5000))
        << cardText().toStdString();
    // The last request being the PATCH also shows that no new search followed the save, so the
    // card changed without one.
    EXPECT_EQ(server.requests().back().method, "PATCH");
    test::saveScreenshot(navigator, "search_results_card_after_save");
}

TEST_F(SearchScreensTest, ARowWithoutRecordLinkEndsWithANoticeAndOpensNothing)
{
    // The row has neither the key field "number" nor a "sys_id", the two values from which the
    // other tests' rows get their record address.
    answerJson({{"result", Json::array({{{"short_description", "Disk full"}}})}});
    SearchScreenSession session(definition, std::nullopt, instance, true);
    const SearchRunOutcome run = session.run(test::session(), SearchButton::search, {});
    ASSERT_TRUE(run.page);
    navigator.show();
    auto* results = qobject_cast<SearchResultScreen*>(navigator.push([&] {
        return new SearchResultScreen(screens.on(*worker), {true, definition, nullptr, instance}, *run.page);
    }));
    // Called directly instead of through the list, as a click would end up in the same question:
    // what to do with a row that leads nowhere.
    results->openRow(0);
    settle();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(sheetText().toStdString(), kRowWithoutLink);
    EXPECT_EQ(navigator.top(), results);
}

// Three deletions on one page: refused in the dialog, accepted by the server, and rejected by the
// server.
TEST_F(SearchScreensTest, DeleteFromTheRowMenuAsksFirstAndReportsWhatTheServerDid)
{
    // The handler below reads this by reference, so changing it later changes the reply to the
    // next DELETE.
    int deleteStatus = 204;
    // A handler instead of one prepared answer, because the search and the DELETE need different
    // replies in the same test. With 204 the body is empty; with another status it carries the
    // server's error.
    server.setHandler([&](const test::RecordedRequest& request) -> test::FakeReply {
        if (request.method == "DELETE")
            return {deleteStatus, deleteStatus == 204 ? "" : R"({"error":"record in use"})"};
        return {200, Json{{"result", Json::array({{{"number", "INC1"}, {"sys_id", "a1"}, {"state", "New"}},
                                                   {{"number", "INC2"}, {"sys_id", "b2"}, {"state", "Closed"}}})}}
                         .dump()};
    });
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);
    // Counts over the requests received so far, searches included; each comparison adds 1 for a
    // DELETE and 0 otherwise.
    const auto deletesSent = [&] {
        int sent = 0;
        for (const test::RecordedRequest& request : server.requests())
            sent += request.method == "DELETE";
        return sent;
    };
    const QString success = QString::fromLatin1(" Action is successfully completed. Message from server :");

    // The answer is arranged before the action, since the question can block the call until
    // someone replies. What the dialog showed is read from `asked` afterwards.
    const auto asked = test::answerNextDialog("No");
    results->runRowAction(0, FormAction::delete_, "Delete");
    settle();
    EXPECT_EQ(asked->title, "Confirm Action");
    EXPECT_TRUE(asked->texts.contains("Do you really want to delete the record"));
    // "No" must stop the action before anything reaches the server.
    EXPECT_EQ(deletesSent(), 0);
    const auto* snack = navigator.window()->findChild<SnackBar*>();
    ASSERT_TRUE(snack);
    EXPECT_EQ(snack->text(), "Delete action is cancelled");

    test::answerNextDialog("Yes");
    results->runRowAction(1, FormAction::delete_, "Delete");
    settle();
    ASSERT_EQ(deletesSent(), 1);
    // With both values in the row the address uses sys_id, not number: row 1 is INC2 with b2, and
    // the path ends in b2.
    EXPECT_EQ(server.requests().back().path, "/incident/b2");
    EXPECT_TRUE(sheetText().startsWith(success)) << sheetText().toStdString();
    EXPECT_EQ(results->list()->model()->rowCount(), 2);  // the page is not reloaded
    test::saveScreenshot(navigator, "search_results_row_deleted");

    // From here on the server refuses. Row 0 can still be used, because its earlier deletion was
    // cancelled.
    deleteStatus = 409;
    test::answerNextDialog("Yes");
    results->runRowAction(0, FormAction::delete_, "Delete");
    settle();
    EXPECT_EQ(deletesSent(), 2);
    // sheetText() gives the first sheet found, so this would also fail if the success message of
    // the previous deletion were still in its place.
    EXPECT_FALSE(sheetText().contains("successfully")) << sheetText().toStdString();
    EXPECT_TRUE(sheetText().startsWith("The record was not deleted:")) << sheetText().toStdString();
    // The server's own words have to reach the user, not just the fact that it failed.
    EXPECT_TRUE(sheetText().contains("record in use")) << sheetText().toStdString();
    test::saveScreenshot(navigator, "search_results_row_delete_failed");
}

TEST_F(SearchScreensTest, DuplicateOpensACopyOfTheRowAndAnEntryNotBuiltYetSaysSo)
{
    answerJson({{"result", Json::array({{{"number", "INC1"}, {"state", "New"}}})}});
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);

    // A duplicate opens the same address as the row itself; the request's first event is what
    // tells the form to make a copy.
    results->runRowAction(0, FormAction::duplicateHeader, "Duplicate Row");
    settle();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].entityPath, server.baseUrl() + "/incident/INC1");
    EXPECT_EQ(opened[0].firstEvent, FormOpenEvent::copy);

    // Refused on the spot, so no settle() is needed before reading the notice. It quotes the
    // entry's text as passed in, "Post", and the number of opened forms stays at 1.
    results->runRowAction(0, FormAction::navigateToPost, "Post");
    const auto* snack = navigator.window()->findChild<SnackBar*>();
    ASSERT_TRUE(snack);
    EXPECT_EQ(snack->text(), "\"Post\" is not available on the result list yet");
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SearchScreensTest, NavigateOpensTheSearchOfTheRowsMenuPathOrSaysItWasNotFound)
{
    // Puts the menu path "salesOrders" into the local store, where row 0 will find it; row 1 names
    // a path that is not stored.
    test::storeSalesOrdersPath();
    std::vector<SearchScreenRequest> searched;
    screens.launchers.searchScreenStandIn = [&](const SearchScreenRequest& request) -> QWidget* {
        searched.push_back(request);
        return new QWidget;
    };
    answerJson({{"result", Json::array({{{"path_url", "salesOrders"}, {"path_code", "SO"}},
                                        {{"path_url", "noSuchPath"}}})}});
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);

    // The row that fails goes first, while `searched` is still empty and the navigator holds the
    // results alone.
    results->runRowAction(1, FormAction::navigate, "Navigate");
    settle();
    EXPECT_TRUE(searched.empty());
    const auto* snack = navigator.window()->findChild<SnackBar*>();
    ASSERT_TRUE(snack);
    EXPECT_EQ(snack->text().toStdString(), kPathDefinitionNotFound);

    results->runRowAction(0, FormAction::navigate, "Navigate");
    settle();
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(searched[0].menuPath->pathUrl, "salesOrders");
    EXPECT_FALSE(searched[0].isCloud);
    EXPECT_EQ(navigator.depth(), 2);  // the results, then the path's search
}

TEST_F(SearchScreensTest, RowsArePickedWithSelectAndASelectActionNeedsAPickedRow)
{
    // Two comma-separated lists that belong together by position: each pair gives one select
    // action, hence two entries, and the code sales_order is shown as "Sales Order".
    definition->postUrl = "https://erp/orders,https://erp/returns";
    definition->postPathCodeInDb = "sales_order,return_order";
    answerJson({{"result", Json::array({{{"number", "INC1"}}, {{"number", "INC2"}}})}});
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);
    QComboBox* actions = results->selectActions();
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->count(), 2);
    EXPECT_EQ(actions->itemText(0), "Sales Order");

    // With nothing picked the action ends at once with the request to pick rows, without waiting
    // for the worker.
    results->runSelectAction(actions->itemText(0));
    EXPECT_EQ(sheetText().toStdString(), kSelectRowsFirst);

    results->runRowAction(1, FormAction::selectRow, "Select");
    // Picks are kept by row index in the screen's rows, and the model reports the same state
    // through its own role for the list to draw.
    EXPECT_TRUE(results->rows().picked().contains(1));
    EXPECT_TRUE(results->list()->model()->index(1, 0).data(ResultRowsModel::PickedRole).toBool());
    test::saveScreenshot(navigator, "search_results_row_picked");
    results->runSelectAction(actions->itemText(0));
    settle();
    // Checks just that the action got past the question of picked rows; how it ends is covered by
    // the tests below.
    EXPECT_NE(sheetText().toStdString(), kSelectRowsFirst);

    results->runRowAction(1, FormAction::unSelectRow, "UnSelect");
    EXPECT_TRUE(results->rows().picked().empty());
}

// List and tiles share one set of picks: a row picked in the list is picked on its tile, and a
// click on the tile changes what the select action works on.
TEST_F(SearchScreensTest, TilesPickTheirRowsForTheTilesSelectAction)
{
    definition->postUrl = "https://erp/orders";
    definition->postPathCodeInDb = "sales_order";
    answerJson({{"result", Json::array({{{"number", "INC1"}, {"state", "New"}, {"short_description", "Disk full"}},
                                        {{"number", "INC2"}, {"state", "Open"}, {"short_description", "No mail"}}})}});
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);
    results->list()->setCurrentIndex(results->list()->model()->index(1, 0));
    results->runRowAction(1, FormAction::selectRow, "Select");  // picked in the list, shown picked on its tile
    // Switches the same screen to tiles without a new search, so the pick made in the list has to
    // survive the change.
    results->rebuildWithSearchResultDisplayType(SearchResultDisplayType::TILE);
    settle();
    SearchResultTileView* tiles = results->tiles();
    ASSERT_TRUE(tiles->isVisible() && tiles->pickButton(0) && tiles->pickButton(1));
    EXPECT_FALSE(tiles->pickButton(0)->isChecked());
    EXPECT_TRUE(tiles->pickButton(1)->isChecked());

    QTest::mouseClick(tiles->pickButton(1), Qt::LeftButton);  // dropped again
    EXPECT_TRUE(results->rows().picked().empty());
    QComboBox* actions = tiles->selectActions();
    ASSERT_TRUE(actions);
    actions->setFocus();
    // The Down key chooses the next entry as a user would. With nothing chosen yet that is the
    // first one, and here the list has just that one.
    QTest::keyClick(actions, Qt::Key_Down);
    EXPECT_EQ(sheetText().toStdString(), kSelectRowsFirst);
    // The message is closed through its own button, so that the next sheetText() does not return
    // it again.
    for (MessageSheet* sheet : navigator.window()->findChildren<MessageSheet*>())
        if (sheet->closeButton())
            QTest::mouseClick(sheet->closeButton(), Qt::LeftButton);
    settle();
    // Closed sheets may still wait for deletion after settle(), and findChild() would find them;
    // this deletes them now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QTest::mouseClick(tiles->pickButton(0), Qt::LeftButton);
    EXPECT_TRUE(results->rows().picked().contains(0));
    EXPECT_FALSE(results->rows().picked().contains(1));
    EXPECT_TRUE(tiles->pickButton(0)->isChecked());
    EXPECT_EQ(tiles->pickButton(0)->text(), "Selected");
    test::saveScreenshot(navigator, "search_results_tile_picked");
    QTest::keyClick(actions, Qt::Key_Down);
    // The choice goes back to none after an action. If it stayed on entry 0, the same action could
    // not be chosen a second time, as the list would have no change to report.
    EXPECT_EQ(actions->currentIndex(), -1) << "the list is ready for the next choice";
    // Read before settle(), while the work is still under way and its notice is open.
    EXPECT_EQ(sheetText(), "Fetching all related data...") << "the action acts on the picked tile";
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The action got as far as looking for its transaction, and this test stored no menu path for
    // that address.
    EXPECT_EQ(sheetText(), "No transaction is defined for \"Sales Order\"");
}

// The good case of a select action, from picked rows to a prepared form, followed by an action
// whose target is not there.
TEST_F(SearchScreensTest, ASelectActionOpensTheNewTransactionMadeFromThePickedRows)
{
    definition->postUrl = "https://erp/orders,https://erp/returns";
    definition->postPathCodeInDb = "sales_order,return_order";
    // Address and code match the first pair set on the definition, so "Sales Order" finds this
    // path. The second pair gets no path on purpose.
    const auto target = test::localData().saveEntityByPath(
        {{"path_url", "https://erp/orders"}, {"path_code", "sales_order"}, {"type", "serviceNow"}, {"module_name", "SCM"},
         {"module_api", "api"}, {"entity_definition", R"({"entity":{}})"}},
        "menu_path", true);
    ASSERT_TRUE(target) << target.error();
    // Belongs to the path through the id that the first save returned, so the path has to be
    // stored before its field.
    ASSERT_TRUE(test::localData().saveEntityByPath({{"name", "number"}, {"menu_path_id", (*target)["id"]}},
                                                      "menu_form_field", true));
    answerJson({{"result", Json::array({{{"number", "INC1"}}, {{"number", "INC2"}}})}});
    SearchResultScreen* results = showResults();
    ASSERT_TRUE(results);
    results->runRowAction(1, FormAction::selectRow, "Select");

    results->runSelectAction(results->selectActions()->itemText(0));
    EXPECT_EQ(sheetText(), "Fetching all related data...");
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Success leaves no sheet behind. The deferred deletions are sent first, or the closed notice
    // could still be counted.
    EXPECT_TRUE(navigator.window()->findChildren<MessageSheet*>().empty()) << sheetText().toStdString();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].firstEvent, FormOpenEvent::create);
    ASSERT_TRUE(opened[0].bloc);
    // The request carries a form that is already prepared, so the new transaction's data can be
    // read without building a screen.
    const FormHeader& transaction = *opened[0].bloc->formHeaderService().formHeader;
    EXPECT_EQ(transaction.formViewMode, FormViewMode::create);
    // The picked row 1, INC2, becomes the one item, with an empty "links" array added; INC1 was
    // not picked and stays out.
    EXPECT_EQ((*transaction.formData)["items"], Json::array({{{"number", "INC2"}, {"links", Json::array()}}}));
    // A real form on the same request, for the screenshot. It lives on the stack and is gone
    // before TearDown() ends the worker.
    EntityFormScreen form(screens.on(*worker), opened[0], {.isCloud = true});
    form.resize(700, 400);
    form.show();
    settle();
    test::saveScreenshot(form, "new_transaction_from_picked_rows");

    // An action whose transaction has no menu path says so.
    results->runSelectAction(results->selectActions()->itemText(1));
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(sheetText(), "No transaction is defined for \"Return Order\"");
    EXPECT_EQ(opened.size(), 1u);
}

// The criteria come before the buttons under them in the Tab order, though they are drawn
// once the screen's form is prepared: from the bar's menu, Tab passes the criteria before
// it reaches Search.
TEST_F(SearchScreensTest, TabReachesTheCriteriaBeforeTheSearchButtons)
{
    EntitySearchScreen& screen = open(700);
    ASSERT_TRUE(screen.criteriaForm());
    // Without an active window QApplication::focusWidget() gives null, and the walk below would
    // end before its first step.
    QApplication::setActiveWindow(&navigator);
    screen.menuButton()->setFocus(Qt::TabFocusReason);
    QStringList stops;
    int criteria = 0;
    // Walks until Search has the focus. The limit of 40 stops ends a Tab cycle that does not
    // contain Search, and the assertion after the loop then prints the stops it passed.
    for (QWidget* stop = QApplication::focusWidget(); stop && stop != screen.searchButton() && stops.size() < 40;
         stop = QApplication::focusWidget()) {
        stops << test::focusStopName(stop);
        // Counts the stops inside the criteria form. Reaching Search is not enough: a count of 0
        // would mean that it came before the criteria.
        criteria += screen.criteriaForm()->isAncestorOf(stop) ? 1 : 0;
        QTest::keyClick(stop, Qt::Key_Tab);
    }
    ASSERT_EQ(QApplication::focusWidget(), screen.searchButton()) << stops.join("\n").toStdString();
    EXPECT_GT(criteria, 0) << "Search comes before every criterion:\n" << stops.join("\n").toStdString();
}

TEST_F(SearchScreensTest, SearchWithoutRowsSaysSoAndStays)
{
    EntitySearchScreen& search = open(500);
    // A valid answer with an empty list, which is not an error: the screen has to tell it apart
    // and stay where it is.
    answerJson({{"result", Json::array()}});
    QTest::mouseClick(search.searchButton(), Qt::LeftButton);
    settle();
    // Compares with the very screen opened above, so a new search screen in its place would fail
    // too.
    EXPECT_EQ(navigator.top(), &search);
    EXPECT_EQ(sheetText().toStdString(), kNoResultsFound);
    test::saveScreenshot(navigator, "search_form_narrow");
}

TEST_F(SearchScreensTest, TheMenuClearsTheCriteriaAndAddsToFavouritesOnlyWhenSaved)
{
    EntitySearchScreen& search = open(1000);
    QStringList entries;
    for (const QAction* action : search.menuButton()->menu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Create New", "Clear Search Criteria", "Clear Search Result", "Define New Chart",
                                    "Config Entity Definition", "Add To Favourite", "Show Navigate To Button"}));
    // open() passes no menu path, and without one nothing allows posting: "Create New" is shown
    // but cannot be used.
    EXPECT_FALSE(search.menuButton()->menu()->actions().front()->isEnabled()) << "no menu path that allows posting";

    QTest::keyClicks(search.field("number"), "INC1");
    search.runMenuAction(FormAction::clearSearchCriteria);
    settle();
    // The menu action empties the field itself, not just the stored criteria, and confirms it with
    // a message.
    EXPECT_EQ(search.field("number")->text(), "");
    EXPECT_EQ(sheetText().toStdString(), kSearchCriteriaCleared);

    search.runMenuAction(FormAction::addToFavourite);  // no menu path: nothing is saved
    settle();
    // Compares just the beginning, which leaves room for a reason after it.
    EXPECT_TRUE(sheetText().startsWith(QString::fromStdString(std::string(kFavouriteNotAdded))));
}

// Follows criteria from the choice of their control to the text of the query.
TEST_F(SearchScreensTest, CriteriaTakeTheirControlsAndTheirConditionsAndPicksReachTheQuery)
{
    // The values and the list record for "state" are in place before the screen is opened, because
    // the control is chosen when the criteria are built.
    test::session().valueLists().keepValues("state", {{"1", "New"}, {"2", "In Progress"}});
    ListOfValue states;
    states.formFieldName = "state";
    states.type = "serviceNow";
    test::session().valueLists().keepListRecords({states});
    // A third criterion that the test leaves untouched, to see that it stays out of the query.
    definition->formFields =
        test::appended(definition->formFields, MenuFormField("active", {.inputType = InputType::switchField}));
    EntitySearchScreen& search = open(1000);
    SearchCriteriaForm* form = search.criteriaForm();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->criterion("number")->control(), FieldControl::searchField);
    EXPECT_EQ(form->criterion("state")->control(), FieldControl::select);
    EXPECT_EQ(form->criterion("active")->control(), FieldControl::switchField);
    auto* displayType = qobject_cast<SelectFormField*>(form->displayTypeField()->fieldControl());
    ASSERT_TRUE(displayType);
    EXPECT_EQ(displayType->comboBox()->currentText(), "List");  // the view the results open in, by its word
    EXPECT_EQ(displayType->labelText(), "Result Display Type");

    auto* number = qobject_cast<SearchFormField*>(form->criterion("number")->fieldControl());
    // Looked up by the condition's stored value, so the test does not depend on the wording shown
    // for it.
    number->conditionSelector()->setCurrentIndex(number->conditionSelector()->findData("STARTS WITH"));
    QTest::keyClicks(number->editor(), "INC");
    QComboBox* state = qobject_cast<SelectFormField*>(form->criterion("state")->fieldControl())->comboBox();
    const int inProgress = state->findData("2");
    state->setCurrentIndex(inProgress);
    // Qt sends activated() for a user's choice and not for setCurrentIndex(), so the test sends it
    // itself; otherwise a listener to that signal would not learn of the pick.
    emit state->activated(inProgress);
    displayType->comboBox()->setCurrentIndex(displayType->comboBox()->findData("TABLE"));
    emit displayType->comboBox()->activated(displayType->comboBox()->currentIndex());
    settle();
    test::saveScreenshot(navigator, "search_form_controls");

    answerJson({{"result", Json::array({{{"number", "INC1"}}})}});
    QTest::mouseClick(search.searchButton(), Qt::LeftButton);
    settle();
    const std::string query = server.requests().back().query;
    // The condition goes between field and value without its space: number, STARTS WITH and INC
    // become numberSTARTSWITHINC.
    EXPECT_NE(query.find("numberSTARTSWITHINC"), std::string::npos) << query;
    // The query carries the value's key, 2, and not the words "In Progress" that the list shows.
    EXPECT_NE(query.find("state=2"), std::string::npos) << query;
    EXPECT_EQ(query.find("active"), std::string::npos) << query;
    // The chosen display type is not a search condition: it ends up in the session's settings.
    EXPECT_EQ(test::session().settings().searchResultDisplayType(), SearchResultDisplayType::TABLE);
}

TEST_F(SearchScreensTest, ElementNamesOrNothingOrTheEntitysErrorMessage)
{
    // Without form fields the criteria come from the element names, here the single "caller".
    definition->formFields = std::make_shared<const std::vector<MenuFormField>>();
    definition->elementNames = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"caller"});
    EntitySearchScreen& named = open(1000);
    ASSERT_TRUE(named.field("caller"));
    // Looks at direct children alone; the tool buttons inside the app bar or the criteria do not
    // count.
    EXPECT_TRUE(named.findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly).isEmpty());
    navigator.pop();

    // Without criteria the wide form says why; the narrow one keeps only the settings.
    definition->elementNames = std::make_shared<const std::vector<std::string>>();
    EntitySearchScreen& empty = open(1000);
    SearchCriteriaForm* form = empty.criteriaForm();
    ASSERT_TRUE(form && form->noFieldsCard());
    EXPECT_TRUE(form->noFieldsCard()->isVisible());
    EXPECT_TRUE(form->noFieldsCard()->text().startsWith("No fields found for Incidents."));
    // Wide and without criteria the card stands alone and the page size is hidden. Below, the same
    // screen made narrow turns this round.
    EXPECT_FALSE(empty.perPageField()->isVisible());
    test::saveScreenshot(navigator, "search_form_no_fields");
    navigator.resize(600, 600);
    // Delivers the events that the resize posted. No new screen is opened, so the layout has to
    // follow the width while it is shown.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->noFieldsCard()->isVisible());
    EXPECT_TRUE(empty.perPageField()->isVisible());
    navigator.pop();

    definition->errorMessage = "No access to incidents";
    EntitySearchScreen& refused = open(1000);
    const auto* message = refused.findChild<QLabel*>("entityErrorMessage");
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), "No access to incidents");
    // The definition still has no criteria, yet the card is absent: the entity's own message takes
    // its place.
    EXPECT_FALSE(refused.criteriaForm()->noFieldsCard());
}

TEST_F(SearchScreensTest, TheMenuOpensTheChartAndTheConfigurationFormsOrSaysWhatIsMissing)
{
    // Stored and also passed to the screen, since the configuration form opens on the path's own
    // record.
    const std::shared_ptr<const MenuPath> path = test::storeSalesOrdersPath();
    definition->entityPath = "salesOrders";
    definition->entityModule = "fscmRestApi";
    navigator.resize(1000, 600);
    navigator.show();
    // Pushed here by hand, because open() gives the screen no menu path.
    auto* search = qobject_cast<EntitySearchScreen*>(navigator.push([&] {
        return new EntitySearchScreen(screens.on(*worker), {true, definition, path, instance});
    }));
    settle();

    search->runMenuAction(FormAction::configEntity);
    settle();
    ASSERT_EQ(opened.size(), 1u);
    // The configuration is itself a record: of the table menu_path, with a local entity type,
    // filled from the screen's path.
    EXPECT_EQ(opened[0].entityPath, "menu_path");
    EXPECT_EQ(opened[0].formData->at("path_url"), "salesOrders");
    EXPECT_EQ(opened[0].entityDefinition->entityType, EntityType::local);

    search->runMenuAction(FormAction::createChart);
    settle();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].entityPath, "chart_header");
    EXPECT_EQ(opened[1].firstEvent, FormOpenEvent::create);
    // The code is the entity's name in capitals: "Incidents" gives "INCIDENTS".
    EXPECT_EQ(opened[1].formData->at("chartCode"), "INCIDENTS");

    search->runMenuAction(FormAction::showNavigateToButton);
    settle();
    EXPECT_EQ(sheetText().toStdString(), kNoNavigateToButton);

    // A chart needs the entity's name: a search screen of an entity without one refuses it.
    auto nameless = std::make_shared<EntityDefinition>(*definition);
    nameless->entityName.reset();
    auto* unnamed = qobject_cast<EntitySearchScreen*>(
        navigator.push([&] { return new EntitySearchScreen(screens.on(*worker), {true, nameless, path, instance}); }));
    settle();
    unnamed->runMenuAction(FormAction::createChart);
    settle();
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(sheetText().isEmpty());
}

TEST_F(SearchScreensTest, ANewRecordStartsFromTheTypedCriteria)
{
    EntitySearchScreen& search = open(1000);
    // Typed but not searched for: the value has to reach the new record without a search in
    // between.
    QTest::keyClicks(search.field("number"), "INC9");
    search.runMenuAction(FormAction::add);
    settle();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].firstEvent, FormOpenEvent::create);
    ASSERT_TRUE(opened[0].formData);
    // value() gives null for a missing key instead of throwing, so a failure here prints the whole
    // record.
    EXPECT_EQ(opened[0].formData->value("number", Json()), "INC9") << opened[0].formData->dump();
}

TEST_F(SearchScreensTest, ARowOfTheMakersErpOpensTheRecordLoadedByItsId)
{
    // Sends requests for this kind of entity to the test server, which its type, set below, no
    // longer reaches through the instance.
    test::readIntoSettings(test::session(), {{"ErpBaseUrl", server.baseUrl()}});
    definition->entityType = EntityType::Others;
    // Built by hand instead of by a search, so the first request the server counts is the one that
    // loads the record.
    ResultPageView page;
    page.rows = Json::array({{{"id", 12}, {"name", "Order 12"}}});
    page.entityPath = "incident";
    navigator.resize(700, 500);
    navigator.show();
    auto* results = qobject_cast<SearchResultScreen*>(navigator.push(
        [&] { return new SearchResultScreen(screens.on(*worker), {true, definition, nullptr, instance}, page); }));
    answer({200, R"({"id":12,"name":"Order 12","lines":[]})", "application/json"});
    results->openRow(0);
    settle();
    ASSERT_EQ(opened.size(), 1u);
    // Put together from the page's entity path and the row's id: incident and 12 give
    // /rest/incident/form/12.
    EXPECT_EQ(server.requests().back().path, "/rest/incident/form/12");
    // The row had no "lines"; finding them here shows that the request carries the loaded record
    // and not the row.
    EXPECT_EQ(opened[0].formData->at("lines"), Json::array());
    // The form shows the loaded record without asking the server again.
    EntityFormScreen form(screens.on(*worker), opened[0], {});
    form.resize(700, 500);
    form.show();
    settle();
    // Still the one request from openRow(): the form's own opening added none.
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(form.docTitle(), "Incidents");
    test::saveScreenshot(form, "search_erp_record");

    // A failure whose body is not JSON: no form may open, and the user has to get a message.
    answer({500, "<html>down</html>", "text/html"});
    results->openRow(0);
    settle();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_TRUE(navigator.window()->findChild<MessageSheet*>());
}

TEST_F(SearchScreensTest, ARequiredFieldLeftEmptyStopsTheSearch)
{
    // The definition's fields are shared and constant from here on, so the change is made on a
    // copy that then takes their place.
    auto fields = *definition->formFields;
    // Element 1 is "state" from SetUp(), and the test leaves it empty.
    fields[1].isRequiredInSearch = true;
    definition->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    EntitySearchScreen& search = open(1000);
    QTest::mouseClick(search.searchButton(), Qt::LeftButton);
    settle();
    EXPECT_EQ(sheetText().toStdString(), kEnterRequiredFields);
    // Earlier requests, such as those of a login, are allowed; what must not be there as the last
    // one is a search on the entity.
    EXPECT_TRUE(server.requests().empty() || server.requests().back().path.find("incident") == std::string::npos);
}

// Turning past the last page tells "No new record found!" with the "Fetching next set of
// data..." notice already gone, not left open behind the message.
TEST_F(SearchScreensTest, PagingPastTheLastPageClosesTheFetchingNoticeBeforeTellingSo)
{
    answerJson({{"result", Json::array({{{"number", "INC1"}}})}});
    SearchResultScreen* results = showResults("1");  // a full page: another may follow
    ASSERT_TRUE(results);
    // Replaces the first answer, so the next page comes back empty. It has to be set before the
    // click on the arrow.
    answerJson({{"result", Json::array()}});
    QString told;
    QStringList noticesOpen;
    // Arranged before the click, since the message can hold it up. The handler looks at the screen
    // while the message is open, the one moment at which a notice left behind could be seen.
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        told = dialog_test::labelTexts(dialog).join(" | ");
        // Counts visible sheets alone: a closed one may still exist until its deletion.
        for (const MessageSheet* sheet : navigator.findChildren<MessageSheet*>())
            if (sheet->isVisible())
                noticesOpen << sheet->text();
        test::saveScreenshot(navigator, "search_results_past_the_last_page");
        test::saveScreenshot(dialog, "search_results_past_the_last_page_message");
        // Closes the message; without this the click that led to it might not return.
        dialog.reject();
    });
    QTest::mouseClick(results->nextButton(), Qt::LeftButton);
    settle();
    // Fails when no dialog came up at all, a case in which the next check alone would pass, as
    // nothing was collected.
    EXPECT_TRUE(told.contains("No new record found!")) << told.toStdString();
    EXPECT_TRUE(noticesOpen.isEmpty()) << noticesOpen.join(" | ").toStdString();
}

TEST_F(SearchScreensTest, TheResultAppBarShowsPagingButtonsAbove600AndAMenuOtherwise)
{
    answerJson({{"result", Json::array({{{"number", "INC1"}}})}});
    // The two widths on either side of the boundary: 600 still has the menu, 601 has the buttons.
    for (const auto& [width, wide] : {std::pair{600, false}, std::pair{601, true}}) {
        SearchScreenSession session(definition, std::nullopt, instance, true);
        session.choosePerPage("1");  // a full page: another may follow
        const SearchRunOutcome run = session.run(test::session(), SearchButton::search, {});
        ASSERT_TRUE(run.page);
        // Shown by itself and not on the navigator, so its width is exactly the one given; it is
        // destroyed at the end of the round.
        SearchResultScreen screen(screens.on(*worker), {true, definition, nullptr, instance}, *run.page);
        screen.resize(width, 400);
        screen.show();
        EXPECT_EQ(screen.nextButton()->isVisible(), wide) << width;
        EXPECT_EQ(screen.menuButton()->isVisible(), !wide) << width;
        if (!wide)
            test::saveScreenshot(screen, "search_results_narrow");
    }
}

// The page size typed on a search screen serves that screen's searches, and no other's:
// a search screen opened later starts from 10 again. The next-page arrow shows
// only over a page as long as its size.
TEST_F(SearchScreensTest, ThePageSizeChosenOnOneSearchScreenServesThatScreenAlone)
{
    const Json twoRows = {{"result", Json::array({{{"number", "INC1"}}, {{"number", "INC2"}}})}};
    // The size asked for in the last request. The text "sysparm_limit=" is 14 characters long and
    // comes last in the query, so the rest of it is the number: "...sysparm_limit=10" gives "10".
    // An empty string means that no limit was sent.
    const auto limitAsked = [&] {
        const std::string query = server.requests().back().query;
        const std::size_t at = query.find("sysparm_limit=");
        return at == std::string::npos ? std::string() : query.substr(at + 14);
    };
    // Searches on the given screen, which must be the one on top, and gives the result screen or
    // null when another screen is on top afterwards.
    const auto searchOn = [&](EntitySearchScreen& search) {
        answerJson(twoRows);
        QTest::mouseClick(search.searchButton(), Qt::LeftButton);
        settle();
        return qobject_cast<SearchResultScreen*>(navigator.top());
    };
    EntitySearchScreen& first = open(900);
    // Selects the 10 that is already there, so that typing replaces it; otherwise the 2 would be
    // added to it.
    first.perPageField()->selectAll();
    QTest::keyClicks(first.perPageField(), "2");
    SearchResultScreen* fullPage = searchOn(first);
    ASSERT_TRUE(fullPage);
    EXPECT_EQ(limitAsked(), "2");
    EXPECT_TRUE(fullPage->nextButton()->isVisible()) << "2 rows of at most 2: another page may follow";
    test::saveScreenshot(navigator, "search_results_full_page");
    navigator.pop();

    // Pushed on top of the first screen, which stays open below with its own page size.
    EntitySearchScreen& second = open(900);
    EXPECT_EQ(second.perPageField()->text(), "10");
    SearchResultScreen* shortPage = searchOn(second);
    ASSERT_TRUE(shortPage);
    EXPECT_EQ(limitAsked(), "10");
    EXPECT_FALSE(shortPage->nextButton()->isVisible()) << "2 rows of at most 10: the last page";
    test::saveScreenshot(navigator, "search_results_short_page");
    navigator.resize(500, 600);  // the narrow bar's menu offers no next page either
    QAction* nextInMenu = shortPage->menuButton()->menu()->actions().front();
    EXPECT_EQ(nextInMenu->text(), "Get next set of results");
    EXPECT_FALSE(nextInMenu->isEnabled());
    // Takes off the results and then the second search, which brings the first search back to the
    // top.
    navigator.pop();
    navigator.pop();

    ASSERT_EQ(navigator.top(), &first);
    EXPECT_TRUE(searchOn(first));
    EXPECT_EQ(limitAsked(), "2") << "the first screen keeps its own size";
    // The session's settings still hold the default, so the size typed on a screen is not stored
    // for the others.
    EXPECT_EQ(test::session().settings().perPage(), GlobalSettings{}.perPage());
}

// The menu of every search screen opens at the same place with each entry where it stood
// on the last one: where records may not be created "Create New" stays in its place,
// disabled, so that a click where an entry stood never hits another.
TEST_F(SearchScreensTest, TheMenuOpensWithEachEntryInTheSamePlaceOnEveryScreen)
{
    std::vector<OpenedMenu> menus;
    // Two rounds that differ in allowPost alone: first the path with id 9001, which allows
    // posting, then 9000, which does not.
    for (const int allowPost : {1, 0}) {
        auto path = std::make_shared<MenuPath>();
        path->id = 9000 + allowPost;  // a stored path: the screen keeps it
        path->allowPost = allowPost;
        navigator.resize(900, 600);
        navigator.show();
        auto* search = qobject_cast<EntitySearchScreen*>(navigator.push(
            [&] { return new EntitySearchScreen(screens.on(*worker), {true, definition, path, instance}); }));
        settle();
        menus.push_back(openMenuOf(*search->menuButton()));
        // The screen is taken off before the next round, so both menus open from the same place on
        // a navigator of the same size.
        navigator.pop();
        settle();
    }
    ASSERT_EQ(menus.size(), 2u);
    // Two menus that did not open would have equal, empty rectangles, and the comparisons below
    // would pass for nothing.
    ASSERT_FALSE(menus[0].menu.isEmpty());
    EXPECT_EQ(menus[0].menu, menus[1].menu);
    EXPECT_EQ(menus[0].entries, menus[1].entries);
    // The places are keyed by text, so this also says that the seven texts differ.
    EXPECT_EQ(menus[0].entries.size(), 7u);
    EXPECT_EQ(menus[0].disabled, QStringList{});
    EXPECT_EQ(menus[1].disabled, QStringList{"Create New"});
}

// "Create New" of a search screen standing in a dialog opens the new record in a dialog of
// its own, under the bar every screen in a dialog shows: the title and a back arrow that
// closes the dialog.
TEST_F(SearchScreensTest, CreateNewInADialogOpensTheRecordUnderABarWhoseBackArrowClosesIt)
{
    auto posting = std::make_shared<MenuPath>();
    posting->id = 9001;  // a stored path: the screen keeps it
    posting->allowPost = 1;
    QWidget host;  // no navigator: the search stands alone, as in a dialog
    auto* layout = new QVBoxLayout(&host);
    // Adding it to the layout makes `host` its parent, so it is deleted with `host` at the end of
    // the test, before TearDown() ends the worker.
    auto* search = new EntitySearchScreen(screens.on(*worker), {true, definition, posting, instance});
    layout->addWidget(search);
    host.resize(900, 600);
    host.show();
    settle();

    QString title;
    bool backShown = false;
    bool closed = false;
    // The checks are made inside the handler and kept in variables, because the dialog may no
    // longer exist once the click returns.
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        auto* bar = dialog.findChild<AppBar*>();
        if (!bar) {
            // A dialog without a bar is closed at once, so the test does not wait for it; the
            // empty title and the flags left false then make the checks fail.
            dialog.reject();
            return;
        }
        title = bar->title();
        backShown = bar->backButton()->isVisible();
        test::saveScreenshot(dialog, "search_create_new_dialog");
        QTest::mouseClick(bar->backButton(), Qt::LeftButton);
        // Read right after the click on the arrow: the dialog has to be closed by the arrow
        // itself, not by something that follows.
        closed = !dialog.isVisible();
    });
    // Chooses the entry in the open menu as a user does, so the menu closes and the dialog opens
    // from within this one call.
    openMenuOf(*search->menuButton(), QStringLiteral("Create New"));
    settle();
    ASSERT_EQ(opened.size(), 1u);
    // In the dialog the form counts as embedded, since the bar belongs to the dialog and the form
    // must not bring its own.
    EXPECT_EQ(embeddedOpens, std::vector<bool>{true});
    EXPECT_EQ(title.toStdString(), opened[0].dialogTitle());
    EXPECT_TRUE(backShown) << "a back arrow on the dialog's bar";
    EXPECT_TRUE(closed) << "the back arrow closes the dialog";
}

}  // namespace
}  // namespace plexar
