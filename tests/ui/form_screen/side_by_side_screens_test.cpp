// Screens open at the same time, side by side, each keep their own page and their own
// documents: what one screen loads, types or saves never shows in another.
#include <QApplication>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "core/session/session.h"
#include "form_screen_fixture.h"
#include "support/screenshot.h"
#include "ui/common/screen_navigator.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/search_screen/entity_search_screen.h"
#include "ui/search_screen/search_result_screen.h"

namespace plexar {
namespace {

// One window, one worker and one fake server serve the screens of a test, so data leaking from one
// screen to another would show in the checks. The constructor prepares the server's answers and a
// signed-in ServiceNow instance. A test then adds forms with placeForm(), edits them with
// typeInto() and compares the documents behind them.
class SideBySideScreensTest : public test::FormScreenFixture {
protected:
    SideBySideScreensTest()
    {
        // The second order is a copy that differs from the first in its number and supplier, the
        // two values by which the tests tell the documents apart.
        Json second = test::purchaseOrder();
        second["OrderNumber"] = "PO-1002";
        second["Supplier"] = "Coastal Goods";
        orders = {{"/orders/1", record}, {"/orders/2", second}};
        // The method is tested before the path, so a save to an order's address gets an empty
        // object and not the stored record. A save leaves the orders map as it was.
        server.setHandler([this](const test::RecordedRequest& request) -> test::FakeReply {
            if (request.method != "GET")
                return {200, "{}"};
            if (const auto order = orders.find(request.path); order != orders.end())
                return {200, order->second.dump()};
            // The search's request is recognised by a part of its path, unlike the orders, which
            // need an exact match. The answer holds one row.
            if (request.path.find("incident") != std::string::npos)
                return {200, Json{{"result", {{{"number", "INC1"}, {"short_description", "Disk full"}}}}}.dump()};
            return {404, "{}"};
        });
        incidents = std::make_shared<EntityDefinition>(EntityDefinition::noParams(
            {.entityPath = "incident", .entityModule = "api", .entityType = EntityType::serviceNow,
             .entityName = "Incidents"}));
        incidents->formFields = std::make_shared<std::vector<MenuFormField>>(
            std::vector<MenuFormField>{MenuFormField("number", {.label = "Number", .isPrimaryKey = true})});
        serviceNow = AppInstance({.id = 7, .type = EntityType::serviceNow, .instanceName = "Desk",
                                  .instanceCode = "DESK", .hostName = server.baseUrl(),
                                  .authorizationType = AuthorizationType::noAuth});
        test::session().logins().storeLoginSession(EntityType::serviceNow, {"ann", "pw", serviceNow});
        test::session().logins().addActiveSession(serviceNow);
        window.resize(1500, 800);
        // A layout made with the window as its parent installs itself there, and widgets added to
        // it become the window's children, which the window deletes.
        new QHBoxLayout(&window);
    }

    FormOpenRequest order(const std::string& path)
    {
        FormOpenRequest opened = request();
        // The full address points at the fake server: order("/orders/2") asks it for "/orders/2",
        // the key under which the handler finds the second order.
        opened.entityPath = server.baseUrl() + path;
        return opened;
    }
    // A form screen beside the others in the window.
    EntityFormScreen& placeForm(const FormOpenRequest& opened)
    {
        // The window takes ownership through its layout, so the returned reference is good for as
        // long as the window lives.
        auto* screen = new EntityFormScreen(screens.on(worker), opened, {.isCloud = true, .deviceWidth = 700});
        window.layout()->addWidget(screen);
        settle();
        return *screen;
    }
    // Types into the record field of the form and leaves it, as the user does.
    void typeInto(EntityFormScreen& screen, const QString& name, const QString& text)
    {
        auto* field = screen.findChild<GenericFormField*>(name);
        // A failed ASSERT leaves just this helper. The calling test is marked as failed but goes
        // on with its next line.
        ASSERT_NE(field, nullptr) << name.toStdString();
        auto* editor = field->findChild<QPlainTextEdit*>();
        ASSERT_NE(editor, nullptr);
        // Without the selection the typed text would be added to the loaded value instead of
        // replacing it.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        // keyClicks() hands the keys to the editor without moving the focus, so no real focus
        // change would follow. The event is sent by hand to tell the editor that the user has left
        // it.
        QFocusEvent out(QEvent::FocusOut);
        QApplication::sendEvent(editor, &out);
        settle();
    }

