#pragma once
// What a form link asks of the form screen: the record or collection to open, the
// document's first values and the first event of its state machine. Prepared on the
// core worker, since a link without a path reads the login sessions.
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "definition/entity_definition.h"
#include "definition/menu_path.h"
#include "form/form_header_event.h"
#include "form/form_header_snapshot.h"
#include "session/page_state.h"
#include "util/enums.h"
#include "util/json.h"
#include "util/result.h"

namespace plexar {

class FormHeaderBloc;
class GlobalSettings;
class LoginState;
class Session;

// The first event of an opened form: prepare a new record, load the record, or load a
// copy of it to be saved as a new one.
enum class FormOpenEvent { create, fetch, copy };

struct FormLink {
    std::optional<std::string> pathUrl{};  // absent or "null": built from the login session
    std::shared_ptr<const EntityDefinition> entityDefinition{};  // required
    std::optional<Json> formData{};
    std::shared_ptr<const MenuPath> menuPath{};
    std::optional<AppInstance> appInstance{};
    std::optional<FormViewMode> formViewMode{};  // create opens a new record
    std::optional<bool> openInScreenFlag{};      // handed to the form screen; none is false
    std::optional<bool> reloadLocalRecord{};     // copied into the document
    FormHeaderSnapshot pinnedDocument{};         // a pinned form reopened: the document it was pinned with
    PageState page{};                            // the page the form's screen starts from
};

struct FormOpenRequest {
    std::string entityPath{};
    std::optional<Json> formData{};
    std::shared_ptr<const EntityDefinition> entityDefinition{};
    std::shared_ptr<const MenuPath> menuPath{};
    std::optional<AppInstance> appInstance{};
    std::optional<std::string> name{};  // the document's name: the definition's entity name
    FormOpenEvent firstEvent = FormOpenEvent::fetch;
    bool openInScreenFlag = false;
    std::optional<bool> reloadLocalRecord{};
    // A state machine whose document the caller built (a new transaction from selected
    // result rows): the form shows it instead of making its own.
    std::shared_ptr<FormHeaderBloc> bloc{};
    FormHeaderSnapshot pinnedDocument{};  // handed to the form screen of a reopened pinned form
    PageState page{};  // the page the form's screen starts from, as its opener prepared it

    // The title of the form's dialog: the document's name, else "Form".
    std::string dialogTitle() const;
};

// The request of the link, or an error with the "Invalid path configuration" text when
// the link has no path and none can be built.
Result<FormOpenRequest> prepareFormLink(const GlobalSettings& settings, const LoginState& logins, const FormLink& link);

// The state machine of the form a request opens: the request's own, else a new one in the
// session on a service of the request's document (a new record in create mode, a copy
// marked for one single-form submission) whose page starts as the request's. Its first
// event is the opener's to add. The document's record of changed field values starts
// afresh. Built on the core worker, which then runs it.
std::shared_ptr<FormHeaderBloc> formBlocOf(Session& session, const FormOpenRequest& request, bool isCloud);
// The first event of the state machine of an opened form.
FormHeaderEvent firstEventOf(FormOpenEvent event);

}  // namespace plexar
