// The record form screen over a purchase order: its tabs, bodies, outcomes, menu and edits.
#include "ui/form_screen/entity_form_screen.h"

#include <QApplication>
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/form_model/form_navigator.h"
#include "core/navigation/screen_helpers.h"
#include "core/search/search_result_record.h"
#include "core/session/local_data.h"
#include "core/session/local_menu_paths.h"
#include "core/session/session.h"
#include "e2e/service_now_service.h"
#include "form_screen_fixture.h"
#include "session/session.h"
#include "support/drawn_contrast.h"
#include "support/editable.h"
#include "support/screenshot.h"
#include "support/scripted_keyring.h"
#include "core/backend/entity_definition_repository.h"
#include "support/test_services.h"
#include "support/user_input.h"
#include "ui/common/pinned_windows.h"
#include "ui/common/screen_settings.h"
#include "ui/common/snack_bar.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/secret_form_field.h"
#include "ui/form_screen/form_menu.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/form_screen/form_section_list.h"
#include "ui/form_screen/form_section_view.h"
#include "ui/form_screen/form_tab_body.h"
#include "ui/form_screen/record_link_buttons.h"
#include "ui/form_screen/single_record_view.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_lines/step_form_view.h"
#include "ui/screen_navigation/window_list_bar_down.h"
#include "ui/shell/status_views.h"

namespace plexar {
namespace {

// Joined into one string so that a mismatch prints the whole row of titles. A screen without tabs
// gives the empty string, which keeps the comparison usable on a form that shows only a status
// card.
std::string tabLabels(const EntityFormScreen& screen)
{
    QStringList labels;
    if (screen.tabs())
        for (int i = 0; i < screen.tabs()->count(); ++i)
            labels << screen.tabs()->tabText(i);
    return labels.join(", ").toStdString();
}

// Null when the screen has no tabs, when the index is past the last tab, or when the page there is
// not a form tab body. Most tests dereference the result at once, so the screen has to be loaded
// first.
FormTabBody* tab(const EntityFormScreen& screen, int index)
{
    return screen.tabs() ? qobject_cast<FormTabBody*>(screen.tabs()->widget(index)) : nullptr;
}

// Looks a field up by its object name, which is the field's name and not its label. Only the first
// tab is searched, at any depth, so a field shown on another tab is not found here. The screen
// must have tabs, since the tab is dereferenced unchecked.
GenericFormField* field(const EntityFormScreen& screen, const QString& name)
{
    return tab(screen, 0)->findChild<GenericFormField*>(name);
}

QStringList menuTexts(FormMenu& menu)
{
    // The entries are refreshed before they are read, so the list reflects the state the form is
    // in now and not that of an earlier look at the menu.
    menu.refreshEntries();
    QStringList texts;
    for (QAction* action : menu.entries()->actions())
        texts << action->text();
    return texts;
}

class EntityFormScreenTest : public test::FormScreenFixture {
protected:
    // The instance form of the stored instance, as its search row opens it, every section open.
    std::unique_ptr<EntityFormScreen> openInstanceForm(std::int64_t id)
    {
        // Goes the way a user's search does: menu path, search target, row, record, form. The test
        // then covers the same record request a result list would hand over. A step that fails
        // gives null, so callers assert the returned screen before using it.
        const auto path =
            *LocalMenuPaths(test::session().definitions(), test::localData()).getAppInstanceMenuPath();
        if (!path)
            return nullptr;
        const auto target =
            *searchScreenTarget(EntityDefinitionParts::of(test::session()), test::session().definitions(),
                                "app_instance", std::make_shared<MenuPath>(*path));
        // The row is read from the database by its id, so exactly one is expected; an id that was
        // never stored gives none and ends the helper with null.
        const Json rows = (*test::localData().runSQL("SELECT * FROM app_instance WHERE id = ?", {id}));
        if (!target || rows.size() != 1)
            return nullptr;
        const auto record =
            recordOfRow(test::session().settings(), test::session().logins(), target->entityDefinition, target->menuPath, target->appInstance, rows[0]);
        // ADD_FAILURE and not an ASSERT macro: a fatal assertion returns without a value, which
        // does not compile in a function returning a screen. The null that follows lets the caller
        // stop the test.
        if (!record) {
            ADD_FAILURE() << record.error();
            return nullptr;
        }
        auto screen = open(*record);
        screen->show();
        // Qt gives keyboard focus only inside the active window. Without this, setFocus on an
        // editor would not make it the application's focus widget, and a test of typing followed
        // by Save would not have the field really being edited.
        QApplication::setActiveWindow(screen.get());
        for (FormSectionView* section : screen->findChildren<FormSectionView*>())
            section->setOpen(true);
        return screen;
    }

    // The form of an incident of the ServiceNow service, shown, its fields those named with
    // their labels.
    std::unique_ptr<EntityFormScreen> openIncident(const test::ServiceNowService& service, const std::string& sysId,
                                                   const std::vector<std::pair<const char*, const char*>>& labels)
    {
        // The instance is built in memory and never stored. Its host is the base address of the
        // test's own server, and its user and password must equal those the test gives to the
        // ServiceNowService. The password holds a colon on purpose of the format: Basic
        // authentication splits the pair at the first colon, so a later one belongs to the
        // password.
        AppInstance instance;
        instance.type = EntityType::serviceNow;
        instance.instanceCode = "SN";
        instance.hostName = service.server.baseUrl();
        instance.authorizationType = AuthorizationType::basic;
        instance.userName = "integration.user";
        instance.password = "Secr3t:pw";
        auto incidents = std::make_shared<EntityDefinition>();
        incidents->entityType = EntityType::serviceNow;
        incidents->entityPath = "incident";
        incidents->entityName = "Incidents";
        std::vector<MenuFormField> fields;
        // Each pair is a field name and its label, for example caller_id shown as Caller. All go
        // into one field group, so these forms have a single block of fields.
        for (const auto& [name, label] : labels)
            fields.push_back(MenuFormField(name, {.label = label, .fieldGroup = "DEFAULT"}));
        incidents->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        // The path is the full address of one record in the table interface: base address, table,
        // then the sys_id that the service returned when the incident was added.
        auto screen = open({.entityPath = service.server.baseUrl() + "/api/now/table/incident/" + sysId,
                            .entityDefinition = incidents,
                            .appInstance = instance,
                            .name = "Incident"},
                           {.isCloud = true});
        screen->show();
        QApplication::setActiveWindow(screen.get());
        settle();
        return screen;
    }

