/*
 * Checks how an output file is named and written. outputFileName joins the cleaned document name,
 * the time in milliseconds and the extension; writeOutputFile uses such a name in the export
 * folder and answers the path or an error. The clock is fixed in the second test, because
 * otherwise the name could not be predicted.
 */
#include "output/output_file.h"

#include <gtest/gtest.h>

#include "session/session.h"
#include "support/temp_dir.h"
#include "support/test_services.h"
#include "util/file_io.h"

namespace plexar {
namespace {

struct NameCase {
    const char* name;
    std::string documentName;
    std::string fileName;
};

class OutputFileName : public ::testing::TestWithParam<NameCase> {};

TEST_P(OutputFileName, ReplacesWhatCannotStandInAName)
{
    EXPECT_EQ(outputFileName(GetParam().documentName, ".pdf", 1700000000123), GetParam().fileName);
}

// Each forbidden character becomes one underscore, and one more precedes the time: seven after "C"
// plus that one make eight. Dots, hyphens and UTF-8 letters stay, so "../../etc/passwd" turns into
// one plain name without folders.
INSTANTIATE_TEST_SUITE_P(
    Names, OutputFileName,
    ::testing::Values(NameCase{"blank", "Order 42", "Order_42_1700000000123.pdf"},
                      NameCase{"slashes", "a/b\\c", "a_b_c_1700000000123.pdf"},
                      NameCase{"parent_folder", "../../etc/passwd", ".._.._etc_passwd_1700000000123.pdf"},
                      NameCase{"windows_forbidden", "C:*?\"<>|", "C________1700000000123.pdf"},
                      NameCase{"control_characters", std::string("a\tb\nc\x7f", 6), "a_b_c__1700000000123.pdf"},
                      NameCase{"letters_kept", "Größe-1.A", "Größe-1.A_1700000000123.pdf"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OutputFile, IsWrittenInTheExportFolderOrReportsWhyNot)
{
    test::TempDir home;
    const test::ScopedServices services(home.path());
    test::session().setClock(
        [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(1700000000123)); });
    const auto written = writeOutputFile(test::session().files(), test::session().now(), "../x/y z", ".csv", "a,b");
    ASSERT_TRUE(written) << written.error();
    // The slashes are gone from the name, so the leading ".." does not lead out of the folder.
    EXPECT_EQ(written->filename(), ".._x_y_z_1700000000123.csv");
    EXPECT_EQ(*readFile(*written), "a,b");

    // Something in the way of the file: a failure, not a path.
    std::filesystem::create_directories(written->parent_path() / "z_1700000000123.csv" / "inside");
    // The error has to name the file that could not be written.
    const auto refused = writeOutputFile(test::session().files(), test::session().now(), "z", ".csv", "a");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.error().find("z_1700000000123.csv"), std::string::npos) << refused.error();
}

}  // namespace
}  // namespace plexar
