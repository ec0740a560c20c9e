/*
 * Exercises the lookup dialog in which a user searches for rows and picks one, with rows from the
 * local database or from a fake HTTP server. The base fixture finds widgets by object name and
 * works them; a derived one adds the server with its pages of twenty rows, and a parameterised one
 * repeats the keyboard walk over both sources. Reads run on a worker, so settle() has to let them
 * through before their results are checked. A pick shows in the dialog's result and in
 * pickedValue().
 */
#include "ui/field_widgets/rest_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "backend/rest_service.h"
#include "core/lookup/lookup_fixture.h"
#include "core/session/session.h"
#include "support/fake_http_server.h"
#include "support/focus_walk.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/table/qorvane_table.h"
#include "ui/table/table_rows_model.h"

namespace plexar {
namespace {

using test::FakeReply;
using test::RecordedRequest;

class RestDialogTest : public ::testing::Test {
protected:
    // The REST clients are shared between tests, so they are cleared to keep the next test from
    // meeting one made for this test's server. This body runs after a derived fixture's members
    // are gone, but while the worker and the home below still exist.
    ~RestDialogTest() override { test::restClients().clear(); }

    // The order matters: the worker finishes its reads first, then the events that carry the
    // results are handled.
    void settle()
    {
        worker.drain();
        QCoreApplication::processEvents();
        // Handling events does not reliably delete objects released with deleteLater(). Without
        // this step, replaced inputs could still be found by name and be counted by inputNames().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();  // widgets added to a shown layout show themselves later
    }

