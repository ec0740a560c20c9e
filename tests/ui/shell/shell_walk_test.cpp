// A walk through the shell as a new user takes it prints no Qt warning: install and
// uninstall an application, open the drawer and each of its entries, read the about box.
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/dialogs/dialog_helpers.h"
#include "ui/home/home_fixture.h"
#include "ui/install/application_list_screen.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_drawer.h"

namespace plexar {
namespace {

QStringList warnings;

// The offscreen platform of the tests says so of window size hints; a real display does not.
bool isOffscreenPlatformNote(const QString& message)
{
    return message.startsWith(QStringLiteral("This plugin does not support"));
}

void keepWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && !isOffscreenPlatformNote(message))
        warnings << message;
}

class ShellWalk : public test::HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        warnings.clear();
        _previous = qInstallMessageHandler(keepWarnings);
    }
    void TearDown() override
    {
        qInstallMessageHandler(_previous);
        HomeFixture::TearDown();
    }
    // Runs the worker's jobs and what their results start, a few rounds deep.
    void settle()
    {
        for (int round = 0; round < 5; ++round) {
            worker->drain();
            QApplication::processEvents();
        }
    }
    void installThenUninstall(ApplicationListScreen& catalogue, const std::string& code)
    {
        for (const QString& action : {QStringLiteral("Install"), QStringLiteral("Uninstall")}) {
            const auto& all = catalogue.applications();
            const auto row = std::size_t(
                std::find_if(all.begin(), all.end(), [&](const auto& a) { return a.code == code; }) - all.begin());
            dialog_test::whenDialogOpens(
                [](QDialog& dialog) { dialog_test::buttonLabelled(dialog, QStringLiteral("Yes"))->click(); });
            catalogue.runAction(row, action);
            settle();
            EXPECT_EQ(catalogue.actionButton(QString::fromStdString(code))->text(),
                      action == "Install" ? "Uninstall" : "Install");
        }
    }

private:
    QtMessageHandler _previous = nullptr;
};

TEST_F(ShellWalk, InstallUninstallTheDrawerAndItsEntriesPrintNoWarning)
{
    window = std::make_unique<MainWindow>(screens.on(*worker));
    window->show();
    settle();
    ASSERT_TRUE(controller() && controller()->outcome());
    auto* catalogue = find<ApplicationListScreen>();
    ASSERT_TRUE(catalogue);
    installThenUninstall(*catalogue, "ORACLE");

    const int entries = int(PrimaryDrawer::entries().size());
    for (int index = 0; index < entries; ++index) {
        MainWindow::showDrawer(window->navigator().top());
        auto* drawer = window->findChild<PrimaryDrawer*>();
        ASSERT_TRUE(drawer);
        auto* entry = drawer->findChildren<NavigationListTile*>().at(index);
        SCOPED_TRACE(entry->title().toStdString());
        if (entry->title().startsWith("About"))
            dialog_test::whenDialogOpens([](QDialog& box) { box.accept(); });
        entry->setFocus();
        QTest::keyClick(entry, Qt::Key_Return);
        settle();
        while (window->navigator().pop()) {}
        QTest::keyClick(window.get(), Qt::Key_Escape);  // closes a drawer still open
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join('\n').toStdString();
}

}  // namespace
}  // namespace plexar
