#pragma once
// What the administrator jobs work with: the database, the HTTP transport, the export
// folders, the settings, the secret store of the imported instances, the local server launcher, the sources of the configuration
// reload and the jobs of the generators and importers. None is owned; a session's own set
// lives as long as the session.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "configuration/home_screen_service.h"

namespace plexar {

class DbConnection;
class FileUtils;
class GenerationJobs;
class HttpTransport;
class LocalServerLauncher;
class PreferenceStore;
class SecretStore;
class Session;

struct AdminJobServices {
    // Settings without a default value, and the mark of an imported configuration.
    static constexpr std::string_view kConfigServerBaseUrlKey = "ConfigServerBaseUrl";
    static constexpr std::string_view kDbExportFolderKey = "DbExportFolder";
    static constexpr std::string_view kPathSyncStatusKey = "PathSyncStatus";
    static constexpr std::string_view kConfigImportUrlKey = "ConfigImport";
    static constexpr std::string_view kConfigImportLocalKey = "ConfigImportLocal";
    // Folders and addresses of the importers and the REST document writer.
    static constexpr std::string_view kTableFolderKey = "EbsTableFolder";
    static constexpr std::string_view kKeyFolderKey = "EbsKeyFolder";
    static constexpr std::string_view kVismaApiBaseUrlKey = "VismaApiBaseUrl";
    static constexpr std::string_view kRestDocFolderKey = "RestDocFolder";
    static constexpr std::string_view kRestDocServerUrlKey = "RestDocServerUrl";
    static constexpr std::string_view kRestDocDocumentationUrlKey = "RestDocDocumentationUrl";

    DbConnection* database = nullptr;
    std::shared_ptr<HttpTransport> transport;
    FileUtils* files = nullptr;
    PreferenceStore* preferences = nullptr;
    SecretStore* secrets = nullptr;
    std::shared_ptr<LocalServerLauncher> localServer;
    ConfigurationSources configuration;
    std::shared_ptr<GenerationJobs> generation;

    // The session's database, back-end clients' transport, export folders, settings, secret
    // store and configuration sources, with the given launcher and generators' jobs.
    static AdminJobServices ofSession(Session& session, std::shared_ptr<LocalServerLauncher> localServer,
                                      std::shared_ptr<GenerationJobs> generation);

    // The trimmed value of a setting; none when it is absent, empty or "null".
    std::optional<std::string> setting(std::string_view key) const;
};

}  // namespace plexar
