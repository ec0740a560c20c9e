/*
 * Loads favourites and works out what each one shows and opens. The module name and application
 * code given at construction decide only which rows getAllListWidgets returns; label, iconName and
 * targetOf work from their arguments alone, and targetOf queries the menu path anew on each call.
 */
#include "admin/user_favourite_integrator.h"

#include "definition/local_data_repository.h"
#include "session/login_state.h"
#include "util/text_basics.h"

namespace plexar {

UserFavouriteIntegrator::UserFavouriteIntegrator(std::optional<std::string> moduleName,
                                                 std::optional<std::string> applicationCode)
    : _moduleName(std::move(moduleName)), _applicationCode(std::move(applicationCode))
{
}

Result<std::vector<UserFavourite>> UserFavouriteIntegrator::getAllListWidgets(const LocalDataRepository& data) const
{
    // The filter needs both values; with either one missing, every favourite is listed.
    if (!_moduleName || !_applicationCode)
        return data.getAllRecordsAsObjects<UserFavourite>();
    // The inner join also drops favourites whose path_id is null or matches no menu path.
    return data.getRecordsAsObjectsFromSQL<UserFavourite>(
        "SELECT f.* FROM user_favourite f JOIN menu_path p ON p.id = f.path_id"
        " WHERE p.module_name = ? AND p.application_code = ?",
        {*_moduleName, *_applicationCode});
}

// Trimming only decides whether a text counts: name " " with description "Sales " gives "Sales ",
// its space kept.
std::string UserFavouriteIntegrator::label(const UserFavourite& favourite)
{
    // The table keeps a name in every row, so a favourite without one has an empty name.
    for (const auto& text : {favourite.linkName, favourite.description})
        if (text && !trimText(*text).empty())
            return *text;
    return "No Label";
}

std::string UserFavouriteIntegrator::iconName(const UserFavourite& favourite)
{
    return favourite.icon.value_or("data_usage");
}

Result<std::optional<FavouriteTarget>> UserFavouriteIntegrator::targetOf(const LoginState& logins, const LocalDataRepository& data,
                                                                         const UserFavourite& favourite)
{
    if (!favourite.pathId)
        return std::optional<FavouriteTarget>{};
    auto paths = data.getRecordsAsObjectsFromSQL<MenuPath>("SELECT * FROM menu_path WHERE id = ?",
                                                                          {*favourite.pathId});
    if (!paths)
        return Error{paths.error()};
    // A missing path is a success without a value, unlike a failed read.
    if (paths->empty())
        return std::optional<FavouriteTarget>{};
    auto path = std::make_shared<MenuPath>(std::move(paths->front()));
    return std::optional<FavouriteTarget>{FavouriteTarget{path, logins.getAppInstance(path->type)}};
}

}  // namespace plexar
