/*
 * Follows a file from the browse dialog to the upload: entries get a label, the panel remembers
 * the chosen one, readForUpload turns it into content or an error, and uploaded records the
 * outcome. The text of the path field reflects the last of these steps, so the order of browsed,
 * readForUpload and uploaded matters. A failed read travels as bytes in the same variant as a good
 * file. The start folder of the browser is checked separately through DeviceDirectory.
 */
#include "files/file_upload_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "files/device_directory.h"
#include "support/temp_dir.h"
#include "util/file_io.h"
#include "util/log.h"

namespace plexar {
namespace {

TEST(FileDetails, NamesTheFullPathTwiceAndLeavesTheContentOut)
{
    FileDetails file = FileDetails::entry("C:\\Data\\a.txt", false, 12);
    file.content = "secret";
    // Both names print the whole path, and the content set above must be absent, so logging an
    // entry does not reveal what is in the file.
    EXPECT_EQ(file.toString(), "FileDetails{fileName: C:\\Data\\a.txt, filePath: C:\\Data\\a.txt, isDirectory: false, "
                               "iconData: insert_drive_file, size: 12}");
    // A path with backslashes is cut to its last part, while one with slashes is shown whole.
    EXPECT_EQ(entryLabel(file), "a.txt");
    EXPECT_EQ(entryLabel(FileDetails::entry("/tmp/a.txt", false, 0)), "/tmp/a.txt");
    FileDetails link = FileDetails::entry("/tmp/etc", true, 0);
    link.linkTarget = "/etc";
    EXPECT_EQ(entryLabel(link), "/tmp/etc \u2192 /etc");
    // Opening a link leads to its target, although the label still begins with the link's own
    // path.
    EXPECT_EQ(link.openedPath(), "/etc");
}

TEST(UnreadableFile, KeepsTheLowByteOfEachUtf16Unit)
{
    EXPECT_EQ(UnreadableFile::fromText("Ab").bytes, (std::vector<std::uint8_t>{'A', 'b'}));
    // U+00E9, U+20AC and U+1F600 (a surrogate pair D83D DE00).
    EXPECT_EQ(UnreadableFile::fromText("\u00e9\u20ac\U0001F600").bytes,
              (std::vector<std::uint8_t>{0xE9, 0xAC, 0x3D, 0x00}));
}

class FileUploadStateTest : public ::testing::Test {
protected:
    // Must stay declared before the panel: members are initialised in declaration order, and the
    // panel's initialiser reads this directory's path.
    test::TempDir home;
    FileUploadState panel{home.path().string()};
};

TEST_F(FileUploadStateTest, UploadWithoutAFileHandsOnTheErrorTextAsBytes)
{
    EXPECT_EQ(panel.pathFieldText(), "No file selected");
    // readForUpload is static and gets the selection as an argument, so it does not touch the
    // panel; the result reaches the panel only through uploaded.
    const UploadArgument handed = FileUploadState::readForUpload(panel.selected());
    // std::get throws if a file came back instead. The expected bytes run over strlen characters,
    // so the closing zero is not part of them.
    EXPECT_EQ(std::get<UnreadableFile>(handed).bytes,
              std::vector<std::uint8_t>(FileUploadState::kNothingToUpload,
                                        FileUploadState::kNothingToUpload + std::strlen(FileUploadState::kNothingToUpload)));
    panel.uploaded(handed);
    EXPECT_EQ(panel.lastError(), FileUploadState::kNothingToUpload);
    // The prompt changes after an upload even when it failed, which differs from the "No file
    // selected" of a fresh panel.
    EXPECT_EQ(panel.pathFieldText(), "Select a new file");
}

TEST_F(FileUploadStateTest, TheChosenFileIsReadWithItsPathAsNameAndPath)
{
    const std::string path = (home / "order.csv").string();
    // The eight bytes written match the size given to the entry below. The write is asserted
    // because the rest is meaningless without the file.
    ASSERT_TRUE(writeFileAtomically(path, "a;b\n1;2\n"));
    // Browsing stores only the listed entry, whose content is still empty; reading happens in the
    // next step.
    panel.browsed(FileDetails::entry(path, false, 8));
    EXPECT_EQ(panel.pathFieldText(), path);

    const UploadArgument handed = FileUploadState::readForUpload(panel.selected());
    panel.uploaded(handed);
    const auto& file = std::get<FileDetails>(handed);
    EXPECT_EQ(file.fileName, path);
    EXPECT_EQ(file.filePath, path);
    EXPECT_EQ(file.content, "a;b\n1;2\n");
    // A successful upload also replaces the path with the prompt for a new file.
    EXPECT_EQ(panel.pathFieldText(), "Select a new file");
}

TEST_F(FileUploadStateTest, ABrowseWithoutChoiceForgetsTheFileAndShowsTheInitialFolder)
{
    // No such file is ever created, so the read fails and the panel's error has to name it.
    panel.browsed(FileDetails::entry((home / "gone.txt").string(), false, 1));
    panel.uploaded(FileUploadState::readForUpload(panel.selected()));  // removed since it was listed
    EXPECT_NE(panel.lastError().find("gone.txt"), std::string::npos);

    panel.browsed(std::nullopt);
    // A cancelled browse drops the earlier choice instead of keeping it, and the field then shows
    // the panel's start folder, not a prompt.
    EXPECT_FALSE(panel.selected());
    EXPECT_EQ(panel.pathFieldText(), home.path().string());
}

TEST(DeviceDirectory, TheFirstKnownOfTemporaryDownloadsSupportAndDocuments)
{
    const auto log = std::make_shared<Log>();
    const auto dirs = PlatformDirs::under("/r");
    EXPECT_EQ(DeviceDirectory(dirs, log).getInitialFileDirectory(), dirs.temporary);
    // Only the temporary folder is cleared in this copy, so downloads is the next to be returned.
    PlatformDirs noTemporary = dirs;
    noTemporary.temporary.clear();
    EXPECT_EQ(DeviceDirectory(noTemporary, log).getInitialFileDirectory(), dirs.downloads);
    // Downloads is looked up first: its failure ends the lookups, nothing is known.
    PlatformDirs noDownloads = dirs;
    noDownloads.downloads.clear();
    EXPECT_EQ(DeviceDirectory(noDownloads, log).getInitialFileDirectory(), std::nullopt);
    // Downloads is empty here as well, so the lookups end before the support folder could be used,
    // although it is set.
    PlatformDirs onlySupport{.applicationSupport = "/r/support"};
    EXPECT_EQ(DeviceDirectory(onlySupport, log).getInitialFileDirectory(), std::nullopt);
}

}  // namespace
}  // namespace plexar
