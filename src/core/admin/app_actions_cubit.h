#pragma once
// The state holder of the administrator actions screen. It builds the screen's content
// once (getAllData) and runs the administrator jobs: the configuration exports and
// imports, the database export, the start of the local server, and the generators and
// importers through the job services' GenerationJobs. Every job publishes
// Updating with its title, then Updated with its outcome or UpdateError with
// "Error in getting form data : " and what failed; no job throws to its caller.
//
// Used from the core worker only: a job returns once its last state is published, and
// subscribers hear every state on that thread (the screen's adapter forwards copies).
// Jobs share `fileNamesExported`, so the screen keeps its job entries disabled while a
// state says a job is running.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/admin_job_services.h"
#include "admin/app_actions_state.h"
#include "util/json.h"
#include "util/result.h"
#include "util/subscribers.h"

namespace plexar {

class DbConnection;
class GenerationJobs;
class SecretStore;

class AppActionsCubit {
public:
    using Subscriber = Subscribers<AppActionsState>::Subscriber;

    static constexpr std::string_view kContentFailure = "Error in getting form data";
    static constexpr std::string_view kJobFailure = "Error in getting form data : ";
    static constexpr std::string_view kMappingFailure = "Error in getting mapped data from the path : ";

    AppActionsCubit(std::shared_ptr<AppActionsContent> service, Json formValues,
                    AdminJobServices services, std::optional<std::string> actionName = std::nullopt);

    const AppActionsState& state() const { return _state; }
    int subscribe(Subscriber subscriber);
    void unsubscribe(int id);

    // Publishes Initial, then Loaded with the content the service builds for the action
    // name (the catalogue without one), or Error with kContentFailure.
    void getAllData();

    // ---- Jobs
    // One records file of the eleven record classes.
    void exportConfigLocal();
    // Per application, its menu-path and form-field tuple files.
    void exportConfigLocalForPlexar();
    // Every menu path posted to the configuration server.
    void exportConfig();
    // The database file of the export folder as the initial-database asset text.
    void exportDataBase();
    // Loads a records file from the configuration server (a number, a path on the
    // server or an absolute address) or, with `fromLocalPath`, from a file; marks the
    // configuration as synchronised once it is loaded.
    void importConfig(std::string_view source, bool fromLocalPath = false);
    void startLocalServer();
    // Generates the menu paths and form fields of the application with this code from
    // the database description its back-end publishes.
    void createRestApis(std::string_view applicationCode);
    // Runs the field-attribute action with the texts last entered for its parameters. An
    // action that is not one of the eight publishes Error with "\nFailed to complete "
    // and the key.
    void completeAppActionWithForm(std::string_view actionKey);
    // Links the top-level paths of the application with this code that share a key
    // field; those of Oracle EBS without a code, or when the application or its type is
    // not known.
    void createMenuPathsWithParentPathForAll(const std::optional<std::string>& applicationCode = std::nullopt);
    // ---- Maintenance, and the starts of the importers and the REST document writer
    void deleteConfig();
    void deletePersonalization();
    // Reloads the configuration of the installed applications; refuses, changing nothing,
    // when none is installed or one's configuration cannot be read again.
    void resetConfig();
    void updateTableDefinition();
    // Icons in turn for the maker's ERP paths.
    void createNewEntityFiles();
    // The Swagger import from the "VismaApiBaseUrl" setting.
    void startRestDocImport();
    // The REST documents into the "RestDocFolder" setting; their paths in fileNamesExported.
    void startRestCreateFile();
    // The table-file import's table and key passes over the "EbsTableFolder" and "EbsKeyFolder" settings.
    void createMenusFromTableFilesFunc();
    // importConfig from the source the settings name: the "Config Import URL", or with
    // `fromLocalPath` the "Config Import Local Path".
    void importConfigFromSettings(bool fromLocalPath);

    // The paths the last file export wrote, in order.
    const std::vector<std::string>& fileNamesExported() const { return _fileNamesExported; }

private:
    // Runs one job under the protocol: `work` gives the outcome text, or the whole text
    // of the failure (see failure()); a thrown failure becomes kJobFailure and its text.
    void runJob(std::string_view title, const std::function<Result<std::string>()>& work);
    static Error failure(std::string_view what);
    void publish(AppActionsState state);
    void publishContentState(AppActionsStateKind kind, std::string message);
    DbConnection& database() const;
    SecretStore& secrets() const;
    GenerationJobs& generationJobs() const;
    // Runs a job of the generators and importers under the protocol; what it reports
    // failing becomes the job's failure.
    void runGenerationJob(std::string_view title, const std::function<Result<std::string>(GenerationJobs&)>& job);
    // The decoded import file. Text that does not decode reports its own failure first,
    // then fails with kMappingFailure.
    Result<Json> importedObject(std::string_view source, bool fromLocalPath);
    Result<std::string> writtenFilesOutcome(std::string_view lead) const;

    std::shared_ptr<AppActionsContent> _service;
    Json _formValues;
    AdminJobServices _services;
    std::optional<std::string> _actionName;
    ScreenPartsSnapshot _screenParts = std::make_shared<const ScreenParts>();
    std::vector<std::string> _fileNamesExported;
    AppActionsState _state;
    Subscribers<AppActionsState> _subscribers;
};

}  // namespace plexar
