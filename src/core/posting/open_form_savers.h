#pragma once
// The open-form savers that post a form, its lines and its child forms record by record:
// at each record's own address, or as one record at its entity. Changed data has
// two levels: save path -> record key -> changes. Failures are appended to `failures`.
// Used from the core worker only.
#include <optional>
#include <string>
#include <vector>

#include "backend/rest_service.h"
#include "definition/app_instance.h"
#include "form/form_header.h"
#include "form/form_header_repository_cloud.h"
#include "form/open_forms.h"
#include "form/request_outcome.h"
#include "form/save_outcome.h"
#include "util/json.h"

namespace plexar {

// The open-form save: every form open in the form screen's tabs (`openForms`) is sent the
// way the document's back-end system saves it (BackendSystem::saveOpenForm), one request
// per record. Each reply is examined on its own; the document takes the status over all
// forms (updateFailed, with every failure's message, when any request failed). Without an
// instance a request takes that of the active login session. Returns an empty text.
std::string saveOpenForms(const SaveRequestParts& parts, const std::optional<AppInstance>& appInstance,
                          FormHeader& document,
                          const OpenForms& openForms);

// The form's own changes at its record, then its lines, then its child forms with their
// lines, each at its own record, a new one created where its system creates it
// (BackendSystem::openFormCreateUrl). Without an instance that of the login's session is
// used, else of the form's type.
void saveFormAndPartsAtOwnRecords(const SaveRequestParts& parts, const AppInstance* instance,
                                  std::optional<EntityType> login,
                                  const std::string& entityPath, FormHeader& form, std::vector<std::string>& failures);
// The form's own changes, then its lines, then its child forms with their lines, each as
// one record at its entity. Without an instance that of the form's type's login session is used.
void saveFormAndPartsAsRecords(const SaveRequestParts& parts, const AppInstance* instance,
                               const std::string& entityPath,
                               FormHeader& form, std::vector<std::string>& failures);

// Writes how a request of the form ended into the form (each request's end replaces the
// one before), and appends a failure's message to `failures`.
void tellRequestEnd(FormHeader& form, const PartEnd& ended, std::vector<std::string>& failures);

// Whether the form has something to send: changes, or a record still to create.
bool hasSomethingToSend(const FormHeader& form);

// POSTs a new record (`create`), or PATCHes changes of the record read at `readVersion`
// (sendPartRequest), and tells how that ended (tellRequestEnd): the reply examined as one of
// `entityPath`. A new record that holds no value is not sent and tells nothing.
void sendAndTell(const SaveRequestParts& parts, const std::optional<AppInstance>& instance, FormHeader& form,
                 PartRequest request, const std::optional<std::string>& readVersion, const std::string& entityPath,
                 std::vector<std::string>& failures,
                 ProcessingFailureMeaning processingFailure = ProcessingFailureMeaning::stated);

// The request of a new record (`create`: POST) or of the changes of one (PATCH).
PartRequest recordRequest(bool create, std::string url, Json body);

// Calls `send(savePath, recordKey, changes)` for every record of two-level changed data, in order,
// until it returns false. A record whose changes are no map is not sent, and said so.
template <class Send>
void forEachRecord(const Json& changedData, std::vector<std::string>& failures, Send send)
{
    if (!changedData.is_object())
        return;
    for (const auto& [savePath, records] : changedData.items()) {
        if (!records.is_object()) {
            failures.push_back("The changes of " + savePath + " are not a record and were not sent");
            continue;
        }
        for (const auto& [key, changes] : records.items()) {
            if (!changes.is_object()) {
                failures.push_back("The changes of " + savePath + " " + key + " are not a record and were not sent");
                continue;
            }
            if (!send(savePath, key, changes))
                return;
        }
    }
}

}  // namespace plexar
