/*
 * Pins down which addresses OpenInBrowser::open passes on to a launcher and how notice() words the
 * place an address opens. The first test lays out real files in and around a downloads directory
 * and runs a table of addresses against a launcher that accepts and records them. A refusal
 * therefore comes from open itself, not from the launcher or a missing file.
 */
#include "auth/open_in_browser.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_dir.h"

namespace plexar {
namespace {

class LauncherDouble final : public UrlLauncher {
public:
    bool canLaunch(const std::string&) override { return true; }
    bool launch(const std::string& url) override
    {
        opened.push_back(url);
        return true;
    }
    bool openFile(const std::filesystem::path& file) override
    {
        // Web addresses and files share one list, so its size counts a launch by either route.
        opened.push_back(file.filename().string());
        return true;
    }
    std::vector<std::string> opened;
};

TEST(OpenInBrowserTest, OnlyWebAddressesAndHarmlessDownloadsAreOpened)
{
    test::TempDir home;
    const auto downloads = home / "Downloads";
    std::filesystem::create_directories(downloads);
    for (const char* name : {"report.pdf", "setup.exe", "run.SH", "noext"})
        std::ofstream(downloads / name) << "x";
    std::ofstream(home / "elsewhere.pdf") << "x";

    struct Case {
        std::string address;
        bool opens;
    };
    // The ".." case begins with the downloads directory as text yet leads out of it, so comparing
    // prefixes alone would let it through.
    const std::vector<Case> cases = {
        {"https://docs.test/guide", true},
        {"HTTP://docs.test/guide", true},
        {(downloads / "report.pdf").string(), true},
        {"file://" + (downloads / "report.pdf").string(), true},
        {(downloads / "setup.exe").string(), false},
        {(downloads / "run.SH").string(), false},
        {(downloads / "noext").string(), false},
        {(home / "elsewhere.pdf").string(), false},
        {(downloads / ".." / "elsewhere.pdf").string(), false},
        {"javascript:alert(1)", false},
        {"ftp://host/file.pdf", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        LauncherDouble launcher;
        EXPECT_EQ(OpenInBrowser::open(c.address, launcher, downloads).ok(), c.opens);
        // A refused address must not reach the launcher either, which the result alone would not
        // show.
        EXPECT_EQ(launcher.opened.size(), c.opens ? 1u : 0u);
    }
}

// The page says where the address opens, not what the program lacks.
TEST(OpenInBrowserTest, TheNoticeSaysWhereTheAddressOpens)
{
    EXPECT_EQ(OpenInBrowser::notice("https://docs.test/guide"), "Opening https://docs.test/guide in your web browser.");
    EXPECT_EQ(OpenInBrowser::notice("/home/u/Downloads/report.pdf"),
              "Opening /home/u/Downloads/report.pdf with the program your system opens such files with.");
}

}  // namespace
}  // namespace plexar
