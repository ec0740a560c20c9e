/*
 * Decides which instances a session can offer and finds the one a request should use. A reload
 * reads the instances, carries over their sign-in tokens, narrows them by the installed
 * applications and keeps the outcome in session.logins.loadedAppInstanceList. Lookups for requests
 * do not use that list: they search the active sessions, by code or by back-end type. Print
 * templates are kept in the session after the first read that finds some.
 */
#include "state/global_states.h"

#include "definition/local_data_repository.h"
#include "session/local_data.h"
#include "state/existing_records.h"
#include "util/common_utils.h"

namespace plexar {

namespace {

// A matching code is not enough: an application known but not installed does not make its
// instances available.
bool isInstalledApplicationOf(const QorvaneApplication& application, const AppInstance& instance)
{
    return application.code == instance.applicationCode && application.isInstalled == 1;
}

// An instance read afresh keeps what a sign-in gave it while the program runs.
void keepRunTimeState(std::vector<AppInstance>& reread, const std::vector<AppInstance>& before)
{
    // Earlier instances without an id are passed over, since two missing ids would compare equal
    // and tokens could land on an unrelated instance.
    for (AppInstance& instance : reread)
        for (const AppInstance& earlier : before)
            if (earlier.id && earlier.id == instance.id) {
                // The earlier values win over the ones just read, even when they are empty.
                instance.token = earlier.token;
                instance.idToken = earlier.idToken;
                instance.oauthResponseParameters = earlier.oauthResponseParameters;
            }
}

}  // namespace

Result<std::optional<std::vector<AppInstance>>> GlobalStates::setAppAndInstances(Session& session, bool reload)
{
    // The kept list is reused only while applications are loaded; without them, every call reads
    // again, even when reload is false.
    if (!reload && session.logins.allAplications && !session.logins.allAplications->empty())
        return session.logins.loadedAppInstanceList;

    // A failure here returns before anything in the session has changed, so the previous list
    // stays usable.
    auto read = ExistingRecords::findExistingAppInstanceRecords(session);
    if (!read)
        return Error{read.error()};
    std::vector<AppInstance>& instances = *read;
    // Must run before loadedAppInstanceList is replaced below, because that old list is the source
    // of the tokens.
    keepRunTimeState(instances, session.logins.loadedAppInstanceList.value_or(std::vector<AppInstance>{}));
    // Applications that cannot be read leave the ones read before in charge (the read logs why).
    if (auto applications = localData(session).getAllRecordsAsObjects<QorvaneApplication>())
        session.logins.allAplications = std::move(*applications);

    if (!session.logins.allAplications || session.logins.allAplications->empty()) {
        session.logins.loadedAppInstanceList = std::move(instances);
        return session.logins.loadedAppInstanceList;
    }
    // With two installed applications of code "A", an instance of code "A" is listed twice; an
    // instance whose code has no installed application is left out. One left out also loses its
    // run-time tokens, as the next reload copies them from this list.
    std::vector<AppInstance> offered;
    for (const auto& instance : instances)
        for (const auto& application : *session.logins.allAplications)
            if (isInstalledApplicationOf(application, instance))
                offered.push_back(instance);
    session.logins.loadedAppInstanceList = std::move(offered);
    return session.logins.loadedAppInstanceList;
}

void GlobalStates::clearAllCaches(Session& session)
{
    session.caches.formHeaderMap.clear();
    session.caches.entityDetailsByUrl.clear();
    session.caches.entityDefinitionMap.clear();
    session.caches.searchResultMap.clear();
    // Reset to empty objects rather than null, so the three values remain JSON objects. Print
    // templates and entity screens are not touched by this method.
    session.caches.changedFormData = Json::object();
    session.caches.formData = Json::object();
    session.caches.genericDataCacheWithUrl = Json::object();
}

AppInstance GlobalStates::defaultLocalInstance()
{
    // The id 999 is also used by defaultWebInstance, so the id alone does not tell the two apart;
    // the type and the code do.
    return AppInstance({.id = 999,
                        .type = EntityType::local,
                        .instanceName = "Local",
                        .instanceCode = "local",
                        .authorizationType = AuthorizationType::basic});
}

AppInstance GlobalStates::defaultWebInstance(const Session& session)
{
    const auto& base = session.settings.webBaseUrl;
    std::optional<std::int64_t> port;
    // Text that gives no number leaves the port unset instead of making it 0.
    if (const auto number = CommonUtils::getInt(Json(session.settings.webHostPort)))
        port = number;
    // Both addresses are built from the same base: "B" gives "B/api" as host and "B/authenticate"
    // for login. Without a base both stay unset.
    return AppInstance({.id = 999,
                        .type = EntityType::oracleCloudSimilar,
                        .instanceName = "QORVANE_PROD",
                        .instanceCode = "QORVANE_PROD",
                        .hostName = base ? std::optional(*base + "/api") : std::nullopt,
                        .hostPort = port,
                        .authorizationType = AuthorizationType::JWT,
                        .loginUrl = base ? std::optional(*base + "/authenticate") : std::nullopt});
}

std::optional<AppInstance> GlobalStates::getAppInstance(const Session& session, std::optional<EntityType> entityType,
                                                        std::optional<std::string_view> instanceCode)
{
    // This guards both lookups: with no active sessions, the search by type gives nothing either,
    // although it reads a different map.
    if (session.logins.activeSessions.empty())
        return std::nullopt;
    if (instanceCode) {
        // Entries that hold something other than an AppInstance are skipped, and the first match
        // wins. A code without a match gives nothing; it does not fall back to the entity type.
        for (const auto& entry : session.logins.activeSessions)
            if (const auto* instance = std::get_if<AppInstance>(&entry); instance && instance->instanceCode == *instanceCode)
                return *instance;
        return std::nullopt;
    }
    if (!entityType)
        return std::nullopt;
    const auto active = session._activeSessionsMap.find(*entityType);
    if (active == session._activeSessionsMap.end())
        return std::nullopt;
    return active->second.instance;
}

Result<std::vector<PrintTemplate>> GlobalStates::printTemplates(Session& session)
{
    // A failed read returns before the assignment, so the next call tries again. Callers get a
    // copy of the kept list.
    if (session._printTemplates.empty()) {
        auto read = localData(session).getAllRecordsAsObjects<PrintTemplate>();
        if (!read)
            return Error{read.error()};
        session._printTemplates = std::move(*read);
    }
    return session._printTemplates;
}

}  // namespace plexar