    // The instance's description typed anew, then the Save button pressed.
    void typeDescriptionAndSave(EntityFormScreen& screen, const QString& text)
    {
        // The assertions here leave only this helper, not the test that called it. A missing
        // editor is still recorded as a failure, but the caller runs on.
        auto* description = screen.findChild<GenericFormField*>("description");
        ASSERT_NE(description, nullptr);
        auto* editor = description->findChild<QPlainTextEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->setFocus();
        // Select all first, so that the typed text replaces the old one instead of being added to
        // it. The editor is never told to give up focus before Save is clicked: the text must be
        // picked up while it is still being typed.
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::mouseClick(screen.saveButton(), Qt::LeftButton);
        settle();
    }
};

// The baseline for the tests that follow: the fixture's order, unchanged, gives three tabs and
// three lines. Tests that alter the record or the definition show their effect as a difference
// from this.
TEST_F(EntityFormScreenTest, LoadedOrderShowsItsSectionsFieldsAndLines)
{
    auto screen = open(request(), {.isCloud = true});
    ASSERT_EQ(screen->stateKind(), FormHeaderStateKind::loaded);
    EXPECT_EQ(tabLabels(*screen), "Basics, Lines, Actions");
    EXPECT_EQ(screen->docTitle(), "Purchase Order");

    // The first block of a wide Basics tab is untitled and open; the next ones are titled.
    const auto sections = tab(*screen, 0)->sections();
    ASSERT_GE(sections.size(), 2);
    EXPECT_EQ(sections[0]->header(), nullptr);
    ASSERT_NE(sections[1]->header(), nullptr);
    EXPECT_EQ(sections[1]->header()->text(), "Delivery");
    EXPECT_TRUE(sections[1]->isOpen());
    ASSERT_NE(field(*screen, "OrderNumber"), nullptr);
    EXPECT_EQ(field(*screen, "OrderDate")->control(), FieldControl::date);
    test::saveScreenshot(*screen, "entity_form_screen_basics");

    // Lines are the tab's line collection: one panel, and one table row, per line.
    screen->tabs()->setCurrentIndex(1);
    FormLinesView* lines = tab(*screen, 1)->lines();
    ASSERT_NE(lines, nullptr);
    // Both views are checked against the same count, since list and table draw the same collection
    // and a line missing from either one would go unnoticed if only the view in front were tested.
    EXPECT_EQ(lines->listView()->panels().size(), 3);
    EXPECT_EQ(lines->tableView()->model()->rowCount(), 3);
    test::saveScreenshot(*screen, "entity_form_screen_lines");
}

TEST_F(EntityFormScreenTest, TabTitlesFollowTheKindOfRecordAndTheCloudMark)
{
    // Taking the lines out of the record removes the Lines tab alone. The next check changes the
    // definition's type and leaves out the cloud mark, and then Actions is gone as well. Each
    // screen is a temporary that lives until its labels have been read.
    record.erase("lines");
    EXPECT_EQ(tabLabels(*open(request(), {.isCloud = true})), "Basics, Actions");
    EXPECT_EQ(tabLabels(*open(request(definition(EntityType::Others)))), "Basics");
}

TEST_F(EntityFormScreenTest, OnlyAStandaloneScreenHasItsTitleAndWindowBar)
{
    auto standalone = open(request(), {.isCloud = true});
    EXPECT_NE(standalone->findChild<WindowListBarDown*>(), nullptr);
    // Same request, only the embedded flag added: the window bar must go while the tabs stay as
    // they were.
    auto embedded = open(request(), {.embedded = true, .isCloud = true});
    EXPECT_EQ(embedded->findChild<WindowListBarDown*>(), nullptr);
    EXPECT_EQ(tabLabels(*embedded), "Basics, Lines, Actions");
}

TEST_F(EntityFormScreenTest, AFailedLoadShowsTheErrorCardAndItsRedMessage)
{
    FormOpenRequest withoutInstance = request();
    // A request without an instance is the cheapest way to make a load fail: the screen still
    // opens, but into the error state.
    withoutInstance.appInstance.reset();
    auto screen = open(withoutInstance);
    EXPECT_EQ(screen->stateKind(), FormHeaderStateKind::error);
    EXPECT_NE(dynamic_cast<plain::ShowErrorStatus*>(screen->body()), nullptr);
    EXPECT_EQ(screen->tabs(), nullptr);
    // isVisibleTo asks whether the button would show if the screen did. The screen is never shown
    // in this test, so isVisible would be false whatever the form decided about Save.
    EXPECT_FALSE(screen->saveButton()->isVisibleTo(screen.get()));
    const auto* snack = screen->findChild<SnackBar*>();
    ASSERT_NE(snack, nullptr);
    // The two trailing spaces are part of the message, and the comparison is exact.
    EXPECT_EQ(snack->text(), "Failed to complete the action. Check the log for details  ");
    EXPECT_EQ(snack->color(), QColor(0xF4, 0x43, 0x36));
}

TEST_F(EntityFormScreenTest, AnActionThatFailsLeavesNoStaleFormOnScreen)
{
    auto screen = open(request(), {.isCloud = true});
    // Establishes that a good form was on screen before the action, since otherwise the missing
    // tabs below would prove nothing.
    ASSERT_NE(screen->tabs(), nullptr);
    screen->completeFormFunction(FormAction::print);  // this test's services cannot print
    settle();
    EXPECT_EQ(screen->stateKind(), FormHeaderStateKind::error);
    EXPECT_EQ(screen->tabs(), nullptr);
    // findChildren also lists hidden widgets, so an empty result means that the old tab bodies
    // have left the object tree and are not merely covered by the error card.
    EXPECT_TRUE(screen->findChildren<FormTabBody*>().isEmpty());
    EXPECT_TRUE(screen->findChildren<QDialog*>().isEmpty());  // the progress pop-up is closed
    EXPECT_NE(dynamic_cast<plain::ShowErrorStatus*>(screen->body()), nullptr);
}

TEST_F(EntityFormScreenTest, ATabWhoseBodyCannotBeBuiltShowsTheUnknownStatusCard)
{
    // The links are a list holding a plain string where link objects are expected. The load itself
    // succeeds, so the tabs are there, and the trouble is confined to the body of the first tab,
    // which shows a card in place of its sections.
    record["links"] = Json::array({"not a link map"});
    auto screen = open(request(), {.isCloud = true});
    ASSERT_NE(screen->tabs(), nullptr);
    EXPECT_NE(tab(*screen, 0)->findChild<plain::ShowUnKnownStatus*>(), nullptr);
    EXPECT_TRUE(tab(*screen, 0)->sections().isEmpty());
}

TEST_F(EntityFormScreenTest, MenuHoldsFourEntriesReadOnlyAndEightForANewRecord)
{
    MenuPath closed;
    // Creating and changing are both closed on the menu path. The first form is opened for a new
    // record all the same and offers eight entries and Save, so here the create event outweighs
    // the closed path.
    closed.allowPost = 0;
    closed.allowPatch = 0;
    FormOpenRequest create = request();
    create.menuPath = std::make_shared<MenuPath>(closed);
    create.firstEvent = FormOpenEvent::create;
    auto created = open(create, {.isCloud = true});
    EXPECT_EQ(menuTexts(*created->menu()).size(), 8);
    EXPECT_TRUE(created->saveButton()->isVisibleTo(created.get()));

    // Copied from the create request so that the path with its closed permissions stays the same
    // and only the first event differs. The drop from eight entries to four, and the loss of Save,
    // then come from the event alone.
    FormOpenRequest existing = create;
    existing.firstEvent = FormOpenEvent::fetch;
    auto readOnly = open(existing, {.isCloud = true});
    EXPECT_EQ(menuTexts(*readOnly->menu()), (QStringList{"Pin To Dock", "Export", "Print", "Share"}));
    EXPECT_FALSE(readOnly->saveButton()->isVisibleTo(readOnly.get()));
}

TEST_F(EntityFormScreenTest, ExpandAllIsOfferedFromWidth600AndReloadsWithEverySectionOpen)
{
    EXPECT_FALSE(open(request(), {.isCloud = true, .deviceWidth = 599})->expandButton()->isVisibleTo(nullptr));
    // The limit is inclusive: a width of exactly 600 already offers the button.
    auto screen = open(request(), {.isCloud = true, .deviceWidth = 600});
    ASSERT_TRUE(screen->expandButton()->isVisibleTo(screen.get()));

    screen->expandButton()->click();
    settle();
    EXPECT_EQ(screen->expandButton()->text(), "Fold All");
    // The sections are asked for after the click has settled, so the loop reads the form as the
    // reload left it and not widgets held from before.
    for (FormSectionView* section : tab(*screen, 0)->sections())
        EXPECT_TRUE(section->isOpen());
}

// Beside a result list the form is narrower than its window, whose width its cells were
// measured from: every cell, full-width link cells too, fits the width the form has, and
// follows it as the pane widens and narrows again.
TEST_F(EntityFormScreenTest, CellsFitTheWidthTheFormHasAndFollowIt)
{
    record["links"] = Json::array({{{"rel", "child"}, {"name", "lines"}, {"href", server.baseUrl() + "/orders/1/lines"}}});
    auto screen = open(request(), {.embedded = true, .isCloud = true});
    ASSERT_NE(screen->tabs(), nullptr);
    screen->show();
    for (FormSectionView* section : tab(*screen, 0)->sections())
        section->setOpen(true);
    const auto* list = tab(*screen, 0)->findChild<FormSectionList*>();
    ASSERT_NE(list, nullptr);
    // The yardstick is the field width worked out for a window of 1200 by 800. In a pane of 760 or
    // 480 the date field must be narrower than this; in a pane of 1200 it must not be.
    const double ownWidth = DeviceDetails::forWindow(1200, 800).fieldWidth;

    struct Case {
        int paneWidth;
        bool narrowsFields;
    };
    // The order matters: narrow, wide, narrow again. A layout that could only shrink would fail at
    // 1200, and one that could only grow would fail on the way back to 480.
    for (const Case c : {Case{760, true}, Case{1200, false}, Case{480, true}}) {
        screen->resize(c.paneWidth, 800);
        settle();
        const QWidget* viewport = list->viewport();
        int cells = 0;
        for (FormSectionView* section : tab(*screen, 0)->sections())
            for (const QWidget* cell : section->cells()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Cells are placed relative to their section, so their position is mapped into the
                // viewport before it is compared. Only direct children count as cells; the widgets
                // inside a cell are not measured on their own.
                const QRect shown(cell->mapTo(viewport, QPoint()), cell->size());
                // QRect::right is the last column inside the rectangle, left plus width minus one.
                // A cell at 0 that is 700 wide in a viewport of 700 has its right edge at 699,
                // which just fits.
                EXPECT_LE(shown.right(), viewport->width() - 1) << c.paneWidth << " " << cell->objectName().toStdString();
                ++cells;
            }
        // Guards against a hollow pass: with no cells found, the loop above would check nothing
        // and still succeed.
        EXPECT_GE(cells, 7) << c.paneWidth;  // six fields and the links
        const GenericFormField* date = field(*screen, "OrderDate");
        ASSERT_NE(date, nullptr);
        // Compares two truths, so it fails both when a narrow pane leaves the field at full width
        // and when the wide pane keeps it squeezed.
        EXPECT_EQ(date->width() < ownWidth, c.narrowsFields) << c.paneWidth;
        QToolButton* calendar = nullptr;
        // The button is picked by its tooltip, because a date field may hold other tool buttons
        // too. If none matches, the pointer stays null and the assertion below stops the test.
        for (QToolButton* button : date->findChildren<QToolButton*>())
            if (button->toolTip() == "Select date")
                calendar = button;
        ASSERT_NE(calendar, nullptr);
        const QRect button(calendar->mapTo(viewport, QPoint()), calendar->size());
        EXPECT_LE(button.right(), viewport->width() - 1) << c.paneWidth;  // the whole calendar button shows
        test::saveScreenshot(*screen, QStringLiteral("entity_form_screen_pane_%1").arg(c.paneWidth));
    }
}

// The record's links are drawn as buttons that press, not as plain labels.
TEST_F(EntityFormScreenTest, ARecordsLinksBecomeLinkButtons)
{
    record["links"] = Json::array({{{"rel", "child"}, {"name", "lines"}, {"href", server.baseUrl() + "/orders/1/lines"}}});
    auto withLinks = definition(EntityType::externalREST);
    // The definition gets a field named links, and the record supplies its value; the link cell is
    // then one of the tab's fields. The field has no label, and the expected button text is the
    // link's name, lines, with a capital.
    withLinks->formFields =
        test::appended(withLinks->formFields, MenuFormField("links", {.fieldGroup = "DEFAULT"}));
    auto screen = open(request(withLinks));
    settle();
    // Buttons are gathered from all link cells of the tab, so comparing with a list of one also
    // proves that no link is drawn twice.
    QStringList buttons;
    for (const RecordLinkButtons* cell : tab(*screen, 0)->findChildren<RecordLinkButtons*>())
        for (const QPushButton* button : cell->linkButtons())
            buttons << button->text();
    EXPECT_EQ(buttons, QStringList{"Lines"});
}

// An object of several members (an address) reads as its words in a field that takes no
// typing, and a value the service leaves null as an empty field: no raw JSON, no "null".
TEST_F(EntityFormScreenTest, AnObjectValueReadsAsItsWordsAndTakesNoTyping)
{
    record["ShipTo"] = {{"Id", "7"}, {"Line1", "1 Dock Road"}, {"City", "Oslo"}, {"PostalCode", "0150"}};
    record["Buyer"] = nullptr;
    // The address is a field of the definition, the buyer only a value of the record.
    auto defined = definition(EntityType::externalREST);
    // The definition holds its fields through a pointer to a constant vector. They are therefore
    // copied, extended and put back as a new vector, which leaves any other holder of the old one
    // untouched.
    auto fields = *defined->formFields;
    fields.push_back(MenuFormField("ShipTo", {.label = "Ship To", .fieldGroup = "DELIVERY"}));
    defined->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    auto screen = open(request(defined), {.isCloud = true});
    ASSERT_EQ(screen->stateKind(), FormHeaderStateKind::loaded);
    screen->show();
    for (FormSectionView* section : screen->findChildren<FormSectionView*>())
        section->setOpen(true);
    settle();

    GenericFormField* shipTo = field(*screen, "ShipTo");
    ASSERT_NE(shipTo, nullptr);
    auto* editor = shipTo->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    // The words are the values of Line1, City and PostalCode joined by a comma and a space. The
    // Id, 7, is left out, and no member names appear.
    EXPECT_EQ(editor->toPlainText(), "1 Dock Road, Oslo, 0150");
    EXPECT_TRUE(editor->isReadOnly());
    editor->setFocus();
    // Being marked read-only is one thing; the key press checks that typing really changes
    // nothing, with the text compared once more afterwards.
    QTest::keyClicks(editor, "x");
    EXPECT_EQ(editor->toPlainText(), "1 Dock Road, Oslo, 0150");

    // Covers every field of the tab, the null Buyer among them if it is drawn. A field with
    // neither kind of text editor leaves the text empty and passes; for the others an opening
    // brace or the bare word null is a failure.
    for (GenericFormField* each : tab(*screen, 0)->findChildren<GenericFormField*>()) {
        QString text;
        if (auto* line = each->findChild<QLineEdit*>())
            text = line->text();
        else if (auto* plain = each->findChild<QPlainTextEdit*>())
            text = plain->toPlainText();
        EXPECT_FALSE(text.contains('{') || text == "null") << each->objectName().toStdString() << ": " << text.toStdString();
    }
    test::saveScreenshot(*screen, "form_object_value_words");
}

TEST_F(EntityFormScreenTest, RedrawingNeverDuplicatesFields)
{
    auto screen = open(request(), {.isCloud = true});
    // The count is taken from the document, not from the widgets, because a redraw could add to
    // the field list itself. Two redraws are made, and the widgets are counted as well: one
    // Supplier before and after.
    const auto fieldsOnce = screen->view().tabs.front().document->formFields->size();
    screen->refreshScreen();
    settle();
    screen->refreshScreen();
    settle();
    EXPECT_EQ(screen->view().tabs.front().document->formFields->size(), fieldsOnce);
    EXPECT_EQ(tab(*screen, 0)->findChildren<GenericFormField*>("Supplier").size(), 1);
}

TEST_F(EntityFormScreenTest, AFieldAskingForARefreshReloadsTheFormAndTheTabsTakeItUp)
{
    auto screen = open(request(), {.isCloud = true});
    // A shared pointer, copied into the job below, so the page state stays alive until the worker
    // has run that job, whatever happens to the screen meanwhile.
    const std::shared_ptr<PageState> page = documentsOf(*screen).page;
    ASSERT_TRUE(page);
    // The flag is set in a job on the worker and not from the test's thread, so the write takes
    // its turn among the form's own jobs. It is posted before the signal, so that the reload finds
    // the flag already set.
    worker.post([page](Session&) { page->isFormRefreshed = FormRefreshStatus::refresh; });
    emit tab(*screen, 0)->refreshRequested();
    settle();
    EXPECT_EQ(screen->stateKind(), FormHeaderStateKind::refreshed);
    // The queue is emptied before the flag is read here, so that no job is still working on the
    // page state. The flag must no longer ask for a refresh, or the next look at it would reload
    // the form again.
    worker.drain();
    EXPECT_NE(page->isFormRefreshed, FormRefreshStatus::refresh);
    EXPECT_EQ(tab(*screen, 0)->findChildren<GenericFormField*>("Supplier").size(), 1);
}

TEST_F(EntityFormScreenTest, TheLinesKeepTheViewTheUserChoseAcrossARedraw)
{
    auto screen = open(request(), {.isCloud = true});
    ASSERT_NE(tab(*screen, 1)->lines(), nullptr);
    EXPECT_EQ(tab(*screen, 1)->lines()->displayType(), FormDisplayType::list);
    tab(*screen, 1)->lines()->switchButtons()[1]->click();  // to the table
    screen->refreshScreen();
    settle();
    // The lines view is fetched afresh after the redraw. The choice of the table has to outlive
    // the widget it was made on, so a pointer kept from before would not test it.
    ASSERT_NE(tab(*screen, 1)->lines(), nullptr);
    EXPECT_EQ(tab(*screen, 1)->lines()->displayType(), FormDisplayType::table);
}

TEST_F(EntityFormScreenTest, ANewRecordOpensOnItsStepFormAndSwitchesToTheDetailedForm)
{
    auto withRequired = definition(EntityType::externalREST);
    auto fields = *withRequired->formFields;
    // Three fields are marked as required, and the step form then has exactly three steps, titled
    // with the labels: OrderDate appears as Order Date. The numbering follows the order of the
    // fields in the definition.
    for (MenuFormField& field : fields)
        field.isRequired = field.name == "Supplier" || field.name == "OrderDate" || field.name == "Total";
    withRequired->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    FormOpenRequest create = request(withRequired);
    create.firstEvent = FormOpenEvent::create;
    auto screen = open(create, {.isCloud = true});
    SingleRecordView* record = tab(*screen, 0)->record();
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(record->showsStepForm());
    // The switch button is named after the view it leads to, not the one on show: on the step form
    // it offers the detailed form, and after the click the other way round.
    EXPECT_EQ(record->switchButton()->objectName(), "viewDetailForm");
    EXPECT_EQ(record->stepForm()->stepTitles(),
              (QStringList{"Step 1 Supplier", "Step 2 Order Date", "Step 3 Total"}));
    // A single record has Save alone in its closing row.
    EXPECT_NE(record->stepForm()->button("Save"), nullptr);
    EXPECT_EQ(record->stepForm()->button(">>"), nullptr);
    EXPECT_EQ(record->stepForm()->rowMenuButton(), nullptr);
    test::saveScreenshot(*screen, "entity_form_screen_step_form");

    // The detailed form is drawn anew, and stays the tab's choice across redraws.
    record->switchButton()->click();
    settle();
    // The old pointer is not used past the click, since the switch draws the body anew; the view
    // is looked up again on the tab.
    record = tab(*screen, 0)->record();
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->showsStepForm());
    EXPECT_EQ(record->switchButton()->objectName(), "viewDataInSimpleStepsFormat");
    screen->refreshScreen();
    settle();
    EXPECT_FALSE(tab(*screen, 0)->record()->showsStepForm());

