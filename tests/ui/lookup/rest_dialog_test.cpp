#include "ui/field_widgets/rest_dialog.h"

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
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/table/qorvane_table.h"

namespace plexar {
namespace {

using test::FakeReply;
using test::RecordedRequest;

class RestDialogTest : public ::testing::Test {
protected:
    ~RestDialogTest() override { test::restClients().clear(); }

    void settle()
    {
        worker.drain();
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();  // widgets added to a shown layout show themselves later
    }

    template <class W = QWidget>
    static W* child(const QWidget& dialog, const QString& name)
    {
        W* found = dialog.findChild<W*>(name);
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }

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

    void type(const QWidget& dialog, const QString& field, const QString& text)
    {
        QLineEdit* input = child<QLineEdit>(dialog, "value-" + field);
        input->setText(text);
    }

    void click(const QWidget& dialog, const QString& name)
    {
        child<QAbstractButton>(dialog, name)->click();
        settle();
    }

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
    EXPECT_EQ(inputNames(dialog), QStringList{"label"});  // until the entity's fields are read
    settle();

    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 1");
    EXPECT_FALSE(child<QToolButton>(dialog, "previous")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(dialog, "next")->isEnabled());
    EXPECT_EQ(inputNames(dialog), (QStringList{"path_code", "path_url", "type", "module_name"}));
    QComboBox* others = child<QComboBox>(dialog, "otherFields");
    EXPECT_EQ(others->placeholderText(), "Other Fields");
    EXPECT_EQ(itemsOf(*others), (QStringList{"Module Api", "A description label that runs "}));
    EXPECT_EQ(itemsOf(*child<QComboBox>(dialog, "condition-type")).mid(8),
              (QStringList{"Starts", "Ends", "Null", "!Null"}));
    test::saveScreenshot(dialog, "rest_dialog_opened");

    others->activated(1);
    settle();
    EXPECT_EQ(inputNames(dialog), (QStringList{"path_code", "path_url", "type", "module_name", "description"}));
    EXPECT_EQ(itemsOf(*child<QComboBox>(dialog, "otherFields")), QStringList{"Module Api"});
}

// The words above the rows say a click on the value selects it: in the table, the Select
// button of a row, a click on one of its values and Return on it each pick the row.
TEST_F(RestDialogTest, ALocalSearchShowsTheRowsInATableAndSelectOrAClickOrReturnOnAValuePicksOne)
{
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
        const QModelIndex value = values->model()->index(0, 1);
        ASSERT_TRUE(value.isValid());
        if (std::string(way) == "select") {
            test::saveScreenshot(dialog, "rest_dialog_local_rows");
            child<QToolButton>(*table, "select")->click();
        } else if (std::string(way) == "click") {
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
            const bool last = request.query.find("offset=40") != std::string::npos;
            Json items = Json::array();
            for (int i = 0; i < (last ? 0 : 20); ++i)
                items.push_back({{"code", "C" + std::to_string(i)}, {"name", "Name " + std::to_string(i)}});
            return FakeReply{200, Json{{"items", items}}.dump()};
        });
    }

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
    EXPECT_EQ(lastQuery(), "q=code='C%201'&limit=20&offset=0");
    EXPECT_TRUE(child<QToolButton>(dialog, "next")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(dialog, "previous")->isEnabled());

    click(dialog, "next");
    EXPECT_EQ(lastQuery(), "q=code='C%201'&limit=20&offset=20");
    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 2");
    EXPECT_TRUE(child<QToolButton>(dialog, "previous")->isEnabled());

    click(dialog, "next");
    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 3");
    EXPECT_FALSE(child<QToolButton>(dialog, "next")->isEnabled());
    EXPECT_FALSE(child<QToolButton>(dialog, "previous")->isEnabled());

    type(dialog, "code", "");
    click(dialog, "search");
    EXPECT_EQ(lastQuery(), "limit=20&offset=0");
    EXPECT_EQ(child<QLabel>(dialog, "page")->text(), "Page 1");
}

TEST_F(RestDialogBackEndTest, ANarrowWindowListsTheDisplayTextsAndAClickPicksTheRow)
{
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
    list->setCurrentIndex(list->model()->index(2, 0));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pickedValue(), (Json{{"code", "C2"}, {"name", "Name 2"}}));
}

TEST_F(RestDialogBackEndTest, WithoutALoginTheDialogSaysSoAndSendsNothing)
{
    LookupDialogInput withoutInstance = input();
    withoutInstance.appInstance.reset();
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {{"code", "Code"}},
                      withoutInstance);
    dialog.show();
    settle();
    click(dialog, "search");
    EXPECT_EQ(child<QLabel>(dialog, "status")->text(), "Login to the instance");
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(RestDialogBackEndTest, CancelGivesTheNoActionText)
{
    RestDialog dialog(screens.on(worker), "Item", "Click on the value to select it", {}, input());
    dialog.show();
    click(dialog, "cancel");
    EXPECT_EQ(dialog.pickedValue(), Json("NoUserActionIsSelected"));
}

}  // namespace
}  // namespace plexar
