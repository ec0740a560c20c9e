/*
 * Takes a button press through up to three routes: a child form the record already holds, a blank
 * form built from local menu fields, and the link itself. The first two answer false when they
 * have nothing to show, and the press moves on; the third ends it. A route that yields a child
 * document stores it in the record, and in the parent form if there is one, before the cubit
 * publishes the new view. Failures go back to the caller as an Error.
 */
#include "form_links/form_button_element.h"

#include <utility>

#include "backend/rest_replies.h"
#include "definition/changed_copy.h"
#include "form_links/child_menu_path.h"
#include "form_links/href_link_action.h"
#include "session/local_data.h"
#include "util/string_extension.h"
#include "util/value_text.h"

namespace plexar {
namespace {

// Closes the press's pop-up once: a second completion of the same press does nothing.
class PressProgress {
public:
    explicit PressProgress(LinkNavigator& navigator) : _popup(navigator.openProgress()) {}
    void close()
    {
        // The member is emptied before close() runs, so a nested call finds no pop-up; the handle
        // itself is destroyed at the end of the statement.
        if (_popup)
            std::exchange(_popup, nullptr)->close();
    }
    ~PressProgress() { close(); }

private:
    std::unique_ptr<ProgressPopup> _popup;
};

// The definition a button's child document opens with: a copy whose element names start empty.
std::shared_ptr<const EntityDefinition> withoutElementNames(const std::shared_ptr<const EntityDefinition>& definition)
{
    return changedCopy(definition, [](EntityDefinition& copy) {
        copy.elementNames = std::make_shared<const std::vector<std::string>>();
    });
}

bool hasData(const FormHeader& document)
{
    // Absent data, a JSON null and an empty object or array all count as no data, so an unfilled
    // child form does not end the press.
    return document.formData && !document.formData->is_null() && !document.formData->empty();
}

}  // namespace

FormButtonElement::FormButtonElement(Params params) : _params(std::move(params)) {}

std::string FormButtonElement::Link::label() const
{
    if (!caption.empty())
        return caption;
    // For "order_lineItems" the last "_" is at 5, so "lineItems" from position 6 is split into
    // words. Without a "_", rfind gives npos, and npos + 1 wraps to 0, which takes the whole name.
    return StringExtension::camelToCapitalize(name.substr(name.rfind('_') + 1));
}

Result<> FormButtonElement::onPress(Session& session, ShowFormCubit& cubit, LinkNavigator& navigator)
{
    // Declared first, so its destructor runs on every return below, after the outcome has been
    // published.
    PressProgress progress(navigator);
    cubit.emitShowFormFetchingNewData();
    const FormHeader& record = *_params.formHeader;
    // This looks under the link's name, while _storeChild files its documents under the href.
    // Where the two differ, a fetched child does not count as loaded here.
    const bool loaded = record.childForms && record.childForms->count(_params.link.name) > 0;
    if (loaded && _completeForExistingChildForm(cubit))
        return {};
    const std::shared_ptr<const MenuPath>& menuPath = record.menuPath;
    const bool programRequest = menuPath && _params.link.linkType != HrefLinkType::action &&
                                menuPath->navigationGroup == "REQUEST" && menuPath->pathType == "DATA";
    if (programRequest) {
        const auto completed = _completeForProgramRequest(localData(session), cubit);
        if (!completed)
            return Error{completed.error()};
        // False is no failure: no child menu path or no definition was found, and the link is run
        // instead.
        if (*completed)
            return {};
    }
    return _completeForNoExistingData(session, cubit, navigator);
}

bool FormButtonElement::_completeForExistingChildForm(ShowFormCubit& cubit)
{
    const FormHeaderPtr child = FormHeader::withCopy(*_params.formHeader->childForms->at(_params.link.name));
    if (!hasData(*child))
        return false;
    _storeChild(child);
    cubit.emitShowFormFetchingNewDataCompleted(cubit.getFormWidget());
    return true;
}

Result<bool> FormButtonElement::_completeForProgramRequest(const LocalDataRepository& localTables,
                                                            ShowFormCubit& cubit)
{
    const auto childMenuPath = _getChildMenuPath(localTables);
    if (!childMenuPath)
        return Error{childMenuPath.error()};
    if (!*childMenuPath)
        return false;
    const auto found = ChildMenuPath::definitionOf(localTables, **childMenuPath);
    if (!found)
        return Error{found.error()};
    if (!*found)
        return false;
    const std::shared_ptr<const EntityDefinition> definition = withoutElementNames(*found);
    const FormHeaderPtr child = FormHeader::withEntity(_params.link.href, definition);
    // The child gets its own list, so changes to its fields leave the definition's list alone.
    if (definition->formFields)
        child->formFields = std::make_shared<std::vector<MenuFormField>>(*definition->formFields);
    Json data = Json::object();
    // Every field gets a key, with null where it has no default: "qty" with default 1 and "note"
    // without one give qty 1 and note null.
    for (const MenuFormField& field : *child->formFields)
        data[field.name] = field.defaultValue ? Json(*field.defaultValue) : Json();
    child->formData = std::move(data);
    _storeChild(child);
    cubit.emitShowFormFetchingNewDataCompleted(cubit.getFormWidget());
    return true;
}

Result<> FormButtonElement::_completeForNoExistingData(Session& session, ShowFormCubit& cubit,
                                                      LinkNavigator& navigator)
{
    const Result<HrefLinkResult> outcome = HrefLinkActions::completeHrefLinkAction(
        session,
        {_params.link.href, _params.link.appInstance, _params.formHeader, _params.link.linkAction,
         _params.link.linkType},
        navigator);
    if (!outcome)
        return Error{outcome.error()};
    const HrefLinkResult& result = *outcome;
    // The order of these tests decides what is shown. A missing result is an error and a
    // non-object has no members to look up; after that "error" goes before the PATCH text, and
    // "message" before the child document.
    if (!result) {
        cubit.emitShowFormFetchingNewDataError(cubit.getFormWidget(), kUnableToComplete);
        return {};
    }
    if (!result->is_object()) {
        cubit.emitShowFormFetchingNewDataCompleted(cubit.getFormWidget(true));
        return {};
    }
    // An error is shown as one, whatever the action: a failed PATCH never reads as done.
    if (result->contains("error")) {
        cubit.emitShowFormFetchingNewDataError(cubit.getFormWidget(), textForm((*result)["error"]));
        return {};
    }
    if (_params.link.linkAction == HrefLinkAction::patch) {
        navigator.showListMessage(*result);
        cubit.emitShowFormUpdated(cubit.getFormWidget(), kPatchCompleted);
        return {};
    }
    // A saved file and an action with an empty reply both answer with a "message", so they end
    // here and no child document is made of them.
    if (result->contains("message")) {
        cubit.emitShowFormUpdated(cubit.getFormWidget(), textForm((*result)["message"]));
        return {};
    }
    const auto child = _childDocumentOf(localData(session), *result);
    if (!child)
        return Error{child.error()};
    _storeChild(*child);
    cubit.emitShowFormFetchingNewDataCompleted(cubit.getFormWidget(true));
    return {};
}

Result<FormHeaderPtr> FormButtonElement::_childDocumentOf(const LocalDataRepository& localTables, Json result)
{
    // Only a result with no members gets this text. One such as {"items": []} has a member, so it
    // passes unchanged and its empty list is read as the reply.
    if (result.empty())
        result["error"] = kNoRecords;
    const EntityDefinition* recordDefinition = _params.formHeader->entityDefinition.get();
    const auto childMenuPath = _getChildMenuPath(localTables);
    if (!childMenuPath)
        return Error{childMenuPath.error()};
    std::shared_ptr<const EntityDefinition> definition;
    if (*childMenuPath) {
        auto found = ChildMenuPath::definitionOf(localTables, **childMenuPath);
        if (!found)
            return Error{found.error()};
        definition = std::move(*found);
    }
    if (!definition)
        definition = std::make_shared<EntityDefinition>(EntityDefinition::noParams({
            .entityPath = _params.link.href,
            .entityModule = recordDefinition ? recordDefinition->entityModule : std::nullopt,
            .entityType = recordDefinition ? recordDefinition->entityType : std::nullopt,
            .entityName = _params.link.name,
            .entityHierarchyType = EntityHierarchyType::buttonChild,
            .entityInstanceCode = recordDefinition ? recordDefinition->entityInstanceCode : std::nullopt,
        }));
    definition = withoutElementNames(definition);
    const FormHeaderPtr child = FormHeader::withEntity(_params.link.href, definition);
    // The reply sits under "items" as it came: its rows are where the back-end type keeps
    // them (a ServiceNow reference answers its one record under "result").
    const Json reply = result.is_object() && result.contains("items") ? result["items"] : result;
    child->formData = RestReplies::getDataFromRestResult(reply, _params.formHeader->entityType());
    child->formViewMode = FormViewMode::create;
    if (!_params.link.caption.empty())
        child->linkCaption = _params.link.caption;
    return child;
}

void FormButtonElement::_storeChild(const FormHeaderPtr& child)
{
    child->parentFormCopy = _params.formHeader;
    // Both holders point to the same child, so a change made through one is seen in the other. An
    // earlier child under the same href is replaced.
    auto store = [&](FormHeader& holder) {
        if (!holder.childForms)
            holder.childForms = std::make_shared<ChildFormMap>();
        (*holder.childForms)[_params.link.href] = child;
    };
    store(*_params.formHeader);
    if (_params.parentFormHeader)
        store(*_params.parentFormHeader);
}

Result<std::shared_ptr<const MenuPath>> FormButtonElement::_getChildMenuPath(
    const LocalDataRepository& localTables)
{
    if (_childMenuPath)
        return _childMenuPath;
    auto found = ChildMenuPath::find(localTables, *_params.formHeader, _params.link.menuPath, _params.link.name);
    // Only a found menu path is remembered. When the search finds none the member stays null, so
    // the next call searches again, as it does after a failure.
    if (found)
        _childMenuPath = *found;
    return found;
}

}  // namespace plexar
