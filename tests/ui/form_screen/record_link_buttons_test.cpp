/*
 * Presses the buttons made from a record's links and checks what each one leads to: child rows, a
 * panel, a separate dialog, a saved file or an error text. The fixture keeps one record, one
 * instance and an in-process server; a cell is built from these by storing the link value in the
 * record, registering its documents under an id and handing the widget that id with a finder. A
 * press then goes from the button to the worker, on to the server, and back as a completion
 * signal. Tests change the instance or the record before building the cell, and settle after a
 * press before they look at the redrawn parts.
 */
#include "support/editable.h"
#include "ui/form_screen/record_link_buttons.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QToolButton>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/services/core_services.h"
#include "core/session/session.h"
#include "e2e/service_now_service.h"
#include "support/fake_http_server.h"
#include "support/instance_fixture.h"
#include "support/screenshot.h"
#include "ui/common/core_worker.h"
#include "ui/file_browser/file_upload_panel.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_row_list.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/table/qorvane_table.h"
#include "ui/table/table_rows_model.h"
#include "support/test_screens.h"
#include "support/test_services.h"

namespace plexar {
namespace {

// Answers every dialog that shows `marker` in one of its labels, as a user closing it
// would, and keeps what those dialogs said.
class DialogAnswerer final : public QObject {
public:
    // Filtering on the application object reaches dialogs the test holds no pointer to, such as
    // those opened on the worker's behalf. It must exist before the action that opens the dialog.
    explicit DialogAnswerer(QString marker) : _marker(std::move(marker)) { qApp->installEventFilter(this); }
    ~DialogAnswerer() override { qApp->removeEventFilter(this); }

    // One entry for each matching label, in the order shown, so its size also tells how often the
    // message appeared.
    QStringList seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) {
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->text().contains(_marker)) {
                    seen << label->text();
                    // Queued, so the dialog closes only after its show event has been handled; a
                    // direct call would hide it in the middle of being shown.
                    QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
                }
        }
        // The event is passed on even for a matching dialog, which therefore opens as it would for
        // a user.
        return false;
    }

private:
    QString _marker;
};

class RecordLinkButtonsTest : public ::testing::Test {
protected:
    RecordLinkButtonsTest()
    {
        // Replies are chosen by path alone, whatever the method. A path not listed gets a 404, so
        // a wrongly built address shows up as a failed load.
        server.setHandler([this](const test::RecordedRequest& request) -> test::FakeReply {
            // SAP's OData shape, with the rows under "d" and "results"; the Oracle reply below has
            // them under "items".
            if (request.path == "/orders/1/to_Lines")
                return {200, Json{{"d", {{"results", {{{"LineNumber", 1}}, {{"LineNumber", 2}}}}}}}.dump()};
            if (request.path == "/orders/1/child/lines")
                return {200, Json{{"items", {{{"LineNumber", 1}, {"Item", "AS-541"}},
                                             {{"LineNumber", 2}, {"Item", "AS-542"}}}}}
                                 .dump()};
            if (request.path == "/orders/1/child/broken")
                return {500, "Server down"};
            // The suggested file name climbs two folders up, which lets the download test check
            // that only "receipt.txt" is kept of it.
            if (request.path == "/orders/1/child/receipt")
                return {200, "receipt text", "application/octet-stream",
                        {{"content-disposition", "attachment; filename=\"../../receipt.txt\""}}};
            return {404, "{}"};
        });
        instance.type = EntityType::oracleCloud;
        instance.instanceCode = "EX";
        instance.hostName = server.baseUrl();
        instance.authorizationType = AuthorizationType::noAuth;
        auto definition = std::make_shared<EntityDefinition>();
        definition->entityType = EntityType::oracleCloud;
        definition->entityPath = "orders";
        record = FormHeader::withEntity(server.baseUrl() + "/orders/1", definition);
    }

    // Runs before the members are destroyed, so tasks still queued find the server, the record and
    // the documents in place.
    ~RecordLinkButtonsTest() override { worker.drain(); }

    Json childLink(const std::string& name) const
    {
        // The name is also the last part of the address: "lines" gives /orders/1/child/lines and a
        // button reading "Lines".
        return {{"rel", "child"}, {"name", name}, {"href", server.baseUrl() + "/orders/1/child/" + name}};
    }

    // The links of an Oracle-style record: its self link and `links`.
    std::unique_ptr<RecordLinkButtons> linksOf(const Json& links)
    {
        // The self link is there as in a real record but gets no button: with one child link
        // added, the cell has one button.
        Json value = Json::array({{{"rel", "self"}, {"href", server.baseUrl() + "/orders/1"}}});
        for (const Json& link : links)
            value.push_back(link);
        return cellOf(EntityType::oracleCloud, "links", value);
    }

