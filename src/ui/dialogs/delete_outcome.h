#pragma once
// The text the delete dialog shows once the delete of a back-end record has run: the
// request counts as complete only for a 2xx answer; any other answer, no answer, a
// failed exchange or a missing instance is reported as a failure.
#include <QString>

#include "core/backend/rest_service.h"

namespace plexar {

QString deleteOutcomeText(const RestAnswer& answer);
// The instance of the record is not known, so nothing was sent.
QString deleteWithoutInstanceText();

}  // namespace plexar