    // Searches at any depth, by type as well as name. A missing widget is recorded as a failure
    // but the test goes on with null, so tests that cannot continue assert on the result.
    template <class W = QWidget>
    static W* child(const QWidget& dialog, const QString& name)
    {
        W* found = dialog.findChild<W*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

    // Keeps only the search inputs, leaving out other line edits such as a table's filters. The
    // prefix "value-" is six characters long, so "value-label" gives "label". The order is that of
    // the child widgets, and the tests compare it too.
    static QStringList inputNames(const QWidget& dialog)
    {
        QStringList names;
        for (const QLineEdit* input : dialog.findChildren<QLineEdit*>())
            if (input->objectName().startsWith("value-"))
                names << input->objectName().mid(6);
        return names;
    }

    static QStringList itemsOf(const QComboBox& box)
    {
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        return items;
    }

    // Replaces whatever the input held, so an empty text clears it. No settling is needed here, as
    // the tests start a search only with the Search button.
    void type(const QWidget& dialog, const QString& field, const QString& text)
    {
        QLineEdit* input = child<QLineEdit>(dialog, "value-" + field);
        input->setText(text);
    }

    // Taking the common button class lets this serve push buttons and tool buttons alike. A
    // disabled button ignores click(), just as it would ignore the user.
    void click(const QWidget& dialog, const QString& name)
    {
        child<QAbstractButton>(dialog, name)->click();
        settle();
    }

    // Members are built in this order and destroyed in reverse, so the home is there before the
    // worker starts and until after it has gone.
    test::LookupHome home;
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

TEST_F(RestDialogTest, OpensOnPageOneWithFourInputsAndTheOtherFieldsOffered)
{
    RestDialog dialog(screens.on(worker), "Unit", "Click on the value to select it", {{"label", "Label"}},
                      {.menuFormField = MenuFormField("unit", {.selectPathCode = test::kUnitsCode,
                                                               .selectPathCodeFieldName = "label"}),
                       .entityPath = "units_lov",
                       .entityType = EntityType::local});
    dialog.show();
    // Checked before settling on purpose: at first only the field passed in by the caller has an
    // input. The entity's own fields replace it once they have been read.
    EXPECT_EQ(inputNames(dialog), QStringList{"label"});  // until the entity's fields are read
    settle();

    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 1");
    EXPECT_FALSE(child<QToolButton>(dialog, "previous")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(dialog, "next")->isEnabled());
    EXPECT_EQ(inputNames(dialog), (QStringList{"path_code", "path_url", "type", "module_name"}));
    QComboBox* others = child<QComboBox>(dialog, "otherFields");
    EXPECT_EQ(others->placeholderText(), "Other Fields");
    // The second text is 30 characters long, counting the space at its end. It stands for the
    // field "description", which gets an input once it is chosen below.
    EXPECT_EQ(itemsOf(*others), (QStringList{"Module Api", "A description label that runs "}));
    // Skips the first eight conditions and checks that exactly these four follow them.
    EXPECT_EQ(itemsOf(*child<QComboBox>(dialog, "condition-type")).mid(8),
              (QStringList{"Starts", "Ends", "Null", "!Null"}));
    test::saveScreenshot(dialog, "rest_dialog_opened");

    // Emits the signal a user's choice would send; setting the current index from code would not
    // emit it. The box is then looked up again rather than reused, in case the form was rebuilt.
    others->activated(1);
    settle();
    EXPECT_EQ(inputNames(dialog), (QStringList{"path_code", "path_url", "type", "module_name", "description"}));
    EXPECT_EQ(itemsOf(*child<QComboBox>(dialog, "otherFields")), QStringList{"Module Api"});
}

// The words above the rows say a click on the value selects it: in the table, the Select
// button of a row, a click on one of its values and Return on it each pick the row.
TEST_F(RestDialogTest, ALocalSearchShowsTheRowsInATableAndSelectOrAClickOrReturnOnAValuePicksOne)
{
    // A pick closes the dialog, so each way gets a new one.
    for (const char* way : {"select", "click", "return"}) {
        SCOPED_TRACE(way);
        RestDialog dialog(screens.on(worker), "Unit", "Click on the value to select it", {},
                          {.menuFormField = MenuFormField("unit", {.selectPathCode = test::kUnitsCode,
                                                                   .selectPathCodeFieldName = "label"}),
                           .entityPath = "units_lov",
                           .entityType = EntityType::local});
        dialog.show();
        settle();
        type(dialog, "path_code", QString::fromStdString(test::kUnitsCode));
        click(dialog, "search");

        auto* table = child<QorvaneTable>(dialog, "rows");
        ASSERT_TRUE(table);
        EXPECT_FALSE(child<QToolButton>(dialog, "searchElements")->isChecked());
        QTableView* values = table->dataView();
        // The click and the Return key both act on this cell, the second column of the first row.
        const QModelIndex value = values->model()->index(0, 1);
        ASSERT_TRUE(value.isValid());
        if (std::string(way) == "select") {
            test::saveScreenshot(dialog, "rest_dialog_local_rows");
            child<QToolButton>(*table, "select")->click();
        } else if (std::string(way) == "click") {
            // An item view takes its mouse events on the viewport, and visualRect() is given in
            // the viewport's coordinates, so the click goes there and not to the view itself.
            QTest::mouseClick(values->viewport(), Qt::LeftButton, {}, values->visualRect(value).center());
        } else {
            values->setFocus();
            values->setCurrentIndex(value);
            QTest::keyClick(values, Qt::Key_Return);
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.pickedValue()["path_code"], test::kUnitsCode);
    }
}

class RestDialogBackEndTest : public RestDialogTest {
protected:
    // Pages of 20 rows while the offset is below 40, then none.
    void SetUp() override
    {
        server.setHandler([](const RecordedRequest& request) {
            // Offsets 0 and 20 give full pages and offset 40 an empty one. Each full page repeats
            // the codes C0 to C19, so a test tells pages apart by the query or the page label, not
            // by the rows.
            const bool last = request.query.find("offset=40") != std::string::npos;
            Json items = Json::array();
            for (int i = 0; i < (last ? 0 : 20); ++i)
                items.push_back({{"code", "C" + std::to_string(i)}, {"name", "Name " + std::to_string(i)}});
            return FakeReply{200, Json{{"items", items}}.dump()};
        });
    }

    // Built on each call because the server's address is known only at run time. The field label
    // "code|name" makes the list show both values joined by a bar, as in "C1|Name 1".
    LookupDialogInput input() const
    {
        AppInstance instance({.id = 1,
                              .type = EntityType::oracleCloud,
                              .instanceName = "Oracle",
                              .instanceCode = "OC",
                              .hostName = server.baseUrl(),
                              .authorizationType = AuthorizationType::basic});
        return {.appInstance = instance,
                .menuFormField = MenuFormField("item", {.selectPathCodeFieldName = "code",
                                                        .selectPathCodeFieldLabel = "code|name"}),
                .entityPath = server.baseUrl() + "/items",
                .entityType = EntityType::oracleCloud};
    }

    // Needs at least one request to have arrived, so call it after a search has settled.
    std::string lastQuery() const { return server.requests().back().query; }

    test::FakeHttpServer server;
};

TEST_F(RestDialogBackEndTest, PagingMovesByTwentyAndSearchStartsAgainAtTheFirstPage)
{
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {{"code", "Code"}}, input());
    dialog.show();
    settle();
    type(dialog, "code", "C 1");
    click(dialog, "search");
    // The space typed in "C 1" travels as %20. The offset is twenty times the number of pages
    // before the current one: 0 for page 1, 20 for page 2.
    EXPECT_EQ(lastQuery(), "q=code='C%201'&limit=20&offset=0");
    EXPECT_TRUE(child<QToolButton>(dialog, "next")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(dialog, "previous")->isEnabled());

    click(dialog, "next");
    EXPECT_EQ(lastQuery(), "q=code='C%201'&limit=20&offset=20");
    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 2");
    EXPECT_TRUE(child<QToolButton>(dialog, "previous")->isEnabled());

    click(dialog, "next");
    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 3");
    // The third page, at offset 40, came back empty. Both arrows are then off, and a new search
    // leads back to the first page.
    EXPECT_FALSE(child<QToolButton>(dialog, "next")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(dialog, "previous")->isEnabled());

    type(dialog, "code", "");
    click(dialog, "search");
    // A cleared input adds no condition, so the whole q part drops out of the query, and the
    // offset returns to 0.
    EXPECT_EQ(lastQuery(), "limit=20&offset=0");
    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 1");
}

TEST_F(RestDialogBackEndTest, ANarrowWindowListsTheDisplayTextsAndAClickPicksTheRow)
{
    // The dialog takes its layout from the width of this parent, which need not be shown. The
    // parent is declared first so that the dialog, its child, is destroyed before it.
    QWidget narrow;
    narrow.resize(480, 800);
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {{"code", "Code"}}, input(),
                      &narrow);
    EXPECT_FALSE(dialog.showsTable());
    dialog.show();
    settle();
    click(dialog, "search");