    // An existing record opens on its detailed form.
    auto existing = open(request(withRequired), {.isCloud = true});
    ASSERT_NE(tab(*existing, 0)->record(), nullptr);
    EXPECT_FALSE(tab(*existing, 0)->record()->showsStepForm());
}

TEST_F(EntityFormScreenTest, AnEditSavedThroughTheFormReachesTheChangeMaps)
{
    auto screen = open(request(), {.isCloud = true});
    auto* editor = field(*screen, "Supplier")->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "Northwind");
    // The screen is never shown here, so the editor does not gain or lose real focus. Sending the
    // event by hand stands for the user leaving the field, which is when the typed text is taken
    // over. sendEvent delivers at once and does not take ownership, so the event can live on the
    // stack.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(editor, &out);
    settle();

    screen->saveForm();
    settle();
    const auto& saved = screen->view().tabs.front().document;
    ASSERT_TRUE(saved);
    // value with a default gives null for a missing key instead of throwing. An edit that never
    // arrived is then an ordinary mismatch, and the dump shows what the map does hold.
    EXPECT_EQ(saved->changedData->value("Supplier", Json()), Json("Northwind")) << saved->changedData->dump();
    EXPECT_EQ(screen->stateKind(), FormHeaderStateKind::updated);
    // The outcome of the update is told in the form's message bar: the form saves no record
    // of an outside REST interface, and says it sent nothing.
    const auto* bar = tab(*screen, 0)->messageBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->message().toStdString(), "Nothing was sent: the form does not save records of this system.");
    EXPECT_EQ(bar->color().rgba(), kCancelledBlueGrey);
}

