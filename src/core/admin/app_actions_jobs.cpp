// The jobs of the administrator action state holder.
#include <filesystem>
#include <stdexcept>

#include "admin/app_actions_cubit.h"
#include "admin/configuration_server.h"
#include "admin/export_file_writer.h"
#include "admin/local_server_launcher.h"
#include "admin/records_file_export.h"
#include "admin/tuple_files_export.h"
#include "backend/log_redaction.h"
#include "form/form_screen_utils.h"
#include "services/preference_store.h"
#include "configuration/configuration_files.h"
#include "util/file_io.h"
#include "util/file_utils.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

constexpr std::string_view kExportTitle = "Export Configuration";
constexpr std::string_view kExported = "\nDocuments are successfully  exported to ";
constexpr std::string_view kTuplesExported = "\nPlexar Documents are successfully  exported to ";
constexpr std::string_view kImported = "\nDocuments are successfully  imported from ";
constexpr std::string_view kDatabaseName = "qorvane_erp";

// Turns an unset pointer into an exception. The exports call it inside their job bodies, after the
// records have been read, so a failed read is reported before missing folders are noticed.
FileUtils& exportFolders(FileUtils* files)
{
    if (!files)
        throw std::logic_error("the administrator jobs have no export folders");
    return *files;
}

}  // namespace

void AppActionsCubit::exportConfigLocal()
{
    // Cleared outside the job body, so that a run which fails to read or write leaves an empty
    // list and not the names of the run before.
    _fileNamesExported.clear();
    runJob(kExportTitle, [&]() -> Result<std::string> {
        auto file = RecordsFileExport::recordsFile(database());
        if (!file)
            return failure(file.error());
        auto path = writeExportFile(exportFolders(_services.files), *file);
        if (!path)
            return failure(path.error());
        // The name is recorded once the file is written and before the outcome is worded, for
        // writtenFilesOutcome is handed the lead text and no file names.
        _fileNamesExported.push_back(path->string());
        return writtenFilesOutcome(kExported);
    });
}

void AppActionsCubit::exportConfigLocalForPlexar()
{
    _fileNamesExported.clear();
    runJob(kExportTitle, [&]() -> Result<std::string> {
        auto files = TupleFilesExport::tupleFiles(database());
        if (!files)
            return failure(files.error());
        // The files are written one after the other and the first failure ends the job. Nothing is
        // rolled back: if the third of five fails, the first two stay on disk and in
        // _fileNamesExported.
        for (const auto& file : *files) {
            auto path = writeExportFile(exportFolders(_services.files), file.content, file.name);
            // The file's name is put in front of the error, since the job writes several files and
            // the message has to tell which one failed.
            if (!path)
                return failure(file.name + ": " + path.error());
            _fileNamesExported.push_back(path->string());
        }
        return writtenFilesOutcome(kTuplesExported);
    });
}

void AppActionsCubit::exportConfig()
{
    runJob(kExportTitle, [&]() -> Result<std::string> {
        // The rows are read before the connection is looked at, so a database failure is reported
        // even when there is no transport. The job sends the menu_path table and no other.
        auto menuPaths = RecordsFileExport::tableRows(database(), "menu_path");
        if (!menuPaths)
            return failure(menuPaths.error());
        if (!_services.transport)
            return failure("no connection is available");
        // The base address setting is handed over as stored, set or not; checking it is left to
        // the callee. What comes back on success is the address shown in the outcome.
        auto address = ConfigurationServer::postMenuPaths(
            *_services.transport, _services.setting(AdminJobServices::kConfigServerBaseUrlKey), *menuPaths);
        if (!address)
            return failure(address.error());
        return std::string(kExported) + *address;
    });
}

