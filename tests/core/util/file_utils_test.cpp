/*
 * Checks how a file name is chosen from a purpose and an optional given name, and which folder it
 * is placed in. getFileName tries the folders in a fixed order and records the outcome for each
 * kind it looked up, which folderLookups then reports; lastFileName keeps the path given last. The
 * tests work in a temporary folder and force the fallbacks by making folders unusable.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "support/temp_dir.h"
#include "session/session.h"
#include "support/test_services.h"
#include "util/file_utils.h"

namespace plexar {
namespace {

namespace fs = std::filesystem;

// Reads the system clock, so that a time stamp in a file name can be compared with readings taken
// around the call.
std::int64_t nowMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class FileUtilsTest : public ::testing::Test {
protected:
    // Turns a folder kind into an unusable one: a plain file where the folder should be.
    static void blockFolder(const fs::path& folder)
    {
        // The folder and its contents must go first, because a stream cannot open a directory for
        // writing.
        fs::remove_all(folder);
        std::ofstream(folder) << "not a folder";
    }

    // Must stay above dirs: members are initialized in declared order, and dirs is built from this
    // path.
    test::TempDir root;
    PlatformDirs dirs = PlatformDirs::under(root.path());
};

TEST_F(FileUtilsTest, NamesWithoutTimeStamp)
{
    struct Case {
        std::optional<FilePurpose> purpose;
        std::optional<std::string> fileName;
        std::string expected;
    };
    // None of these names ends in an underscore, so no time stamp is added. A given name without a
    // dot still gets its extension, as "notes" becomes "notes.txt", while "print.pdf" stays whole.
    const std::vector<Case> cases = {
        {FilePurpose::ExportConfigSAP, std::nullopt, "qorvane_export_sap_config.txt"},
        {FilePurpose::ExportConfig, std::nullopt, "qorvane_export_config.txt"},
        {FilePurpose::ExportConfigServiceNow, std::nullopt, "qorvane_export_snow_config.txt"},
        {FilePurpose::ExportConfigD365BC, std::nullopt, "qorvane_export_d365bc_config.txt"},
        {FilePurpose::Export, "orders_1700000000000.csv", "orders_1700000000000.csv"},
        {FilePurpose::SaveFile, "notes", "notes.txt"},
        {std::nullopt, "print.pdf", "print.pdf"},
    };
    FileUtils files(dirs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(files.getFileName(c.purpose, c.fileName), dirs.downloads / c.expected);
    }
    EXPECT_TRUE(fs::is_directory(dirs.downloads));
    // A successful lookup leaves the folder's path in this field; a failed one leaves an error
    // message in the same field.
    EXPECT_EQ(files.folderLookups().downloads, dirs.downloads.string());
}

TEST_F(FileUtilsTest, NamesEndingInUnderscoreGetTheMilliseconds)
{
    struct Case {
        std::optional<FilePurpose> purpose;
        std::optional<std::string> fileName;
        std::string prefix;
        std::string extension;
    };
    const std::vector<Case> cases = {
        {FilePurpose::WriteLog, std::nullopt, "qorvane_log_", ".txt"},
        {FilePurpose::Export, std::nullopt, "qorvane_export_", ".txt"},
        {FilePurpose::SaveFile, std::nullopt, "f_", ".txt"},
        {std::nullopt, std::nullopt, "qorvane_generic_", ".txt"},
        {FilePurpose::WriteLog, "crash_", "crash_", ".txt"},
        {FilePurpose::SaveFile, "archive.tar_", "archive.tar_", ""},  // has a dot: no ".txt"
    };
    FileUtils files(dirs);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        // The stamp is taken between the two readings, so it must lie within them, ends included.
        const std::int64_t before = nowMilliseconds();
        const auto path = files.getFileName(c.purpose, c.fileName);
        const std::int64_t after = nowMilliseconds();
        ASSERT_TRUE(path);
        EXPECT_EQ(path->parent_path(), dirs.downloads);
        const std::string name = path->filename().string();
        ASSERT_TRUE(name.starts_with(c.prefix) && name.ends_with(c.extension)) << name;
        // What remains between prefix and extension: "qorvane_log_1700000000000.txt" has 29
        // characters, and 29 - 12 - 4 leaves the 13 digits.
        const std::string stamp =
            name.substr(c.prefix.size(), name.size() - c.prefix.size() - c.extension.size());
        ASSERT_FALSE(stamp.empty());
        // Checked before std::stoll, which would throw on text without digits and quietly accept a
        // sign or trailing letters.
        ASSERT_EQ(stamp.find_first_not_of("0123456789"), std::string::npos) << stamp;
        EXPECT_GE(std::stoll(stamp), before);
        EXPECT_LE(std::stoll(stamp), after);
        EXPECT_EQ(files.lastFileName(), path);
    }
}

TEST_F(FileUtilsTest, FallsBackThroughTheFolderKindsInOrder)
{
    FileUtils files(dirs);
    const std::string name = "qorvane_export_config.txt";
    ASSERT_EQ(files.getFileName(FilePurpose::ExportConfig), dirs.downloads / name);

    // The same object is asked again, so a folder that worked before must be looked up afresh and
    // not remembered.
    blockFolder(dirs.downloads);
    EXPECT_EQ(files.getFileName(FilePurpose::ExportConfig), dirs.temporary / name);
    EXPECT_TRUE(files.folderLookups().downloads.starts_with("Failed to get downloads directory: "))
        << files.folderLookups().downloads;

    blockFolder(dirs.temporary);
    // An empty path stands for a folder the platform did not report, a different failure from one
    // that cannot be used. With temporary blocked as well, application support is the last kind
    // left.
    dirs.documents.clear();
    files = FileUtils(dirs);
    EXPECT_EQ(files.getFileName(FilePurpose::ExportConfig), dirs.applicationSupport / name);
    EXPECT_EQ(files.folderLookups().documents,
              "Failed to get documents directory: the platform reported no folder");
    EXPECT_TRUE(files.folderLookups().temporary.starts_with("Failed to get temp directory: "));
}

TEST_F(FileUtilsTest, NoUsableFolderGivesNone)
{
    blockFolder(dirs.downloads);
    blockFolder(dirs.temporary);
    dirs.documents.clear();
    // A plain file as the parent keeps "support" from being created beneath it, so the last
    // fallback fails too.
    blockFolder(root / "file");
    dirs.applicationSupport = root / "file" / "support";

    FileUtils files(dirs);
    EXPECT_EQ(files.getFileName(FilePurpose::WriteLog), std::nullopt);
    EXPECT_EQ(files.lastFileName(), std::nullopt);
    EXPECT_TRUE(files.folderLookups().applicationSupport.starts_with(
        "Failed to get app support directory: "));
}

TEST_F(FileUtilsTest, SharedInstanceIsReplacedAtStartUp)
{
    // Assigning through files() replaces the session's own instance, so the later calls must see
    // the new folders and keep the last name between them.
    test::session().files() = FileUtils(dirs);
    EXPECT_EQ(test::session().files().getFileName(FilePurpose::SaveFile, "a.bin"),
              dirs.downloads / "a.bin");
    EXPECT_EQ(test::session().files().lastFileName(), dirs.downloads / "a.bin");

    test::session().files() = FileUtils(PlatformDirs{});
    EXPECT_EQ(test::session().files().getFileName(FilePurpose::SaveFile, "a.bin"), std::nullopt);
}

}  // namespace
}  // namespace plexar
