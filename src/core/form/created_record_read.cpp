#include "form/created_record_read.h"

#include <exception>

#include "backend/log_redaction.h"
#include "form/configured_fields.h"
#include "form/record_copy.h"
#include "util/log.h"
#include "util/uri.h"

namespace plexar {
namespace {

// Each configured field the service did not answer stays in `record`, so that the form
// keeps showing it: with its value in `before` (what the form held), else empty.
void keepConfiguredMembers(const std::vector<MenuFormField>& fields, Json& record, const Json& before)
{
    for (const MenuFormField& field : fields) {
        if (field.memberIn(record))
            continue;
        if (const auto held = field.memberIn(before))
            record[*held] = before.at(*held);
        else
            record[field.name] = nullptr;
    }
}

// The rows the read record holds for its child tabs (lists inside the record) keep their
// configured fields too; the tabs read from their own address are read when shown.
void keepConfiguredRowMembers(ChildFormMap& childForms)
{
    for (auto& [name, child] : childForms) {
        if (!child || !child->formData || !child->formData->is_object())
            continue;
        const auto* fields = configuredFields(*child);
        const auto rows = child->formData->find("items");
        if (!fields || rows == child->formData->end() || !rows->is_array())
            continue;
        for (Json& row : *rows)
            if (row.is_object())
                keepConfiguredMembers(*fields, row, Json::object());
    }
}

}  // namespace

void readBackCreatedRecord(FormHeaderRepository& repository)
{
    if (repository.formHeader && isWholeAddress(repository.formHeader->entityPath))
        readBackSavedRecord(repository);
}

void readBackSavedRecord(FormHeaderRepository& repository)
{
    if (!repository.formHeader)
        return;
    FormHeader& record = *repository.formHeader;
    const auto status = record.status;
    const auto statusMessage = record.statusMessage;
    const auto childForms = record.childForms;
    const Json before = record.formData && record.formData->is_object() ? *record.formData : Json::object();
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
        repository.parts.log().write("FormHeaderRepository: the saved record " +
                                     redactedUrl(record.entityPath.value_or("")) + " was not read back: " + failure);
        return;
    }
    if (const auto* fields = configuredFields(record); fields && record.formData && record.formData->is_object())
        keepConfiguredMembers(*fields, *record.formData, before);
    if (record.childForms)
        keepConfiguredRowMembers(*record.childForms);
    showNewRecordValues(record, record.formFields);
}

}  // namespace plexar
