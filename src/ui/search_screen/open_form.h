#pragma once
// Opens the record form of a request from a search screen: on the navigator's stack, or,
// for a search screen shown in a dialog, in a dialog of its own.
#include "core/navigation/form_link_request.h"
#include "ui/common/screen_context.h"

class QWidget;

namespace plexar {

void openForm(QWidget* context, const ScreenContext& screens, const FormOpenRequest& request);

}  // namespace plexar
