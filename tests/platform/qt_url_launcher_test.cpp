/*
 * Asks the launcher which addresses it would open, without opening any.
 */
#include "platform/qt_url_launcher.h"

#include <gtest/gtest.h>

namespace plexar {
namespace {

TEST(QtUrlLauncherTest, OnlyWebAddressesGoToTheBrowser)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://idp.test/authorize?client_id=a%20b&state=x", true},
        {"HTTP://idp.test:8080/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://bad host/", false},
        {"not an address", false},
    };
    QtUrlLauncher launcher;
    for (const auto& [url, launchable] : cases) {
        SCOPED_TRACE(url);
        EXPECT_EQ(launcher.canLaunch(url), launchable);
    }
}

}  // namespace
}  // namespace plexar
