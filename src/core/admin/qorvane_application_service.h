#pragma once
// The application catalogue (qorvane_application): its administration form, and
// installing, uninstalling and resetting the configuration of its applications.
//
// The operations run on the core worker and return when done. Their value is the
// text to show the user under "Action is complete" (empty, or notices such as
// skipped downloads); their error is the text naming what failed, and then the
// database is exactly as it was before the call.
#include <cstdint>
#include <string>

#include "definition/admin_form_fields.h"
#include "configuration/home_screen_service.h"

namespace plexar {

struct CoreServices;
class PreferenceStore;

struct QorvaneApplicationService {
    // The record's column lists, plus fixed choices (without an input kind) for
    // "db_type" and "application_type".
    static Result<FormFields> getEntityDefinitionFormFields();

    // Installs (or re-installs) the application with this id: its configuration
    // files are read first, then in one transaction the application's earlier menu
    // paths (type equal to the application's type, bare or as "EntityType.<type>")
    // and their form fields are deleted, every file is loaded, the modules the paths
    // name are grouped for the back-end's dashboard, and the application is marked
    // installed. The built-in local application cannot be installed.
    static Result<std::string> installApplication(const CoreServices& services, const PreferenceStore& preferences, std::int64_t applicationId,
                                                  HomeScreenService::ProgressReport progress = {});
    // Deletes the application's menu paths, their form fields and the module groups
    // its install made, and marks it not installed, in one transaction; the value is "".
    static Result<std::string> uninstallApplication(const CoreServices& services, const PreferenceStore& preferences, std::int64_t applicationId);
    // Reloads the standard configuration of every installed application: all files
    // are read first, and only when every one is ready are the applications' menu
    // paths replaced, in one transaction.
    static Result<std::string> resetConfiguration(const CoreServices& services, const PreferenceStore& preferences);

    // The same on a given service (its connection and file sources).
    static Result<std::string> installApplication(HomeScreenService& service, std::int64_t applicationId);
    static Result<std::string> uninstallApplication(HomeScreenService& service, std::int64_t applicationId);
    static Result<std::string> resetConfiguration(HomeScreenService& service);
};

}  // namespace plexar
