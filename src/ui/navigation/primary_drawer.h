#pragma once
// The side drawer of the main screens: a "User Menu" header over the fixed entries into
// the local configuration. Each entry opens its screen on `navigator`; the home page is
// reached through the caller's callback, so the drawer knows nothing of start-up.
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/util/device_details.h"

namespace plexar {

class CoreWorker;
class ScreenNavigator;

struct DrawerEntry {
    QString title;
    QString icon;     // a Material Design icon name
    std::string key;
};

class PrimaryDrawer final : public QWidget {
    Q_OBJECT
public:
    PrimaryDrawer(CoreWorker& worker, ScreenNavigator& navigator, const DeviceDetails& device,
                  std::function<void()> openHomePage, QWidget* parent = nullptr);

    // The entries, in the order they show.
    static const std::vector<DrawerEntry>& entries();
    // The text of the about box; its version and web address are given.
    static QString aboutText(const QString& version, const QString& webAddress);

private:
    void open(const DrawerEntry& entry);
    // Opens the search screen of a local configuration table.
    void openLocalSearch(const std::string& code);
    void showAbout();

    CoreWorker& _worker;
    ScreenNavigator& _navigator;
    std::function<void()> _openHomePage;
};

}  // namespace plexar
