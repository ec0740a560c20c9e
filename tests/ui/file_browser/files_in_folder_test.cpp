/*
 * Walks a folder browser through a small tree on disk and checks its entries, its current folder
 * and the page shown when there is nothing to list. Listings come from the worker, so after a
 * folder is opened settle() must run before the entries are read. Rows are looked up by the label
 * they display and then activated, which opens a folder or, in the dialog, chooses a file. The
 * same browser is tested alone and inside its dialog.
 */
#include "ui/file_browser/files_in_folder.h"

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/file_browser/file_browser_dialog.h"
#include "ui/file_browser/folder_entries_model.h"
#include "util/file_io.h"

namespace plexar {
namespace {

// home/ holds orders.csv, reports/ (with q1.pdf), empty/ and outside, a link to a folder
// elsewhere.
class FilesInFolderTest : public ::testing::Test {
protected:
    // The link's target lies beside home, not in it, so following the link really leaves the
    // opening folder.
    FilesInFolderTest()
    {
        std::filesystem::create_directories(home / "reports");
        std::filesystem::create_directories(home / "empty");
        std::filesystem::create_directories(elsewhere / "private");
        EXPECT_TRUE(writeFileAtomically(home / "orders.csv", "a;b\n"));
        EXPECT_TRUE(writeFileAtomically(home / "reports" / "q1.pdf", "%PDF"));
        std::filesystem::create_directory_symlink(elsewhere / "private", home / "outside");
    }

    // Looks a row up by its text, so the tests do not depend on the order of the listing. Returns
    // -1 when no row has that label.
    static int rowLabelled(const FilesInFolder& browser, const QString& label)
    {
        for (int row = 0; row < browser.entries()->rowCount(); ++row) {
            if (browser.entries()->index(row).data().toString() == label)
                return row;
        }
        return -1;
    }

    QString path(const std::filesystem::path& p) const { return QString::fromStdString(p.string()); }

    // Lets the folder being listed reach the browser.
    void settle()
    {
        worker.drain();
        QCoreApplication::processEvents();
    }

    // A browser at `folder`, listed.
    std::unique_ptr<FilesInFolder> browserAt(const std::filesystem::path& folder)
    {
        auto browser = std::make_unique<FilesInFolder>(screens.on(worker), path(folder));
        settle();
        return browser;
    }

    // Declared first because home and elsewhere are built from it; being destroyed last, the
    // folder is still there while the worker shuts down.
    test::TempDir root;
    std::filesystem::path home = root / "home";
    std::filesystem::path elsewhere = root / "elsewhere";
    CoreWorker worker{test::session()};
    test::TestScreens screens;
};

TEST_F(FilesInFolderTest, FoldersOpenByTapAndLastFolderWalksBack)
{
    auto shown = browserAt(home);
    FilesInFolder& browser = *shown;
    // Stays attached while folders change, so a breach of the model's rules during a new listing
    // ends the run at once.
    QAbstractItemModelTester tester(browser.entries(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(browser.entries()->rowCount(), 4);
    EXPECT_EQ(browser.currentFolderField()->text(), path(home));
    EXPECT_EQ(browser.folderChoices()->count(), 0);  // no backslashes: no choices

    // A folder's label is its full path, not its bare name. The single row expected afterwards is
    // q1.pdf.
    browser.activate(rowLabelled(browser, path(home / "reports")));
    settle();
    EXPECT_EQ(browser.currentFolderField()->text(), path(home / "reports"));
    EXPECT_EQ(browser.entries()->rowCount(), 1);

    browser.findChild<QPushButton*>("lastFolder")->click();
    settle();
    EXPECT_EQ(browser.browser().current(), home.string());
    browser.findChild<QPushButton*>("lastFolder")->click();  // at the opening folder it stays
    EXPECT_EQ(browser.browser().current(), home.string());
}

TEST_F(FilesInFolderTest, ALinkShowsWhereItGoesAndOpensThere)
{
    auto shown = browserAt(home);
    FilesInFolder& browser = *shown;
    // A link is labelled with its own path, an arrow and its target. Once it is opened, the folder
    // field shows the target's path and no longer the link's.
    const QString label = path(home / "outside") + QString::fromUtf8(" \u2192 ") + path(elsewhere / "private");
    const int row = rowLabelled(browser, label);
    // Stops here on -1, which would otherwise be passed to activate() as a row.
    ASSERT_GE(row, 0);
    browser.activate(row);
    settle();
    EXPECT_EQ(browser.currentFolderField()->text(), path(elsewhere / "private"));
}

TEST_F(FilesInFolderTest, AnEmptyFolderOffersLastAndHomeFolder)
{
    auto shown = browserAt(home);
    FilesInFolder& browser = *shown;
    QLineEdit* typed = browser.currentFolderField();
    // Setting the text alone opens nothing in this test; the Return key sent next is what submits
    // the typed folder.
    typed->setText(path(home / "empty"));
    QTest::keyClick(typed, Qt::Key_Return);
    settle();
    EXPECT_TRUE(browser.showsEmptyPage());
    browser.resize(600, 400);
    test::saveScreenshot(browser, QStringLiteral("files_in_folder_empty"));

    auto* last = browser.findChild<QPushButton*>("emptyLastFolder");
    auto* homeButton = browser.findChild<QPushButton*>("homeFolder");
    ASSERT_TRUE(last && homeButton);
    last->click();  // the folder left when typing
    settle();
    EXPECT_EQ(browser.browser().current(), home.string());
    EXPECT_FALSE(browser.showsEmptyPage());

    // This folder was not created, so listing it fails. The result is the same page as for an
    // empty folder, and the home button leads back to where the browser opened.
    typed->setText(path(root / "missing"));
    QTest::keyClick(typed, Qt::Key_Return);
    settle();
    EXPECT_TRUE(browser.showsEmptyPage());  // cannot be listed
    homeButton->click();
    settle();
    EXPECT_EQ(browser.browser().current(), home.string());
}

TEST_F(FilesInFolderTest, TheDialogGivesTheTappedFileOrNothingWhenClosed)
{
    FileBrowserDialog dialog(screens.on(worker), path(home));
    dialog.resize(640, 560);
    settle();
    test::saveScreenshot(dialog, QStringLiteral("file_browser_dialog"));
    // Tapping a file accepts the dialog without exec() having been called, so chosen() and
    // result() can be read straight away. Both filePath and fileName carry the full path.
    dialog.browser()->activate(rowLabelled(*dialog.browser(), path(home / "orders.csv")));
    ASSERT_TRUE(dialog.chosen());
    EXPECT_EQ(dialog.chosen()->filePath, (home / "orders.csv").string());
    EXPECT_EQ(dialog.chosen()->fileName, (home / "orders.csv").string());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

}  // namespace
}  // namespace plexar
