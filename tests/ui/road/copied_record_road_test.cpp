// A record copied on screen and saved, as a user does it: the record opened from a search
// row, "Copy Form" chosen in the form's menu, the Save button pressed, then its lines tab
// looked at. The form is the new record from then on: it shows the number the service
// gave it and its lines as the service holds them. One OData system (SAP) and one REST
// system (Oracle Cloud), against the in-process services of the end-to-end tests.
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/form_model/form_navigator.h"
#include "e2e/oracle_cloud_service.h"
#include "e2e/sap_service.h"
#include "support/screenshot.h"
#include "ui/common/message_sheet.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_lines/form_lines_view.h"
#include "ui/form_lines/line_table_view.h"
#include "ui/form_screen/form_menu.h"
#include "ui/road/record_form_road.h"
#include "ui/shell/status_views.h"
#include "util/value_text.h"

namespace plexar {
namespace {

class CopiedRecordRoad : public test::RecordFormRoad {
protected:
    // "Copy Form" from the form's menu, then the Save button.
    void copyAndSave(EntityFormScreen& screen, const QString& road)
    {
        screen.menu()->refreshEntries();
        QAction* copy = nullptr;
        for (QAction* entry : screen.menu()->entries()->actions())
            if (entry->text() == "Copy Form")
                copy = entry;
        ASSERT_TRUE(copy);
        copy->trigger();
        settle();
        test::saveScreenshot(screen, "copy_" + road + "_1_copy");
        QTest::mouseClick(screen.saveButton(), Qt::LeftButton);
        settle();
        test::saveScreenshot(screen, "copy_" + road + "_2_saved");
    }

    // The texts of the message sheets shown over the form's window.
    static std::vector<std::string> shownSheets(const EntityFormScreen& screen)
    {
        std::vector<std::string> texts;
        for (const MessageSheet* sheet : screen.window()->findChildren<MessageSheet*>())
            if (sheet->isVisible())
                texts.push_back(sheet->text().toStdString());
        return texts;
    }

    // The text the field of that name shows in its input.
    static QString shownText(const EntityFormScreen& screen, const QString& field)
    {
        for (GenericFormField* shown : screen.findChildren<GenericFormField*>(field)) {
            if (const auto* line = shown->findChild<QLineEdit*>())
                return line->text();
            if (const auto* text = shown->findChild<QPlainTextEdit*>())
                return text->toPlainText();
        }
        ADD_FAILURE() << "no field " << field.toStdString();
        return {};
    }

    // The tab of that title chosen; the texts of the column of that header in its lines' table.
    QStringList linesColumn(EntityFormScreen& screen, const QString& tabTitle, const QString& header,
                            const QString& shotName)
    {
        for (int index = 0; index < screen.tabs()->count(); ++index)
            if (screen.tabs()->tabText(index).compare(tabTitle, Qt::CaseInsensitive) == 0)
                screen.tabs()->setCurrentIndex(index);
        settle();
        QStringList texts;
        FormLinesView* lines = switchView(screen, QStringLiteral("viewDataInTabularFormat"));
        if (!lines)
            return texts;
        test::saveScreenshot(screen, shotName);
        const QAbstractItemModel* model = lines->tableView() ? lines->tableView()->model() : nullptr;
        if (!model)
            return texts;
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString() == header)
                for (int row = 0; row < model->rowCount(); ++row)
                    texts << model->index(row, column).data().toString();
        return texts;
    }

};

TEST_F(CopiedRecordRoad, ACopiedSapPurchaseOrderShowsItsNewNumberAndItems)
{
    test::sap::SapService service;
    test::BundledApplication application("SAP");
    const AppInstance instance = logInToSap(application, service.server.baseUrl());
    auto screen = openFound(application, instance, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}});
    ASSERT_TRUE(screen);
    const std::string set = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    const std::size_t orders = service.set(set).rows.size();

    copyAndSave(*screen, "sap");

    ASSERT_EQ(service.set(set).rows.size(), orders + 1) << message(*screen).toStdString();
    const Json made = service.set(set).rows.back().data;
    EXPECT_EQ(shownText(*screen, "PurchaseOrder").toStdString(), textForm(made["PurchaseOrder"]));
    EXPECT_EQ(linesColumn(*screen, "Purchase Order Item", "Purchase Order", "copy_sap_3_items"),
              QStringList({QString::fromStdString(textForm(made["PurchaseOrder"])),
                           QString::fromStdString(textForm(made["PurchaseOrder"]))}));
}

