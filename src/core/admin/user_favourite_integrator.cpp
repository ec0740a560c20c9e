#include "admin/user_favourite_integrator.h"

#include "store/local_data_repository.h"

namespace plexar {

UserFavouriteIntegrator::UserFavouriteIntegrator(std::optional<std::string> moduleName,
                                                 std::optional<std::string> applicationCode)
    : _moduleName(std::move(moduleName)), _applicationCode(std::move(applicationCode))
{
}

std::vector<UserFavourite> UserFavouriteIntegrator::getAllListWidgets() const
{
    if (!_moduleName || !_applicationCode)
        return LocalDataRepository::getAllRecordsAsObjects<UserFavourite>();
    return LocalDataRepository::getRecordsAsObjectsFromSQL<UserFavourite>(
        "SELECT f.* FROM user_favourite f JOIN menu_path p ON p.id = f.path_id"
        " WHERE p.module_name = ? AND p.application_code = ?",
        {*_moduleName, *_applicationCode});
}

std::string UserFavouriteIntegrator::label(const UserFavourite& favourite)
{
    return favourite.linkName.value_or(favourite.description.value_or("No Label"));
}

std::string UserFavouriteIntegrator::iconName(const UserFavourite& favourite)
{
    return favourite.icon.value_or("data_usage");
}

}  // namespace plexar
