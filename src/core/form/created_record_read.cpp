#include "form/created_record_read.h"

#include <exception>

#include "backend/log_redaction.h"
#include "form/record_copy.h"
#include "session/session.h"
#include "util/uri.h"

namespace plexar {

void readBackCreatedRecord(FormHeaderRepository& repository)
{
    if (!repository.formHeader || !isWholeAddress(repository.formHeader->entityPath))
        return;
    FormHeader& record = *repository.formHeader;
    const auto status = record.status;
    const auto statusMessage = record.statusMessage;
    const auto childForms = record.childForms;
    record.childForms = std::make_shared<ChildFormMap>();  // the tabs are found anew on the record
    std::string failure;
    try {
        repository.fetchEntityDetails(repository.appInstance);
        if (record.status != FormHeaderStatus::loaded)
            failure = record.statusMessage.value_or("not read");
    } catch (const std::exception& error) {
        failure = error.what();
    }
    record.status = status;
    record.statusMessage = statusMessage;
    if (!failure.empty()) {
        record.childForms = childForms;
        repository.session.log("FormHeaderRepository: the created record " + redactedUrl(*record.entityPath) +
                               " was not read back: " + failure);
        return;
    }
    showNewRecordValues(record, record.formFields);
}

}  // namespace plexar
