/*
 * Does the work that precedes the first screen and turns its outcome into what that screen shows.
 * The result has three states: an error leads to the failure card, false to the application
 * catalogue, true to the home page.
 */
#include "startup/start_up_tasks.h"

#include <exception>

#include "auth/launch_page.h"
#include "services/core_services.h"
#include "services/secret_store.h"
#include "session/session.h"
#include "session/app_instances.h"
#include "session/local_data.h"
#include "store/db_connection.h"

namespace plexar {

Result<bool> runStartUpTasks(Session& session)
{
    // A program ended mid-sign-in left its sign-in page behind.
    if (const auto& dataFolder = session.services().dirs.applicationSupport; !dataFolder.empty())
        if (auto removed = LaunchPage::removeLeftovers(LaunchPage::folderIn(dataFolder)); !removed)
            session.services().log->write(removed.error());
    // Exceptions from here on become a failed result; a failed clean-up above is merely logged and
    // the start goes on.
    try {
        if (auto database = session.services().database->database(); !database)
            return Error{database.error()};
        const auto instances = setAppAndInstances(session.logins(), localData(session), *session.services().log, true);
        if (!instances)
            return Error{instances.error()};
        // An absent list and an empty one both count as no usable instance.
        return instances->has_value() && !(*instances)->empty();
    } catch (const std::exception& error) {
        return Error{error.what()};
    }
}

StartUpScreen startUpScreenFor(const Result<bool>& tasks)
{
    // Tested first, because the value may be read only from a successful result.
    if (!tasks)
        return StartUpScreen::failureCard;
    return *tasks ? StartUpScreen::homePage : StartUpScreen::applicationCatalogue;
}

std::string startUpFailureText(const std::string& failure)
{
    std::string text(kNoDefaultElementsMessage);
    // An empty reason adds no blank lines after the fixed message.
    if (!failure.empty())
        text += "\n\n" + failure;
    return text;
}

std::optional<std::string> secretsNotice(const CoreServices& services)
{
    return services.secrets->warning();
}

}  // namespace plexar
