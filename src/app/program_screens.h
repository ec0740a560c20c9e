#pragma once
// The screens the program registers as the launchers of its application object: every
// screen that navigation opens, and the one placeholder page that stands in, naming the
// screen and saying it is not available yet, for a screen not built yet.
#include "ui/common/screen_launchers.h"

namespace plexar {

// The search screen is a placeholder here; installSearchScreen sets the real one, which
// needs the worker the program runs on.
ScreenLaunchers programLaunchers();

}  // namespace plexar
