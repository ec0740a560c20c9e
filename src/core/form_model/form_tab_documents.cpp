#include "form_model/form_tab_documents.h"

#include "backend/backend_system.h"
#include "form/rest_cloud.h"
#include "form_model/configured_form_actions.h"
#include "session/local_data.h"

namespace plexar {
namespace {

FormHeaderPtr childWithData(const FormHeader& form, const std::optional<std::string>& key)
{
    if (!key)
        return nullptr;
    const auto found = form.childForms->find(*key);
    if (found == form.childForms->end() || !found->second)
        return nullptr;
    const auto& data = found->second->formData;
    return data && !data->empty() ? found->second : nullptr;
}

}  // namespace

bool FormTabDocuments::isHeaderPending(const FormHeader& form)
{
    const auto& definition = form.entityDefinition;
    if (form.formViewMode != FormViewMode::create || !definition)
        return false;
    return definition->enableSingleFormSubmission != 1 && !definition->singleFormSubmissionEnabled;
}

std::string FormTabDocuments::childLink(const FormHeader& form, const std::string& path)
{
    return backendSystemOf(form.entityType()).childLink(form.entityDefinition.get(), path);
}

Result<FormHeaderPtr> FormTabDocuments::documentFor(Session& session, const FormHeaderPtr& form,
                                                    const FormTabTitle& title,
                                                    const std::optional<AppInstance>& appInstance, bool headerPending,
                                                    OpenForms& openForms)
{
    const std::string name = title.name.value_or("");
    if (name == "Basics") {
        openForms[name] = form;
        return form;
    }
    if (name == "Actions") {
        if (auto updated = ConfiguredFormActions::updateFormActions(localData(session), *form); !updated)
            return Error{updated.error()};
        return form;
    }
    if (headerPending)
        return FormHeaderPtr();
    FormHeaderPtr child = childWithData(*form, title.path);
    if (!child)
        child = childWithData(*form, title.name);
    if (!child) {
        auto loaded = loadChild(session, form, title.path.value_or(name), appInstance);
        if (!loaded)
            return loaded;
        child = std::move(*loaded);
    }
    if (!child)
        return FormHeaderPtr();
    // The parent is held weakly: the form itself, which holds the child, stands as it.
    const auto parent = child->parentFormCopy.lock();
    if (!parent || !parent->formData)
        child->parentFormCopy = form;
    openForms[name] = child;
    return child;
}

Result<FormHeaderPtr> FormTabDocuments::loadChild(Session& session, const FormHeaderPtr& form, const std::string& path,
                                                  const std::optional<AppInstance>& appInstance)
{
    const auto found = form->childForms->find(path);
    FormHeaderPtr child = found != form->childForms->end() ? found->second : nullptr;
    RestCloudDocument parentDocument{*form, form->entityPath, form->fullEntityPath};
    std::optional<RestCloudDocument> childDocument;
    if (child)
        childDocument.emplace(RestCloudDocument{*child, child->entityPath, child->fullEntityPath});
    RestCloud loader(session, parentDocument, childDocument ? &*childDocument : nullptr, childLink(*form, path),
                     appInstance);
    auto data = loader.getAndSetCloudEntityDataAsMap();
    if (!data)
        return Error{data.error()};
    if (child)
        child->formData = std::move(*data);
    return child;
}

}  // namespace plexar
