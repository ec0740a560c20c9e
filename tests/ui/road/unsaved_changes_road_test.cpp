// An opened record that holds typed, unsaved changes asks before Esc closes its dialog:
// "Keep Editing" leaves the record open with what was typed, "Discard" closes it and sends
// nothing. A record with nothing typed, or with everything typed saved, closes at once.
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "e2e/oracle_cloud_service.h"
#include "support/screenshot.h"
#include "support/user_input.h"
#include "ui/dialogs/dialog_frame.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/field_widgets/generic_form_field.h"
#include "ui/road/record_form_road.h"

namespace plexar {
namespace {

class UnsavedChangesRoad : public test::RecordFormRoad {
protected:
    // The order US164 of the service, found and opened in `dialog`, which asks it before it
    // closes; null when it could not be opened.
    EntityFormScreen* openOrderIn(DialogFrame& dialog, test::BundledApplication& application,
                                  test::OracleCloudService& service)
    {
        const AppInstance instance = logInToOracle(application, service.server.baseUrl());
        auto opened = openFound(application, instance, "ORA_PURCHASE_ORDERS", {{"OrderNumber", "US164"}});
        if (!opened)
            return nullptr;
        EntityFormScreen* form = opened.release();
        dialog.body()->addWidget(form, 1);
        dialog.askBeforeClosing(form);
        dialog.resize(1200, 800);
        dialog.show();
        settle();
        return form;
    }

    // Clicks into the text of the record's field of that name and types there.
    void clickAndType(EntityFormScreen& form, const char* name, const QString& text)
    {
        auto* field = form.findChild<GenericFormField*>(name);
        auto* input = field ? field->findChild<QPlainTextEdit*>() : nullptr;
        ASSERT_TRUE(input) << name;
        test::clickInto(*input);
        test::typeIntoFocus(text);
        settle();
    }

    // Esc pressed where the focus is; the texts of the question it raised over `host`,
    // answered with the button of that text (none asked: empty).
    QStringList pressEscapeAndAnswer(QDialog& host, const QString& answer)
    {
        QStringList asked;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto* question = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!question || question == &host)
                return;
            watch.stop();
            asked = dialog_test::labelTexts(*question);
            test::saveScreenshot(*question, "unsaved_changes_question");
            if (QPushButton* button = dialog_test::buttonLabelled(*question, answer))
                button->click();
            else
                question->reject();
        });
        watch.start(0);
        QWidget* focused = QApplication::focusWidget();
        QTest::keyClick(focused && host.isAncestorOf(focused) ? focused : &host, Qt::Key_Escape);
        settle();
        return asked;
    }
};

TEST_F(UnsavedChangesRoad, EscAsksBeforeDroppingTypedChangesAndNotOnceTheyAreSaved)
{
    test::OracleCloudService service;
    test::BundledApplication application("ORACLE");
    DialogFrame dialog;
    EntityFormScreen* opened = openOrderIn(dialog, application, service);
    ASSERT_TRUE(opened);
    EntityFormScreen& form = *opened;

    // Nothing typed: nothing to ask.
    EXPECT_EQ(pressEscapeAndAnswer(dialog, {}), QStringList{});
    EXPECT_FALSE(dialog.isVisible());

    dialog.show();
    settle();
    clickAndType(form, "Buyer", QStringLiteral("Lee, Morgan"));
    const QStringList asked = pressEscapeAndAnswer(dialog, QStringLiteral("Keep Editing"));
    EXPECT_TRUE(asked.contains(QStringLiteral("Unsaved Changes"))) << asked.join(" / ").toStdString();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(form.findChild<GenericFormField*>("Buyer")->findChild<QPlainTextEdit*>()->toPlainText(), "Lee, Morgan");

    // Saved, the change is no longer at stake.
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    settle();
    expectSaidSaved(form);
    EXPECT_EQ(service.items("purchaseOrders")[0].value("Buyer", ""), "Lee, Morgan");
    EXPECT_EQ(pressEscapeAndAnswer(dialog, {}), QStringList{});
    EXPECT_FALSE(dialog.isVisible());

    // Typed again and discarded: the dialog closes and the service keeps the saved value.
    dialog.show();
    settle();
    clickAndType(form, "Buyer", QStringLiteral("Discarded"));
    EXPECT_FALSE(pressEscapeAndAnswer(dialog, QStringLiteral("Discard")).isEmpty());
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(service.items("purchaseOrders")[0].value("Buyer", ""), "Lee, Morgan");
}

// Each save's own end decides, not the one before it: Save pressed again with nothing
// typed after a save that landed sends nothing, so the record is not said saved again.
TEST_F(UnsavedChangesRoad, ASaveThatSendsNothingAfterOneThatLandedDoesNotSayTheRecordSaved)
{
    test::OracleCloudService service;
    test::BundledApplication application("ORACLE");
    DialogFrame dialog;
    EntityFormScreen* opened = openOrderIn(dialog, application, service);
    ASSERT_TRUE(opened);
    EntityFormScreen& form = *opened;
    std::vector<Json> saved;
    QObject::connect(&form, &EntityFormScreen::recordSaved, [&saved](const Json& record) { saved.push_back(record); });

    clickAndType(form, "Buyer", QStringLiteral("Lee, Morgan"));
    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    settle();
    expectSaidSaved(form);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].value("Buyer", ""), "Lee, Morgan");
    const std::size_t writes = test::writesSince(service.server, 0).size();

    QTest::mouseClick(form.saveButton(), Qt::LeftButton);
    settle();
    test::saveScreenshot(form, "unsaved_changes_nothing_sent");
    EXPECT_EQ(message(form), QStringLiteral("Nothing was changed, so nothing was sent."));
    EXPECT_EQ(test::writesSince(service.server, 0).size(), writes);
    EXPECT_EQ(saved.size(), 1u) << "a save that sent nothing said the record saved";
}

}  // namespace
}  // namespace plexar
