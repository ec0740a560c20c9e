#pragma once
// Deleting the record of an open form or of a search row, after the user confirmed:
// the delete hooks around it, and the deletion itself by back-end type (local
// configuration records in their table, records of the REST types with one HTTP
// DELETE on their back-end, records of other types not at all).
#include <string>

#include "form/form_header_service.h"
#include "util/result.h"

namespace plexar {

class RecordDelete final {
public:
    RecordDelete() = delete;

    // "beforeDelete" hook, deletion, "afterDelete" hook (which runs whatever the
    // deletion's outcome). The text to show: the back-end's answer body, or "true" for a
    // local record. Fails with the reason when nothing was deleted, or with "Custom
    // validation failed.\n " and the hook's message when a hook denied it.
    static Result<std::string> deleteFromSearchResultScreen(FormHeaderService& service);

    // The deletion by the document definition's type; records of a type without a
    // delete road fail with "false".
    static Result<std::string> deleteFormHeaderData(FormHeaderService& service);

    // One DELETE on the record's address. Succeeds with the body of a 2xx answer, which
    // also drops the document from the document cache; any other answer fails with its
    // status and body. A ServiceNow record without "sys_id" is refused unsent.
    static Result<std::string> deleteForExternalEntities(FormHeaderService& service);
};

}  // namespace plexar
