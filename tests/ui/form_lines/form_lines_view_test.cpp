// The line collection of a tab of order lines: its table model, in-place edits through the
// field controls, the row menus reaching the tab's live documents, and the view switches.
#include "ui/form_lines/form_lines_view.h"

#include <QAbstractItemModelTester>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QApplication>
#include <QFocusEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>
#include <QToolButton>
#include <chrono>
#include <gtest/gtest.h>

#include "core/form_model/line_rows.h"
#include "core/session/session.h"
#include "support/editable.h"
#include "support/manual_animation_clock.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/widgets/qor_expansion_tile.h"
#include "ui/common/window_device.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/date_form_field.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/field_widgets/select_form_field.h"
#include "ui/field_widgets/switch_form_field.h"
#include "ui/field_widgets/toggle_switch.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/form_lines/line_rows_model.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_lines/step_form_view.h"

namespace plexar {
namespace {

// Holds the live tab document, the page state and the register of view documents that an edit goes
// through. A test draws the tab with tabView(), builds the view from the result and acts on its
// widgets; edits find their documents again by id through findDocuments(). Run settle() before
// reading the tab after an edit, since the change is made on the worker.
class FormLinesViewTest : public ::testing::Test {
protected:
    FormLinesViewTest()
    {
        auto definition = std::make_shared<EntityDefinition>();
        definition->entityType = EntityType::externalREST;
        definition->entityPath = "orders/1/lines";
        definition->formFields = std::make_shared<const std::vector<MenuFormField>>(
            std::vector{MenuFormField("Item"), MenuFormField("Quantity")});
        tab = FormHeader::withEntity("orders/1/lines", definition);
        // Line n has Item AS-54n and Quantity 4n, so the rows are AS-541 with 4, AS-542 with 8 and
        // AS-543 with 12. Model rows count from 0, which makes AS-542 row 1. Each row also links
        // to its own address.
        Json rows = Json::array();
        for (int line = 1; line <= 3; ++line)
            rows.push_back({{"Item", "AS-54" + std::to_string(line)},
                            {"Quantity", line * 4},
                            {"links", {{{"rel", "self"}, {"href", "orders/1/lines/" + std::to_string(line)}}}}});
        tab->formData = Json{{"items", rows}};
    }
    ~FormLinesViewTest() override
    {
        // The tab, page and documents are declared after the worker and so destroyed before it.
        // Queued jobs that use them must be finished first.
        worker.drain();
    }

    // What the worker hands the screen for the tab, as the form screen asks for it.
    FormTabView tabView(bool hideRowActions = false)
    {
        // A copy, so changes made to rows do not write into the tab's stored items. Calling
        // tabView() again counts as a new drawing: tab->formLines then follows the current number
        // of items.
        Json rows = (*tab->formData)["items"];
        LineRows::prepare(TokenSources::of(test::session()), nullptr, *tab, rows, nullptr);
        FormTabView view{.title = {"Lines", "lines", std::nullopt}, .body = TabBodyKind::multipleEntity};
        for (const Json& row : rows)
            view.rows.push_back(row);
        const FieldDocuments edited{.formHeader = tab, .topLevelFormHeader = tab, .page = page};
        // Registers the live documents and gives the view an id for them, so that its widgets can
        // name the documents without holding them.
        view.documents = documents->add(edited);
        view.lines = LineTableLayout::of({TokenSources::of(test::session()), test::session().valueLists()}, *tab,
                                         "Lines", std::nullopt, hideRowActions, edited, *documents);
        // The view is given a snapshot to draw from, while edits go to the live tab through the
        // registered documents.
        view.document = snapshotOf(tab);
        return view;
    }
    // How the view's widgets find its documents on the worker, as the form screen's do.
    FindViewDocuments findDocuments() const
    {
        // Copies the shared pointer into the function, so the register lives as long as a view can
        // still ask it.
        return [documents = documents](DocumentId id) { return documents->find(id); };
    }
    void settle()
    {
        // An edit goes to the worker and its result comes back to the screen, which may post more
        // work; repeated rounds let that exchange come to rest.
        for (int round = 0; round < 4; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }

    CoreWorker worker{test::session()};
    test::TestScreens screens;
    FormHeaderPtr tab;
    std::shared_ptr<PageState> page = std::make_shared<PageState>();  // of the form screen
    std::shared_ptr<ViewDocuments> documents = std::make_shared<ViewDocuments>();  // touched on the worker, or idle
};

TEST_F(FormLinesViewTest, TableModelShowsEveryLineAndPassesTheModelChecks)
{
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    LineRowsModel* model = view.tableView()->rowsModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 3);
    ASSERT_EQ(model->columnCount(), 3);  // the row menu's, then a column per field
    EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), "Quantity");
    // Column 0 belongs to the row menu, so Item is column 1 and Quantity column 2. Row 2 is the
    // third line, whose quantity is 3 * 4 = 12.
    EXPECT_EQ(model->index(2, 1).data().toString(), "AS-543");
    EXPECT_EQ(model->index(2, 2).data().toString(), "12");
    EXPECT_TRUE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
    EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
    // Row 5 lies past the three lines, which gives an invalid index, and column 0 holds a menu
    // instead of a value. Both writes must be refused.
    EXPECT_FALSE(model->setData(model->index(5, 1), "x"));
    EXPECT_FALSE(model->setData(model->index(0, 0), "x"));

