// The cards of a result page as a user reads them: an object value by its words, a
// reference by the name it carries, nothing of a service's bookkeeping, no raw null or
// JSON; in the list's cards and in the table's columns.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>
#include <QTableView>

#include "core/search/search_result_service.h"
#include "core/search/search_screen_session.h"
#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/common/screen_navigator.h"
#include "ui/search_screen/result_rows_model.h"
#include "ui/search_screen/search_result_screen.h"
#include "ui/search_screen/search_result_table_view.h"
#include "ui/table/qorvane_table.h"
#include "ui/table/table_rows_model.h"

namespace plexar::test {
namespace {

// A page of rows as the service answered them, of an entity with these configured fields.
struct CardPage {
    // Decides which service's conventions the rows are read by.
    EntityType type;
    std::vector<std::pair<std::string, std::string>> fields;  // name, label
    Json rows;
};

// A QuickBooks vendor as its query answers it: the address and the phone are objects.
CardPage quickBooksVendors()
{
    // Covers three shapes of object value: an address of several parts, a reference with "value"
    // and "name", and a phone with a single member. BillAddr and TermRef are not among the
    // configured fields, so their labels must come from their names.
    return {EntityType::quickBooks,
            {{"Id", "Id"}, {"DisplayName", "Display Name"}, {"CompanyName", "Company"}, {"PrimaryPhone", "Phone"}},
            Json::array({Json::parse(R"({
                "BillAddr": {"Id": "200", "Line1": "10 Vendor Way", "City": "Palo Alto",
                             "CountrySubDivisionCode": "CA", "PostalCode": "94303"},
                "TermRef": {"value": "3", "name": "Net 30"},
                "PrimaryPhone": {"FreeFormNumber": "(650) 555-1234"},
                "Id": "56", "SyncToken": "0", "DisplayName": "Bob's Burger Joint",
                "CompanyName": "Bob's Burger Joint", "Balance": 0})")})};
}

// A Salesforce account as a query answers it: its type and address under "attributes".
CardPage salesforceAccounts()
{
    // The "attributes" object stands first in the row, where it would become the first line or
    // column if it were not left out. The null members test how a missing value is shown.
    return {EntityType::salesForce,
            {{"Id", "Id"}, {"Name", "Account Name"}, {"AccountNumber", "Account Number"}, {"Phone", "Phone"}},
            Json::array({Json::parse(R"({
                "attributes": {"type": "Account",
                               "url": "/services/data/v59.0/sobjects/Account/001Dn00000ABCDeIAH"},
                "Id": "001Dn00000ABCDeIAH", "IsDeleted": false, "MasterRecordId": null,
                "Name": "Edge Communications", "Type": "Customer - Direct", "ParentId": null,
                "Phone": "(512) 757-6000", "AccountNumber": "CD451796", "Industry": "Electronics"})")})};
}

// Builds a result screen straight from a CardPage, with no server behind it, and reads back the
// texts its models offer to the views.
class ResultCardsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The screens were made on the worker, so they are closed while it still exists. Only then
        // is it let go, ahead of the navigator and the other members.
        test::closeScreensOf(navigator);
        worker.reset();
    }

    // Pushes a screen showing these rows in the given view and returns it, or null if the pushed
    // widget is of another class; callers assert on that before they use it.
    SearchResultScreen* show(const CardPage& cards, SearchResultDisplayType displayType)
    {
        auto definition = std::make_shared<EntityDefinition>();
        definition->entityType = cards.type;
        definition->entityPath = "records";
        definition->entityName = "Records";
        std::vector<MenuFormField> fields;
        for (const auto& [name, label] : cards.fields)
            fields.push_back(MenuFormField(name, {.label = label}));
        definition->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        // The answer is written into the service's searchResult below, without running a search,
        // so the address only has to be present.
        auto service = std::make_shared<SearchResultService>(SearchParts::of(test::session()),
                                                             "https://service.test/records", 20, 0);
        service->searchResult->entityDefinition = definition;
        service->searchResult->items = cards.rows;
        ResultPageView page = resultPageViewOf(test::session().settings(), service);
        // Set after the page is built from the settings, so a view remembered in the session
        // cannot decide which one is tested.
        page.displayType = displayType;
        navigator.resize(900, 420);
        navigator.show();
        auto* screen = qobject_cast<SearchResultScreen*>(navigator.push([&] {
            // There is no menu path and no instance here: the definition alone has to be enough to
            // show the rows.
            return new SearchResultScreen(screens.on(*worker), {true, definition, nullptr, std::nullopt}, page);
        }));
        // Lets the pushed screen lay itself out and fill its view before a test reads it.
        QApplication::processEvents();
        return screen;
    }

    // The first card's title and its lines, "label: value", as the list draws them.
    static QStringList firstCard(SearchResultScreen& screen)
    {
        // Read from the model behind the list, so the result does not depend on scrolling or on
        // how much of the card fits.
        const QModelIndex first = screen.list()->model()->index(0, 0);
        return QStringList{first.data(Qt::DisplayRole).toString()} +
               first.data(ResultRowsModel::CardLinesRole).toStringList();
    }

    // Looks for traces of raw data in every text given. The search for "null" matches inside words
    // as well, so sample rows must not contain it in an ordinary value.
    static void expectNoInsides(const QStringList& texts)
    {
        for (const QString& text : texts) {
            EXPECT_FALSE(text.contains('{') || text.contains('}')) << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("null"))) << text.toStdString();
            EXPECT_FALSE(text.startsWith(QStringLiteral("attributes"))) << text.toStdString();
        }
    }

    std::unique_ptr<CoreWorker> worker = std::make_unique<CoreWorker>(test::session());
    test::TestScreens screens;
    ScreenNavigator navigator;
};

TEST_F(ResultCardsTest, AVendorsCardReadsItsAddressAsAnAddressAndItsTermsByName)
{
    SearchResultScreen* screen = show(quickBooksVendors(), SearchResultDisplayType::LIST);
    ASSERT_TRUE(screen);
    const QStringList card = firstCard(*screen);
    // The title joins two of the configured fields by their labels and leaves out Id and the
    // phone. The two spaces at its end are part of the expected text.
    EXPECT_EQ(card.value(0), "Display Name : Bob's Burger Joint | Company : Bob's Burger Joint  ");
    // The address is its parts joined by commas, in the order of the row. Its own Id, "200", must
    // not appear among them.
    EXPECT_TRUE(card.contains("Bill Addr: 10 Vendor Way, Palo Alto, CA, 94303")) << card.join(" / ").toStdString();
    // The reference shows its "name"; the "3" under "value" stays out of sight.
    EXPECT_TRUE(card.contains("Term Ref: Net 30")) << card.join(" / ").toStdString();
    // Here the configured label wins: without it the line would be named after PrimaryPhone.
    EXPECT_TRUE(card.contains("Phone: (650) 555-1234")) << card.join(" / ").toStdString();
    expectNoInsides(card);
    saveScreenshot(navigator, "result_card_quickbooks_vendor");
}

TEST_F(ResultCardsTest, AnAccountsCardShowsNothingOfTheServicesBookkeepingNorARawNull)
{
    SearchResultScreen* screen = show(salesforceAccounts(), SearchResultDisplayType::LIST);
    ASSERT_TRUE(screen);
    const QStringList card = firstCard(*screen);
    // Name and AccountNumber form the title, again without the Id that is configured first.
    EXPECT_EQ(card.value(0), "Account Name : Edge Communications | Account Number : CD451796  ");
    // Each line is named by the form's label, else by its name in words.
    EXPECT_EQ(card.mid(1, 4), (QStringList{"Id: 001Dn00000ABCDeIAH", "Is Deleted: false", "Master Record Id: ",
                                           "Account Name: Edge Communications"}));
    expectNoInsides(card);
    saveScreenshot(navigator, "result_card_salesforce_account");
}

// The same two sample pages as in the card tests, read through the read-only table's model, since
// the table builds its columns apart from the cards.
TEST_F(ResultCardsTest, TheTableHasNoColumnForTheBookkeepingAndShowsObjectsByTheirWords)
{
    SearchResultScreen* screen = show(salesforceAccounts(), SearchResultDisplayType::TABLE);
    ASSERT_TRUE(screen && screen->table()->readOnlyTable());
    const TableRowsModel* model = screen->table()->readOnlyTable()->model();
    ASSERT_TRUE(model);
    QStringList headers;
    QStringList cells;
    // Starts at 1 because column 0 holds no member of the row; the row's own members begin after
    // it.
    for (int column = 1; column < model->columnCount(); ++column) {
        headers << model->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        cells << model->data(model->index(0, column), Qt::DisplayRole).toString();
    }
    // Id comes first although "attributes" precedes it in the row, which shows that the object has
    // no column at all.
    EXPECT_EQ(headers.value(0), "Id") << headers.join(", ").toStdString();
    EXPECT_EQ(cells.value(0), "001Dn00000ABCDeIAH");
    expectNoInsides(headers + cells);

    // The first screen is taken away before the second is pushed. Both screen and model pointed
    // into it, so both are assigned again before further use.
    navigator.pop();
    screen = show(quickBooksVendors(), SearchResultDisplayType::TABLE);
    ASSERT_TRUE(screen && screen->table()->readOnlyTable());
    model = screen->table()->readOnlyTable()->model();
    ASSERT_TRUE(model);
    // BillAddr is the first column because it is the first member of the row: columns follow the
    // row, not the list of configured fields.
    EXPECT_EQ(model->data(model->index(0, 1), Qt::DisplayRole).toString(), "10 Vendor Way, Palo Alto, CA, 94303");
    saveScreenshot(navigator, "result_table_quickbooks_vendor");
}

}  // namespace
}  // namespace plexar::test
