/*
 * Loads the user's favourites on the core worker and shows the outcome in a body that holds one
 * widget at a time: a spinner, then an error card, a card for an empty list, or the favourites as
 * boxes or rows. The constructor starts the load and its result arrives in show, which keeps the
 * list that elements reads, both at first and when the fragment asks for the other look. A tap
 * goes back to the worker for the favourite's target and navigates only once that has arrived.
 */
#include "ui/favourites/user_favourite_screen.h"

#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/admin/user_favourite_integrator.h"
#include "core/session/local_data.h"
#include "core/session/session.h"
#include "ui/common/app_bar.h"
#include "ui/common/clear_layout.h"
#include "ui/common/bottom_sheets.h"
#include "ui/common/core_worker.h"
#include "ui/common/material_icons.h"
#include "ui/common/window_device.h"
#include "ui/screen_navigation/menu_tap_action.h"
#include "ui/screen_navigation/navigation_fragment.h"
#include "ui/screen_navigation/navigation_list_tile.h"
#include "ui/screen_navigation/primary_navigation_element.h"
#include "ui/shell/full_page_card.h"
#include "ui/shell/loading_views.h"

namespace plexar {
namespace {

// The limit belongs to the boxes: a window 900 wide shows boxes, one 899 wide a list. An unknown
// width counts as 0 and so gives the list.
constexpr double kBoxesFromWidth = 900;

}  // namespace

UserFavouriteScreen::UserFavouriteScreen(const ScreenContext& screens, std::optional<std::string> moduleName,
                                         bool isEmbedded, std::optional<std::string> applicationCode, QWidget* parent)
    : QWidget(parent), _screens(screens), _body(new QStackedLayout)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    if (!isEmbedded) {
        auto* bar = new AppBar(_screens.look(), tr("Favourites"));
        auto* search = new QToolButton;
        search->setObjectName(QStringLiteral("searchFavourites"));
        search->setIcon(
            MaterialIcons::icon(QStringLiteral("search"), QColor::fromRgba(_screens.colorScheme().headerText), 24));
        search->setAutoRaise(true);
        connect(search, &QToolButton::clicked, this, &UserFavouriteScreen::openSearch);
        bar->addAction(search);
        layout->addWidget(bar);
    }
    layout->addLayout(_body, 1);
    // The spinner goes in before the job starts, so the body has something to show until the
    // result replaces it.
    showInBody(new ShowCircularProgressIndicator(std::nullopt, windowDevice(this), _screens.colorScheme()));
    _screens.worker().call<Result<std::vector<UserFavourite>>>(
        [integrator = UserFavouriteIntegrator(std::move(moduleName), std::move(applicationCode))](Session& session) {
            return integrator.getAllListWidgets(localData(session));
        },
        this, [this](Result<std::vector<UserFavourite>> favourites) { show(std::move(favourites)); });
}

void UserFavouriteScreen::show(Result<std::vector<UserFavourite>> favourites)
{
    const DeviceDetails device = windowDevice(this);
    if (!favourites) {
        showInBody(new FullPageCard(
            {.message = QString::fromStdString(favourites.error()), .icon = QStringLiteral("error_outline")}, device));
        // Sent after a failed load too, so a listener learns that loading is over, not that there
        // is a list: favourites() is then still empty and fragment() null.
        emit favouritesShown();
        return;
    }
    // Stored before the fragment is built, since elements() makes its widgets from this member.
    _favourites = std::move(*favourites);
    if (_favourites.empty()) {
        showInBody(new FullPageCard({.message = tr(kNoFavourites), .icon = QStringLiteral("error_outline")}, device));
    } else {
        const MenuElementType look =
            device.deviceWidth.value_or(0) >= kBoxesFromWidth ? MenuElementType::box : MenuElementType::list;
        // The first elements are made in the same look the fragment is told it has. Later switches
        // call back into elements(), which makes a new set of widgets from the stored list without
        // loading again.
        _fragment = new NavigationFragment({.elementType = look,
                                            .elements = elements(look),
                                            .rebuildElements = [this](MenuElementType next) { return elements(next); },
                                            .width = device.deviceWidth},
                                           device);
        showInBody(_fragment);
    }
    emit favouritesShown();
}

std::vector<QWidget*> UserFavouriteScreen::elements(MenuElementType look)
{
    const DeviceDetails device = windowDevice(this);
    std::vector<QWidget*> made;
    // Counted by hand because a box also takes its position, starting at 1: the favourite at i = 0
    // gets index 1. Rows of the list look take no position.
    for (std::size_t i = 0; i < _favourites.size(); ++i) {
        const UserFavourite& favourite = _favourites[i];
        const QString icon = QString::fromStdString(UserFavouriteIntegrator::iconName(favourite));
        const QString name = QString::fromStdString(UserFavouriteIntegrator::label(favourite));
        // Captures a copy of the favourite, not the loop's reference, so a tap does not depend on
        // the vector's storage.
        auto tap = [this, favourite] { open(favourite); };
        // A menu row opens the entity of its path (here the favourites table), so the
        // list look is made of plain rows that open the favourite's own menu path.
        if (look == MenuElementType::list)
            made.push_back(
                new NavigationListTile(_screens.look(), {.title = name, .icon = icon, .onTap = tap}, device));
        else
            made.push_back(new PrimaryNavigationElement({.icon = icon,
                                                         .name = name,
                                                         .uriPath = std::string(UserFavourite::kTableName),
                                                         .index = int(i + 1),
                                                         .elementType = look,
                                                         .entityType = EntityType::local,
                                                         .onTap = tap},
                                                        _screens, device));
    }
    return made;
}

void UserFavouriteScreen::open(const UserFavourite& favourite)
{
    // The target is looked up at each tap, on the worker, where the session's logins and local
    // data are at hand. The job carries its own copy of the favourite because the caller's may be
    // gone by the time it runs.
    _screens.worker().call<Result<std::optional<FavouriteTarget>>>(
        [favourite](Session& session) { return UserFavouriteIntegrator::targetOf(session.logins(), localData(session), favourite); }, this,
        [this](Result<std::optional<FavouriteTarget>> found) {
            if (!found) {
                showFailure(_screens.look(), this, found.error());
                return;
            }
            const std::optional<FavouriteTarget>& target = *found;
            // No error but no target either: the tap ends here, without a message and without
            // leaving the screen.
            if (!target)
                return;
            const MenuPath& path = *target->menuPath;
            // The width is read now, not kept from the time the list was shown, as the window may
            // have been resized since. A path without a type opens as a local entity.
            menuOnTapAction(_screens, {this, windowDevice(this).deviceWidth.value_or(0), false, target->appInstance},
                            {.uriPath = path.pathUrl,
                             .module = path.moduleName,
                             .entityType = path.type.value_or(EntityType::local),
                             .menuPath = target->menuPath});
        });
}

void UserFavouriteScreen::openSearch()
{
    // Searches the favourites table itself, which is a local entity, and not one favourite's menu
    // path.
    menuOnTapAction(_screens, {this, windowDevice(this).deviceWidth.value_or(0)},
                    {.uriPath = std::string(UserFavourite::kTableName), .entityType = EntityType::local});
}

void UserFavouriteScreen::showInBody(QWidget* content)
{
    // The old content has to go first: a QStackedLayout keeps showing its current widget when
    // another is added, so the new one would stay hidden behind the spinner.
    clearLayout(*_body);
    _body->addWidget(content);
}

}  // namespace plexar