    // With a parent, the cell stands within a form: the parent becomes the top-level header and a
    // menu path is given. Without one, the record is its own top level and the menu path is null.
    std::unique_ptr<RecordLinkButtons> cellOf(EntityType type, const std::string& key, const Json& value,
                                              FormHeaderPtr parent = nullptr)
    {
        // The instance and the definition get the same type, so the cell never sees one back-end's
        // links under another's rules.
        instance.type = type;
        test::editable(record->entityDefinition).entityType = type;
        (*record->formData)[key] = value;
        worker.drain();  // the documents are named while the worker is idle
        const DocumentId named =
            documents->add({.formHeader = record, .topLevelFormHeader = parent ? parent : record});
        // The finder holds its own copy of the shared pointer, so the id stays resolvable for as
        // long as the widget keeps the finder.
        auto made = std::make_unique<RecordLinkButtons>(
            screens.on(worker),
            RecordLinkPlace{.appInstance = instance,
                            .menuPath = parent ? std::make_shared<MenuPath>() : nullptr,
                            .formTabTitle = {"Basics", "basics", {}},
                            .documents = named},
            [documents = documents](DocumentId id) { return documents->find(id); }, key, value);
        made->resize(900, 420);
        settle();
        return made;
    }

    void settle()
    {
        // A worker's result may make the window post new work, so one pass is not enough. The
        // fixed count ends the exchange even if both sides keep posting.
        for (int round = 0; round < 4; ++round) {
            worker.drain();
            QCoreApplication::processEvents();
        }
    }

    // Presses and lets the window answer the worker's questions until the outcome is shown.
    static QString press(RecordLinkButtons& links, const QString& label)
    {
        QPushButton* button = nullptr;
        for (QPushButton* candidate : links.linkButtons())
            if (candidate->text() == label)
                button = candidate;
        // A fatal assertion cannot be used in a function that returns a value, hence the separate
        // early return with an empty text.
        EXPECT_NE(button, nullptr) << label.toStdString();
        if (!button)
            return {};
        // Made before the click, so a completion signalled during the click itself is not missed.
        QSignalSpy completed(&links, &RecordLinkButtons::pressCompleted);
        button->click();
        // Sleeps until an event arrives and has no time limit: a press that never completes hangs
        // here.
        while (completed.isEmpty())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return completed.first().first().toString();
    }

    test::InstanceHome home;
    test::FakeHttpServer server;
    // Declared after the server and so destroyed before it: the worker is gone by the time the
    // server stops.
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    AppInstance instance;
    FormHeaderPtr record;
    // The documents the cells' places name, as a form screen numbers them.
    std::shared_ptr<ViewDocuments> documents = std::make_shared<ViewDocuments>();
};

TEST_F(RecordLinkButtonsTest, ALinesLinkShowsItsRowsInTheLineTableAndThenAsAPanel)
{
    auto links = linksOf(Json::array({childLink("lines")}));
    ASSERT_EQ(links->linkButtons().size(), 1);
    EXPECT_EQ(links->linkButtons()[0]->text(), "Lines");

    press(*links, "Lines");
    // Completion of the press alone does not promise the redrawn parts, so the queues are emptied
    // before the table is looked for.
    settle();
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().path, "/orders/1/child/lines");
    ASSERT_NE(links->childTable(), nullptr);
    ASSERT_NE(links->childTable()->model(), nullptr);
    EXPECT_EQ(links->childTable()->model()->rowCount(), 2);
    // The press's progress pop-up is gone, closed through its own handle.
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<QDialog*>(top) && top->isVisible()) << top->metaObject()->className();
    // The parts are drawn again, with the panel of the collection now loaded.
    EXPECT_TRUE(links->findChild<QGroupBox*>());
    // Shown only for the picture; the checks above work on a widget that was never on screen.
    links->show();
    test::saveScreenshot(*links, "record_link_buttons_lines");
}

