/*
 * Loads the configuration of an application from the program's assets or from a server into the
 * database. The work has two stages: planning reads and decodes the files into a ConfigurationPlan
 * without writing to the database, then applyPlan() writes the plan in one transaction and reports
 * progress. A download or decoding failure therefore leaves the database as it was.
 * completeInitialDataLoad() runs both stages for an application of the catalogue, while the two
 * loadSqlDataForm methods build a plan from paths or addresses given directly.
 */
#include "configuration/home_screen_service.h"

#include <algorithm>

#include "services/http_transport.h"
#include "backend/rest_service.h"
#include "backend/backend_system.h"
#include "definition/qorvane_application.h"
#include "definition/record_from_row.h"
#include "services/asset_reader.h"
#include "services/core_services.h"
#include "services/preference_store.h"
#include "configuration/configuration_files.h"
#include "store/db_connection.h"
#include "store/transaction.h"
#include "util/address_policy.h"
#include "util/json_text.h"
#include "util/string_extension.h"
#include "util/text_basics.h"
#include "util/text_replace.h"

namespace plexar {
namespace {

constexpr std::string_view kExternalApplication = "External";
constexpr std::string_view kPathMissing =
    "Configuration file path is missing. Please provide the full path of the configuration file of your "
    "custom applications.Ex: https://config.example.com/plexar/custom_application.txt";
constexpr std::string_view kTypeMissing = "Application Type is missing. Enter application and try again ";

std::string trimmed(std::string_view text)
{
    return std::string(trimText(text));
}

// Blank parts are dropped and the rest trimmed, so "a | | b" split at "|" gives "a" and "b". A
// text of separators alone gives an empty list, not an error.
std::vector<std::string> nonEmptyParts(std::string_view text, std::string_view separator)
{
    std::vector<std::string> parts;
    for (const std::string& part : splitText(text, separator))
        if (!trimText(part).empty())
            parts.push_back(trimmed(part));
    return parts;
}

// For callers that report only success or failure. Their plans hold files alone; notices are added
// by planStandardFiles().
Result<> withoutNotices(const Result<std::string>& applied)
{
    if (!applied)
        return Error{applied.error()};
    return {};
}

}  // namespace

ConfigurationSources ConfigurationSources::of(const CoreServices& services, const PreferenceStore& preferences)
{
    // The download address stays unset when the setting is absent or counts as null;
    // planStandardFiles() then skips the files that would need it.
    ConfigurationSources sources{services.assets, services.transport, std::nullopt};
    if (auto base = preferences.getString(std::string(HomeScreenService::kDownloadBaseUrlKey));
        base && StringExtension::isNotNull(*base))
        sources.downloadBaseUrl = trimmed(*base);
    return sources;
}

HomeScreenService::HomeScreenService(DbConnection& db, ConfigurationSources sources)
    : _db(db), _sources(std::move(sources))
{
}

HomeScreenService HomeScreenService::of(const CoreServices& services, const PreferenceStore& preferences)
{
    // The database pointer is dereferenced here, so the services must already hold an open
    // database. The service keeps a reference to it and must not outlive it.
    return HomeScreenService(*services.database, ConfigurationSources::of(services, preferences));
}

Result<QorvaneApplication> HomeScreenService::catalogueApplication(std::int64_t applicationId) const
{
    // A missing application shows up as an empty row, not as an error of the query, so both cases
    // are tested.
    auto row = _db.findById(QorvaneApplication::kTableName, "id", applicationId);
    if (!row)
        return Error{row.error()};
    if (row->empty())
        return Error{"Application " + std::to_string(applicationId) + " is not in the catalogue."};
    return parsedRecord<QorvaneApplication>(*row);
}

Result<ConfigurationFile> HomeScreenService::readAssetFile(std::string_view assetPath) const
{
    const std::string where = "configuration file " + std::string(assetPath);
    if (!_sources.assets)
        return Error{where + ": the program's assets are not available"};
    auto text = _sources.assets->read(assetPath);
    if (!text)
        return Error{where + ": " + text.error()};
    auto content = ConfigurationFiles::decode(*text);
    if (!content)
        return Error{where + ": " + content.error()};
    return ConfigurationFile{std::string(assetPath), std::move(*content)};
}

// Each check guards the next step: the address before anything is sent, the status and final
// address before the body is read, and the body's first character before it is decoded. Every
// error carries the address through `fail`.
Result<ConfigurationFile> HomeScreenService::downloadFile(std::string_view address) const
{
    const auto fail = [&](const std::string& why) {
        return Error{std::string(kServerFailure) + std::string(address) + ": " + why};
    };
    if (auto allowed = checkHttpsOrLoopback(address); !allowed)
        return fail(allowed.error());
    if (!_sources.transport)
        return fail("no connection is available");
    HttpRequest request;
    request.url = std::string(address);
    auto reply = _sources.transport->send(request);
    if (!reply)
        return fail(reply.error());
    if (!reply->isSuccess())
        return fail("the server answered with status " + std::to_string(reply->statusCode));
    // The transport may have followed a redirect, so the address that really answered must pass
    // the same check as the one asked for. An empty reply address is let through, since there is
    // nothing to check.
    if (auto redirected = checkHttpsOrLoopback(reply->url); !reply->url.empty() && !redirected)
        return fail("redirected to " + reply->url + ": " + redirected.error());
    const std::string_view body = trimText(reply->body);
    // '<' is no Base64 character, so no valid file can start with it. The test gives the user a
    // clearer message than a failed decoding would, for instance when a login page is sent with a
    // success status.
    if (body.starts_with('<'))
        return fail("the server sent a web page instead of a configuration file");
    auto content = ConfigurationFiles::decode(body);
    if (!content)
        return fail(content.error());
    return ConfigurationFile{std::string(address), std::move(*content)};
}

// All or nothing: the first address that fails ends the list, and the files already fetched are
// dropped.
Result<std::vector<ConfigurationFile>> HomeScreenService::downloadAll(std::string_view addresses) const
{
    std::vector<ConfigurationFile> files;
    for (const std::string& address : nonEmptyParts(addresses, "|")) {
        auto file = downloadFile(address);
        if (!file)
            return Error{file.error()};
        files.push_back(std::move(*file));
    }
    return files;
}

Result<> HomeScreenService::loadSqlDataFormFilePath(std::string_view assetPath)
{
    auto file = readAssetFile(assetPath);
    if (!file)
        return Error{file.error()};
    ConfigurationPlan plan;
    plan.files.push_back(std::move(*file));
    return withoutNotices(applyPlan(plan));
}

Result<> HomeScreenService::loadSqlDataFormServerPath(std::string_view addresses)
{
    auto files = downloadAll(addresses);
    if (!files)
        return Error{files.error()};
    ConfigurationPlan plan;
    plan.files = std::move(*files);
    return withoutNotices(applyPlan(plan));
}

// Gives no type when the backend's navigation profile names none.
std::optional<ApplicationType> HomeScreenService::getApplicationTypeFromEntityType(EntityType entityType)
{
    return backendSystemOf(entityType).profile().navigation.applicationType;
}

// Without an application type there are no standard files, so a plan made from them stays empty
// without being an error.
std::span<const StandardFile> HomeScreenService::standardFiles(std::optional<ApplicationType> applicationType)
{
    return applicationType ? standardFilesOf(*applicationType) : std::span<const StandardFile>();
}

Result<> HomeScreenService::planStandardFiles(std::optional<ApplicationType> applicationType,
                                              ConfigurationPlan& plan) const
{
    std::vector<std::string> skipped;
    for (const StandardFile& standard : standardFiles(applicationType)) {
        // A missing download address is no failure: the names are gathered for one notice, and the
        // files that come with the program are still loaded.
        if (standard.download && !_sources.downloadBaseUrl) {
            // Leaves out the first character of the name, which must not be empty: substr(1) on an
            // empty view throws.
            skipped.push_back(std::string(standard.name.substr(1)));
            continue;
        }
        // Address and name are joined as they are, so one of them has to bring the separator
        // between them.
        auto file = standard.download ? downloadFile(*_sources.downloadBaseUrl + std::string(standard.name))
                                      : readAssetFile(standard.name);
        if (!file)
            return Error{file.error()};
        plan.files.push_back(std::move(*file));
    }
    if (!skipped.empty())
        plan.notices.push_back("The downloadable configuration files " + joinText(skipped, ", ") +
                               " were skipped: no download address is set (setting " +
                               std::string(kDownloadBaseUrlKey) + ").");
    return {};
}

// Three routes, tried in order: an external application must name its own files, another
// application may name them, and the rest get the standard files of their type. Only the last
// route asks for the repair of local menus.
Result<ConfigurationPlan> HomeScreenService::planInitialDataLoad(const QorvaneApplication& application,
                                                                 std::optional<ApplicationType> applicationType,
                                                                 std::optional<EntityType> entityType) const
{
    ConfigurationPlan plan;
    const bool hasOwnFiles = StringExtension::isNotNull(application.configFilePath);
    if (application.applicationType == kExternalApplication) {
        if (!hasOwnFiles)
            return Error{std::string(kPathMissing)};
        // Here only "|" separates addresses; a comma remains part of the address.
        auto files = downloadAll(*application.configFilePath);
        if (!files)
            return Error{files.error()};
        plan.files = std::move(*files);
        return plan;
    }
    if (hasOwnFiles) {
        std::vector<std::string> failures;
        // Commas part groups, and "|" parts the addresses within one: "a|b,c" gives the groups
        // "a|b" and "c". If b fails, c is still tried, so that the user sees the failures of all
        // groups at once. One failed group is enough to give up the plan.
        for (const std::string& group : nonEmptyParts(*application.configFilePath, ",")) {
            auto files = downloadAll(group);
            if (!files)
                failures.push_back(files.error());
            else
                std::ranges::move(*files, std::back_inserter(plan.files));
        }
        if (!failures.empty())
            return Error{joinText(failures, " \n ")};
        return plan;
    }
    // An application without a type is refused only where the backend's profile says that it needs
    // one.
    if (!StringExtension::isNotNull(application.applicationType) &&
        backendSystemOf(entityType).profile().navigation.needsApplicationType)
        return Error{std::string(kTypeMissing)};
    // A type given by the caller wins; the entity type only fills the gap.
    if (!applicationType && entityType)
        applicationType = getApplicationTypeFromEntityType(*entityType);
    if (auto planned = planStandardFiles(applicationType, plan); !planned)
        return Error{planned.error()};
    plan.repairLocalMenus = true;
    return plan;
}

void HomeScreenService::reportProgress(double percent) const
{
    if (_progress)
        _progress(percent);
}

// Writes the files in plan order and then repairs the menus, all in one transaction, so a failed
// repair also takes back the files. Returns the notices, one per line, or an empty text when there
// are none.
Result<std::string> HomeScreenService::applyPlan(const ConfigurationPlan& plan)
{
    reportProgress(0.0);
    auto applied = inOneTransaction(_db, [&]() -> Result<std::string> {
        // The extra 1 keeps a last share for the end of the transaction and the divisor above
        // zero. With 3 files and a repair the step is 100 / 5 = 20: progress goes 20, 40, 60, 80,
        // and 100 follows once the transaction has succeeded.
        const double step = 100.0 / static_cast<double>(plan.files.size() + (plan.repairLocalMenus ? 1 : 0) + 1);
        double done = 0.0;
        for (const ConfigurationFile& file : plan.files) {
            if (auto loaded = ConfigurationFiles::loadTupleForm(_db, file.content); !loaded)
                return Error{"configuration file " + file.source + ": " + loaded.error()};
            reportProgress(done += step);
        }
        if (plan.repairLocalMenus) {
            if (auto repaired = validateLocalMenus(); !repaired)
                return Error{repaired.error()};
            reportProgress(done += step);
        }
        return joinText(plan.notices, "\n");
    });
    // Reported after the transaction has ended, so 100 is not shown for work that is rolled back;
    // a failure sets the progress back to 0.
    reportProgress(applied ? 100.0 : 0.0);
    return applied;
}

Result<std::string> HomeScreenService::completeInitialDataLoad(std::optional<ApplicationType> applicationType,
                                                               std::optional<EntityType> entityType,
                                                               std::optional<std::int64_t> applicationId)
{
    if (!applicationId)
        return Error{"No application was given to load."};
    auto application = catalogueApplication(*applicationId);
    if (!application)
        return Error{application.error()};
    auto plan = planInitialDataLoad(*application, applicationType, entityType);
    if (!plan)
        return Error{plan.error()};
    return applyPlan(*plan);
}

// Mends definitions in which a nested object was stored between quotes, as if it were a text. Runs
// inside applyPlan()'s transaction after the files, so it sees the rows they have just added as
// well as older ones.
Result<> HomeScreenService::validateLocalMenus()
{
    auto rows = _db.findBySQL(
        "SELECT id, entity_definition FROM menu_path WHERE instance_name LIKE ? AND entity_definition IS NOT NULL",
        {"%LOCAL%"});
    if (!rows)
        return Error{"repairing the local menus failed: " + rows.error()};
    for (const Json& row : *rows) {
        if (!row["entity_definition"].is_string())
            continue;
        const std::string& stored = row["entity_definition"].get_ref<const std::string&>();
        std::string repaired = stored;
        // The two replacements remove the quote before the nested object and the one after it:
        // {"a":"{"b":"c"}"} becomes {"a":{"b":"c"}"} and then {"a":{"b":"c"}}.
        replaceAll(repaired, "\"{\"", "{\"");
        replaceAll(repaired, "\"}\"", "\"}");
        // A definition without these patterns is not written back, so a second run changes nothing
        // in rows already mended.
        if (repaired == stored)
            continue;
        if (auto saved = _db.execute("UPDATE menu_path SET entity_definition = ? WHERE id = ?",
                                     {repaired, row["id"]});
            !saved)
            return Error{"repairing local menu path " + jsonText(row["id"]) + " failed: " + saved.error()};
    }
    return {};
}

}  // namespace plexar