    view.showView(FormDisplayType::table);
    view.resize(900, 400);
    test::saveScreenshot(view, "form_lines_table");
}

TEST_F(FormLinesViewTest, ACellEditedInTheTableReachesItsLineDocument)
{
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.showView(FormDisplayType::table);
    view.resize(900, 400);
    view.show();
    LineTableView* table = view.tableView();
    // The Quantity of the second line, 8 before the edit. It is a plain index, so reading it again
    // after the edit relies on the model not being reset in between.
    const QModelIndex cell = table->model()->index(1, 2);
    table->setCurrentIndex(cell);
    table->edit(cell);
    auto* editor = table->viewport()->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    // Selects the old 8 so that typing replaces it; otherwise the result would hold both the old
    // and the new digits.
    editor->selectAll();
    QTest::keyClicks(editor, "25");
    // Sent by hand so that the end of the input does not depend on the window having the real
    // keyboard focus.
    QFocusEvent out(QEvent::FocusOut);
    QApplication::sendEvent(editor, &out);
    table->setCurrentIndex(table->model()->index(0, 1));  // moving on commits the cell
    settle();

    EXPECT_EQ(cell.data().toString(), "25");
    const FormHeaderPtr line = (*tab->formLines)[1];
    EXPECT_NE(line->changedData->dump().find("25"), std::string::npos) << line->changedData->dump();
    // The first line must stay without the typed value, which shows that the edit found its own
    // line's document.
    EXPECT_EQ((*tab->formLines)[0]->changedData->dump().find("25"), std::string::npos);
}

// A cell's editor opens with the keyboard focus in its input, so what the user types goes
// into it at once; Enter ends the edit with the typed value, without a line break in it.
TEST_F(FormLinesViewTest, TheCellEditorTakesTheKeysAndEnterEndsTheEdit)
{
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.showView(FormDisplayType::table);
    view.resize(900, 400);
    view.show();
    // Qt reports a focus widget only for the active window, so the view is activated before the
    // focus is checked. The keys then go to whatever has the focus, not to a known editor.
    QApplication::setActiveWindow(&view);
    LineTableView* table = view.tableView();
    const QModelIndex cell = table->model()->index(1, 2);
    table->setFocus();
    table->setCurrentIndex(cell);
    QTest::keyClick(table, Qt::Key_F2);
    auto* editor = table->viewport()->findChild<QPlainTextEdit*>();
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(QApplication::focusWidget(), editor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), "25");
    EXPECT_EQ(editor->toPlainText(), "25");
    test::saveScreenshot(view, "form_lines_cell_typed");

    // Becomes null when the editor is deleted, so the test can ask about it afterwards without
    // touching a dead widget.
    const QPointer<QPlainTextEdit> open(editor);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    // Outside a running event loop, processEvents() leaves deleteLater() requests waiting; they
    // are carried out here so that the closed editor is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(open) << "the editor closed";
    EXPECT_EQ(cell.data().toString(), "25");
    const FormHeaderPtr line = (*tab->formLines)[1];
    // The typed value is recorded as the text "25", although the line's quantity was loaded as a
    // number.
    EXPECT_EQ(line->changedData->value("Quantity", Json()), Json("25")) << line->changedData->dump();
}

