/*
 * Builds one JSON object out of whole database tables. recordsFile walks a fixed list of record
 * classes, looks each one's table up in the record registry, reads it through tableRows and files
 * the rows under the class name. The first failure ends the walk, so a caller gets either the
 * complete object or an error.
 */
#include "admin/records_file_export.h"

#include <string>

#include "definition/app_instance.h"
#include "definition/entity_registry.h"
#include "store/db_connection.h"

namespace plexar::RecordsFileExport {
namespace {

constexpr std::string_view kRecordClasses[] = {
    "MenuPath",       "UserFavourite",   "DashboardTab", "UserDashboard", "SavedSearchResult", "ChartDefinition",
    "NavigationGroup", "AppInstance",    "ReportHeader", "ReportLine",    "QorvaneApplication"};

// Overwrites only columns the row already has, so no row gains a member.
void nullSecrets(Json& instances)
{
    for (Json& row : instances)
        for (std::string_view column : AppInstance::kSecretColumns)
            if (const std::string name(column); row.contains(name))
                row[name] = nullptr;
}

}  // namespace

std::span<const std::string_view> recordClasses() { return kRecordClasses; }

Result<Json> tableRows(DbConnection& db, std::string_view tableName)
{
    // The table name comes from the record registry, never from input.
    auto rows = db.findBySQL("SELECT * FROM " + std::string(tableName));
    if (!rows)
        return Error{"the table " + std::string(tableName) + " cannot be read: " + rows.error()};
    // A null answer becomes [], so "items" is an array in this case too.
    return rows->is_null() ? Json::array() : std::move(*rows);
}

Result<Json> recordsFile(DbConnection& db)
{
    Json file = Json::object();
    for (std::string_view className : kRecordClasses) {
        const RegistryEntry* entry = findRegistryEntry(className);
        if (!entry)
            return Error{"the record class " + std::string(className) + " has no table"};
        auto rows = tableRows(db, entry->tableName);
        if (!rows)
            return Error{rows.error()};
        // Has to run before the rows are moved into the file below.
        if (className == "AppInstance")
            nullSecrets(*rows);
        file[std::string(className)] = Json{{"items", std::move(*rows)}};
    }
    return file;
}

}  // namespace plexar::RecordsFileExport
