// A record form whose date and number hold texts they cannot read, typed after a click into
// the date and, on from there by Tab, into the number: Save refuses the form, the message bar names both
// fields and says what to type, each field keeps its text and says what to type below it.
// Mended, the save takes the values (the form sends no record of an outside REST interface,
// and says so).
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "form_screen_fixture.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/field_widgets/form_field_control.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/form_screen/form_message_bar.h"
#include "ui/form_screen/form_section_view.h"
#include "ui/form_screen/form_tab_body.h"

namespace plexar {
namespace {

class UnreadableTextEntry : public test::FormScreenFixture {
protected:
    // The order's definition with its date (a date by its name) and its total typed as a number.
    static std::shared_ptr<EntityDefinition> orderWithNumberTotal()
    {
        auto made = definition(EntityType::externalREST);
        auto fields = *made->formFields;
        for (MenuFormField& field : fields)
            if (field.name == "Total")
                field.inputType = InputType::number;
        made->formFields = std::make_shared<const std::vector<MenuFormField>>(std::move(fields));
        return made;
    }
    GenericFormField* field(const char* name) const
    {
        auto* body = qobject_cast<FormTabBody*>(screen->tabs()->widget(0));
        return body ? body->findChild<GenericFormField*>(name) : nullptr;
    }
    QString errorOf(const char* name) const { return field(name)->fieldControl()->errorText(); }
    QString barMessage() const
    {
        auto* body = qobject_cast<FormTabBody*>(screen->tabs()->widget(0));
        return body && body->messageBar() ? body->messageBar()->message() : QString();
    }
    void clickSave()
    {
        test::clickInto(*screen->saveButton());
        settle();
    }

    std::unique_ptr<EntityFormScreen> screen;
};

TEST_F(UnreadableTextEntry, SaveRefusesTextsTheFieldsCannotReadAndKeepsThem)
{
    screen = open(request(orderWithNumberTotal()), {.isCloud = true});
    screen->show();
    QApplication::setActiveWindow(screen.get());
    for (FormSectionView* section : screen->findChildren<FormSectionView*>())
        section->setOpen(true);
    settle();
    ASSERT_TRUE(field("OrderDate") && field("Total"));
    auto* date = field("OrderDate")->findChild<QLineEdit*>();
    auto* total = field("Total")->findChild<QPlainTextEdit*>();
    ASSERT_TRUE(date && total);

    test::clickInto(*date);
    test::typeIntoFocus(QStringLiteral("2025-13-45"));
    // Tab leaves the date for its calendar button, then for the total.
    for (int stop = 0; stop < 2; ++stop) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        settle();
    }
    ASSERT_EQ(QApplication::focusWidget(), total);
    test::typeIntoFocus(QStringLiteral("12,5"));
    clickSave();
    test::saveScreenshot(*screen, "unreadable_text_entry_refused");

    EXPECT_EQ(barMessage().toStdString(),
              "Order Date: \"2025-13-45\" cannot be read. Type the date as YYYY-MM-DD\n"
              "Total: \"12,5\" cannot be read. Type a number, such as 1234.5 or -2\n"
              "Error in completing the last action.");
    date = field("OrderDate")->findChild<QLineEdit*>();
    total = field("Total")->findChild<QPlainTextEdit*>();
    EXPECT_EQ(date->text(), "2025-13-45");
    EXPECT_EQ(total->toPlainText(), "12,5");
    EXPECT_EQ(errorOf("OrderDate"), "Type the date as YYYY-MM-DD");
    EXPECT_EQ(errorOf("Total"), "Type a number, such as 1234.5 or -2");
    for (const RecordedRequest& request : server.requests())
        EXPECT_EQ(request.method, "GET") << "nothing is sent";

    test::clickInto(*date);
    test::typeIntoFocus(QStringLiteral("2025-05-01"));
    test::clickInto(*total);
    test::typeIntoFocus(QStringLiteral("12.5"));
    clickSave();
    test::saveScreenshot(*screen, "unreadable_text_entry_mended");
    EXPECT_EQ(barMessage().toStdString(), "Nothing was sent: the form does not save records of this system.");
    const FormHeaderPtr saved = documentsOf(*screen).formHeader;
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->changedData->value("OrderDate", Json()), "2025-05-01") << saved->changedData->dump();
    EXPECT_EQ(saved->changedData->value("Total", Json()), "12.5");
    EXPECT_EQ(errorOf("OrderDate"), "");
    EXPECT_EQ(errorOf("Total"), "");
}

}  // namespace
}  // namespace plexar