TEST_F(FormLinesViewTest, APickInASelectDateOrSwitchCellShowsInTheTableAtOnce)
{
    // The field list is const and shared, so it is copied, extended and put back whole. That has
    // to happen before tabView(), which lays out the columns: Status becomes column 3, Shipped
    // column 4 and NeedBy column 5.
    auto fields = *tab->entityDefinition->formFields;
    fields.push_back(MenuFormField("Status", {.inputType = InputType::select,
                                              .selectList = Json{{"A", "Active"}, {"I", "Inactive"}}}));
    fields.push_back(MenuFormField("Shipped", {.inputType = InputType::switchField}));
    fields.push_back(MenuFormField("NeedBy", {.inputType = InputType::date}));
    test::editable(tab->entityDefinition).formFields =
        std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    for (Json& row : (*tab->formData)["items"])
        row.update({{"Status", "A"}, {"Shipped", "0"}, {"NeedBy", ""}});
    (*tab->formData)["items"][0]["NeedBy"] = "/Date(1714521600000)/";  // as SAP's OData writes dates
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.showView(FormDisplayType::table);
    view.resize(900, 400);
    view.show();
    LineTableView* table = view.tableView();
    // Opens the cell's editor and returns the form field the table has placed on it, or null if
    // there is none of that type. Making the cell current first also moves the table off the cell
    // edited before.
    const auto editorOf = [table](int row, int column) {
        const QModelIndex cell = table->model()->index(row, column);
        table->setCurrentIndex(cell);
        table->edit(cell);
        return qobject_cast<GenericFormField*>(table->indexWidget(cell));
    };

    GenericFormField* status = editorOf(1, 3);
    ASSERT_NE(status, nullptr);
    auto* select = qobject_cast<SelectFormField*>(status->fieldControl());
    ASSERT_NE(select, nullptr);
    // Moves the box to Inactive without emitting activated; the next line emits it as a user's
    // pick would. The table cell then shows the stored key I, not the label.
    select->comboBox()->setCurrentIndex(1);
    emit select->comboBox()->activated(1);
    settle();
    // Still being edited, the cell already shows the pick.
    EXPECT_EQ(table->model()->index(1, 3).data().toString(), "I");
    EXPECT_EQ((*(*tab->formLines)[1]->changedData)["Status"], "I");
    // Leaving the cell ends its edit before the next cell's editor is opened.
    table->setCurrentIndex(table->model()->index(0, 1));
    settle();

    GenericFormField* shipped = editorOf(2, 4);
    ASSERT_NE(shipped, nullptr);
    auto* toggle = qobject_cast<SwitchFormField*>(shipped->fieldControl());
    ASSERT_NE(toggle, nullptr);
    // The line starts with "0", so one click has to turn it into "1", kept as text.
    toggle->toggle()->click();
    settle();
    EXPECT_EQ(table->model()->index(2, 4).data().toString(), "1");
    table->setCurrentIndex(table->model()->index(0, 1));
    settle();

    // The stored number counts milliseconds since 1970: 1714521600000 / 86400000 is 19844 days,
    // which is 2024-05-01 in UTC. Cell and editor both show the date in year-month-day form.
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), "2024-05-01");
    GenericFormField* needBy = editorOf(0, 5);
    ASSERT_NE(needBy, nullptr);
    auto* date = qobject_cast<DateFormField*>(needBy->fieldControl());
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->lineEdit()->text(), "2024-05-01");
    // Registered before the click, because the calendar dialog opens while the click is being
    // handled.
    dialog_test::whenDialogOpens([](QDialog& dialog) {
        dialog.findChild<QCalendarWidget*>()->setSelectedDate(QDate(2026, 3, 1));
        dialog.accept();
    });
    date->dateButton()->click();
    settle();
    EXPECT_EQ(table->model()->index(0, 5).data().toString(), "2026-03-01");
    // The pick goes back in the form the service uses: 2026-03-01 is day 20513 since 1970, and
    // 20513 * 86400000 is 1772323200000. It is midnight in UTC, so the date does not shift by a
    // day.
    EXPECT_EQ((*(*tab->formLines)[0]->changedData)["NeedBy"], "/Date(1772323200000)/");
    test::saveScreenshot(view, "form_lines_table_picked");
}