// The user types into a field and presses Save without leaving it: the tool button takes no
// focus, yet the text still in the field is saved, in the record's fields as in the cell
// of a line being edited.
TEST_F(EntityFormScreenTest, SaveTakesTheTextStillBeingTypedInAFieldOrALineCell)
{
    auto screen = open(request(), {.isCloud = true});
    screen->show();
    QApplication::setActiveWindow(screen.get());
    auto* editor = field(*screen, "Supplier")->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // The test rests on the editor having real focus at the moment of the click, so this is made
    // certain before anything is typed.
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Northwind");
    test::saveScreenshot(*screen, "entity_form_screen_typing_before_save");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    const auto& saved = screen->view().tabs.front().document;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->changedData->value("Supplier", Json()), Json("Northwind")) << saved->changedData->dump();

    screen->tabs()->setCurrentIndex(1);
    FormLinesView* lines = tab(*screen, 1)->lines();
    ASSERT_NE(lines, nullptr);
    lines->switchButtons()[1]->click();  // to the table
    LineTableView* table = lines->tableView();
    int quantity = 0;
    // The column is found by its header, so the test does not depend on the order of the columns.
    // If no header reads Quantity, the index ends equal to the column count and the assertion
    // after the loop fails.
    while (quantity < table->model()->columnCount() &&
           table->model()->headerData(quantity, Qt::Horizontal).toString() != "Quantity")
        ++quantity;
    ASSERT_LT(quantity, table->model()->columnCount());
    table->setFocus();
    // Row 1 is the second line, the same one whose document is read at the end. F2 then opens the
    // cell for editing, and the editor it creates takes the focus, which is how the test gets hold
    // of it.
    table->setCurrentIndex(table->model()->index(1, quantity));
    QTest::keyClick(table, Qt::Key_F2);
    auto* cellEditor = qobject_cast<QPlainTextEdit*>(QApplication::focusWidget());
    ASSERT_NE(cellEditor, nullptr);
    QTest::keyClick(cellEditor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(cellEditor, "25");
    test::saveScreenshot(*screen, "entity_form_screen_typing_in_cell_before_save");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    // The edit belongs to the line's own document, so it is looked for in that line's change map
    // and not in the order's. The value is the string 25 as typed, not a number.
    const FormHeaderPtr line = (*documentsOf(*screen, 1).formHeader->formLines)[1];
    ASSERT_TRUE(line && line->changedData);
    EXPECT_EQ(line->changedData->value("Quantity", Json()), Json("25")) << line->changedData->dump();
}

