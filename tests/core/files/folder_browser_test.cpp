/*
 * Checks the navigation of a folder browser without touching a disk: paths are split into
 * selectable parent folders, and a history records where the user has been. Opening a folder
 * appends it to the history, going back removes the last entry, and a typed path is handled
 * differently from both. The current folder is therefore not always the last history entry, which
 * is the point to watch when changing these methods.
 */
#include "files/folder_browser.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

using Paths = std::vector<std::string>;

TEST(FolderChoices, NestedWindowsPathsListEveryFolderAboveOthersNone)
{
    // Each step adds one path part and keeps the closing backslash, from the drive down to the
    // folder itself.
    EXPECT_EQ(folderChoicesOf("C:\\Data\\Orders"), (Paths{"C:\\", "C:\\Data\\", "C:\\Data\\Orders\\"}));
    // The literal holds two backslashes after the colon; they count as one separator, so no empty
    // folder appears between drive and "Data".
    EXPECT_EQ(folderChoicesOf("C:\\\\Data\\"), (Paths{"C:\\", "C:\\Data\\"}));
    EXPECT_EQ(folderChoicesOf("/home/user/Downloads"), Paths{});
    // The closing backslash is added to Windows paths only; a slash path is passed on unchanged.
    EXPECT_EQ(listingPathOf("C:\\Data"), "C:\\Data\\");
    EXPECT_EQ(listingPathOf("/home/user"), "/home/user");
}

TEST(FolderBrowser, ChoicesGrowWithoutRepeatsAndPickingOneJoinsTheHistory)
{
    FolderBrowser browser("C:\\Data\\Orders");
    browser.addChoicesOfCurrent();
    // This folder is already among the three choices, so the second addChoicesOfCurrent adds
    // nothing, but the history still gains an entry. The opening folder stays there as it was
    // written, without a closing backslash.
    browser.openFolder("C:\\Data\\");
    browser.addChoicesOfCurrent();
    EXPECT_EQ(browser.choices(), (Paths{"C:\\", "C:\\Data\\", "C:\\Data\\Orders\\"}));
    EXPECT_EQ(browser.history(), (Paths{"C:\\Data\\Orders", "C:\\Data\\"}));
    EXPECT_EQ(browser.current(), "C:\\Data\\");
}

TEST(FolderBrowser, LastFolderWalksBackAndStaysAtTheOpeningFolder)
{
    FolderBrowser browser("/open");
    // With one history entry left there is nothing to go back to, so the call must not empty the
    // list.
    browser.lastFolder();
    EXPECT_EQ(browser.current(), "/open");
    EXPECT_EQ(browser.history(), Paths{"/open"});

    browser.openFolder("/open/a");
    browser.openFolder("/open/a/b");
    browser.lastFolder();
    EXPECT_EQ(browser.current(), "/open/a");
    browser.lastFolder();
    // One call more than there are folders to leave: the history goes from three entries to two to
    // one and then stays at "/open".
    browser.lastFolder();
    EXPECT_EQ(browser.current(), "/open");
    EXPECT_EQ(browser.history(), Paths{"/open"});
}

TEST(FolderBrowser, ATypedPathRemembersTheFolderLeftAndTheEmptyPageKeepsTheHistory)
{
    FolderBrowser browser("/open");
    browser.openFolder("/open/a");
    // The typed path itself is not recorded. What is appended is the folder being left, so
    // "/open/a" stands twice and "/elsewhere" is absent.
    browser.submitTyped("/elsewhere");
    EXPECT_EQ(browser.current(), "/elsewhere");
    EXPECT_EQ(browser.history(), (Paths{"/open", "/open/a", "/open/a"}));

    browser.lastFolderWhenEmpty();  // the second-to-last entry; nothing is removed
    EXPECT_EQ(browser.current(), "/open/a");
    EXPECT_EQ(browser.history().size(), 3u);

    // Home means the folder the browser was opened with, however far the history has moved on.
    browser.homeFolder();
    EXPECT_EQ(browser.current(), "/open");
    FolderBrowser fresh("/open");
    // Repeats the way home from a typed path on a new browser, then goes back from there: both
    // steps must end at "/open".
    fresh.submitTyped("/x");
    fresh.homeFolder();
    fresh.lastFolderWhenEmpty();
    EXPECT_EQ(fresh.current(), "/open");
}

}  // namespace
}  // namespace plexar
