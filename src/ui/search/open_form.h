#pragma once
// Opens the record form of a request from a search screen: on the navigator's stack, or,
// for a search screen shown in a dialog, in a dialog of its own.
#include "core/navigation/form_link_request.h"

class QWidget;

namespace plexar {

class CoreWorker;

void openForm(QWidget* context, CoreWorker& worker, const FormOpenRequest& request);

}  // namespace plexar