// The instance form, a form over the program's own configuration: the field typed last
// before Save is what the database keeps.
TEST_F(EntityFormScreenTest, TheInstanceFormStoresTheFieldTypedLastBeforeSave)
{
    test::TestInstance stored;
    stored.description = "Before";
    const std::int64_t id = test::InstanceHome::addInstance(stored);
    auto screen = openInstanceForm(id);
    ASSERT_TRUE(screen);
    typeDescriptionAndSave(*screen, "Typed last");
    test::saveScreenshot(*screen, "instance_form_saved");
    // Read with a query of its own and not from the form, which would show the typed text even if
    // nothing had been written.
    const Json saved = (*test::localData().runSQL("SELECT description FROM app_instance WHERE id = ?", {id}));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value("description", Json()), Json("Typed last")) << saved.dump();
}

// The texts the text fields of the screen's first tab show, by field name.
std::map<std::string, std::string> shownTexts(const EntityFormScreen& screen)
{
    // A field with neither a line edit nor a plain text editor has no entry at all, so a lookup
    // with at() throws for it. Where a field has both, the line edit is the one that counts.
    std::map<std::string, std::string> texts;
    for (GenericFormField* field : tab(screen, 0)->findChildren<GenericFormField*>()) {
        if (auto* line = field->findChild<QLineEdit*>())
            texts[field->objectName().toStdString()] = line->text().toStdString();
        else if (auto* editor = field->findChild<QPlainTextEdit*>())
            texts[field->objectName().toStdString()] = editor->toPlainText().toStdString();
    }
    return texts;
}