TEST_F(FormLinesViewTest, TableRowMenuAddsAndDuplicatesIntoTheTab)
{
    struct Case {
        QString entry;
        Json item;  // the new row's Item
    };
    for (const Case& c : {Case{"Add New Entity", ""}, Case{"Duplicate Entity", "AS-542"}}) {
        SCOPED_TRACE(c.entry.toStdString());
        // Both cases work on the same tab, so the row added by the first is taken off again to
        // start the second with three.
        for (Json& items = (*tab->formData)["items"]; items.size() > 3;)
            items.erase(items.size() - 1);
        FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
        bool changed = false;
        QObject::connect(&view, &FormLinesView::linesChanged, [&changed] { changed = true; });
        // The menu of the second line, AS-542, which is why the duplicate is expected to have that
        // Item.
        QMenu* menu = view.tableView()->rowMenu(1);
        ASSERT_NE(menu, nullptr);
        QAction* entry = nullptr;
        for (QAction* action : menu->actions())
            if (action->text() == c.entry)
                entry = action;
        ASSERT_NE(entry, nullptr);
        entry->trigger();
        settle();

        EXPECT_TRUE(changed);
        const Json& items = (*tab->formData)["items"];
        // The new row goes to the end, at index 3, even though the menu belongs to row 1. Stopping
        // on a wrong size keeps the next line from reading past the array.
        ASSERT_EQ(items.size(), 4u);
        EXPECT_EQ(items[3]["Item"], c.item);
        // The next drawing rebuilds the lines for the new count; the stored rows keep theirs.
        const FormHeaderPtr first = (*tab->formLines)[0];
        // Called for its effect on the tab as much as for its result: drawing brings formLines
        // from three documents to four.
        const FormTabView redrawn = tabView();
        ASSERT_EQ(tab->formLines->size(), 4u);
        // The old first document is still held by the test, so its data can be compared with that
        // of the line now in its place.
        EXPECT_EQ((*tab->formLines)[0]->formData, first->formData);
        EXPECT_EQ(redrawn.lines.rows.size(), 4u);
    }
}

TEST_F(FormLinesViewTest, HiddenRowActionsLeaveNoMenus)
{
    // Both views are drawn from the same tab and differ only in the argument of tabView(), so the
    // absent menus come from that flag.
    FormLinesView shown(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    EXPECT_NE(shown.listView()->menuButton(0), nullptr);
    FormLinesView hidden(screens.on(worker), tabView(true), findDocuments(), std::nullopt);
    EXPECT_EQ(hidden.listView()->menuButton(0), nullptr);
    EXPECT_EQ(hidden.tableView()->rowMenu(0), nullptr);
    EXPECT_EQ(hidden.tableView()->menuButton(0), nullptr);
    // The step form's menu then only goes to a row, and its tooltip says so.
    hidden.switchButtons()[0]->click();
    ASSERT_EQ(hidden.displayType(), FormDisplayType::step);
    // Separators are not skipped here, unlike in the step form's test below, so one left behind
    // would show up as an empty text and break the exact match.
    QStringList entries;
    for (QAction* action : hidden.stepView()->rowMenuButton()->menu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"View Row No 1", "View Row No 2", "View Row No 3"}));
    EXPECT_EQ(hidden.stepView()->rowMenuButton()->toolTip(), "View a row");
}

