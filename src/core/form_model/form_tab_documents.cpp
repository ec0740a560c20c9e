/*
 * Finds the document behind each tab of an open form, loading it where needed. documentFor answers
 * Basics and Actions from the record itself; for the other tabs it searches the record's
 * childForms, and only a child without data there goes through loadChild, which stores the rows on
 * that same child so that a later visit finds them. unreadableChild judges the same childForms
 * without loading anything. childForms is dereferenced without a check, so a record passed in must
 * carry that map.
 */
#include "form_model/form_tab_documents.h"

#include "backend/backend_system.h"
#include "form/rest_cloud.h"
#include "form_model/configured_form_actions.h"
#include "util/uri.h"

namespace plexar {
namespace {

// Null or empty formData counts as no data, so a child whose read gave nothing is read again the
// next time its tab is asked for.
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

FormHeaderPtr childOf(const FormHeader& form, const std::optional<std::string>& key)
{
    const auto found = key ? form.childForms->find(*key) : form.childForms->end();
    return found != form.childForms->end() ? found->second : nullptr;
}

// Whether the child's rows are read at an address of their own, not under the record's.
bool hasOwnAddress(const FormHeader& child)
{
    return isWholeAddress(child.fullEntityPath) || isWholeAddress(child.entityPath) ||
           (child.entityDefinition && isWholeAddress(child.entityDefinition->entityPath));
}

}  // namespace

std::optional<std::string> FormTabDocuments::unreadableChild(const FormHeader& form, const FormTabTitle& title)
{
    const std::string name = title.name.value_or("");
    if (name == "Basics" || name == "Actions" || form.formViewMode == FormViewMode::create || form.entityPath ||
        form.fullEntityPath || backendSystemOf(form.entityType()).profile().address.localTable)
        return std::nullopt;
    if (childWithData(form, title.path) || childWithData(form, title.name))
        return std::nullopt;
    // Only one key is tried here: the path if the title has one, else the name. A path that finds
    // no child does not fall back to the name, unlike the search for loaded rows above.
    const FormHeaderPtr child = childOf(form, title.path ? title.path : title.name);
    if (child && hasOwnAddress(*child))
        return std::nullopt;
    return "Nothing is read for this tab: the record was saved, but the service's answer named no address of it "
           "that the program can take. Open the record from a search to see what this tab holds.";
}

bool FormTabDocuments::isHeaderPending(const FormHeader& form)
{
    const auto& definition = form.entityDefinition;
    if (form.formViewMode != FormViewMode::create || !definition)
        return false;
    // Either setting alone is enough to let the child tabs open before the save:
    // enableSingleFormSubmission at 1, or singleFormSubmissionEnabled true.
    return definition->enableSingleFormSubmission != 1 && !definition->singleFormSubmissionEnabled;
}

std::string FormTabDocuments::childLink(const FormHeader& form, const std::string& path)
{
    return backendSystemOf(form.entityType()).childLink(form.entityDefinition.get(), path);
}

Result<FormHeaderPtr> FormTabDocuments::documentFor(const RestCloudParts& parts, const FormHeaderPtr& form,
                                                    const FormTabTitle& title,
                                                    const std::optional<AppInstance>& appInstance, bool headerPending,
                                                    OpenForms& openForms)
{
    const std::string name = title.name.value_or("");
    if (name == "Basics") {
        openForms[name] = form;
        return form;
    }
    // Actions hands back the record with its actions refreshed and makes no entry in openForms.
    if (name == "Actions") {
        if (auto updated = ConfiguredFormActions::updateFormActions(parts.localTables, *form); !updated)
            return Error{updated.error()};
        return form;
    }
    // Tested after Basics and Actions, so those two still work on an unsaved record. The null
    // document is a success, not an error.
    if (headerPending)
        return FormHeaderPtr();
    FormHeaderPtr child = childWithData(*form, title.path);
    if (!child)
        child = childWithData(*form, title.name);
    if (!child) {
        auto loaded = loadChild(parts, form, title.path.value_or(name), appInstance);
        if (!loaded)
            return loaded;
        child = std::move(*loaded);
    }
    // loadChild succeeds with null when childForms has no entry under the path.
    if (!child)
        return FormHeaderPtr();
    // The parent is held weakly: the form itself, which holds the child, stands as it.
    const auto parent = child->parentFormCopy.lock();
    // lock() gives null once the earlier parent is gone, so such a child is attached to this form,
    // as is one whose parent has no data.
    if (!parent || !parent->formData)
        child->parentFormCopy = form;
    openForms[name] = child;
    return child;
}

Result<FormHeaderPtr> FormTabDocuments::loadChild(const RestCloudParts& parts, const FormHeaderPtr& form, const std::string& path,
                                                  const std::optional<AppInstance>& appInstance)
{
    const auto found = form->childForms->find(path);
    FormHeaderPtr child = found != form->childForms->end() ? found->second : nullptr;
    RestCloudDocument parentDocument{*form, form->entityPath, form->fullEntityPath};
    std::optional<RestCloudDocument> childDocument;
    // The loader is given a pointer to this value, so it is declared before the loader and
    // outlives it.
    if (child)
        childDocument.emplace(RestCloudDocument{*child, child->entityPath, child->fullEntityPath});
    RestCloud loader(parts, parentDocument, childDocument ? &*childDocument : nullptr, childLink(*form, path),
                     appInstance);
    auto data = loader.getAndSetCloudEntityDataAsMap();
    if (!data)
        return Error{data.error()};
    // Reached only after a successful read. The child is the very object childForms holds, so the
    // record keeps the rows.
    if (child)
        child->formData = std::move(*data);
    return child;
}

}  // namespace plexar
