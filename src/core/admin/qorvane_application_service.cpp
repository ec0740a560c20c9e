/*
 * Installs, uninstalls and resets applications in the local configuration, and builds their
 * administration form. The public calls taking CoreServices make a HomeScreenService and pass it
 * to the overload that does the work. Installing and resetting first plan the files to load, then
 * replace the stored menu paths, form fields and modules inside one transaction; uninstalling only
 * removes them. The plan must come before the transaction, so that a failed plan is reported
 * before anything is deleted. The built-in local application is kept out of all three operations.
 */
#include "admin/qorvane_application_service.h"

#include "admin/application_modules.h"

#include "definition/entity_definition.h"
#include "definition/qorvane_application.h"
#include "definition/record_from_row.h"
#include "configuration/home_screen_service.h"
#include "store/db_connection.h"
#include "store/transaction.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Returns references to statics, so the result outlives the call. A null value means that the
// column has no choices.
const Json& choicesOfColumn(std::string_view column)
{
    static const Json dbTypes = {{"Sqlite", "Sqlite"}, {"Oracle", "Oracle"}, {"MySQL", "MySQL"},
                                 {"MsSql", "MsSql"}, {"PostgreSQL", "PostgreSQL"}};
    static const Json applicationTypes = {{"Internal", "Internal"}, {"External", "External"}};
    static const Json none;
    if (column == "db_type")
        return dbTypes;
    if (column == "application_type")
        return applicationTypes;
    return none;
}

// Letter case does not matter, so "LOCAL" and "Local" both match; an application without a code is
// not local.
bool isLocalApplication(const QorvaneApplication& application)
{
    return application.code && toLowerText(*application.code) == "local";
}

// Install and uninstall both read the application through here, which is what keeps the local one
// out of them.
Result<QorvaneApplication> readApplication(const HomeScreenService& service, std::int64_t applicationId)
{
    auto application = service.catalogueApplication(applicationId);
    if (application && isLocalApplication(*application))
        return Error{"The local configuration is built in: it is neither installed nor uninstalled."};
    return application;
}

// For messages only: the name, else the code, else a plain word.
std::string nameOf(const QorvaneApplication& application)
{
    return application.name.value_or(application.code.value_or("application"));
}

// The menu paths of the application's type (bare or qualified) and their form fields. The fields
// look up their path by its key: a subquery after IN would have SQLite build a temporary table.
Result<> deleteMenuPaths(DbConnection& db, const QorvaneApplication& application)
{
    // Without a type both parameters are NULL, and since a comparison with NULL is never true in
    // SQL, neither statement deletes a row. With the type "Sales" the values are "Sales" and
    // "EntityType.Sales".
    const Json type = application.type ? Json(*application.type) : Json(nullptr);
    const Json qualified = application.type ? Json("EntityType." + *application.type) : Json(nullptr);
    // The fields must go first: they are found through their menu path, so once the paths were
    // gone this would match nothing and the fields would be left behind.
    if (auto fields = db.execute("DELETE FROM menu_form_field WHERE EXISTS (SELECT 1 FROM menu_path p "
                                 "WHERE p.id = menu_form_field.menu_path_id AND (p.type = ? OR p.type = ?))",
                                 {type, qualified});
        !fields)
        return fields;
    return db.execute("DELETE FROM menu_path WHERE type = ? OR type = ?", {type, qualified});
}

// The application must have its id set, as it is dereferenced without a test; the callers pass
// records read from storage.
Result<> markInstalled(DbConnection& db, const QorvaneApplication& application, bool installed)
{
    return db.execute("UPDATE qorvane_application SET is_installed = ? WHERE id = ?",
                      {installed ? 1 : 0, *application.id});
}

// Replaces the application's menu paths by the planned files and its modules by those
// the new paths name; marks it installed.
Result<std::string> replaceConfiguration(HomeScreenService& service, const QorvaneApplication& application,
                                         const ConfigurationPlan& plan)
{
    DbConnection& db = service.connection();
    // Must run inside a transaction opened by the caller, because each step returns at its first
    // failure and the deletions before it would otherwise stand. The old paths go before the plan
    // is applied, since the deletion matches by type and would take the new ones too.
    if (auto deleted = deleteMenuPaths(db, application); !deleted)
        return Error{deleted.error()};
    auto notices = service.applyPlan(plan);
    if (!notices)
        return notices;
    // Comes after the plan is applied, because the modules are taken from the paths just loaded.
    if (auto modules = makeApplicationModules(db, application); !modules)
        return Error{"its modules: " + modules.error()};
    if (auto marked = markInstalled(db, application, true); !marked)
        return Error{marked.error()};
    return notices;
}

// Install and reset share this, so both load an application by the same rules, with the entity
// type derived from its stored type text.
Result<ConfigurationPlan> planFor(const HomeScreenService& service, const QorvaneApplication& application)
{
    return service.planInitialDataLoad(application, std::nullopt,
                                       EntityDefinition::getEntityTypeFromString(application.type));
}

}  // namespace

