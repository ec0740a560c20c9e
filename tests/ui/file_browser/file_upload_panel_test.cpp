/*
 * Checks a panel that lets the user choose a file through a browser dialog and then hands the
 * file's content to a callback. The panel finds its folder on the worker, so a test builds it,
 * calls settle() and only then looks at its widgets. Browsing is answered by a handler registered
 * before the click, and an upload ends in the handed vector once the worker is drained. What
 * arrives there is either the file's details or, with no file chosen, an error text as bytes.
 */
#include "ui/file_browser/file_upload_panel.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/session/session.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"
#include "support/test_screens.h"
#include "support/test_services.h"
#include "ui/common/core_worker.h"
#include "ui/dialogs/dialog_helpers.h"
#include "ui/file_browser/file_browser_dialog.h"
#include "ui/file_browser/files_in_folder.h"
#include "ui/file_browser/folder_entries_model.h"
#include "ui/file_browser/notice_card.h"
#include "util/file_io.h"

namespace plexar {
namespace {

class FileUploadPanelTest : public ::testing::Test {
protected:
    FileUploadPanelTest()
    {
        std::filesystem::create_directories(dirs.temporary);
        EXPECT_TRUE(writeFileAtomically(dirs.temporary / "receipt.txt", "GR-1001"));
    }

    // Answers the next file browser: taps the entry of that path, or closes it with the cross.
    void answerBrowser(const std::optional<std::filesystem::path>& pick)
    {
        // The tests look at the path field directly after clicking Browse, so the answer must be
        // registered beforehand and given while the dialog is open.
        dialog_test::whenDialogOpens([this, pick](QDialog& dialog) {
            worker.drain();  // the folder's listing
            QCoreApplication::processEvents();
            auto& browser = *static_cast<FileBrowserDialog&>(dialog).browser();
            if (!pick) {
                dialog.findChild<QToolButton*>("closeBrowser")->click();
                return;
            }
            // The path has to equal an entry's filePath exactly; if none matches, nothing is
            // tapped and this handler leaves the dialog open.
            for (int row = 0; row < browser.entries()->rowCount(); ++row) {
                if (browser.entries()->entryAt(row).filePath == pick->string())
                    browser.activate(row);
            }
        });
    }

    // The panel fills in once the worker has found its folder.
    void settle()
    {
        worker.drain();
        QCoreApplication::processEvents();
    }

    // Use this once per test: handed is not cleared, so a second upload would leave two entries
    // and fail the size check. The Uploading... text is checked before the drain, while the upload
    // is still under way.
    UploadArgument uploadAndSettle(FileUploadPanel& panel)
    {
        panel.uploadButton()->click();
        EXPECT_EQ(panel.uploadButton()->text(), "Uploading...");
        worker.drain();
        QCoreApplication::processEvents();
        EXPECT_EQ(handed.size(), 1u);
        return handed.empty() ? UploadArgument{} : handed.back();
    }

    // Order matters: dirs is built from home, and services reads dirs. Destruction runs backwards,
    // so the worker goes before the services and the temporary folder goes last.
    test::TempDir home;
    PlatformDirs dirs = PlatformDirs::under(home.path());
    test::ScopedServices services{[this](CoreServices& s) { s.dirs = dirs; }};
    CoreWorker worker{test::session()};
    test::TestScreens screens;
    std::vector<UploadArgument> handed;
    FileUploadPanel::UploadCallback keep = [this](const UploadArgument& file) { handed.push_back(file); };
};

TEST_F(FileUploadPanelTest, UploadWithoutAFileHandsOnTheErrorTextAsBytes)
{
    FileUploadPanel panel(screens.on(worker), keep);
    settle();
    EXPECT_EQ(panel.pathField()->text(), "No file selected");
    // std::get throws when the variant holds another kind, so this line also checks that no file
    // details were handed on.
    const auto unreadable = std::get<UnreadableFile>(uploadAndSettle(panel));
    EXPECT_EQ(std::string(unreadable.bytes.begin(), unreadable.bytes.end()), FileUploadState::kNothingToUpload);
    EXPECT_EQ(panel.pathField()->text(), "Select a new file");
    EXPECT_EQ(panel.uploadButton()->text(), "Upload");
}

TEST_F(FileUploadPanelTest, TheChosenFileIsReadAndABrowseWithoutChoiceForgetsIt)
{
    FileUploadPanel panel(screens.on(worker), keep);
    settle();
    panel.resize(720, 60);
    answerBrowser(dirs.temporary / "receipt.txt");
    panel.browseButton()->click();
    EXPECT_EQ(panel.pathField()->text(), QString::fromStdString((dirs.temporary / "receipt.txt").string()));
    test::saveScreenshot(panel, QStringLiteral("file_upload_panel"));

    const auto file = std::get<FileDetails>(uploadAndSettle(panel));
    EXPECT_EQ(file.filePath, (dirs.temporary / "receipt.txt").string());
    EXPECT_EQ(file.content, "GR-1001");
    EXPECT_EQ(panel.pathField()->text(), "Select a new file");

    answerBrowser(std::nullopt);
    panel.browseButton()->click();
    EXPECT_FALSE(panel.state().selected());
    EXPECT_EQ(panel.pathField()->text(), QString::fromStdString(dirs.temporary.string()));
}

TEST_F(FileUploadPanelTest, BrowseOpensAtATypedFolder)
{
    std::filesystem::create_directories(dirs.documents / "scans");
    FileUploadPanel panel(screens.on(worker), keep);
    settle();
    panel.pathField()->setText(QString::fromStdString((dirs.documents / "scans").string()));
    // Shared by the test and the handler, so the string lives as long as either of them needs it.
    auto opened = std::make_shared<std::string>();
    dialog_test::whenDialogOpens([opened](QDialog& dialog) {
        *opened = static_cast<FileBrowserDialog&>(dialog).browser()->browser().current();
        dialog.reject();
    });
    panel.browseButton()->click();
    EXPECT_EQ(*opened, (dirs.documents / "scans").string());
}

TEST_F(FileUploadPanelTest, WithoutAnyFolderThePanelSaysSo)
{
    // Clearing downloads has to come before the panel is built, as the panel looks for its folder
    // from then on. The receipt in the temporary folder does not help: a card takes the place of
    // the path field.
    services.change([](CoreServices& s) { s.dirs.downloads.clear(); });
    FileUploadPanel panel(screens.on(worker), keep);
    settle();
    EXPECT_FALSE(panel.pathField());
    auto* card = panel.findChild<NoticeCard*>();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->message(), "No files found in the directory.");
}

}  // namespace
}  // namespace plexar