TEST_F(FormLinesViewTest, ListShowsAPanelPerRowAndSwitchesChangeOnlyTheView)
{
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    // Keeps the pointers to the line documents. The comparison at the end is by pointer, so it
    // fails if a switch replaces a line, even by one with equal data.
    const auto lines = *tab->formLines;
    const auto panels = view.listView()->panels();
    ASSERT_EQ(panels.size(), 3);
    view.resize(900, 400);
    test::saveScreenshot(view, "form_lines_list");

    // Asks the view anew at each call, because the pair of switches changes with the view shown.
    // In the list the second switch opens the table; in the table its place is taken by the way
    // back to the list.
    auto switchIds = [&view] {
        QStringList ids;
        for (QToolButton* button : view.switchButtons())
            ids << button->objectName();
        return ids.join(",").toStdString();
    };
    EXPECT_EQ(switchIds(), "viewDataInSimpleStepsFormat,viewDataInTabularFormat");
    view.switchButtons()[1]->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.displayType(), FormDisplayType::table);
    EXPECT_EQ(switchIds(), "viewDataInSimpleStepsFormat,viewDataInListFormat");
    EXPECT_EQ(*tab->formLines, lines);
}

// The two switches beside the lines do not look alike: each names the view it opens in a
// word under its icon, and says it in full as its tooltip and accessible name.
TEST_F(FormLinesViewTest, EachSwitchSaysWhichViewItOpens)
{
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.resize(900, 400);
    view.show();
    // Joins the word under the icon, the tooltip and the accessible name, so that one comparison
    // covers the three texts of a switch as well as their order.
    const auto said = [&view] {
        QStringList switches;
        for (QToolButton* button : view.switchButtons())
            switches << button->text() + " / " + button->toolTip() + " / " + button->accessibleName();
        return switches;
    };
    // Three views and two switches: the view on show is the one left out. The step form offers
    // List first, where the other two offer Steps.
    const std::pair<FormDisplayType, QStringList> views[] = {
        {FormDisplayType::list,
         {"Steps / View simple step form / View simple step form",
          "Table / View data in tabular format / View data in tabular format"}},
        {FormDisplayType::table,
         {"Steps / View simple step form / View simple step form",
          "List / View data in list format / View data in list format"}},
        {FormDisplayType::step,
         {"List / View data in list format / View data in list format",
          "Table / View data in tabular format / View data in tabular format"}},
    };
    for (const auto& [shown, switches] : views) {
        view.showView(shown);
        QCoreApplication::processEvents();
        EXPECT_EQ(said(), switches) << static_cast<int>(shown);
    }
    view.showView(FormDisplayType::list);
    QCoreApplication::processEvents();
    test::saveScreenshot(view, "form_lines_switches");
}