TEST_F(RecordLinkButtonsTest, ACollectionPanelOpensInASeparateScreenOnlyWithinAForm)
{
    // Loads the collection under the link and gives the panel's "open in a separate screen".
    const auto openButtonOf = [this](RecordLinkButtons& links) {
        // The panel, and with it the button, is there only once the collection has been loaded.
        press(links, "Lines");
        settle();
        auto* open = links.findChild<QToolButton*>("openInSeparateScreen");
        EXPECT_NE(open, nullptr);
        EXPECT_EQ(open ? open->toolTip() : QString(), "Open in a separate screen");
        return open;
    };
    // In place before the click, because the worker stays blocked until someone closes the
    // message.
    DialogAnswerer invalid("Can't open the form in a separate screen");
    auto alone = linksOf(Json::array({childLink("lines")}));
    QToolButton* open = openButtonOf(*alone);
    ASSERT_NE(open, nullptr);
    open->click();
    // The worker waits for the message to be closed.
    while (invalid.seen.isEmpty())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    EXPECT_EQ(invalid.seen.front(), "Can't open the form in a separate screen.\nContact your admin or create an "
                                    "issue on GitHub!");

    // Within a form, the rows show in a line-form dialog of their own, without row menus.
    record = FormHeader::withEntity(server.baseUrl() + "/orders/1", record->entityDefinition);
    // Written out by hand because linksOf gives no parent. The empty header passed as parent is
    // enough to place the cell within a form.
    Json value = Json::array({{{"rel", "self"}, {"href", server.baseUrl() + "/orders/1"}}, childLink("lines")});
    auto inForm = cellOf(EntityType::oracleCloud, "links", value, FormHeader::noParams());
    open = openButtonOf(*inForm);
    ASSERT_NE(open, nullptr);
    qsizetype panels = 0;
    // Starts at -1 so that a dialog that never opens, or opens without lines, fails the check for
    // 0 menus below.
    int menus = -1;
    // Registered before the click that opens the dialog. It writes to the locals above, which
    // outlive it since the queues are settled before the test ends.
    dialog_test::whenDialogOpens([&](QDialog& dialog) {
        if (auto* lines = dialog.findChild<FormLinesView*>()) {
            menus = 0;
            for (int row = 0; row < 2; ++row)
                menus += lines->listView()->menuButton(row) ? 1 : 0;
            panels = lines->listView()->panels().size();
            dialog.resize(900, 500);
            test::saveScreenshot(dialog, "record_link_buttons_separate_screen");
        }
        // Rejected whether or not it holds lines, so an unexpected dialog cannot hold up the test.
        dialog.reject();
    });
    open->click();
    settle();
    // Still the one message from the first half: the cell within a form raised no second one.
    EXPECT_EQ(invalid.seen.size(), 1);
    EXPECT_EQ(menus, 0);
    EXPECT_EQ(panels, 2);
}