    auto* list = child<QListView>(dialog, "rowTexts");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->model()->rowCount(), 20);
    EXPECT_EQ(list->model()->index(1, 0).data().toString(), "C1|Name 1");
    test::saveScreenshot(dialog, "rest_dialog_narrow_rows");
    list->clicked(list->model()->index(1, 0));
    // The whole row is handed back, not just the text shown or the code.
    EXPECT_EQ(dialog.pickedValue(), (Json{{"code", "C1"}, {"name", "Name 1"}}));
}

TEST_F(RestDialogBackEndTest, ANarrowWindowsListPicksTheRowReturnIsPressedOn)
{
    QWidget narrow;
    narrow.resize(480, 800);
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {{"code", "Code"}}, input(),
                      &narrow);
    dialog.show();
    settle();
    click(dialog, "search");
    auto* list = child<QListView>(dialog, "rowTexts");
    ASSERT_TRUE(list);
    list->setFocus();
    // Return acts on the current row. Row 2 is chosen so that a dialog which simply picked the
    // first row would fail.
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pickedValue(), (Json{{"code", "C2"}, {"name", "Name 2"}}));
}

struct KeyboardPick {
    // Ends up in the test's name and in the screenshot's, so it must be unique and made of letters
    // and digits only.
    const char* name;
    bool table;    // a local lookup's rows in the table, else a back-end's as a list of texts
    Qt::Key key;   // what picks the current row
};

class RestDialogKeyboard : public RestDialogBackEndTest, public ::testing::WithParamInterface<KeyboardPick> {
protected:
    // The table cases look up local units and the list cases use the fake server, so the one
    // parameter settles both the source of the rows and the layout expected.
    LookupDialogInput keyboardInput() const
    {
        if (!GetParam().table)
            return input();
        return {.menuFormField =
                    MenuFormField("unit", {.selectPathCode = test::kUnitsCode, .selectPathCodeFieldName = "path_code"}),
                .entityPath = "units_lov",
                .entityType = EntityType::local};
    }
};

