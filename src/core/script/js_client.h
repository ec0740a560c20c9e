#pragma once
// The session's JavaScript engine, which runs the hooks of menu paths.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "services/js_engine.h"

namespace plexar {

class Session;

// The session's engine, made on first use by the factory of the core services (which may
// make none: then null). Installing other services drops it, so do that only while no
// hook runs.
JsDeviceConfig* JsClient(Session& session);

}  // namespace plexar
