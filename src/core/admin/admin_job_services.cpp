/*
 * Gathers what the administrator jobs need from a session into one set and reads settings through
 * it, with blank ones counted as missing.
 */
#include "admin/admin_job_services.h"

#include "services/preference_store.h"
#include "session/session.h"
#include "store/db_connection.h"
#include "util/file_utils.h"
#include "util/string_extension.h"
#include "util/text_basics.h"

namespace plexar {

AdminJobServices AdminJobServices::ofSession(Session& session, std::shared_ptr<LocalServerLauncher> localServer,
                                             std::shared_ptr<GenerationJobs> generation)
{
    // The values follow the order of the struct's fields. Database, files, preferences and secrets
    // are plain pointers obtained from the session, so the set must not be used after the session
    // ends.
    return AdminJobServices{session.services().database.get(),
                            session.services().transport,
                            &session.files(),
                            &session.prefs(),
                            session.services().secrets.get(),
                            std::move(localServer),
                            ConfigurationSources::of(session.services(), session.prefs()),
                            std::move(generation)};
}

std::optional<std::string> AdminJobServices::setting(std::string_view key) const
{
    if (!preferences)
        return std::nullopt;
    const auto value = preferences->getString(std::string(key));
    // Trimming comes before the test, so a value of only spaces gives none and " /tmp/out " gives
    // "/tmp/out".
    if (!value || !StringExtension::isNotNull(std::string(trimText(*value))))
        return std::nullopt;
    return std::string(trimText(*value));
}

}  // namespace plexar
