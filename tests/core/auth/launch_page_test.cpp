#include "auth/launch_page.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/auth/oauth_test_support.h"
#include "support/temp_dir.h"

namespace plexar {
namespace {

using std::filesystem::perms;

// The page leads to the address as it was given, whatever it holds, from a file only this
// user can read in a folder only this user can enter; each page has a name of its own and
// goes with its object.
TEST(LaunchPage, LeadsToTheAddressFromAFileOnlyThisUserReads)
{
    test::TempDir home;
    const auto folder = home.path() / "support" / "sign-in";
    const std::string address = "https://idp.test/authorize?state=redirect_url%3Dx&nonce=n&x=\"<a href='y'>\"";
    auto page = LaunchPage::write(folder, address);
    ASSERT_TRUE(page) << page.error();
    EXPECT_EQ(test::addressOfPage(page->path()), address);
    EXPECT_EQ(std::filesystem::status(page->path()).permissions(), perms::owner_read | perms::owner_write);
    EXPECT_EQ(std::filesystem::status(folder).permissions(), perms::owner_all);
    EXPECT_EQ(page->path().parent_path(), folder);

    auto second = LaunchPage::write(folder, address);
    ASSERT_TRUE(second) << second.error();
    EXPECT_NE(second->path(), page->path());
    const auto path = page->path();
    {
        const LaunchPage moved = std::move(*page);
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(std::filesystem::exists(second->path()));
}

// A folder that another user could enter, or a link that another user could point
// elsewhere, gets no page.
TEST(LaunchPage, RefusesAFolderNotThisUsersAlone)
{
    test::TempDir home;
    const auto open = home.path() / "open";
    std::filesystem::create_directory(open);
    std::filesystem::permissions(open, perms::owner_all | perms::group_read | perms::group_exec);
    const auto own = home.path() / "own";
    std::filesystem::create_directory(own);
    std::filesystem::permissions(own, perms::owner_all);
    const auto link = home.path() / "link";
    std::filesystem::create_directory_symlink(own, link);
    for (const auto& folder : {open, link}) {
        SCOPED_TRACE(folder.filename().string());
        const auto page = LaunchPage::write(folder, "https://idp.test/authorize");
        ASSERT_FALSE(page);
        EXPECT_NE(page.error().find("is not this user's alone"), std::string::npos) << page.error();
    }
    EXPECT_TRUE(std::filesystem::is_empty(open));
    EXPECT_TRUE(std::filesystem::is_empty(own));

    // Nor are pages removed from it: what stands there is not the program's.
    std::ofstream(open / "sign-in-x.html") << "another's";
    for (const auto& folder : {open, link}) {
        SCOPED_TRACE(folder.filename().string());
        const auto removed = LaunchPage::removeLeftovers(folder);
        ASSERT_FALSE(removed);
        EXPECT_NE(removed.error().find("is not this user's alone"), std::string::npos) << removed.error();
    }
    EXPECT_TRUE(std::filesystem::exists(open / "sign-in-x.html"));
    EXPECT_TRUE(LaunchPage::removeLeftovers(home.path() / "missing")) << "a missing folder holds no page";
}

}  // namespace
}  // namespace plexar