    std::map<std::string, Json> orders;
    std::shared_ptr<EntityDefinition> incidents;
    AppInstance serviceNow;
    // Declared last and so destroyed first: its screens go while the instance, the definition and
    // the base fixture's members still exist.
    QWidget window;
};

TEST_F(SideBySideScreensTest, AFormAndASearchKeepTheirOwnPagesAndDocuments)
{
    auto* navigator = new ScreenNavigator;
    window.layout()->addWidget(navigator);
    auto* search = qobject_cast<EntitySearchScreen*>(navigator->push([&] {
        return new EntitySearchScreen(screens.on(worker),
                                      {true, incidents, nullptr, serviceNow, PageState{.docTitle = "Incidents"}});
    }));
    ASSERT_NE(search, nullptr);
    EntityFormScreen& form = placeForm(order("/orders/1"));
    window.show();
    settle();
    ASSERT_EQ(form.stateKind(), FormHeaderStateKind::loaded);

    typeInto(form, "Supplier", "Northwind");
    ASSERT_NE(search->field("number"), nullptr);
    QTest::keyClicks(search->field("number"), "INC*");
    QTest::mouseClick(search->searchButton(), Qt::LeftButton);
    settle();
    auto* results = qobject_cast<SearchResultScreen*>(navigator->top());
    ASSERT_NE(results, nullptr);
    test::saveScreenshot(window, "side_by_side_form_and_search");

    // Titles: the form's load titled the form's page, the search keeps its own.
    EXPECT_EQ(form.docTitle(), "Purchase Order");
    EXPECT_EQ(results->page().searchPage.docTitle, "Incidents");
    EXPECT_EQ(results->page().searchPage.pageUrl, "incident");
    // Field values: each edit went into its own screen's document.
    const FieldDocuments formDocuments = documentsOf(form);
    ASSERT_TRUE(formDocuments.formHeader);
    // The edit is looked for in changedData, apart from the loaded values in formData. A missing
    // key reads as null, so the check fails with a message instead of throwing.
    EXPECT_EQ(formDocuments.formHeader->changedData->value("Supplier", Json()), "Northwind");
    EXPECT_FALSE(formDocuments.formHeader->formData->contains("number"));
    // The search has to be the latest request at this point, so this check must stay ahead of
    // opening the second form, which loads its order from the same server.
    EXPECT_NE(server.requests().back().query.find("number=INC"), std::string::npos)
        << server.requests().back().query;
    // The form's open forms are the form's own: its record under "Basics".
    ASSERT_TRUE(formDocuments.page && formDocuments.openForms);
    // Pointers are compared here: the open form must be the very same document, not an equal copy.
    EXPECT_EQ(formDocuments.openForms->at("Basics"), formDocuments.formHeader);

    // A second form opened beside them has a page and open forms of its own and leaves
    // the first form's alone.
    EntityFormScreen& second = placeForm(order("/orders/2"));
    ASSERT_EQ(second.stateKind(), FormHeaderStateKind::loaded);
    test::saveScreenshot(window, "side_by_side_two_forms_and_search");
    const FieldDocuments secondDocuments = documentsOf(second);
    ASSERT_TRUE(secondDocuments.formHeader);
    EXPECT_NE(secondDocuments.page, formDocuments.page);
    EXPECT_NE(secondDocuments.openForms, formDocuments.openForms);
    // formDocuments was read before the second form opened. Following its pointers again shows
    // whether the newcomer replaced the first form's entry.
    EXPECT_EQ(formDocuments.openForms->at("Basics"), formDocuments.formHeader);
    EXPECT_EQ(secondDocuments.openForms->at("Basics"), secondDocuments.formHeader);
    EXPECT_EQ((*secondDocuments.formHeader->formData)["Supplier"], "Coastal Goods");
    EXPECT_EQ(formDocuments.formHeader->changedData->value("Supplier", Json()), "Northwind");
}

TEST_F(SideBySideScreensTest, TwoOpenFormsEachSaveTheirOwnDocument)
{
    EntityFormScreen& first = placeForm(order("/orders/1"));
    EntityFormScreen& second = placeForm(order("/orders/2"));
    window.show();
    settle();
    // Both edits are made before either save. With a shared document the later text, "Southwind",
    // would turn up in both forms.
    typeInto(first, "Supplier", "Northwind");
    typeInto(second, "Supplier", "Southwind");

    // No settle() comes between the clicks, so the second save may start while the first is still
    // under way.
    QTest::mouseClick(first.saveButton(), Qt::LeftButton);
    QTest::mouseClick(second.saveButton(), Qt::LeftButton);
    settle();
    test::saveScreenshot(window, "side_by_side_two_forms_saved");

    EXPECT_EQ(first.stateKind(), FormHeaderStateKind::updated);
    EXPECT_EQ(second.stateKind(), FormHeaderStateKind::updated);
    ASSERT_FALSE(first.view().tabs.empty() || second.view().tabs.empty());
    const FormHeaderSnapshot firstSaved = first.view().tabs.front().document;
    const FormHeaderSnapshot secondSaved = second.view().tabs.front().document;
    ASSERT_TRUE(firstSaved && secondSaved);
    EXPECT_EQ(firstSaved->changedData->value("Supplier", Json()), "Northwind") << firstSaved->changedData->dump();
    EXPECT_EQ(secondSaved->changedData->value("Supplier", Json()), "Southwind") << secondSaved->changedData->dump();
    // The order numbers were never edited, so they show that each saved document still belongs to
    // the record its form loaded.
    EXPECT_EQ(firstSaved->formData->value("OrderNumber", Json()), "PO-1001");
    EXPECT_EQ(secondSaved->formData->value("OrderNumber", Json()), "PO-1002");
}

}  // namespace
}  // namespace plexar
