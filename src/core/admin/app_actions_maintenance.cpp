// The administrator jobs that maintain the configuration.
#include "admin/app_actions_cubit.h"
#include "admin/config_maintenance.h"
#include "admin/qorvane_application_service.h"
#include "configuration/home_screen_service.h"
#include "store/db_connection.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

Result<std::string> emptied(DbConnection& database, std::span<const std::string_view> tables, std::string_view done)
{
    // One table that fails is enough to turn the outcome into a failure. The reasons of all failed
    // tables are joined with "; " into one message, which gets the kJobFailure lead here.
    const std::vector<std::string> failures = emptyTables(database, tables);
    if (!failures.empty())
        return Error{std::string(AppActionsCubit::kJobFailure) + "not every table was emptied: " + joinText(failures, "; ")};
    return std::string(done);
}

}  // namespace

void AppActionsCubit::deleteConfig()
{
    runJob("Delete All Configs", [&]() -> Result<std::string> {
        return emptied(database(), kConfigurationTables, "\nAll configurations are deleted");
    });
}

void AppActionsCubit::deletePersonalization()
{
    runJob("Delete All Personalization", [&]() -> Result<std::string> {
        return emptied(database(), kPersonalisationTables, "\nAll personalization is deleted");
    });
}

void AppActionsCubit::resetConfig()
{
    runJob("Reset Config", [&]() -> Result<std::string> {
        // Counts installed applications other than the local one, in any letter case. A row whose
        // code is NULL is not counted either, because its comparison with 'local' is not true in
        // SQL.
        auto installed = database().findBySQL(
            "SELECT COUNT(*) AS n FROM qorvane_application WHERE is_installed = 1 AND lower(code) <> 'local'");
        if (!installed)
            return failure(installed.error());
        // COUNT gives one row even for an empty table, so row 0 exists. Stopping here keeps the
        // present configuration when there is nothing to reload from.
        if (installed->at(0)["n"] == 0)
            return failure("no installed application to reload the configuration from, so nothing was reset");
        // Works on a copy, so that adding the transport does not change the services' own sources;
        // the copy is then moved into the loader.
        ConfigurationSources sources = _services.configuration;
        sources.transport = _services.transport;
        HomeScreenService loader(database(), std::move(sources));
        auto reloaded = QorvaneApplicationService::resetConfiguration(loader);
        if (!reloaded)
            return failure(reloaded.error());
        // The reload may succeed and still have something to tell, which then follows on a line of
        // its own.
        return "\nThe configuration is reloaded" + (reloaded->empty() ? std::string() : "\n" + *reloaded);
    });
}

void AppActionsCubit::updateTableDefinition()
{
    runJob("Update Query Table", [&]() -> Result<std::string> {
        auto renamed = updateTableDefinitionSQL(database());
        if (!renamed)
            return failure(renamed.error());
        // False is a success as well: it means there was nothing left to rename.
        return std::string(*renamed ? "\nThe query table is updated" : "\nThe query table is already up to date");
    });
}

void AppActionsCubit::createNewEntityFiles()
{
    runJob("Create New Entity", [&]() -> Result<std::string> {
        auto given = assignIconsInTurn(database());
        if (!given)
            return failure(given.error());
        // The number is the count that assignIconsInTurn returned, so 12 reads "Icons are assigned
        // to 12 menu paths".
        return "\nIcons are assigned to " + std::to_string(*given) + " menu paths";
    });
}

}  // namespace plexar