// By keyboard alone: Search hands the rows the keyboard, the first one current; Tab and
// Shift+Tab go round the same stops in reverse, from the inputs through Search and Cancel
// to the rows and out of them again, each showing the focus; the arrow keys move along the
// rows, and Return, Enter or Space picks the current one.
TEST_P(RestDialogKeyboard, ReachesEveryStopLeavesTheRowsAndPicksTheCurrentRow)
{
    // Puts a further unit in the local table, as the Down key needs a second row to move to.
    ASSERT_TRUE(test::localData().executeSQL(
        "INSERT INTO menu_path (path_url, type, module_name, module_api, path_code, label)"
        " VALUES ('kg', 'local', 'm', 'a', 'KG', 'Kilo')",
        {}));
    QWidget window;
    // 1000 is wide enough for the table, while 480 brings up the list of texts.
    window.resize(GetParam().table ? 1000 : 480, 800);
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {{"code", "Code"}},
                      keyboardInput(), &window);
    dialog.show();
    dialog.activateWindow();
    // Keyboard focus exists only in an active window; without this wait focusWidget() could be
    // null and the keys would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    settle();
    child<QToolButton>(dialog, "searchElements")->setFocus();
    ASSERT_TRUE(test::tabUntil([&](QWidget& stop) { return stop.objectName() == "search"; }, [this] { settle(); }));
    // The key goes to whatever has the focus, not to a button found by name, so the search runs
    // only if tabbing really got there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();

    auto* rows = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    ASSERT_TRUE(rows) << test::focusStopName(QApplication::focusWidget()).toStdString();
    const QString rowsName = GetParam().table ? "dataRows" : "rowTexts";
    EXPECT_EQ(rows->objectName(), rowsName);
    EXPECT_EQ(rows->currentIndex().row(), 0);
    ASSERT_GE(rows->model()->rowCount(), 2);
    test::saveScreenshot(dialog, QStringLiteral("rest_dialog_keyboard_%1").arg(GetParam().name));
    // Goes round the stops with Tab and back with Shift+Tab. The walk must close on itself, give
    // the same stops in reverse, and find none without a visible focus.
    const test::FocusWalk walk = test::walkTheFocus([this] { settle(); });
    EXPECT_TRUE(walk.closed) << walk.forwards.join("\n").toStdString();
    EXPECT_EQ(walk.backwardsReversed(), walk.forwards);
    EXPECT_TRUE(walk.unseen.isEmpty()) << walk.unseen.join("\n").toStdString();
    const QString stops = walk.forwards.join("\n");
    for (const char* stop : {"Search Elements", "\"Search\"", "\"Cancel\"", "Next set of results"})
        EXPECT_TRUE(stops.contains(QString::fromLatin1(stop))) << stop << " is no stop of\n" << stops.toStdString();
    EXPECT_EQ(stops.count(rowsName), 1) << "the rows are one stop";
    EXPECT_FALSE(stops.contains("Select")) << "a row's Select button is for the mouse";
    // Works in both directions: the filter must be a stop when the table is shown and must be
    // absent for the list.
    EXPECT_EQ(stops.contains("filter1"), GetParam().table) << "the table's filter row is reached";

    // The walk has to end on the rows where it began, or the Down key would not move the current
    // row from the first to the second.
    ASSERT_EQ(QApplication::focusWidget(), rows);
    QTest::keyClick(rows, Qt::Key_Down);
    // The order of the local rows is not fixed by this test, so the expected row is read from the
    // model, and before the key that picks it and closes the dialog. For the back end it is known:
    // the second row is C1.
    const Json second = GetParam().table ? qobject_cast<const TableRowsModel*>(rows->model())->shownRow(1)
                                         : Json{{"code", "C1"}, {"name", "Name 1"}};
    QTest::keyClick(rows, GetParam().key);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pickedValue(), second);
}

// Each layout is tried with two different keys, and the last argument turns a parameter's name
// into the suffix of its test.
INSTANTIATE_TEST_SUITE_P(Keys, RestDialogKeyboard,
                         ::testing::Values(KeyboardPick{"TableReturn", true, Qt::Key_Return},
                                           KeyboardPick{"TableSpace", true, Qt::Key_Space},
                                           KeyboardPick{"ListEnter", false, Qt::Key_Enter},
                                           KeyboardPick{"ListSpace", false, Qt::Key_Space}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestDialogBackEndTest, WithoutALoginTheDialogSaysSoAndSendsNothing)
{
    LookupDialogInput withoutInstance = input();
    // Everything else in the input stays valid, so the missing instance alone must stop the
    // search.
    withoutInstance.appInstance.reset();
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {{"code", "Code"}},
                      withoutInstance);
    dialog.show();
    settle();
    click(dialog, "search");
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), "Login to the instance");
    // Covers the opening of the dialog as well as the search: neither may send a request.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RestDialogBackEndTest, CancelGivesTheNoActionText)
{
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {}, input());
    dialog.show();
    // Cancel comes before any opening reads have been settled. click() settles afterwards, while
    // the dialog still exists to take their results.
    click(dialog, "cancel");
    // Cancelling gives a plain string where a pick gives an object, so a caller can tell the two
    // apart.
    EXPECT_EQ(dialog.pickedValue(), Json("NoUserActionIsSelected"));
}

}  // namespace
}  // namespace plexar
