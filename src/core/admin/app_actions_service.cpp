/*
 * Builds the fields of the administrator actions screen and turns a pressed entry into a call on
 * the job state holder. A request first tries the form of the named field-attribute action and
 * falls back to the catalogue; the fields are then sorted into boxes by their names. A button and
 * its job are tied together by text alone: the handler name put into the button here is looked up
 * again in startAction, so a new entry needs the same spelling in both. Its box likewise depends
 * on the exact label or on words within it.
 */
#include "admin/app_actions_service.h"

#include <array>
#include <map>
#include <stdexcept>

#include "admin/app_actions_cubit.h"
#include "admin/field_attribute_actions.h"
#include "admin/screen_boxes.h"
#include "session/action_parameters.h"
#include "session/session.h"
#include "util/identifier_labels.h"
#include "util/text_basics.h"

namespace plexar {
namespace {

// Compared with whole entry names, so a label changed in kFixedEntries must be changed here too. A
// label found in neither list, such as "Export Database", lands in OtherActions unless it matches
// one of the business system names.
constexpr std::string_view kLocalNames[] = {
    "Export Config Locally",  "Export Config To One File",  "Reset Config",
    "Import Config From Local Device", "Delete All Personalization", "Delete All Configs",
    "Update Query Table",     "Create New Entity",          "REST Doc Import"};
constexpr std::string_view kServerNames[] = {"Export Config To Server", "Import Config From Server",
                                             "Start Local Server"};

// One catalogue entry that does not depend on an application. With enabled false the entry is
// still shown, but read-only, and startAction refuses it.
struct FixedEntry {
    std::string_view label;
    std::string_view handler;
    bool enabled;
};

// The entries after the per-application ones, in catalogue order.
constexpr FixedEntry kFixedEntries[] = {
    {"Export Config To Server", "exportConfig", false},
    {"Export Config Locally", "exportConfigLocalForPlexar", true},
    {"Export Database", "exportDataBase", false},
    {"Export Config To One File", "exportConfigLocal", true},
    {"Import Config From Server", "importConfigFromServer", true},
    {"Start Local Server", "startLocalServer", true},
    {"Import Config From Local Device", "importConfigFromLocalDevice", true},
    {"Reset Config", "resetConfig", false},
    {"Delete All Configs", "deleteConfig", false},
    {"Delete All Personalization", "deletePersonalization", false},
    {"Update Query Table", "updateTableDefinition", false},
    {"Create New Entity", "createNewEntityFiles", false},
    {"REST Doc Import", "startRestDocImport", false},
    {"Create REST Files", "startRestCreateFile", false},
    {"Create Ebs Menus", "createEbsMenusFunc", false},
};

// Handlers whose jobs take different arguments. They are named once because both the button
// builders and startAction use them.
constexpr std::string_view kDescribedTablesChildPaths = "createMenuPathsWithParentPathForEbs";
constexpr std::string_view kRestApis = "createMenusForBusinessSystems";
constexpr std::string_view kAllPaths = "createMenuPathsWithParentPathForAll";

// Text for which no capitalised form comes back gives a blank label.
std::string capitalWords(std::string_view text) { return getCapitalWords(text).value_or(""); }

// The name serves as the label as well. The value travels in buttonPath and is read again by
// startAction when the entry is pressed.
MenuFormField button(std::string name, std::string_view handler, std::optional<std::string> value,
                     bool confirm, bool readOnly = false)
{
    // Copied first, because name is moved from in the next statement.
    std::string label = name;
    return MenuFormField(std::move(name), {.label = std::move(label), .inputType = InputType::button,
                                           .isReadonly = readOnly, .isConfirmationRequired = confirm,
                                           .buttonPath = std::move(value),
                                           .buttonFunctionName = std::string(handler)});
}

// The word "null" in any letter case counts as unset, so "NULL" is unset while "nullable" is set.
bool isSet(const std::optional<std::string>& text)
{
    return text && !text->empty() && toLowerText(*text) != "null";
}

// Decides which applications get entries of their own. The order of the tests matters: code is
// read in the last one, after isSet has shown that it is there. An application coded "LOCAL" is
// left out.
bool qualifies(const QorvaneApplication& application)
{
    return isSet(application.dbType) && isSet(application.code) && toLowerText(*application.code) != "local";
}

Json criteriaChoices()
{
    Json choices = Json::object();
    // The key is the enumerator's text and the shown value is made of words from its toValue text,
    // trimmed. A new enumerator therefore appears in the list without a change here.
    for (SelectCriteriaType type : enumValues<SelectCriteriaType>())
        choices[toText(type)] = std::string(trimText(capitalWords(toValue(type))));
    return choices;
}

Json applicationChoices(const AppActionsService::Applications& applications)
{
    // Stops the form instead of offering an empty list. The catalogue is more lenient:
    // genericFormFields just leaves out the per-application entries when nothing is loaded.
    if (!applications)
        throw std::runtime_error("the applications are not loaded yet");
    Json choices = Json::object();
    for (const QorvaneApplication& application : *applications) {
        if (!application.code || !application.name)
            throw std::runtime_error("an application has no code or no name");
        // Keyed by code, so if two applications share a code the later name replaces the earlier
        // one.
        choices[*application.code] = *application.name;
    }
    return choices;
}

}  // namespace

AppActionsService::AppActionsService(Session& session, ApplicationSource applications)
    : _session(session), _applications(std::move(applications))
{
}

AppActionsService::Applications AppActionsService::applications() const
{
    // A source given at construction takes precedence over the session's list. Either is asked
    // anew on each call; nothing is kept here.
    return _applications ? _applications() : _session.logins().allAplications();
}

Result<ScreenParts> AppActionsService::getFormWidgets(const Json&, const std::optional<std::string>& actionName)
{
    // Once filled, the list is used for whatever action name comes later, so one object serves one
    // form. A failed build leaves it empty, and the next request tries again.
    if (_fields.empty()) {
        auto built = guardedForm([&] { return getAllFormFields(actionName); });
        if (!built)
            return Error{built.error()};
        _fields = std::move(*built);
    }
    return groupIntoBoxes(_fields, [](const MenuFormField& field) { return subListContainerName(field.name); });
}

FormFields AppActionsService::getAllFormFields(const std::optional<std::string>& actionName) const
{
    FormFields form = getAllFormFieldsForActions(actionName);
    // An empty form can stand for "no such action", because a known action yields at least its run
    // button even without parameters.
    return form.empty() ? genericFormFields() : form;
}

FormFields AppActionsService::genericFormFields() const
{
    FormFields entries;
    // The name has no spaces and is what subListContainerName looks for. Since button() makes the
    // label from the name, the readable label is set afterwards.
    MenuFormField childPaths = button("CreateAllPathsForOracleEBS", kDescribedTablesChildPaths, std::nullopt, true);
    childPaths.label = "Create All Paths For Oracle EBS";
    entries.push_back(std::move(childPaths));
    // These entries open a form and run nothing yet, so they ask for no confirmation; the run
    // button of that form does.
    for (const FieldAttributeAction& action : fieldAttributeActions())
        entries.push_back(button(capitalWords(action.name), kOpenActionForm, std::string(action.name), false));

    std::vector<QorvaneApplication> qualifying;
    if (const Applications all = applications())
        std::ranges::copy_if(*all, std::back_inserter(qualifying), qualifies);
    // Two passes keep the kinds together: applications A and B give REST A, REST B, then paths A,
    // paths B.
    for (const QorvaneApplication& application : qualifying)
        entries.push_back(button("Create REST APIs For " + application.name.value_or(""), kRestApis,
                                 application.code, true));
    for (const QorvaneApplication& application : qualifying)
        entries.push_back(button("Create All Paths For " + application.name.value_or(""), kAllPaths,
                                 application.code, true));

    // The table says enabled while the button wants read-only, hence the negation.
    for (const FixedEntry& entry : kFixedEntries)
        entries.push_back(button(std::string(entry.label), entry.handler, std::nullopt, true, !entry.enabled));
    return entries;
}

FormFields AppActionsService::getAllFormFieldsForActions(const std::optional<std::string>& actionName) const
{
    const FieldAttributeAction* action = actionName ? findFieldAttributeAction(*actionName) : nullptr;
    if (!action)
        return {};
    FormFields form;
    for (std::string_view parameter : action->parameters) {
        // Made of the action and the parameter. The same key names the field's column and finds
        // its remembered text, so the two cannot drift apart.
        const std::string key = ActionParameters::key(action->name, parameter);
        MenuFormField field(capitalWords(parameter), {.label = capitalWords(parameter),
                                                      .inputType = InputType::textField,
                                                      .dbColumnName = key,
                                                      .textEditingController = _session.actionParameters().text(key)});
        // These two parameters are picked from a list; the others stay free text. The application
        // list throws when it cannot be built.
        if (parameter == "selectCriteriaType") {
            field.inputType = InputType::select;
            field.selectList = criteriaChoices();
        } else if (parameter == "applicationCode") {
            field.inputType = InputType::select;
            field.selectList = applicationChoices(applications());
        }
        // The form opens with the text remembered for the key.
        field.defaultValue = field.textEditingController;
        form.push_back(std::move(field));
    }
    // Comes last and carries the action's own name, not the capitalised label, for
    // completeAppActionWithForm looks the action up by it.
    form.push_back(button(capitalWords(action->name), kRunActionForm, std::string(action->name), true));
    return form;
}

SubListContainerName AppActionsService::subListContainerName(std::string_view name)
{
    if (name == "CreateAllPathsForOracleEBS")
        return SubListContainerName::BusinessSystem;
    if (std::ranges::find(kLocalNames, name) != std::end(kLocalNames))
        return SubListContainerName::Local;
    if (std::ranges::find(kServerNames, name) != std::end(kServerNames))
        return SubListContainerName::Server;
    // These names end in the application's name, so a part is looked for: "Create All Paths For
    // Payroll" belongs to BusinessSystem. The whole-name lists are tried first.
    if (name.find("Create REST APIs") != std::string_view::npos || name.find("Create All Paths") != std::string_view::npos)
        return SubListContainerName::BusinessSystem;
    return SubListContainerName::OtherActions;
}

ButtonType AppActionsService::buttonTypeOf(const MenuFormField& entry)
{
    return entry.buttonFunctionName == kRunActionForm ? ButtonType::normal : ButtonType::href;
}

bool AppActionsService::startAction(AppActionsCubit& cubit, const MenuFormField& entry)
{
    // Tested before any lookup, so a disabled entry such as "Reset Config" starts nothing even
    // though its handler is in the table below.
    if (entry.isReadonly.value_or(false) || !entry.buttonFunctionName)
        return false;
    using Job = void (AppActionsCubit::*)();
    // Holds the jobs that take no argument. It is built once, and its keys may be views because
    // they point to literals.
    static const std::map<std::string_view, Job> plainJobs = {
        {"exportConfigLocalForPlexar", &AppActionsCubit::exportConfigLocalForPlexar},
        {"exportConfigLocal", &AppActionsCubit::exportConfigLocal},
        {"startLocalServer", &AppActionsCubit::startLocalServer},
        {"resetConfig", &AppActionsCubit::resetConfig},
        {"deleteConfig", &AppActionsCubit::deleteConfig},
        {"deletePersonalization", &AppActionsCubit::deletePersonalization},
        {"updateTableDefinition", &AppActionsCubit::updateTableDefinition},
        {"createNewEntityFiles", &AppActionsCubit::createNewEntityFiles},
        {"startRestDocImport", &AppActionsCubit::startRestDocImport},
        {"startRestCreateFile", &AppActionsCubit::startRestCreateFile},
        {"createEbsMenusFunc", &AppActionsCubit::createMenusFromTableFilesFunc},
    };
    const std::string_view handler = *entry.buttonFunctionName;
    // The table is tried first; the handlers after it need the button's value or a flag.
    // kOpenActionForm matches none of them and so returns false, which leaves opening the page to
    // the caller.
    if (const auto job = plainJobs.find(handler); job != plainJobs.end())
        (cubit.*(job->second))();
    else if (handler == kDescribedTablesChildPaths)
        cubit.createMenuPathsWithParentPathForAll();
    else if (handler == kAllPaths)
        cubit.createMenuPathsWithParentPathForAll(entry.buttonPath);
    else if (handler == kRestApis)
        cubit.createRestApis(entry.buttonPath.value_or(""));
    else if (handler == kRunActionForm)
        cubit.completeAppActionWithForm(entry.buttonPath.value_or(""));
    else if (handler == "importConfigFromServer" || handler == "importConfigFromLocalDevice")
        cubit.importConfigFromSettings(handler == "importConfigFromLocalDevice");
    else
        return false;
    return true;
}

}  // namespace plexar