TEST_F(FormLinesViewTest, ALinesFieldsTakeTheirCellsWidthAndAllShowInItsPanel)
{
    // Stands in before the view is built, so the panels' animation is finished by advancing the
    // clock and not by waiting.
    test::ManualAnimationClock clock;
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.show();
    QorExpansionTile* panel = view.listView()->panels().front();
    // Toggling a panel that is already open would close it, and its fields could then not be
    // measured.
    if (!panel->isOpen())
        panel->toggle();
    // One roomy and one narrow width. The fields must fit in both, but only at 1200 are they held
    // to the full field width.
    for (const int width : {1200, 360}) {
        SCOPED_TRACE(width);
        view.resize(width, 500);
        // Runs the panel's animation to its end, since its height is final only then and is
        // compared with the fields below.
        clock.advanceBy(std::chrono::milliseconds(QorExpansionTile::kAnimationMs));
        settle();
        const auto fields = panel->findChildren<GenericFormField*>();
        ASSERT_EQ(fields.size(), 2);
        const int wanted = static_cast<int>(windowDevice(&view).fieldWidth);
        for (const GenericFormField* field : fields) {
            // The field's lower right corner in the panel's coordinates; if it lies within the
            // panel's width and height, nothing is cut off on those sides.
            const QPoint corner = field->mapTo(panel, QPoint(field->width(), field->height()));
            EXPECT_LE(corner.x(), panel->width()) << "no field reaches past its panel";
            EXPECT_LE(corner.y(), panel->height()) << "the open panel is as tall as its rows of fields";
            if (width == 1200) {
                EXPECT_EQ(field->width(), wanted) << "a form field's width, not squeezed to its hint";
            }
        }
        test::saveScreenshot(view, QStringLiteral("form_lines_list_%1").arg(width));
    }
}

