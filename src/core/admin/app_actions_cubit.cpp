/*
 * Each change of state goes through publish, which stores it and then tells the subscribers.
 * getAllData fills _screenParts, and the states of runJob carry that same snapshot; before the
 * content is loaded they carry an empty list. Jobs hand their work to runJob, which turns returned
 * and thrown failures alike into a published state.
 */
#include "admin/app_actions_cubit.h"

#include <stdexcept>

#include "store/db_connection.h"
#include "util/text_basics.h"

namespace plexar {

AppActionsCubit::AppActionsCubit(std::shared_ptr<AppActionsContent> service, Json formValues,
                                 AdminJobServices services, std::optional<std::string> actionName)
    : _service(std::move(service)),
      _formValues(std::move(formValues)),
      _services(std::move(services)),
      _actionName(std::move(actionName))
{
}

int AppActionsCubit::subscribe(Subscriber subscriber)
{
    return _subscribers.add(std::move(subscriber));
}

void AppActionsCubit::unsubscribe(int id) { _subscribers.remove(id); }

void AppActionsCubit::publish(AppActionsState state)
{
    // Stored before the subscribers are told, so one that calls state() finds the state it was
    // just handed.
    _state = std::move(state);
    _subscribers.tell(_state);
}

void AppActionsCubit::publishContentState(AppActionsStateKind kind, std::string message)
{
    publish(AppActionsState{kind, _screenParts, std::move(message)});
}

void AppActionsCubit::getAllData()
{
    publish(AppActionsState{});
    auto built = resultOf([&]() -> Result<ScreenParts> {
        if (!_service)
            return Error{"no service builds the content"};
        return _service->getFormWidgets(_formValues, _actionName);
    });
    // The outer result fails when the service threw, the inner one when it returned an error or
    // there is no service. Either way _screenParts keeps its earlier value.
    if (!built || !*built) {
        publish(AppActionsState{AppActionsStateKind::AppActionsError, nullptr, std::string(kContentFailure)});
        return;
    }
    _screenParts = std::make_shared<const ScreenParts>(std::move(**built));
    publishContentState(AppActionsStateKind::AppActionsLoaded, {});
}

// For example, "disk full" becomes "Error in getting form data : disk full".
Error AppActionsCubit::failure(std::string_view what) { return Error{std::string(kJobFailure) + std::string(what)}; }

void AppActionsCubit::runJob(std::string_view title, const std::function<Result<std::string>()>& work)
{
    publishContentState(AppActionsStateKind::AppActionsUpdating, std::string(title));
    auto outcome = resultOf(work);
    // A thrown failure gets its prefix here; a returned one is published as it is, because the
    // work has already applied failure() and a second call would double the prefix.
    if (!outcome)
        publishContentState(AppActionsStateKind::AppActionsUpdateError, failure(outcome.error()).text);
    else if (!*outcome)
        publishContentState(AppActionsStateKind::AppActionsUpdateError, outcome->error());
    else
        publishContentState(AppActionsStateKind::AppActionsUpdated, std::move(**outcome));
}

DbConnection& AppActionsCubit::database() const
{
    // This throws, so call it inside the work given to runJob, which turns the exception into an
    // UpdateError state.
    if (!_services.database)
        throw std::logic_error("the administrator jobs have no database");
    return *_services.database;
}

SecretStore& AppActionsCubit::secrets() const
{
    if (!_services.secrets)
        throw std::logic_error("the administrator jobs have no secret store");
    return *_services.secrets;
}

Result<std::string> AppActionsCubit::writtenFilesOutcome(std::string_view lead) const
{
    // With a.json and b.json written and the lead "Done ", the text is "Done [a.json, b.json]";
    // with no files it is "Done []".
    return std::string(lead) + "[" + joinText(_fileNamesExported, ", ") + "]";
}

}  // namespace plexar