TEST_F(RecordLinkButtonsTest, ACollectionRowsMenuCopiesTheRowIntoTheCollection)
{
    auto links = linksOf(Json::array({childLink("lines")}));
    press(*links, "Lines");
    settle();
    auto menus = links->findChildren<QToolButton*>("collectionRowMenu");
    ASSERT_EQ(menus.size(), 2);
    QStringList entries;
    for (const QAction* action : menus[0]->menu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Add New Line", "Copy Line", "Delete", "Update Entity"}));
    // Index 1 is "Copy Line", as the list just checked shows.
    QAction* copy = menus[0]->menu()->actions()[1];
    ASSERT_TRUE(copy->isEnabled());
    copy->trigger();
    settle();
    // Child forms are keyed by the full address of the collection, not by the link's name.
    const FormHeaderPtr& collection = record->childForms->at(server.baseUrl() + "/orders/1/child/lines");
    ASSERT_EQ((*collection->formData)["items"].size(), 3u);
    EXPECT_EQ(links->findChildren<QToolButton*>("collectionRowMenu").size(), 3);
    ASSERT_EQ(collection->formLines->size(), 3u);
    // The copy of row 0 goes to the end, not beside its source: index 1 is still the second loaded
    // line and index 2 is the new one.
    EXPECT_FALSE((*collection->formLines)[1]->isAddedLine());
    EXPECT_TRUE((*collection->formLines)[2]->isAddedLine()) << "the copy is a line added";
}

// An SAP record's navigation property leads to its child rows the same way.
TEST_F(RecordLinkButtonsTest, AnSapNavigationPropertyShowsTheRowsItLeadsTo)
{
    // The property holds no rows, only the address to fetch them from. Its button reads "Lines",
    // without the "to_" of the key.
    const Json deferred = {{"__deferred", {{"uri", server.baseUrl() + "/orders/1/to_Lines"}}}};
    auto links = cellOf(EntityType::sapHana, "to_Lines", deferred);
    press(*links, "Lines");
    settle();
    ASSERT_FALSE(server.requests().empty());
    EXPECT_EQ(server.requests().back().path, "/orders/1/to_Lines");
    ASSERT_NE(links->childTable(), nullptr);
    EXPECT_EQ(links->childTable()->model()->rowCount(), 2);
}

// A ServiceNow reference (an incident's caller) answers its one record under "result":
// the record is one row, its fields in the columns.
TEST_F(RecordLinkButtonsTest, AServiceNowReferenceShowsItsRecordAsOneRow)
{
    test::ServiceNowService service("integration.user", "Secr3t:pw");
    const std::string abel = service.add("sys_user", {{"name", "Abel Tuter"}, {"user_name", "abel.tuter"},
                                                      {"email", "abel.tuter@example.com"}});
    // This test has a server of its own that expects these credentials, so the instance is pointed
    // at it before the cell is built.
    instance.hostName = service.server.baseUrl();
    instance.authorizationType = AuthorizationType::basic;
    instance.userName = "integration.user";
    instance.password = "Secr3t:pw";
    // The label must be on the record before the cell is made, as the button takes its text from
    // it.
    record->formFields = std::make_shared<std::vector<MenuFormField>>(
        std::vector<MenuFormField>{MenuFormField("caller_id", {.label = "Caller"})});
    auto links = cellOf(EntityType::serviceNow, "caller_id", service.reference("sys_user", abel));
    ASSERT_EQ(links->linkButtons().size(), 1);
    EXPECT_EQ(links->linkButtons()[0]->text(), "Caller") << "named by its field, not \"Id\"";

    press(*links, "Caller");
    settle();
    ASSERT_FALSE(links->linkButtons().empty());
    EXPECT_EQ(links->linkButtons()[0]->text(), "Caller");
    // Compares the whole list, so a second request or a different path would fail too.
    EXPECT_EQ(service.server.received(), std::vector<std::string>{"GET /api/now/table/sys_user/" + abel});
    ASSERT_NE(links->childTable(), nullptr);
    const QAbstractItemModel* rows = links->childTable()->model();
    ASSERT_EQ(rows->rowCount(), 1);
    QStringList columns;
    for (int column = 0; column < rows->columnCount(); ++column)
        columns << rows->headerData(column, Qt::Horizontal).toString();
    // A missing column gives an empty text instead of an invalid index, and the failed comparison
    // then prints the columns there are.
    const auto cellOfColumn = [&](const QString& header) {
        const int column = int(columns.indexOf(header));
        return column < 0 ? QString() : rows->index(0, column).data().toString();
    };
    EXPECT_EQ(cellOfColumn("User Name"), "abel.tuter") << columns.join(",").toStdString();
    EXPECT_EQ(cellOfColumn("Name"), "Abel Tuter") << columns.join(",").toStdString();
    // A "Result" column would mean the wrapper around the record had been taken for the record
    // itself.
    EXPECT_FALSE(columns.contains("Result")) << columns.join(",").toStdString();
    links->show();
    test::saveScreenshot(*links, "record_link_buttons_service_now_reference");
}

TEST_F(RecordLinkButtonsTest, AnUploadLinkOffersTheFileUploadPanel)
{
    // Nothing is pressed here: the panel is part of the cell as soon as it is built.
    auto links = linksOf(Json::array({{{"rel", "enclosure"}, {"kind", "upload"}, {"href", server.baseUrl() + "/up"}}}));
    EXPECT_NE(links->findChild<FileUploadPanel*>(), nullptr);
}

TEST_F(RecordLinkButtonsTest, AFailingLinkSaysWhyAndShowsNoRows)
{
    auto links = linksOf(Json::array({childLink("broken")}));
    // The text comes with the completion signal and carries the body of the 500 reply, so the
    // server's own words reach the user.
    const QString said = press(*links, "Broken");
    EXPECT_EQ(said.toStdString(), "Action Message : Server down ");
    EXPECT_EQ(links->childTable(), nullptr);
}

TEST_F(RecordLinkButtonsTest, ADownloadLandsInTheDownloadFolderUnderItsLastNameComponent)
{
    // Closes the message that names the saved file; its text is compared with the path at the end.
    DialogAnswerer answerer(QStringLiteral("File is saved to"));
    auto links = linksOf(Json::array({childLink("receipt")}));
    press(*links, "Receipt");
    settle();

    // From "../../receipt.txt" only the last component is joined to the download folder.
    const std::filesystem::path saved = test::session().services().dirs.downloads / "receipt.txt";
    ASSERT_TRUE(std::filesystem::exists(saved));
    std::ifstream file(saved);
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_EQ(text.str(), "receipt text");
    ASSERT_EQ(answerer.seen.size(), 1);
    // The message must give the full path, not just the file name.
    EXPECT_TRUE(answerer.seen[0].contains(QString::fromStdString(saved.string())));
}

}  // namespace
}  // namespace plexar
