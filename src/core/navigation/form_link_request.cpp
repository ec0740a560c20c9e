/*
 * Takes a form link to a state machine that is ready to run. prepareFormLink settles the path and
 * packs the link into a request, formBlocOf finds or builds the state machine for it, and
 * firstEventOf translates the request's opening into the event to add. formBlocOf does not add
 * that event, so the opener has to.
 */
#include "navigation/form_link_request.h"

#include "form/form_header_bloc.h"
#include "navigation/form_link_path.h"
#include "session/session.h"

namespace plexar {

std::string FormOpenRequest::dialogTitle() const
{
    return name.value_or("Form");
}

Result<FormOpenRequest> prepareFormLink(const GlobalSettings& settings, const LoginState& logins, const FormLink& link)
{
    // The definition is dereferenced here and again for the name, so it must be set even when the
    // link brings its own path. An empty text from build passes the test below and becomes the
    // request's path.
    const auto path = FormLinkPath::isMissing(link.pathUrl) ? FormLinkPath::build(settings, logins, *link.entityDefinition)
                                                            : link.pathUrl;
    if (!path)
        return Error{FormLinkPath::kInvalidPathMessage};
    // Copy is not chosen here: a link in create mode starts with create, and one in another mode
    // or none starts with fetch.
    return FormOpenRequest{
        .entityPath = *path,
        .formData = link.formData,
        .entityDefinition = link.entityDefinition,
        .menuPath = link.menuPath,
        .appInstance = link.appInstance,
        .name = link.entityDefinition->entityName,
        .firstEvent = link.formViewMode == FormViewMode::create ? FormOpenEvent::create : FormOpenEvent::fetch,
        .openInScreenFlag = link.openInScreenFlag.value_or(false),
        .reloadLocalRecord = link.reloadLocalRecord,
        .pinnedDocument = link.pinnedDocument,
        .page = link.page,
    };
}

std::shared_ptr<FormHeaderBloc> formBlocOf(Session& session, const FormOpenRequest& request, bool isCloud)
{
    // A state machine the caller built keeps its document and page; apart from the reset of
    // changedFields, nothing of the request is applied to it.
    if (request.bloc) {
        request.bloc->formHeaderService().formHeader->changedFields = Json::object();
        return request.bloc;
    }
    auto service = std::make_shared<FormHeaderService>(FormServiceParts::of(session), FormHeaderService::Params{
        .appInstance = request.appInstance,
        .entityDefinition = request.entityDefinition,
        .entityPath = request.entityPath,
        .isCloud = isCloud,
    });
    *service->page = request.page;
    FormHeader& document = *service->formHeader;
    // Absent form data becomes an empty object, so the document starts with an object to write
    // into.
    document.formData = request.formData.value_or(Json::object());
    document.name = request.name;
    document.menuPath = request.menuPath;
    if (request.firstEvent == FormOpenEvent::create)
        document.formViewMode = FormViewMode::create;
    if (request.firstEvent == FormOpenEvent::copy)
        document.enableSingleFormSubmission();
    return std::make_shared<FormHeaderBloc>(service);
}

FormHeaderEvent firstEventOf(FormOpenEvent event)
{
    switch (event) {
    case FormOpenEvent::create:
        return FormHeaderEvent::create;
    case FormOpenEvent::copy:
        return FormHeaderEvent::copy;
    default:
        return FormHeaderEvent::fetch;
    }
}

}  // namespace plexar