TEST_F(FormLinesViewTest, OnlyThePanelOpenedLastStartsOpenWhenTheListIsDrawnAgain)
{
    const auto openPanels = [](const FormLinesView& view) {
        std::vector<int> open;
        const auto panels = view.listView()->panels();
        for (int i = 0; i < panels.size(); ++i)
            if (panels[i]->isOpen())
                open.push_back(i);
        return open;
    };
    {
        FormLinesView first(screens.on(worker), tabView(), findDocuments(), std::nullopt);
        // Nothing has been opened yet, so the first panel is the one that starts open.
        EXPECT_EQ(openPanels(first), std::vector<int>{0});
        // Opens the second and third panels, then closes the third again. The third is still the
        // one opened last, so index 2 is what the next drawing must start with.
        first.listView()->panels()[1]->toggle();
        first.listView()->panels()[2]->toggle();
        first.listView()->panels()[2]->toggle();  // closing changes nothing
        settle();
    }
    // The first view is already destroyed, so the open panel can only be known from the page state
    // both views were given.
    FormLinesView again(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    EXPECT_EQ(openPanels(again), std::vector<int>{2});
    // The page is written on the worker, so its queue is emptied before the test reads the page
    // directly.
    worker.drain();
    EXPECT_EQ(page->expnadedListIndex, 2);
    // Holds the panels opened by a toggle, once each and in order. The first panel, open from the
    // start, is not among them.
    EXPECT_EQ(page->formLinesOnceExpanded, (std::vector<std::int64_t>{1, 2}));
}

TEST_F(FormLinesViewTest, StepFormWalksTheRequiredFieldsOfEachRow)
{
    auto fields = *tab->entityDefinition->formFields;
    // Adds Note0 to Note7, which makes ten fields with Item and Quantity. Three of them are then
    // required, and there is one step for each of the three.
    for (int f = 0; f < 8; ++f)
        fields.push_back(MenuFormField("Note" + std::to_string(f)));
    for (const char* name : {"Quantity", "Note3", "Note6"}) {
        for (MenuFormField& field : fields)
            if (field.name == name)
                field.isRequired = true;
    }
    test::editable(tab->entityDefinition).formFields =
        std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.switchButtons()[0]->click();
    StepFormView* step = view.stepView();
    ASSERT_EQ(view.displayType(), FormDisplayType::step);
    EXPECT_EQ(step->stepTitles(), (QStringList{"Step 1 Quantity", "Step 2 Note 3", "Step 3 Note 6"}));
    // button() gives null for a control that is not there: the first step has no Previous, and the
    // Save row after the last step has no Next.
    EXPECT_EQ(step->button("Previous"), nullptr);
    view.resize(900, 400);
    test::saveScreenshot(view, "form_lines_step");

    // A click on Next leaves the focus in the next step's field, then on Save after the last.
    view.show();
    QApplication::setActiveWindow(&view);
    // Three clicks for three steps: the first two lead to steps 1 and 2, the third to the Save
    // row, where the focus has to be on the button and not in a field.
    for (int next = 0; next < 3; ++next) {
        QTest::mouseClick(step->button("Next"), Qt::LeftButton);
        QApplication::processEvents();  // the step before goes, the next one shows
        // Removes the widgets of the step just left. Otherwise findChild() could return one of
        // their fields, and the focus would be checked against the wrong step.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* focused = QApplication::focusWidget();
        auto* field = step->findChild<GenericFormField*>();
        if (next < 2) {
            EXPECT_TRUE(focused && field && field->isAncestorOf(focused)) << "after Next " << next;
        } else {
            EXPECT_EQ(focused, step->button("Save"));
        }
    }
    EXPECT_EQ(step->currentStep(), 3u);  // the Save row
    EXPECT_EQ(step->button("Next"), nullptr);
    // Names and currentStep() count from 0, while the titles count from 1: step1 is the one titled
    // Step 2.
    step->button("step1")->click();
    EXPECT_EQ(step->currentStep(), 1u);
    step->button("Previous")->click();
    // Previous has already led from step 1 to step 0, so this click on the current step must leave
    // it where it is.
    step->button("step0")->click();
    EXPECT_EQ(step->currentStep(), 0u);

    // Three rows: at the first only the next-row control works; the menu lists every row.
    EXPECT_FALSE(step->button("<<")->isEnabled());
    EXPECT_TRUE(step->button(">>")->isEnabled());
    QStringList entries;
    for (QAction* action : step->rowMenuButton()->menu()->actions())
        if (!action->isSeparator())
            entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Add New Row", "Duplicate Row", "View Row No 1", "View Row No 2", "View Row No 3"}));
    // The mouse resting on the menu button: its tooltip says what the menu does.
    view.show();
    // Sending the help event directly replaces waiting for the mouse to rest on the button. The
    // position is given both within the button and on the screen.
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), step->rowMenuButton()->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(step->rowMenuButton(), &hover);
    QLabel* tip = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The tooltip's widget class is internal to Qt, so it is found by class name among the
            // top-level windows. A hidden one does not count, hence the check for visibility.
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (shown->inherits("QTipLabel") && shown->isVisible())
                    tip = qobject_cast<QLabel*>(shown);
            return tip != nullptr;
        },
        2000));
    EXPECT_EQ(tip->text(), "Add, duplicate or view a row");
    test::saveScreenshot(*tip, "form_lines_step_row_menu_tip");
    // The last entry is View Row No 3, index 2. With no row after it, the controls swap: back
    // works and forward does not.
    step->rowMenuButton()->menu()->actions().last()->trigger();
    EXPECT_EQ(step->rowIndex(), 2);
    EXPECT_TRUE(step->button("<<")->isEnabled());
    EXPECT_FALSE(step->button(">>")->isEnabled());
}

TEST_F(FormLinesViewTest, SaveWithNothingToSaveTellsTheUser)
{
    FormLinesView view(screens.on(worker), tabView(), findDocuments(), std::nullopt);
    view.showView(FormDisplayType::step);
    QString title;
    QStringList texts;
    // Captures by reference, which holds because the dialog opens and is answered during the click
    // below, while title and texts are in scope. Pressing Ok lets that click return.
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        title = dialog.windowTitle();
        texts = dialog_test::labelTexts(dialog);
        dialog_test::buttonLabelled(dialog, "Ok")->click();
    });
    view.stepView()->button("Save")->click();
    EXPECT_EQ(title, "Error!");
    EXPECT_TRUE(texts.contains("No function found for this action"));

    bool asked = false;
    // Listening to saveRequested is what differs from the first click: with nobody connected the
    // user is told that there is no function, with a listener the request goes out.
    QObject::connect(&view, &FormLinesView::saveRequested, [&asked] { asked = true; });
    view.stepView()->button("Save")->click();
    EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace plexar