// "Create New" in the menu of an open instance, changed and saved: a new record, every
// field of the instance form there and empty; nothing of the open instance is left in it.
TEST_F(EntityFormScreenTest, CreateNewOfAnOpenInstanceShowsEveryFieldEmpty)
{
    test::TestInstance stored;
    stored.description = "Pod in Austin";
    stored.userName = "casey";
    auto screen = openInstanceForm(test::InstanceHome::addInstance(stored));
    ASSERT_TRUE(screen);
    typeDescriptionAndSave(*screen, "Pod in Dallas");
    // Plain strings, copied before the form changes, so they can still be compared after its
    // widgets have been replaced. The two checks that follow make sure there was something to
    // clear: a form that was empty all along would pass the end of this test.
    const std::map<std::string, std::string> open = shownTexts(*screen);
    ASSERT_EQ(open.at("instance_name"), "Oracle Test");
    ASSERT_EQ(open.at("description"), "Pod in Dallas");

    auto* menu = screen->findChild<FormMenu*>();
    ASSERT_NE(menu, nullptr);
    menu->refreshEntries();
    for (QAction* action : menu->entries()->actions())
        if (action->text() == "Create New")
            action->trigger();
    settle();
    // A new record may open on its step form, which shows only part of the fields. Visible step
    // forms are switched to the detailed form, and then every section is opened, so that the
    // comparison covers the whole form.
    for (SingleRecordView* record : screen->findChildren<SingleRecordView*>())
        if (record->isVisible() && record->showsStepForm()) {
            QTest::mouseClick(record->switchButton(), Qt::LeftButton);
            settle();
        }
    for (FormSectionView* section : screen->findChildren<FormSectionView*>())
        section->setOpen(true);
    settle();
    test::saveScreenshot(*screen, "instance_form_create_new");
    const std::map<std::string, std::string> shown = shownTexts(*screen);
    // Checked in both directions: each field the open instance had must exist in the new record,
    // and each field the new record shows, including one the instance form lacked, must be empty.
    for (const auto& [name, text] : open)
        EXPECT_TRUE(shown.contains(name)) << name;
    for (const auto& [name, text] : shown)
        EXPECT_EQ(text, "") << name;
}

// A password the desktop's credential store refuses to keep (its prompt cancelled) is kept
// until the program closes, and the instance form says so after its save, in the warning
// colour and in the user's words (not the store's, which name D-Bus objects), rather than
// telling of a plain success; the database keeps no password.
TEST_F(EntityFormScreenTest, TheInstanceFormSaysAPasswordTheKeyringRefusedLastsUntilTheProgramCloses)
{
    // Held as a raw pointer only to set its answer; the secret store made in the lambda takes
    // ownership. The lambda therefore has to run exactly once. The services are replaced before
    // the instance is stored and its form opened, so both use this keyring.
    auto* keyring = new test::ScriptedKeyring;
    keyring->writeAnswer = KeyringAnswer{KeyringAnswer::Outcome::refused,
                                         "Prompt /org/freedesktop/secrets/prompt/u8 was dismissed"};
    test::ScopedServices refusing([keyring](CoreServices& core) {
        core.secrets = std::make_shared<KeychainSecretStore>(core.log, std::unique_ptr<Keyring>(keyring));
    });
    const std::int64_t id = test::InstanceHome::addInstance({});
    auto screen = openInstanceForm(id);
    ASSERT_TRUE(screen);
    // The session's message list already holds whatever was said before. Its length is noted here,
    // so that afterwards only the messages of this save are compared.
    const std::size_t listed = test::session().formMessages().sessionFormMessages().size();
    auto* password = screen->findChild<SecretFormField*>();
    ASSERT_NE(password, nullptr);
    password->editor()->setFocus();
    QTest::keyClicks(password->editor(), "n3w-Secret");
    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();

    const auto* bar = tab(*screen, 0)->messageBar();
    ASSERT_NE(bar, nullptr);
    const std::string notice =
        "The keyring did not keep the password or client secret of OT: its prompt was cancelled or it refused "
        "access. It is kept only until the program closes; after a restart, type the password on the login "
        "page and the client secret of an OAuth2 instance on its login page.";
    // The bar shows the notice first and the line about the save under it, parted by a line break,
    // while the session's list keeps them as two entries.
    EXPECT_EQ(bar->message().toStdString(), notice + "\nSaved: App Instance Oracle Test");
    // The notice and the save's line are two messages of the run, not one.
    const auto& messages = test::session().formMessages().sessionFormMessages();
    EXPECT_EQ(std::vector(messages.begin() + long(listed), messages.end()),
              (std::vector<std::string>{notice, "Saved: App Instance Oracle Test"}));
    EXPECT_EQ(bar->color().rgba(), kWarningAmber) << "saved, with a caveat: neither success nor failure";
    test::saveScreenshot(*screen, "instance_form_password_not_kept");
    // The value is still there to be read under the instance code and the name of the secret, so
    // the running program can go on logging in with it. The column in the database may be null or
    // empty, but nothing else.
    EXPECT_EQ(test::localData().secrets().get("OT", "password"), "n3w-Secret");
    const Json saved = (*test::localData().runSQL("SELECT password FROM app_instance WHERE id = ?", {id}));
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(saved[0]["password"].is_null() || saved[0]["password"] == "") << saved.dump();
}

