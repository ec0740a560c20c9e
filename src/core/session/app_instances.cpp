/*
 * Builds the list of instances offered at login and hands it to the login state. Instances read
 * from the local tables first take over the sign-in data of the list held so far, and are then
 * matched with the application catalogue. That order matters, because the earlier tokens are read
 * from the same login state that receives the new list.
 */
#include "session/app_instances.h"

#include "definition/local_data_repository.h"
#include "session/existing_records.h"
#include "session/login_state.h"

namespace plexar {

namespace {

bool isInstalledApplicationOf(const QorvaneApplication& application, const AppInstance& instance)
{
    return application.code == instance.applicationCode && application.isInstalled == 1;
}

// An instance read afresh keeps what a sign-in gave it while the program runs.
void keepRunTimeState(std::vector<AppInstance>& reread, const std::vector<AppInstance>& before)
{
    // Instances are matched by id. The test for an id keeps two instances without one from
    // comparing equal and sharing tokens.
    for (AppInstance& instance : reread)
        for (const AppInstance& earlier : before)
            if (earlier.id && earlier.id == instance.id) {
                instance.token = earlier.token;
                instance.idToken = earlier.idToken;
                instance.oauthResponseParameters = earlier.oauthResponseParameters;
            }
}

}  // namespace

Result<std::optional<std::vector<AppInstance>>> setAppAndInstances(LoginState& logins,
                                                                   const LocalDataRepository& localTables,
                                                                   const Log& log, bool reload)
{
    // An empty catalogue counts as not loaded, so calls keep reading the tables until applications
    // are found.
    if (!reload && logins.allAplications() && !logins.allAplications()->empty())
        return logins.loadedAppInstanceList();

    auto read = ExistingRecords::findExistingAppInstanceRecords(localTables, log);
    if (!read)
        return Error{read.error()};
    std::vector<AppInstance>& instances = *read;
    // Must run before offerInstances, while the logins still hold the earlier list; on the first
    // load that list may be absent, and nothing is carried over.
    keepRunTimeState(instances, logins.loadedAppInstanceList().value_or(std::vector<AppInstance>{}));
    // Applications that cannot be read leave the ones read before in charge (the read logs why).
    if (auto applications = localTables.getAllRecordsAsObjects<QorvaneApplication>())
        logins.keepCatalogue(std::move(*applications));

    // Without a catalogue there is nothing to filter by, so the instances go out as read.
    if (!logins.allAplications() || logins.allAplications()->empty()) {
        logins.offerInstances(std::move(instances));
        return logins.loadedAppInstanceList();
    }
    // An instance whose code has two installed applications is added twice, and one with no
    // installed application is left out.
    std::vector<AppInstance> offered;
    for (const auto& instance : instances)
        for (const auto& application : *logins.allAplications())
            if (isInstalledApplicationOf(application, instance))
                offered.push_back(instance);
    logins.offerInstances(std::move(offered));
    return logins.loadedAppInstanceList();
}

AppInstance defaultLocalInstance()
{
    // Members not named here, the tokens among them, keep their defaults.
    return AppInstance({.id = 999,
                        .type = EntityType::local,
                        .instanceName = "Local",
                        .instanceCode = "local",
                        .authorizationType = AuthorizationType::basic});
}

}  // namespace plexar
