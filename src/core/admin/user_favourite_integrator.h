#pragma once
// The favourites a favourites screen lists: all of them, or, inside a module dashboard,
// those whose menu path belongs to that module and application. Also what each entry
// shows.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "definition/app_instance.h"
#include "definition/menu_path.h"
#include "definition/user_favourite.h"
#include "util/result.h"

namespace plexar {

class LocalDataRepository;
class LoginState;

// What tapping a favourite opens: its menu path, with the instance of the path's back-end.
struct FavouriteTarget {
    std::shared_ptr<const MenuPath> menuPath;
    std::optional<AppInstance> appInstance;
};

class UserFavouriteIntegrator {
public:
    UserFavouriteIntegrator(std::optional<std::string> moduleName, std::optional<std::string> applicationCode);

    // The favourites in stored order; fails when the table cannot be read.
    Result<std::vector<UserFavourite>> getAllListWidgets(const LocalDataRepository& data) const;

    // The name, else the description, else "No Label"; blank texts count as none.
    static std::string label(const UserFavourite& favourite);
    // The icon's name; "data_usage" when the favourite names none.
    static std::string iconName(const UserFavourite& favourite);
    // None when the favourite's menu path no longer exists.
    static Result<std::optional<FavouriteTarget>> targetOf(const LoginState& logins, const LocalDataRepository& data, const UserFavourite& favourite);

private:
    std::optional<std::string> _moduleName;
    std::optional<std::string> _applicationCode;
};

}  // namespace plexar
