#pragma once
// The side drawer of the main screens: a "User Menu" header over the fixed entries into
// the local configuration. Each entry opens its screen on `navigator`; the home page is
// reached through the caller's callback, so the drawer knows nothing of start-up.
#include <QWidget>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "core/session/local_menu_paths.h"
#include "core/util/device_details.h"
#include "ui/common/screen_context.h"
#include "ui/common/screen_launchers.h"

namespace plexar {

class ScreenNavigator;

// What an entry opens besides the screens of the local configuration.
enum class DrawerAction { homePage, appInstances, menuPaths, documentation, about };

struct DrawerEntry {
    QString title;
    QString icon;  // a Material Design icon name
    std::variant<DrawerAction, LocalScreen> opens;
};

class PrimaryDrawer final : public QWidget {
    Q_OBJECT
public:
    PrimaryDrawer(const ScreenContext& screens, ScreenNavigator& navigator, const DeviceDetails& device,
                  std::function<void()> openHomePage, QWidget* parent = nullptr);

    // The entries, in the order they show.
    static const std::vector<DrawerEntry>& entries();
    // The text of the about box; its version and web address are given.
    static QString aboutText(const QString& version, const QString& webAddress);

signals:
    // An entry that opens no screen has done its part (the about box was closed): the
    // drawer has served and may close.
    void served();

private:
    void open(const DrawerEntry& entry);
    // Opens the search screen of the local configuration table `code`, whose menu path
    // `findPath` finds.
    void openLocalSearch(const std::string& code, FoundMenuPath (LocalMenuPaths::*findPath)() const);
    void showAbout();

    ScreenContext _screens;
    ScreenNavigator& _navigator;
    std::function<void()> _openHomePage;
};

}  // namespace plexar
