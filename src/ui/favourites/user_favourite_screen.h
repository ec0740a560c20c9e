#pragma once
// The user's favourites ("Favourites"): every bookmarked menu path as an element that
// opens its search screen again, as boxes on a wide window and as a list on a narrow
// one, with a button that switches between the two. Inside a module dashboard it shows
// only the favourites of that module and application, without its title bar.
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

#include "core/definition/user_favourite.h"
#include "core/util/enums.h"
#include "core/util/result.h"
#include "ui/common/screen_context.h"

class QStackedLayout;

namespace plexar {

class NavigationFragment;

class UserFavouriteScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kNoFavourites = "No favourites found.";

    UserFavouriteScreen(const ScreenContext& screens, std::optional<std::string> moduleName = std::nullopt,
                        bool isEmbedded = false, std::optional<std::string> applicationCode = std::nullopt,
                        QWidget* parent = nullptr);

    const std::vector<UserFavourite>& favourites() const { return _favourites; }
    // The elements once there are favourites; none before and without any.
    NavigationFragment* fragment() const { return _fragment; }

signals:
    void favouritesShown();

private:
    void show(Result<std::vector<UserFavourite>> favourites);
    std::vector<QWidget*> elements(MenuElementType look);
    void open(const UserFavourite& favourite);
    void openSearch();
    void showInBody(QWidget* content);

    ScreenContext _screens;
    QStackedLayout* _body;
    std::vector<UserFavourite> _favourites;
    NavigationFragment* _fragment = nullptr;
};

}  // namespace plexar