Result<std::string> QorvaneApplicationService::installApplication(const CoreServices& services, const PreferenceStore& preferences, std::int64_t applicationId,
                                                                  HomeScreenService::ProgressReport progress)
{
    auto service = HomeScreenService::of(services, preferences);
    // Set before the work starts, so that planning is covered as well as loading.
    service.reportProgressTo(std::move(progress));
    return installApplication(service, applicationId);
}

Result<std::string> QorvaneApplicationService::uninstallApplication(const CoreServices& services, const PreferenceStore& preferences, std::int64_t applicationId)
{
    auto service = HomeScreenService::of(services, preferences);
    return uninstallApplication(service, applicationId);
}

Result<std::string> QorvaneApplicationService::resetConfiguration(const CoreServices& services, const PreferenceStore& preferences)
{
    auto service = HomeScreenService::of(services, preferences);
    return resetConfiguration(service);
}

Result<std::string> QorvaneApplicationService::installApplication(HomeScreenService& service,
                                                                  std::int64_t applicationId)
{
    auto application = readApplication(service, applicationId);
    if (!application)
        return Error{application.error()};
    // Gives failures of planning and loading the same wording, naming the application.
    const auto failed = [&](const std::string& why) {
        return Error{"Install of " + nameOf(*application) + " failed: " + why};
    };
    // Planned outside the transaction; a failure here returns with the installed configuration
    // still in place.
    auto plan = planFor(service, *application);
    if (!plan)
        return failed(plan.error());
    // On success the text returned is the notices from applying the plan.
    auto installed = inOneTransaction(service.connection(),
                                      [&] { return replaceConfiguration(service, *application, *plan); });
    return installed ? installed : failed(installed.error());
}

Result<std::string> QorvaneApplicationService::uninstallApplication(HomeScreenService& service,
                                                                    std::int64_t applicationId)
{
    DbConnection& db = service.connection();
    auto application = readApplication(service, applicationId);
    if (!application)
        return Error{application.error()};
    // The paths, the modules and the installed mark change in one transaction, so the mark should
    // not disagree with what is stored.
    auto removed = inOneTransaction(db, [&]() -> Result<std::string> {
        if (auto deleted = deleteMenuPaths(db, *application); !deleted)
            return Error{deleted.error()};
        if (auto modules = removeApplicationModules(db, *application); !modules)
            return Error{modules.error()};
        if (auto marked = markInstalled(db, *application, false); !marked)
            return Error{marked.error()};
        // Success carries an empty text, as removing yields no notices.
        return std::string();
    });
    return removed ? removed : Error{"Uninstall of " + nameOf(*application) + " failed: " + removed.error()};
}

Result<std::string> QorvaneApplicationService::resetConfiguration(HomeScreenService& service)
{
    DbConnection& db = service.connection();
    // A row without a code is left out as well, because lower(NULL) <> 'local' is not true in SQL.
    // The order by id fixes the order of reloading and of the notices.
    auto rows = db.findBySQL("SELECT * FROM qorvane_application WHERE is_installed = 1 AND lower(code) <> 'local'"
                             " ORDER BY id");
    if (!rows)
        return Error{"Configuration reset failed: " + rows.error()};
    // Each application is kept beside its plan, and all plans are made before the first deletion.
    // If the third of three cannot be planned, the first two have not been touched.
    std::vector<std::pair<QorvaneApplication, ConfigurationPlan>> reloads;
    auto applications = parsedRecords<QorvaneApplication>(*rows);
    if (!applications)
        return Error{"Configuration reset failed: " + applications.error()};
    for (QorvaneApplication& application : *applications) {
        auto plan = planFor(service, application);
        if (!plan)
            return Error{"Configuration reset failed, nothing was changed: " + nameOf(application) + ": " +
                         plan.error()};
        // The application is moved from only here, after its plan is made and its name is no
        // longer needed for an error.
        reloads.emplace_back(std::move(application), std::move(*plan));
    }
    // One transaction spans all the applications, so a failure in a later one also concerns those
    // already replaced; the error message below relies on this.
    auto reset = inOneTransaction(db, [&]() -> Result<std::string> {
        std::vector<std::string> notices;
        for (const auto& [application, plan] : reloads) {
            auto replaced = replaceConfiguration(service, application, plan);
            if (!replaced)
                return Error{nameOf(application) + ": " + replaced.error()};
            // Empty notices are skipped to avoid blank lines: "a", "" and "b" are joined as two
            // lines.
            if (!replaced->empty())
                notices.push_back(*replaced);
        }
        return joinText(notices, "\n");
    });
    return reset ? reset : Error{"Configuration reset failed, nothing was changed: " + reset.error()};
}

Result<FormFields> QorvaneApplicationService::getEntityDefinitionFormFields()
{
    return guardedForm([] {
        FormFields fields = recordFormFields(QorvaneApplication::columnNames(), QorvaneApplication());
        // Taken by reference so that the choices go into the list being returned. Only db_type and
        // application_type receive any; the input type is not changed here.
        for (MenuFormField& field : fields) {
            if (const Json& choices = choicesOfColumn(field.name); !choices.is_null())
                field.selectList = choices;
        }
        return fields;
    });
}

}  // namespace plexar