// The menu beside "Expand All" shows its entries, readable, in the main window and in a
// dialog alike.
TEST_F(EntityFormScreenTest, TheFormMenuShowsItsEntriesInTheWindowAndInADialog)
{
    screens.parts.settings().update(GlobalSettings{});  // the program's own theme
    for (const bool embedded : {false, true}) {
        // Declared before the screen on purpose: adding the screen to the layout makes the dialog
        // its parent, while the unique pointer still owns it. Locals are destroyed in reverse
        // order, so the screen goes first and takes itself out of the dialog; the other way round
        // it would be deleted twice.
        QDialog dialog;
        auto screen = open(request(), {.embedded = embedded, .isCloud = true});
        if (embedded) {
            auto* layout = new QVBoxLayout(&dialog);
            layout->addWidget(screen.get());
            dialog.resize(900, 600);
            dialog.show();
        } else {
            screen->show();
        }
        settle();
        QStringList shown;
        bool readable = true;
        // Queued before the click because the click does not return while the menu is open. The
        // timer fires inside the menu's own event loop, where the entries can be read and grabbed.
        // If no menu came up, the list stays empty and the check after the click fails.
        QTimer::singleShot(0, [&] {
            auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!popup)
                return;
            const QImage image = popup->grab().toImage();
            for (QAction* entry : popup->actions()) {
                shown << entry->text();
                // One entry below the contrast limit is enough to turn this false for good. The
                // contrast is measured on the grabbed picture, within the rectangle of each entry,
                // and so judges what is drawn and not what the palette says.
                readable = readable && test::drawnContrast(image, popup->actionGeometry(entry)) >= kTextContrast;
            }
            test::saveScreenshot(*popup, embedded ? "entity_form_menu_in_dialog" : "entity_form_menu_in_window");
            // Closing the menu is what ends its event loop and lets the click below return.
            popup->close();
        });
        QTest::mouseClick(screen->menu(), Qt::LeftButton);
        EXPECT_TRUE(shown.contains("Pin To Dock") && shown.contains("Share")) << shown.join(", ").toStdString();
        EXPECT_TRUE(readable) << embedded;
    }
}

TEST_F(EntityFormScreenTest, PinningNeedsTheDocumentTheCallerHandedInAndKeepsItsTabs)
{
    PinnedWindows& pinned = screens.parts.pinnedWindows();
    // Emptied at the start, so that the counts below refer to this test alone, even if an earlier
    // one stopped before its own clean-up.
    pinned.clear();
    auto withoutDocument = open(request(), {.isCloud = true});
    withoutDocument->completeFormFunction(FormAction::pinToDock);
    settle();
    EXPECT_EQ(pinned.forms().count(), 0u);

    auto handedIn = FormHeader::withEntity("orders/1", definition(EntityType::externalREST));
    handedIn->name = "Purchase Order";
    // The screen gets a snapshot of the document. The tab titles are recorded on the screen's copy
    // when it is pinned, and the caller's own document must stay without them, as checked further
    // down.
    auto withDocument = open(request(), {.isCloud = true, .formHeader = snapshotOf(handedIn)});
    withDocument->completeFormFunction(FormAction::pinToDock);
    settle();
    ASSERT_EQ(pinned.forms().count(), 1u);
    EXPECT_EQ(pinned.forms().entries().front().first, "1_Purchase Order");
    std::vector<std::optional<std::string>> shown, kept;
    // Titles may be absent, so the optional names are compared as they are, one by one and in
    // order. The check that the list is not empty keeps two empty lists from passing as equal.
    for (const FormTabView& tab : withDocument->view().tabs)
        shown.push_back(tab.title.name);
    ASSERT_TRUE(withDocument->handedInDocument()->formTabTitles);
    for (const FormTabTitle& title : *withDocument->handedInDocument()->formTabTitles)
        kept.push_back(title.name);
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(kept, shown);
    EXPECT_FALSE(handedIn->formTabTitles);

    // The dock keeps the pinned document; reopened from it, a form shows the tabs it holds.
    const PinnedForm& entry = pinned.forms().entries().front().second;
    ASSERT_TRUE(entry.document && entry.document->formTabTitles);
    EXPECT_EQ(entry.document->formTabTitles->size(), shown.size());
    auto withoutActions = std::make_shared<FormHeader>(*entry.document);
    // The last title, Actions, is removed from a copy of the pinned document. The record itself
    // would give three tabs, so a row of just Basics and Lines can only come from the titles the
    // document carries.
    withoutActions->formTabTitles->pop_back();
    FormOpenRequest reopen = request();
    reopen.pinnedDocument = withoutActions;
    auto reopened = open(reopen, {.isCloud = true});
    EXPECT_EQ(tabLabels(*reopened), "Basics, Lines");
    pinned.clear();
}

