#pragma once
// The content of the administrator actions screen: the catalogue of actions, or the form
// of one field-attribute action, grouped into titled boxes. Every entry is a button field
// whose buttonFunctionName names what pressing it does (see startAction) and whose
// buttonPath is the value handed to it (an application code or an action name). The
// field list is built on the first request and kept for later ones.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "admin/app_actions_content.h"
#include "definition/qorvane_application.h"

namespace plexar {

class ActionParameters;
class AppActionsCubit;
class LoginState;

class AppActionsService final : public AppActionsContent {
public:
    using Applications = std::optional<std::vector<QorvaneApplication>>;
    using ApplicationSource = std::function<Applications()>;

    // What the entries' buttons do, by buttonFunctionName.
    static constexpr std::string_view kOpenActionForm = "navigateToSpecificAppAction";
    static constexpr std::string_view kRunActionForm = "appActionWithForm";

    // `applications`: the catalogue the per-application entries and the application
    // choices come from; that of `logins` when none is given. `parameters` keeps the texts
    // last entered for the actions' parameters.
    AppActionsService(const LoginState& logins, ActionParameters& parameters, ApplicationSource applications = {});

    Result<ScreenParts> getFormWidgets(const Json& formValues, const std::optional<std::string>& actionName) override;

    // The action's form when it names a field-attribute action, else the catalogue.
    FormFields getAllFormFields(const std::optional<std::string>& actionName) const;
    FormFields genericFormFields() const;
    // The parameter fields of the action and its run button; none for another name.
    FormFields getAllFormFieldsForActions(const std::optional<std::string>& actionName) const;

    static SubListContainerName subListContainerName(std::string_view name);
    // Links everywhere but the run button of a form.
    static ButtonType buttonTypeOf(const MenuFormField& entry);

    // Starts the job of an entry on the state holder; false when the entry starts no job
    // (it is disabled, or it opens a page the screen shows).
    static bool startAction(AppActionsCubit& cubit, const MenuFormField& entry);

private:
    Applications applications() const;

    const LoginState& _logins;
    ActionParameters& _parameters;
    ApplicationSource _applications;
    FormFields _fields;
};

}  // namespace plexar