// The service makes the copy but names it only on another host: the message bar says, in
// the warning colour, that the order was made and that its address was not taken, and
// nothing is read there, neither for the record nor for its items tab.
TEST_F(CopiedRecordRoad, ACopyTheServiceNamesOnAnotherHostIsMadeAndTheBarSaysItsAddressWasNotTaken)
{
    test::sap::SapService service;
    const std::string elsewhere = "https://elsewhere.example/sap/opu/odata/sap/API_PURCHASEORDER_PROCESS_SRV/"
                                  "A_PurchaseOrder('4500000099')";
    service.server.alterAnswers([&elsewhere](const test::RecordedRequest& request, test::FakeReply& reply) {
        if (request.method != "POST" || reply.status != 201)
            return;
        Json body = Json::parse(reply.body);
        body["d"]["__metadata"]["uri"] = elsewhere;
        reply.body = body.dump();
        for (auto& [name, value] : reply.headers)
            if (name == "Location")
                value = elsewhere;
    });
    test::BundledApplication application("SAP");
    const AppInstance instance = logInToSap(application, service.server.baseUrl());
    auto screen = openFound(application, instance, "SAP_PURCHASE_ORDERS", {{"Supplier", "17300001"}});
    ASSERT_TRUE(screen);
    const std::string set = "API_PURCHASEORDER_PROCESS_SRV/A_PurchaseOrder";
    const std::size_t orders = service.set(set).rows.size();

    copyAndSave(*screen, "elsewhere");

    EXPECT_EQ(service.set(set).rows.size(), orders + 1) << message(*screen).toStdString();
    EXPECT_EQ(message(*screen).toStdString(),
              "The record was created, but its address in the service's answer is not taken: the address " + elsewhere
                  + " is not under the service's address " + service.server.baseUrl()
                  + ". Open the record from a search to read or change it.\nCreated: Purchase Order "
                  + service.set(set).rows.back().data.value("PurchaseOrder", ""));
    const auto* bar = screen->findChild<FormMessageBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->color().rgba(), kWarningAmber);
    EXPECT_EQ(shownSheets(*screen), std::vector<std::string>()) << "only the bar tells";
    test::saveScreenshot(*screen, "copy_elsewhere_3_told");

    // The items tab has no record address to read under: it reads nothing and says why.
    const std::size_t requests = service.server.requests().size();
    QTabBar* tabBar = screen->tabs()->tabBar();
    for (int index = 0; index < tabBar->count(); ++index)
        if (tabBar->tabText(index) == "Purchase Order Item")
            QTest::mouseClick(tabBar, Qt::LeftButton, {}, tabBar->tabRect(index).center());
    settle();
    ASSERT_EQ(screen->tabs()->tabText(screen->tabs()->currentIndex()), "Purchase Order Item");
    const auto* said = screen->tabs()->currentWidget()->findChild<StatusText*>();
    ASSERT_TRUE(said);
    EXPECT_EQ(said->text().toStdString(),
              "Nothing is read for this tab: the record was saved, but the service's answer named no address of it "
              "that the program can take. Open the record from a search to see what this tab holds.");
    EXPECT_EQ(shownSheets(*screen), std::vector<std::string>());
    test::saveScreenshot(*screen, "copy_elsewhere_4_items");
    EXPECT_EQ(service.server.requests().size(), requests);
    EXPECT_EQ(service.server.unserved(), std::vector<std::string>{});
}

TEST_F(CopiedRecordRoad, ACopiedOracleRequisitionShowsItsNewNumberAndLines)
{
    test::OracleCloudService service;
    test::BundledApplication application("ORACLE");
    const AppInstance instance = logInToOracle(application, service.server.baseUrl());
    auto screen = openFound(application, instance, "ORA_PURCHASE_REQUISITIONS", {{"Requisition", "REQ-400"}});
    ASSERT_TRUE(screen);

    copyAndSave(*screen, "oracle");

    const Json requisitions = service.items("purchaseRequisitions");
    ASSERT_EQ(requisitions.size(), 2u) << message(*screen).toStdString();
    const Json made = requisitions.back();
    EXPECT_EQ(shownText(*screen, "Requisition").toStdString(), textForm(made["Requisition"]));
    QStringList keys;
    for (const Json& line : service.children("purchaseRequisitions", textForm(made["RequisitionHeaderId"]), "lines"))
        keys << QString::fromStdString(textForm(line["LineStatus"]));
    EXPECT_EQ(keys, QStringList({"INCOMPLETE", "INCOMPLETE"}));
    EXPECT_EQ(linesColumn(*screen, "LINES", "Status", "copy_oracle_3_lines"), keys);
}

}  // namespace
}  // namespace plexar
