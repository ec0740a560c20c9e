#pragma once
// The service of one open form: it owns the document and the repository, the page of the
// form's screen and the documents open in its tabs, and chooses by back-end type and event
// which repository operation runs. Loaded back-end documents are kept in the document
// cache (the session's DocumentCache) under their entityPath and served again, as a
// copy, to later loads; a save or the form's own choice of layout replaces the copy kept.
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/form_header_event.h"
#include "form/form_header_repository.h"
#include "form/form_header_state.h"
#include "form/form_service_parts.h"
#include "form/open_forms.h"
#include "session/page_state.h"
#include "util/result.h"

namespace plexar {

class FormHeaderService {
public:
    struct Params {
        std::optional<AppInstance> appInstance{};
        std::shared_ptr<const EntityDefinition> entityDefinition{};  // used only with an entityPath
        std::optional<std::string> entityPath{};
        std::optional<bool> isCloud{};
    };

    explicit FormHeaderService(FormServiceParts parts);  // on a document without path
    FormHeaderService(FormServiceParts parts, Params params);

    // Points the service and the repository at a document the caller brings.
    void setFormHeader(FormHeaderPtr document);

    // Each operation returns what it made, or why it failed.

    // Loads the document for the current event and returns the service's document.
    // A copy or copy-to-new event of a back-end record works on a new record made from
    // the loaded one (form/record_copy.h): the loaded record is never the one saved.
    Result<FormHeaderPtr> getFormHeaderData();
    // Saves a local or back-end document into the service's document (other documents
    // stay unchanged) and tells how the save ended: the parts of a back-end save, or why
    // the save broke off.
    Result<SaveOutcome> saveFormHeaderData();
    // Every section of the form opens (or not) when it is next laid out; a reload of the
    // record served from the document cache shows the document as the form holds it now.
    void expandAll(bool expanded);
    // Rebuilds the form fields of the document's menu path from the loaded record.
    Result<bool> updateEntityDefinition();
    // Prepares the document as a new record: loaded, or access denied by the
    // "beforeGet" hook.
    Result<FormHeaderState> createFormHeaderData();
    // Runs the hook of the call point on the document: why the hook denies the operation,
    // none when it lets it go on; or why the hook failed.
    Result<std::optional<std::string>> javaScriptValidation(const FormHeaderPtr& document, JsCallPoint callPoint);

    // Through the output actions of the core services: the text shown to the user.
    Result<std::string> printFormHeaderData();
    Result<std::string> shareFormHeaderData();
    Result<std::string> exportFormHeaderData();

    std::string toString() const;  // diagnostics only

    FormServiceParts parts;  // `record` is handed on to the repository
    // The screen's own: no other form reads or writes them.
    std::shared_ptr<PageState> page = std::make_shared<PageState>();
    std::shared_ptr<OpenForms> openForms = std::make_shared<OpenForms>();
    FormHeaderPtr formHeader;
    std::shared_ptr<FormHeaderRepository> formHeaderRepository;
    std::optional<bool> isCloud;
    std::optional<FormHeaderEvent> event;
    std::optional<AppInstance> appInstance;

private:
    FormHeaderPtr loadDocument();
    FormHeaderPtr readLocal();
    FormHeaderPtr readOrServeFromCache();
    // The document as the form holds it now replaces the copy the document cache keeps of
    // its record, when one is kept.
    void keepInDocumentCache();
    void applyViewMode();
};

// The eleven back-end types whose documents take the back-end save, delete, new
// record, print, share and export roads.
bool isRestEntityType(std::optional<EntityType> type);

}  // namespace plexar
