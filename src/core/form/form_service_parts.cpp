/*
 * Gathers references to one session's services, record parts included, so the session must outlive
 * the result.
 */
#include "form/form_service_parts.h"

#include "session/session.h"

namespace plexar {

FormServiceParts FormServiceParts::of(Session& session)
{
    return {.record = FormRecordParts::of(session),
            .javaScript = session.javaScript(),
            .formMessages = session.formMessages(),
            .files = session.files()};
}

}  // namespace plexar
