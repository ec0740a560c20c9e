#pragma once
// Loading the configuration of an application: the tuple-form files bundled with the
// program, downloaded from addresses, or named by the application record itself.
//
// Every load runs in two steps. Planning reads and decodes every file the load needs
// (assets, downloads) and touches nothing; applying writes the planned files in one
// transaction. So a missing file, a failed download or a file that does not decode
// fails the load before anything is written, and a file the database refuses rolls
// back all of it.
#include <cstdint>
#include <memory>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "backend/backend_profile.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class AssetReader;
class DbConnection;
class HttpTransport;
struct QorvaneApplication;
class PreferenceStore;
struct CoreServices;

// Where configuration files come from.
struct ConfigurationSources {
    std::shared_ptr<const AssetReader> assets;
    std::shared_ptr<HttpTransport> transport;
    // Prefix of the downloadable standard files; none skips them with a notice.
    std::optional<std::string> downloadBaseUrl;

    // The installed asset reader, the back-end clients' transport and the preference
    // "ConfigDownloadBaseUrl".
    static ConfigurationSources of(const CoreServices& services, const PreferenceStore& preferences);
};

// One configuration file, decoded and ready to be written.
struct ConfigurationFile {
    std::string source;  // asset name or address, for messages
    Json content;        // tuple-form object
};

struct ConfigurationPlan {
    std::vector<ConfigurationFile> files;
    std::vector<std::string> notices;  // for the user: files skipped on purpose
    bool repairLocalMenus = false;
};

class HomeScreenService {
public:
    static constexpr std::string_view kServerFailure = "Unable to load configuration file from server : ";
    static constexpr std::string_view kDownloadBaseUrlKey = "ConfigDownloadBaseUrl";

    HomeScreenService(DbConnection& db, ConfigurationSources sources);
    // On the installed connection with the installed sources.
    static HomeScreenService of(const CoreServices& services, const PreferenceStore& preferences);

    // ---- Reading (nothing is written)
    // The catalogue application with this id; an error names an id that is not there.
    Result<QorvaneApplication> catalogueApplication(std::int64_t applicationId) const;
    Result<ConfigurationFile> readAssetFile(std::string_view assetPath) const;
    // https only (http only to this machine); a reply other than 2xx or a web page
    // instead of a file is a failure.
    Result<ConfigurationFile> downloadFile(std::string_view address) const;

    // ---- Single readers: all of the file(s) or nothing
    Result<> loadSqlDataFormFilePath(std::string_view assetPath);
    // Addresses separated by "|"; a failure names its address, and nothing of any
    // of them is kept.
    Result<> loadSqlDataFormServerPath(std::string_view addresses);

    // ---- Initial load of an application
    // The files of the application: its own addresses ("External": addresses
    // separated by "|"; otherwise groups separated by "," of addresses separated by
    // "|"), else the standard files of `applicationType`, or of the application type
    // of `entityType` when none is given. Errors name what is missing or failed.
    Result<ConfigurationPlan> planInitialDataLoad(const QorvaneApplication& application,
                                                  std::optional<ApplicationType> applicationType,
                                                  std::optional<EntityType> entityType) const;
    // How far a load has come, in percent: 0 when it starts, rising as each file is
    // written, 100 once it went through, 0 again when it failed. Called on the thread
    // that loads.
    using ProgressReport = std::function<void(double percent)>;
    void reportProgressTo(ProgressReport progress) { _progress = std::move(progress); }

    // Writes the planned files (and repairs the local menus when the plan says so) in
    // one transaction, reporting its progress; gives the plan's notices joined by line
    // breaks.
    Result<std::string> applyPlan(const ConfigurationPlan& plan);
    // Plans and applies the load of the catalogue application with this id, read
    // afresh from the database.
    Result<std::string> completeInitialDataLoad(std::optional<ApplicationType> applicationType,
                                                std::optional<EntityType> entityType,
                                                std::optional<std::int64_t> applicationId);

    static std::optional<ApplicationType> getApplicationTypeFromEntityType(EntityType entityType);
    // Path files first, then field files; empty for a type without standard files.
    static std::span<const StandardFile> standardFiles(std::optional<ApplicationType> applicationType);

    // Local menu paths whose entity definition holds an object stored as quoted text
    // get it back as an object.
    Result<> validateLocalMenus();

    DbConnection& connection() const { return _db; }

private:
    Result<std::vector<ConfigurationFile>> downloadAll(std::string_view addresses) const;
    Result<> planStandardFiles(std::optional<ApplicationType> applicationType, ConfigurationPlan& plan) const;
    void reportProgress(double percent) const;

    DbConnection& _db;
    ConfigurationSources _sources;
    ProgressReport _progress;
};

}  // namespace plexar
