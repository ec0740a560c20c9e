#pragma once
// The instance of the built-in web back-end, at the address the settings name.
#include "definition/app_instance.h"
#include "session/global_settings.h"

namespace plexar {

AppInstance defaultWebInstance(const GlobalSettings& settings);

}  // namespace plexar