// The installed transport for reads; every write breaks off with an exception, as a
// transport that fails in a way it does not answer would.
class WritesBreakOff final : public HttpTransport {
public:
    explicit WritesBreakOff(std::shared_ptr<HttpTransport> reads) : _reads(std::move(reads)) {}
    Result<HttpResponse> send(const HttpRequest& request) override
    {
        // Reads go through to the wrapped transport, so the form can load as usual and only its
        // save breaks. The text names the address, and the test expects exactly this text in the
        // message bar. It is thrown, not returned as a failed Result, because the two take
        // different ways out of a save.
        if (request.method != "GET")
            throw std::runtime_error("The connection broke off while sending to " + request.url);
        return _reads->send(request);
    }

private:
    std::shared_ptr<HttpTransport> _reads;
};

// A save that throws keeps the form on screen with what the user typed, and its message bar
// says why, once; no error card replaces the form, no bare "Failed to complete the action".
TEST_F(EntityFormScreenTest, ASaveThatBreaksOffKeepsTheFormAndSaysWhy)
{
    // The replacement wraps the transport that was installed until then, so reads still reach the
    // test's server. It is in place before the form is opened, so the form works with it from the
    // start.
    const test::ScopedServices breaking(
        [](CoreServices& core) { core.transport = std::make_shared<WritesBreakOff>(core.transport); });
    test::ServiceNowService service("integration.user", "Secr3t:pw");
    const std::string incident = service.add("incident", {{"number", "INC0002"}, {"short_description", "Disk full"}});
    auto screen = openIncident(service, incident, {{"number", "Number"}, {"short_description", "Short Description"}});
    ASSERT_NE(screen->tabs(), nullptr);
    auto* editor = field(*screen, "short_description")->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    test::clickInto(*editor);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, "Disk replaced");
    test::saveScreenshot(*screen, "entity_form_screen_save_broken_off_typed");
    const std::size_t listed = test::session().formMessages().sessionFormMessages().size();

    QTest::mouseClick(screen->saveButton(), Qt::LeftButton);
    settle();
    test::saveScreenshot(*screen, "entity_form_screen_save_broken_off");
    // The state is the same as after a save that worked: it says that the update has run its
    // course. Success or failure is told by the message bar, so the text and the colour have to be
    // checked as well.
    EXPECT_EQ(screen->stateKind(), FormHeaderStateKind::updated);
    ASSERT_NE(screen->tabs(), nullptr) << "the form stays";
    EXPECT_EQ(dynamic_cast<plain::ShowErrorStatus*>(screen->body()), nullptr);
    EXPECT_TRUE(screen->saveButton()->isVisibleTo(screen.get()));
    for (const SnackBar* snack : screen->findChildren<SnackBar*>())
        EXPECT_FALSE(snack->text().startsWith("Failed to complete the action")) << snack->text().toStdString();
    const FormMessageBar* bar = tab(*screen, 0)->messageBar();
    ASSERT_NE(bar, nullptr);
    // The reason comes first, then the closing line about the last action. Together they count as
    // one entry in the session's list, which grows by exactly one.
    EXPECT_EQ(bar->message().toStdString(), "The connection broke off while sending to " + service.server.baseUrl() +
                                                 "/api/now/table/incident/" + incident +
                                                 "\nError in completing the last action.");
    EXPECT_EQ(bar->color().rgba(), kFailureDeepOrange);
    EXPECT_EQ(test::session().formMessages().sessionFormMessages().size(), listed + 1) << "told once";
    EXPECT_EQ(field(*screen, "short_description")->findChild<QPlainTextEdit*>()->toPlainText(), "Disk replaced");
}

// A ServiceNow incident's caller is a reference: pressing its button fetches the caller's
// record, which the form then shows on a tab of its own. The tab says what the button
// says, the field's label here, never the address or sys_id of the record; so does the
// panel of the fetched record beside the button.
TEST_F(EntityFormScreenTest, AServiceNowReferenceTabIsTitledAsItsButtonNotByTheRecordsId)
{
    test::ServiceNowService service("integration.user", "Secr3t:pw");
    // The caller is added first, because the incident's reference needs the sys_id that adding the
    // caller returns.
    const std::string abel = service.add("sys_user", {{"name", "Abel Tuter"}, {"user_name", "abel.tuter"}});
    const std::string incident = service.add(
        "incident", {{"number", "INC0001"}, {"short_description", "Disk full"},
                     {"caller_id", service.reference("sys_user", abel)}});
    auto screen = openIncident(service, incident,
                               {{"number", "Number"}, {"short_description", "Short Description"}, {"caller_id", "Caller"}});
    EXPECT_EQ(tabLabels(*screen), "Basics, Actions");
    RecordLinkButtons* caller = tab(*screen, 0)->findChild<RecordLinkButtons*>();
    ASSERT_TRUE(caller);
    ASSERT_EQ(caller->linkButtons().size(), 1);
    // The spy is set up before the click, since it records only signals sent after its creation.
    // The wait runs the event loop until the fetch has completed and gives up after five seconds.
    QSignalSpy pressed(caller, &RecordLinkButtons::pressCompleted);
    caller->linkButtons()[0]->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !pressed.isEmpty(); }, 5000));
    settle();
    const auto* panel = tab(*screen, 0)->findChild<QGroupBox*>();
    ASSERT_TRUE(panel) << "the panel of the caller's record";
    EXPECT_EQ(panel->title(), "Caller");
    // The fetched record shows in the panel beside its button right away; the tab is checked only
    // after the form has been redrawn. It then stands between Basics and Actions, which is why
    // index 1 is the caller's tab below.
    screen->refreshScreen();
    settle();

    EXPECT_EQ(tabLabels(*screen), "Basics, Caller, Actions");
    // Looks for the sys_id in the whole row of titles, so it would be caught on any tab and also
    // as part of a longer title.
    EXPECT_EQ(tabLabels(*screen).find(abel), std::string::npos);
    test::saveScreenshot(*screen, "entity_form_screen_service_now_reference");
    screen->tabs()->setCurrentIndex(1);
    settle();
    EXPECT_TRUE(dialog_test::labelTexts(*tab(*screen, 1)).join("|").contains("Abel Tuter"))
        << dialog_test::labelTexts(*tab(*screen, 1)).join("|").toStdString();
    test::saveScreenshot(*screen, "entity_form_screen_service_now_reference_tab");
}

}  // namespace
}  // namespace plexar

