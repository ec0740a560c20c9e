#pragma once
// The data worker of one open form: reads the record from its back-end into the
// document, saves it, and reads, saves and deletes local configuration records.
// Every operation runs synchronously on the core worker and works on `formHeader`,
// the same document object as the service's; the reads change it in place and
// return it. The reads also write the page of the form's screen (title, tabs, new-record
// flag). The operations are virtual so that tests can stand in for them.
#include <memory>
#include <optional>
#include <string>

#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/form_header_event.h"
#include "form/form_record_parts.h"
#include "form/save_outcome.h"
#include "session/page_state.h"
#include "util/result.h"

namespace plexar {

class FormHeaderRepository {
public:
    FormHeaderRepository(FormRecordParts parts, std::shared_ptr<PageState> page, FormHeaderPtr formHeader,
                         std::optional<FormHeaderEvent> event, std::optional<AppInstance> appInstance);
    virtual ~FormHeaderRepository() = default;

    // The back-end read: the record read the way the system of the document's type reads
    // it (BackendSystem::recordRead), with `instance`, else the repository's. Returns the
    // document it filled, left unchanged (a reply it does not accept) or marked
    // loadingFailed; null when there is nothing to read. Throws when the read cannot start
    // (no instance of the system to read with, no data to address the record by).
    virtual FormHeaderPtr fetchEntityDetails(std::optional<AppInstance> instance);

    // Posts the document, its child forms and lines to the back-end and tells how each
    // part ended; the save's end is written into the document's status and statusMessage
    // too (writeSaveOutcome). A refusal is a part's end; only a post that cannot run throws.
    virtual SaveOutcome saveCloudEntityDetails();

    // Local configuration records: `event` tells a create or copy from a plain load.
    virtual FormHeaderPtr fetchLocalEntityDetails(std::optional<FormHeaderEvent> event);
    virtual SaveOutcome saveLocalEntityDetails();
    virtual Result<std::optional<bool>> deleteLocalEntityDetails();
    // Turns the document into an editable new record once the "beforeGet" hook has
    // let it pass: create mode, copied field definitions, template lines, child tabs.
    virtual Result<FormHeaderPtr> prepareNewRecord();

    // Rebuilds the form fields of the document's menu path from the loaded record.
    virtual Result<bool> updateEntityDefinition();

    FormRecordParts parts;
    std::shared_ptr<PageState> page;  // of the form's screen, shared with its service
    FormHeaderPtr formHeader;
    std::optional<FormHeaderEvent> event;
    std::optional<AppInstance> appInstance;
};

}  // namespace plexar