void AppActionsCubit::exportDataBase()
{
    runJob("Export Database", [&]() -> Result<std::string> {
        const auto folder = _services.setting(AdminJobServices::kDbExportFolderKey);
        // Without the setting the job ends before the database file is attempted, and the message
        // names the key that has to be set.
        if (!folder)
            return failure("the database export folder is not set (setting " +
                           std::string(AdminJobServices::kDbExportFolderKey) + ")");
        if (auto written = FormScreenUtils::createDbZipFile(*folder, kDatabaseName); !written)
            return failure(written.error());
        return std::string(kExported) + (std::filesystem::path(*folder) / (std::string(kDatabaseName) + ".txt")).string();
    });
}

// Gets the configuration as JSON from a local file or over the connection. A missing transport, a
// request that cannot be built and a failed fetch come back once, worded by failure(). A text that
// does not decode goes through mapped, and so does a local file that cannot be read.
Result<Json> AppActionsCubit::importedObject(std::string_view source, bool fromLocalPath)
{
    // What was read but is no configuration file is reported twice: why, then what.
    const auto mapped = [&](Result<Json> object) -> Result<Json> {
        if (object)
            return object;
        // Published from here because the returned error carries just the general kMappingFailure
        // text; without this step the actual reason would be lost.
        publishContentState(AppActionsStateKind::AppActionsUpdateError, failure(object.error()).text);
        return Error{std::string(kMappingFailure)};
    };
    if (fromLocalPath) {
        // Blanks around the path are dropped, so " /tmp/a.json " reads /tmp/a.json.
        auto text = readFile(std::filesystem::path(std::string(trimText(source))));
        return mapped(text ? ConfigurationFiles::decode(*text) : Result<Json>(Error{text.error()}));
    }
    if (!_services.transport)
        return failure("no connection is available");
    auto request =
        ConfigurationServer::importRequest(source, _services.setting(AdminJobServices::kConfigServerBaseUrlKey));
    if (!request)
        return failure(request.error());
    auto fetched = ConfigurationServer::fetch(*_services.transport, *request);
    if (!fetched)
        return failure(fetched.error());
    return mapped(ConfigurationFiles::decode(*fetched));
}

void AppActionsCubit::importConfig(std::string_view source, bool fromLocalPath)
{
    runJob("Import Configuration", [&]() -> Result<std::string> {
        // A source of blanks counts as none. The message names the setting that belongs to the
        // chosen kind of import, as importConfigFromSettings passes an unset one on as blank text.
        if (trimText(source).empty())
            return failure(fromLocalPath ? "no source was given: set \"Config Import Local Path\" in the settings"
                                         : "no source was given: set \"Config Import URL\" in the settings");
        auto object = importedObject(source, fromLocalPath);
        // importedObject has already worded its error, so it is not put through failure() a second
        // time.
        if (!object)
            return Error{object.error()};
        if (auto loaded = ConfigurationFiles::loadRecordForm(database(), secrets(), *object); !loaded)
            return failure(loaded.error());
        // Set after the load has succeeded, so a failed import leaves the flag as it was. Without
        // a preference store the import still succeeds and the flag is not recorded.
        if (_services.preferences)
            _services.preferences->setBool(std::string(AdminJobServices::kPathSyncStatusKey), true);
        // A web address may carry credentials, so it is redacted before it reaches the message; a
        // local path is shown as it was given.
        return std::string(kImported) + (fromLocalPath ? std::string(source) : redactedUrl(source));
    });
}

void AppActionsCubit::startLocalServer()
{
    runJob("Start Local Server", [&]() -> Result<std::string> {
        // A null launcher is an expected case here and ends as an ordinary job failure, unlike
        // missing export folders or generators, which throw.
        if (!_services.localServer)
            return failure("the local server cannot be started on this device");
        if (auto started = _services.localServer->start(); !started)
            return failure(started.error());
        return std::string("\nThe local server is started");
    });
}

void AppActionsCubit::importConfigFromSettings(bool fromLocalPath)
{
    // The flag picks the setting to read and is passed on as well, so the key and the way of
    // reading always match.
    const auto key = fromLocalPath ? AdminJobServices::kConfigImportLocalKey : AdminJobServices::kConfigImportUrlKey;
    importConfig(_services.setting(key).value_or(""), fromLocalPath);
}

}  // namespace plexar
