/*
 * Builds the frame once and fills its body each time load() delivers rows. A search goes straight
 * to the search screen, or first has the worker read a menu path when the list was given a reader
 * for one.
 */
#include "ui/config_lists/config_list_screen.h"

#include <QVBoxLayout>

#include "ui/common/bottom_sheets.h"
#include "ui/common/clear_layout.h"
#include "ui/common/window_device.h"
#include "ui/config_lists/config_list_parts.h"
#include "ui/screen_navigation/shell_navigation.h"
#include "ui/shell/full_page_card.h"

namespace plexar {

ConfigListScreen::ConfigListScreen(const ScreenContext& screens, const std::optional<QString>& title,
                                   ConfigListSearch search, QWidget* parent)
    : QWidget(parent),
      _screens(screens),
      _search(std::move(search)),
      _body(configListFrame(*this, screens.look(), title, [this] { this->search(); }))
{
}

void ConfigListScreen::push(const ScreenNavigator::ScreenBuilder& build)
{
    if (ScreenNavigator* navigator = ScreenNavigator::of(this))
        navigator->push(build);
}

// The constructor calls this as `this->search()`, because its parameter of the same name hides the
// method there.
void ConfigListScreen::search()
{
    if (!_search.menuPath) {
        navigateToSearchScreen(_screens, this, _search.pathCode);
        return;
    }
    // The answer has two layers: a failed read is shown to the user, while a successful read
    // without a path still opens the search, with null.
    _screens.worker().call<FoundMenuPath>(_search.menuPath, this, [this](FoundMenuPath menuPath) {
        if (!menuPath) {
            showFailure(_screens.look(), this, menuPath.error());
            return;
        }
        navigateToSearchScreen(_screens, this, _search.pathCode,
                               *menuPath ? std::make_shared<MenuPath>(**menuPath) : nullptr);
    });
}

void ConfigListScreen::show(const ConfigListRows& list)
{
    // Empties the body first, so a second load replaces the list.
    clearLayout(*_body);
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> entries;
    for (const NavigationListTileFields& row : list.rows)
        entries.push_back(new NavigationListTile(_screens.look(), row, device));
    // The card counts as an entry: with no rows and a closing card, configList gets one entry and
    // leaves out `noEntriesText`.
    if (list.closingCard)
        entries.push_back(new FullPageCard(
            {.message = QString::fromStdString(*list.closingCard), .icon = QStringLiteral("error_outline")}, device));
    _body->addWidget(configList(entries, list.noEntriesText, device), 1);
}

}  // namespace plexar
